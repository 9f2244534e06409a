/*
 * Works out folders from the environment and from where the program runs. The three XDG homes go
 * through BaseDir, which falls back to a folder under Home; ProgramDataDir prefers the installed
 * layout and otherwise takes the program's own folder.
 */
#include "platform/UserFolders.h"

#include "platform/FileSystem.h"

#include <QDir>

#include <cstdlib>

namespace Platform {
namespace {

std::string Home() {
    const char* home = std::getenv("HOME");
    return home && *home ? home : QDir::homePath().toStdString();
}

std::string BaseDir(const char* variable, const char* fallbackUnderHome) {
    const char* value = std::getenv(variable);
    // An unset, empty or relative value falls through to the default.
    if (value && value[0] == PathDelim)
        return value;
    return PathJoin(Home(), fallbackUnderHome);
}

} // namespace

std::string XdgConfigHome() {
    return BaseDir("XDG_CONFIG_HOME", ".config");
}

std::string XdgDataHome() {
    return BaseDir("XDG_DATA_HOME", ".local/share");
}

std::string XdgCacheHome() {
    return BaseDir("XDG_CACHE_HOME", ".cache");
}

std::vector<std::string> XdgDataDirs() {
    const char* value = std::getenv("XDG_DATA_DIRS");
    std::vector<std::string> dirs;
    // An empty entry, as in "/a::/b", has a zero character at index 0 and is dropped too. When no
    // entry is absolute the list comes back empty; the defaults serve only an unset or empty
    // variable.
    for (const std::string& entry :
         SplitPathList(value && *value ? value : "/usr/local/share:/usr/share"))
        if (entry[0] == PathDelim)
            dirs.push_back(entry);
    return dirs;
}

std::string InstalledDataDir() {
    const std::string exeDir = ExecutableDir();
    // For a program in /usr/bin this gives /usr/share/vqblackjack, and only if that folder exists.
    if (QDir(QString::fromStdString(exeDir)).dirName() != "bin")
        return {};
    const std::string data = PathJoin(PathJoin(ParentPath(exeDir), "share"), UserFolderName);
    return DirectoryExists(data) ? data : std::string();
}

std::string ProgramDataDir() {
    const std::string installed = InstalledDataDir();
    return installed.empty() ? ExecutableDir() : installed;
}

bool MakePath(const std::string& dir) {
    return QDir().mkpath(QString::fromLocal8Bit(dir));
}

} // namespace Platform
