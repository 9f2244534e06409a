#pragma once
// The desktop's SVG card themes as decks. A theme is a folder
// carddecks/<id>/ under a data directory, with an index.desktop that names it
// and its SVG (often gzip-compressed as .svgz), which holds every card as an
// element: "1_club" .. "10_club", "jack_club", "queen_club", "king_club", the
// same for diamond, heart and spade, and the back as "back" (further backs as
// "back2" .. "back9"). A theme is rendered once into an ordinary deck folder in
// the player's cache, which the deck then reads like any other.

#include <optional>
#include <string>
#include <vector>

struct TCardTheme {
    std::string id;      // the theme's folder name, e.g. "svg-oxygen"
    std::string name;    // what the chooser shows, from index.desktop
    std::string dir;     // the theme's folder
    std::string svgFile; // the full path of its SVG
};

// A deck name that stands for a theme: "carddecks/<id>". A folder deck's name
// is a folder of the card-set directory, so it never holds a "/".
bool IsThemeDeckName(const std::string& deckName);
std::string ThemeDeckName(const TCardTheme& theme);
std::string ThemeIdOf(const std::string& deckName);

// Reads carddecks/<id>/index.desktop in dir; nullopt with the reason in error
// when it is missing, damaged or names no SVG of its own folder, when the
// folder's name cannot name a deck folder, or when the theme is one whose
// cards no player reads as playing cards. dir may end in "/" or "..": the id
// is the name of the folder it leads to.
std::optional<TCardTheme> ReadCardTheme(const std::string& dir, std::string* error = nullptr);
// Every installed theme, the first of each id in the order of $XDG_DATA_HOME
// and $XDG_DATA_DIRS, sorted by name; the reasons for skipping others go to
// skipped.
std::vector<TCardTheme> ListCardThemes(std::vector<std::string>* skipped = nullptr);
std::optional<TCardTheme> FindCardTheme(const std::string& id);

// The width of the cards of the game's theme decks, as the built-in decks.
constexpr int ThemeCardWidth = 71;

// Renders a theme into a deck folder at dir, cards cardWidth pixels wide and as
// high as the theme's cards are in proportion, in this process: the importer's
// work (the game runs the importer, cards/ThemeImport.h). Raises
// ECardTableError when the SVG is too big, unreadable, refused by the check of
// cards/ThemeSvgCheck.h, slow beyond reason or lacks a face or the back, and
// before writing anything when cards of that width would be larger than a
// deck may be read (TPictureLimits::Card).
void ConvertCardTheme(const TCardTheme& theme, const std::string& dir,
                      int cardWidth = ThemeCardWidth);

// $XDG_CACHE_HOME/vqblackjack/Cardsets: where converted themes are kept.
std::string ThemeCacheDir();
enum class TThemeCacheUse {
    tcReuse,        // a deck folder made from this version of the theme is taken as it is
    tcConvertAgain, // it is made anew (one that no longer loads)
};
// The theme's deck folder in the cache, converted first when it is missing or
// was made from another version of the theme (written to a hidden temporary
// folder by the importer in a child process, and renamed when whole). Raises
// as ImportCardTheme, and ECardTableError when the theme's id names no folder
// of the cache or a link lies where the cache or the deck folder should be:
// the cache's entries are never followed, emptied or written through.
std::string CachedThemeDeck(const TCardTheme& theme, int cardWidth = ThemeCardWidth,
                            TThemeCacheUse use = TThemeCacheUse::tcReuse);
