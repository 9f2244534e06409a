#pragma once
// Where an installed game finds its shipped files and keeps the player's own:
// the freedesktop base directories, and the folder of shipped data beside the
// program (the portable program folder) or under its share/ (an installation).

#include <string>
#include <vector>

namespace Platform {

// The name of the game's own folders under the base directories.
constexpr const char* UserFolderName = "vqblackjack";

// The account's home folder as the password database has it; empty when it
// names none. ~ below is $HOME, else this.
std::string AccountHome();

// $XDG_CONFIG_HOME, else ~/.config; $XDG_DATA_HOME, else ~/.local/share;
// $XDG_CACHE_HOME, else ~/.cache. A relative value is ignored, as the
// base-directory rules ask.
std::string XdgConfigHome();
std::string XdgDataHome();
std::string XdgCacheHome();
// $XDG_DATA_DIRS, else /usr/local/share and /usr/share, as QStandardPaths reads
// it: relative entries dropped, each folder once, in its plain form.
std::vector<std::string> XdgDataDirs();

// The installed layout: the program in PREFIX/bin and its data in
// PREFIX/share/vqblackjack. Empty when the program does not run from one.
std::string InstalledDataDir();
// The folder of the shipped card sets, skins and README: the installed data
// folder, else the program folder.
std::string ProgramDataDir();
// Creates a folder and its missing parents; false when it cannot.
bool MakePath(const std::string& dir);

} // namespace Platform
