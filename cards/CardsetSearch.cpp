#include "cards/CardsetSearch.h"

#include "platform/Exceptions.h"
#include "platform/FailedSaves.h"
#include "platform/FileSystem.h"
#include "platform/UserFolders.h"

#include <utility>
#include <vector>

using namespace Platform;

namespace {

const char* const NotFound = "Cardsets directory not found.";
// The search path is read into a buffer of this many characters, terminator
// included; a longer value is not searched.
constexpr std::size_t SearchPathBuffer = 1000;
// No path is longer; a longer line in "Config.txt" names no directory.
constexpr std::size_t MaxPathLength = 1000;

// A path with a NUL in it is not the path the system would look at.
bool HoldsStandard(const std::string& dir) {
    return !dir.empty() && dir.size() <= MaxPathLength && dir.find('\0') == std::string::npos &&
           DirectoryExists(PathJoin(dir, "Standard"));
}

// The first line, as far as a path can reach: only so much of the file is read.
// Anything longer comes back longer than a path, so that it names nothing.
std::string FirstLineOf(const std::string& fileName) {
    std::string text;
    ReadRegularFileStart(fileName, MaxPathLength + 1, text);
    return text.substr(0, text.find('\n'));
}

std::string SearchExecutablePath() {
    bool found = false;
    const std::string value = GetEnvironmentVariableNoCase("path", &found);
    if (!found || value.size() + 1 > SearchPathBuffer)
        return {};
    for (const std::string& entry : SearchPathEntries()) {
        const std::string dir = IncludeTrailingPathDelimiter(entry);
        if (DirectoryExists(dir + "Cardsets/Standard"))
            return dir + "Cardsets";
    }
    return {};
}

// The decks of an installed game: the player's own, those of the data folders
// the desktop names, and those installed beside the program's bin/.
std::string SearchInstalledDecks() {
    std::vector<std::string> places{PathJoin(XdgDataHome(), UserFolderName)};
    for (const std::string& dir : XdgDataDirs())
        places.push_back(PathJoin(dir, UserFolderName));
    places.push_back(InstalledDataDir());
    for (const std::string& place : places) {
        const std::string dir = PathJoin(place, "Cardsets");
        if (!place.empty() && HoldsStandard(dir))
            return dir;
    }
    return {};
}

TCardsetsDirAsker& Asker() {
    static TCardsetsDirAsker asker;
    return asker;
}

} // namespace

void SetCardsetsDirAsker(TCardsetsDirAsker asker) {
    Asker() = std::move(asker);
}

std::string FindCardsetsDir(QWidget* owner) {
    const std::string cur = GetCurrentDir();
    if (DirectoryExists(PathJoin(cur, "Cardsets/Standard")))
        return PathJoin(cur, "Cardsets");

    std::string dir;
    const std::string config = PathJoin(cur, "Config.txt");
    RemoveStaleTemporaryFiles(config);
    if (FileExists(config)) {
        dir = FirstLineOf(config);
        if (!HoldsStandard(dir))
            dir.clear();
    } else {
        dir = SearchExecutablePath();
    }
    if (dir.empty())
        dir = SearchInstalledDecks();
    if (!dir.empty())
        return dir;

    const TCardsetsDirAsker& ask = Asker();
    const std::string typed = ask ? ask(owner) : std::string();
    if (!HoldsStandard(typed))
        throw ECardTableError(NotFound);
    // Remembered for the next start; a file that cannot be written is no reason
    // to refuse a directory the player has just shown us.
    Platform::NoteSave(config, WriteFileAtomically(config, typed + "\n"));
    return typed;
}
