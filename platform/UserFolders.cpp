/*
 * Works out folders from the environment, the password database and the program's own place. The
 * three base-directory functions share one rule: an absolute value of the variable, else a folder
 * under the home. Shipped data is found by the layout around the executable instead.
 */
#include "platform/UserFolders.h"

#include "platform/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace Platform {
namespace {

std::string Home() {
    const char* home = std::getenv("HOME");
    if (home && *home)
        return home;
    // Without HOME the toolkit would answer the root folder.
    const std::string account = AccountHome();
    return account.empty() ? QDir::homePath().toStdString() : account;
}

// Not QStandardPaths: Qt 6.4 keeps a relative value and, without HOME, says //.config.
std::string BaseDir(const char* variable, const char* fallbackUnderHome) {
    const char* value = std::getenv(variable);
    // Unset, empty and relative values all fall through: XDG_CACHE_HOME=tmp with HOME=/home/me
    // gives /home/me/.cache.
    if (value && value[0] == PathDelim)
        return value;
    return PathJoin(Home(), fallbackUnderHome);
}

} // namespace

std::string AccountHome() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 4096));
    passwd entry{};
    passwd* found = nullptr;
    int code = 0;
    // ERANGE means the entry did not fit, so the buffer doubles, 4096 to 8192 and on, until it
    // holds 1 MiB or more; after that the error stands and the result is empty.
    while ((code = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found)) ==
               ERANGE &&
           buffer.size() < 1024 * 1024)
        buffer.resize(buffer.size() * 2);
    // A code of 0 with found still null means there is no such account. pw_dir points into buffer,
    // so it is returned as a string of its own.
    if (code == 0 && found && found->pw_dir && found->pw_dir[0] == PathDelim)
        return found->pw_dir;
    return {};
}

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
    QStringList dirs = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    // The first is the data home, which the callers look in on their own terms.
    if (!dirs.isEmpty() &&
        dirs.front() == QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        dirs.removeFirst();
    std::vector<std::string> result;
    for (const QString& dir : dirs)
        result.push_back(QFile::encodeName(dir).toStdString());
    return result;
}

std::string InstalledDataDir() {
    const std::string exeDir = ExecutableDir();
    // A program in /usr/bin gives /usr/share/vqblackjack, but only if that folder exists;
    // otherwise it counts as not installed.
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
