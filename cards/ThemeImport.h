#pragma once
// Converting a card theme where a hostile one cannot hold the game: in a child
// process, the theme importer (vqblackjack-import-deck, beside the program
// and installed beside it in bin/), under a memory and a processor-time limit
// and killed when it takes longer than a wall-clock limit. The game reads only
// the deck folder the child finished.

#include "cards/CardTheme.h"

#include <atomic>
#include <cstdint>
#include <string>

struct TThemeImportLimits {
    // Address space: the importer converts every installed theme in 384 MB
    // (thread stacks included; one per core); the pictures a checked theme
    // may embed fit in the rest. Not applied in the
    // sanitizer builds, whose shadow memory needs terabytes of address space.
    std::int64_t memoryBytes = std::int64_t(1536) << 20;
    int cpuSeconds = 60;
    int wallMs = 60000;
};

// The importer's path: the one set by SetThemeImportProgram, else the one
// beside the program; empty when there is none.
std::string ThemeImportProgram();
void SetThemeImportProgram(const std::string& path);
TThemeImportLimits ThemeImportLimits();
void SetThemeImportLimits(const TThemeImportLimits& limits);

// Renders the theme into a deck folder at dir through the importer, as
// ConvertCardTheme does, at ratio; progress hears of the importer's pictures
// as it renders them. Raises ECardTableError with the importer's reason when
// it refuses the theme, and with a reason of its own when the importer is
// missing, is killed on a limit or stops otherwise.
void ImportCardTheme(const TCardTheme& theme, const std::string& dir, int cardWidth,
                     double ratio = 1.0, const TThemeProgress& progress = {});

// Conversions run on the calling thread from now on are abandoned once
// *cancel turns true (their importer killed, and they raise), so a game that
// closes waits for none; nullptr watches nothing. cancel outlives them.
void WatchThemeImportCancel(const std::atomic<bool>* cancel);
// Whether the conversions of the calling thread are abandoned.
bool ThemeImportCancelled();
