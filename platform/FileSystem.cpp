#include "platform/FileSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

extern char** environ;

namespace Platform {

std::string GetCurrentDir() {
    std::string buffer(4096, '\0');
    if (!::getcwd(buffer.data(), buffer.size()))
        return {};
    buffer.resize(std::char_traits<char>::length(buffer.c_str()));
    return buffer;
}

bool SetCurrentDir(const std::string& dir) {
    return ::chdir(dir.c_str()) == 0;
}

bool DirectoryExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

std::string IncludeTrailingPathDelimiter(const std::string& path) {
    if (!path.empty() && path.back() == PathDelim)
        return path;
    return path + PathDelim;
}

std::string PathJoin(const std::string& a, const std::string& b) {
    if (a.empty())
        return b;
    return IncludeTrailingPathDelimiter(a) + b;
}

std::string ParentPath(const std::string& path) {
    const auto at = path.rfind(PathDelim);
    if (at == std::string::npos)
        return path;
    return path.substr(0, at);
}

std::string GetEnvironmentVariableNoCase(const std::string& name, bool* found) {
    if (found)
        *found = false;
    for (char** entry = environ; entry && *entry; ++entry) {
        const char* text = *entry;
        const char* eq = std::strchr(text, '=');
        if (!eq)
            continue;
        if (static_cast<size_t>(eq - text) == name.size() &&
            ::strncasecmp(text, name.c_str(), name.size()) == 0) {
            if (found)
                *found = true;
            return std::string(eq + 1);
        }
    }
    return {};
}

std::vector<std::string> SearchPathEntries() {
    const std::string value = GetEnvironmentVariableNoCase("path");
    std::vector<std::string> entries;
    std::string::size_type start = 0;
    while (start <= value.size()) {
        auto end = value.find(':', start);
        if (end == std::string::npos)
            end = value.size();
        if (end > start)
            entries.push_back(value.substr(start, end - start));
        start = end + 1;
    }
    return entries;
}

std::string ExecutableDir() {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath().toStdString();
    std::string buffer(4096, '\0');
    const auto n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0)
        return GetCurrentDir();
    buffer.resize(static_cast<size_t>(n));
    return ParentPath(buffer);
}

bool WriteFileAtomically(const std::string& path, const std::string& content) {
    QSaveFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(content.data(), static_cast<qint64>(content.size())) !=
        static_cast<qint64>(content.size())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace Platform
