#pragma once
// The desktop's SVG card themes as decks. A theme is a folder
// carddecks/<id>/ under a data directory, with an index.desktop that names it
// and its SVG (often gzip-compressed as .svgz), which holds every card as an
// element: "1_club" .. "10_club", "jack_club", "queen_club", "king_club", the
// same for diamond, heart and spade, and the back as "back" (further backs as
// "back2" .. "back9"). A theme is rendered once for each pixel ratio it is
// shown at into an ordinary deck folder in the player's cache, which the deck
// then reads like any other.

#include <functional>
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
// The installed theme a theme deck's name stands for. Raises EFOpenError
// "Cannot open file <name>/index.desktop" when there is none, as for a deck
// whose file is missing.
TCardTheme ThemeOfDeck(const std::string& deckName);

// The width of the cards of the game's theme decks, as the built-in decks.
constexpr int ThemeCardWidth = 71;

// How far a conversion has come: pictures rendered of all it renders.
using TThemeProgress = std::function<void(int done, int total)>;

// The pixel ratios a theme is rendered at: those of screens, 0.5 to 4.
bool ValidThemeRatio(double ratio);

// Renders a theme into a deck folder at dir, cards cardWidth logical pixels
// wide and as high as the theme's cards are in proportion, at ratio device
// pixels a logical pixel (each picture round(length x ratio) a side, as a
// bitmap of that ratio holds it), in this process: the importer's work (the
// game runs the importer, cards/ThemeImport.h). progress, when given, hears
// of every picture rendered. Raises ECardTableError when the SVG is too big,
// unreadable, refused by the check of cards/ThemeSvgCheck.h, slow beyond
// reason or lacks a face or the back, for a ratio outside ValidThemeRatio,
// and before writing anything when cards of that size would be larger than a
// deck may be read (TPictureLimits::Card).
void ConvertCardTheme(const TCardTheme& theme, const std::string& dir,
                      int cardWidth = ThemeCardWidth, double ratio = 1.0,
                      const TThemeProgress& progress = {});

// $XDG_CACHE_HOME/vqblackjack/Cardsets: where converted themes are kept, at
// ratio 1; each other ratio has a cache of its own beside it
// (Cardsets@2x, Cardsets@1.5x), so a theme's id stays one plain name in each.
std::string ThemeCacheDir(double ratio = 1.0);
enum class TThemeCacheUse {
    tcReuse,        // a deck folder made from this version of the theme is taken as it is
    tcConvertAgain, // it is made anew (one that no longer loads)
};
// The theme's deck folder in the cache of ratio, converted first when it is
// missing or was made from another version of the theme or for another size
// (written to a hidden temporary folder by the importer in a child process,
// and renamed when whole); progress hears of the conversion. Raises as
// ImportCardTheme, and ECardTableError when the theme's id names no folder of
// the cache or a link lies where the cache or the deck folder should be: the
// cache's entries are never followed, emptied or written through.
std::string CachedThemeDeck(const TCardTheme& theme, int cardWidth = ThemeCardWidth,
                            TThemeCacheUse use = TThemeCacheUse::tcReuse, double ratio = 1.0,
                            const TThemeProgress& progress = {});
// Whether CachedThemeDeck would take the folder in the cache as it is.
bool ThemeDeckCached(const TCardTheme& theme, int cardWidth = ThemeCardWidth, double ratio = 1.0);
