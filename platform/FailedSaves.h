#pragma once
// The files whose last save failed, kept for the whole program: every place
// that saves a file of the player's (the settings store, the hi-score list,
// the statistics, the card-set folder's Config.txt) notes how each save went,
// and the main window shows what is listed until a save of each works. A full
// disk is then told for as long as it loses the player's data, not just once.

#include <functional>
#include <string>
#include <vector>

namespace Platform {

// A save of path was tried: a failure lists the file (once, keeping the
// order of first failures), a success takes it off the list. Tells the
// listener whenever the list changes.
void NoteSave(const std::string& path, bool saved);
// The files listed now, as noted.
std::vector<std::string> FailedSaves();
bool SaveFailed(const std::string& path);
// The one listener, or none; called after each change of the list.
void SetFailedSavesListener(std::function<void()> listener);
// Empties the list without telling anyone (a fresh start of the game).
void ForgetFailedSaves();
// "Not saved: Settings.ini, Statistics.txt": the names of the listed files;
// empty for an empty list.
std::string FailedSavesText(const std::vector<std::string>& files);

} // namespace Platform
