/*
 * Picks the places for the player's files by asking first whether the program is installed, then
 * whether its folder can be written.
 */
#include "game/ProgramPlaces.h"

#include "platform/FileSystem.h"
#include "platform/UserFolders.h"

#include <unistd.h>

TProgramPlaces ChooseProgramPlaces() {
    const std::string programDir = Platform::ExecutableDir();
    // The access call checks the real user's rights, and only at this moment.
    if (Platform::InstalledDataDir().empty() && ::access(programDir.c_str(), W_OK) == 0)
        return {};
    const std::string configDir =
        Platform::PathJoin(Platform::XdgConfigHome(), Platform::UserFolderName);
    const std::string dataDir =
        Platform::PathJoin(Platform::XdgDataHome(), Platform::UserFolderName);
    Platform::MakePath(configDir);
    Platform::MakePath(dataDir);
    return {.StoreFile = Platform::PathJoin(configDir, "Settings.ini"), .ProgramDir = dataDir};
}
