#include "platform/FileSystem.h"

#include "platform/AsciiCase.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

extern char** environ;

namespace Platform {

std::string GetCurrentDir() {
    std::string buffer(4096, '\0');
    if (!::getcwd(buffer.data(), buffer.size()))
        return {};
    // The string still has its full 4096 characters here; it is cut at the NUL that getcwd wrote
    // after the path.
    buffer.resize(std::char_traits<char>::length(buffer.c_str()));
    return buffer;
}

bool SetCurrentDir(const std::string& dir) {
    return ::chdir(dir.c_str()) == 0;
}

namespace {
// A NUL would cut the path the system sees short of the one we were given.
bool Usable(const std::string& path) {
    return !path.empty() && path.find('\0') == std::string::npos;
}
} // namespace

bool DirectoryExists(const std::string& path) {
    struct stat st {};
    return Usable(path) && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return Usable(path) && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string IncludeTrailingPathDelimiter(const std::string& path) {
    if (!path.empty() && path.back() == PathDelim)
        return path;
    return path + PathDelim;
}

std::string PathJoin(const std::string& a, const std::string& b) {
    // Caught first, because IncludeTrailingPathDelimiter turns an empty path into "/" and would
    // make a relative b absolute.
    if (a.empty())
        return b;
    return IncludeTrailingPathDelimiter(a) + b;
}

// A path without a separator comes back whole, and "/name" gives an empty string; FolderOf treats
// both cases differently.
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
            AsciiSameText(std::string_view(text, name.size()), name)) {
            if (found)
                *found = true;
            return std::string(eq + 1);
        }
    }
    return {};
}

// "a::b" gives "a" (0 to 1), skips the empty entry at 2, gives "b" (3 to 4), and start becomes 5,
// past the size of 4, which ends the loop.
std::vector<std::string> SplitPathList(const std::string& list) {
    std::vector<std::string> entries;
    std::string::size_type start = 0;
    while (start <= list.size()) {
        auto end = list.find(':', start);
        if (end == std::string::npos)
            end = list.size();
        if (end > start)
            entries.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return entries;
}

std::vector<std::string> SearchPathEntries() {
    return SplitPathList(GetEnvironmentVariableNoCase("path"));
}

std::string ExecutableDir() {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath().toStdString();
    // Before the application object exists Qt cannot tell the folder, so the link to the running
    // executable is read instead. readlink adds no NUL; its return value is the only mark of the
    // length.
    std::string buffer(4096, '\0');
    const auto n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0)
        return GetCurrentDir();
    buffer.resize(static_cast<size_t>(n));
    return ParentPath(buffer);
}

namespace {

// Temporary files are named after the file they replace: "<name>.tmp-" and six
// letters or digits.
const char TemporaryMark[] = ".tmp-";
constexpr std::size_t TemporaryLetters = 6;

std::string ErrorText(int code) {
    return std::strerror(code);
}

void Close(int fd) {
    // Retrying close after EINTR could close a descriptor opened meanwhile.
    ::close(fd);
}

// The SizeOf and Assign overloads let one template fill either buffer type, hiding that QByteArray
// counts its size in a signed type.
std::size_t SizeOf(const std::string& bytes) {
    return bytes.size();
}
std::size_t SizeOf(const QByteArray& bytes) {
    return static_cast<std::size_t>(bytes.size());
}
void Assign(std::string& out, const QByteArray& bytes) {
    out = bytes.toStdString();
}
void Assign(QByteArray& out, const QByteArray& bytes) {
    out = bytes;
}

// Returning true does not mean the content fits: out may end up one byte over maxBytes, and the
// caller must check. With a limit of 10 the first read asks for 11 bytes; a 10-byte file then
// needs a second read that returns 0, while a longer one stops at 11. On false, out may hold a
// part of the file.
template <class Buffer>
bool ReadAll(int fd, std::size_t maxBytes, std::size_t sizeHint, Buffer& out) {
    out.clear();
    // The hint is capped by the limit, so reading the start of a huge file does not reserve its
    // whole size.
    out.reserve(static_cast<decltype(out.size())>(std::min(sizeHint, maxBytes) + 1));
    char buffer[64 * 1024];
    for (;;) {
        // Never more than one byte past the limit.
        const std::size_t wanted = std::min(sizeof buffer, maxBytes + 1 - SizeOf(out));
        const ssize_t n = ::read(fd, buffer, wanted);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        out.append(buffer, static_cast<decltype(out.size())>(n));
        // One byte past the limit tells "too big" from "exactly the limit".
        if (SizeOf(out) > maxBytes)
            return true;
    }
}

template <class Buffer>
TFileRead ReadResource(const std::string& path, std::size_t maxBytes, Buffer& content, bool start) {
    QFile file(QString::fromLocal8Bit(path));
    if (!file.exists())
        return TFileRead::frMissing;
    if (!file.open(QIODevice::ReadOnly))
        return TFileRead::frFailed;
    // A resource knows its size: no room is made for more than it holds.
    const qint64 wanted = std::min(static_cast<qint64>(maxBytes), file.size()) + 1;
    QByteArray bytes = file.read(wanted);
    if (static_cast<std::size_t>(bytes.size()) > maxBytes) {
        if (!start)
            return TFileRead::frTooBig;
        bytes.truncate(static_cast<qsizetype>(maxBytes));
    }
    Assign(content, bytes);
    return TFileRead::frRead;
}

// start: only the first maxBytes bytes are wanted, however long the file is.
template <class Buffer>
TFileRead ReadInto(const std::string& path, std::size_t maxBytes, Buffer& content, TLinks links,
                   bool start = false) {
    content.clear();
    if (!Usable(path))
        return TFileRead::frMissing;
    if (path.compare(0, 2, ":/") == 0)
        return ReadResource(path, maxBytes, content, start);

    // Looked at before opening, so that no device is ever opened...
    struct stat st {};
    const int found =
        links == TLinks::lkFollow ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st);
    // ENOTDIR means that a part of the path before the last is no folder, so nothing can lie at
    // path: missing, not failed.
    if (found != 0)
        return errno == ENOENT || errno == ENOTDIR ? TFileRead::frMissing : TFileRead::frFailed;
    if (!S_ISREG(st.st_mode))
        return TFileRead::frNotRegular;

    // ...and after, in case something else took its place meanwhile. Without
    // O_NONBLOCK a FIFO would wait here for a writer that never comes.
    int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    // If a link takes the file's place after lstat, open now fails with ELOOP, which is reported
    // below as frNotRegular, just as lstat would have led to.
    if (links == TLinks::lkRefuse)
        flags |= O_NOFOLLOW;
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return TFileRead::frMissing;
        return errno == ELOOP ? TFileRead::frNotRegular : TFileRead::frFailed;
    }
    TFileRead result = TFileRead::frRead;
    // fstat refills st from the opened file, so the type and size tested below belong to what will
    // be read. The size test comes before ReadAll to spare reading a file already known to be too
    // big.
    if (::fstat(fd, &st) != 0)
        result = TFileRead::frFailed;
    else if (!S_ISREG(st.st_mode))
        result = TFileRead::frNotRegular;
    else if (!start && static_cast<unsigned long long>(st.st_size) > maxBytes)
        result = TFileRead::frTooBig;
    else if (!ReadAll(fd, maxBytes, static_cast<std::size_t>(st.st_size), content))
        result = TFileRead::frFailed;
    else if (SizeOf(content) > maxBytes && start)
        content.resize(static_cast<decltype(content.size())>(maxBytes));
    else if (SizeOf(content) > maxBytes)
        result = TFileRead::frTooBig; // it grew while we read
    Close(fd);
    if (result != TFileRead::frRead)
        content.clear();
    return result;
}

std::string RandomLetters() {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // A generator of its own: the game's shared one must not move when a file
    // is saved.
    static std::mt19937 generator(static_cast<std::mt19937::result_type>(
        std::random_device{}() ^ static_cast<unsigned>(::getpid()) ^
        static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count())));
    // Both bounds are included and sizeof counts the closing NUL: 63 - 2 = 61 is the index of the
    // last of the 62 characters.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    std::string out;
    for (std::size_t i = 0; i < TemporaryLetters; ++i)
        out += letters[pick(generator)];
    return out;
}

// The result is opened as a folder, so it is never empty for a usable path: "a" gives ".", "/a"
// gives "/", "x/a" gives "x".
std::string FolderOf(const std::string& path) {
    const auto at = path.rfind(PathDelim);
    if (at == std::string::npos)
        return ".";
    return at == 0 ? std::string(1, PathDelim) : path.substr(0, at);
}

std::string NameOf(const std::string& path) {
    const auto at = path.rfind(PathDelim);
    return at == std::string::npos ? path : path.substr(at + 1);
}

// Whether name still refers to fd's file.
bool StillNamed(int fd, const std::string& name) {
    struct stat held {
    }, named{};
    return ::fstat(fd, &held) == 0 && ::lstat(name.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// Takes the lock on the new temporary file fd, waiting for a clean-up that
// holds it for a moment; false when a clean-up removed the file meanwhile. A
// file system without locks gives the save no lock, and no failure.
bool LockNewTemporary(int fd, const std::string& name) {
    int locked;
    do
        locked = ::flock(fd, LOCK_EX);
    while (locked != 0 && errno == EINTR);
    return locked != 0 || StillNamed(fd, name);
}

bool WriteWhole(int fd, const char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

TFileRead ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& content,
                          TLinks links) {
    return ReadInto(path, maxBytes, content, links);
}

TFileRead ReadRegularFile(const std::string& path, std::size_t maxBytes, QByteArray& content,
                          TLinks links) {
    return ReadInto(path, maxBytes, content, links);
}

TFileRead ReadRegularFileStart(const std::string& path, std::size_t maxBytes, std::string& content,
                               TLinks links) {
    return ReadInto(path, maxBytes, content, links, true);
}

namespace {

bool WriteAtomically(const std::string& path, const char* data, std::size_t size,
                     std::string* error) {
    const auto fail = [error](const std::string& why) {
        if (error)
            *error = why;
        return false;
    };
    if (!Usable(path) || path.back() == PathDelim)
        return fail(ErrorText(EINVAL));

    // The new file keeps the permissions of the regular file it replaces.
    struct stat old {};
    const bool replacesFile = ::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);

    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = path + TemporaryMark + RandomLetters();
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return fail(ErrorText(errno));
        // The temporary file is locked until it has its final name, so that a
        // copy of the game starting meanwhile does not take it for one a dead
        // save left. That copy may have removed it in the moment before the
        // lock: then the name is no longer ours, and another one is taken.
        if (fd >= 0 && !LockNewTemporary(fd, temporary)) {
            Close(fd);
            fd = -1;
        }
    }
    if (fd < 0)
        return fail(ErrorText(EEXIST));
    // A second descriptor of the file keeps the lock while the first is closed
    // and checked before the rename.
    const int lockFd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);

    // Every step is checked: a full disk shows itself in write, in fsync or
    // only in close, and a file that was not completely written is never
    // renamed over the old one.
    int code = 0;
    if (replacesFile && ::fchmod(fd, old.st_mode & 07777) != 0)
        code = errno;
    if (code == 0 && !WriteWhole(fd, data, size))
        code = errno;
    if (code == 0 && ::fsync(fd) != 0)
        code = errno;
    if (::close(fd) != 0 && code == 0)
        code = errno;
    if (code == 0 && ::rename(temporary.c_str(), path.c_str()) != 0)
        code = errno;
    if (code != 0)
        ::unlink(temporary.c_str());
    if (lockFd >= 0)
        Close(lockFd);
    if (code != 0)
        return fail(ErrorText(code));

    // The rename itself reaches the disk with the folder. The new content is in
    // place whatever this gives, so a folder that cannot be synced is no failure.
    const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        Close(folder);
    }
    return true;
}

} // namespace

bool WriteFileAtomically(const std::string& path, const std::string& content, std::string* error) {
    return WriteAtomically(path, content.data(), content.size(), error);
}

bool WriteFileAtomically(const std::string& path, const QByteArray& content, std::string* error) {
    return WriteAtomically(path, content.constData(), static_cast<std::size_t>(content.size()),
                           error);
}

bool IsSymbolicLink(const std::string& path) {
    struct stat st {};
    return Usable(path) && ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool IsRealDirectory(const std::string& path) {
    struct stat st {};
    return Usable(path) && ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool MakeNewDirectory(const std::string& path) {
    return Usable(path) && ::mkdir(path.c_str(), 0777) == 0;
}

namespace {

// Removes everything in the folder open at folderFd (which it closes), looking
// at each entry itself through the open folder: a link is never followed, and
// a folder swapped for a link meanwhile is not opened (O_NOFOLLOW).
bool RemoveInside(int folderFd) {
    DIR* dir = ::fdopendir(folderFd);
    if (!dir) {
        Close(folderFd);
        return false;
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    const int fd = ::dirfd(dir);
    bool removed = true;
    for (const std::string& name : names) {
        struct stat st {};
        if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            removed = removed && errno == ENOENT;
            continue;
        }
        if (S_ISDIR(st.st_mode)) {
            const int inner =
                ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (inner < 0 || !RemoveInside(inner)) {
                removed = false;
                continue;
            }
            if (::unlinkat(fd, name.c_str(), AT_REMOVEDIR) != 0)
                removed = false;
        } else if (::unlinkat(fd, name.c_str(), 0) != 0 && errno != ENOENT) {
            removed = false;
        }
    }
    ::closedir(dir);
    return removed;
}

} // namespace

bool RemoveTree(const std::string& path) {
    if (!Usable(path))
        return false;
    // "dir/" would look through a link at dir, and "dir/.." is another folder.
    const std::string last = NameOf(path);
    if (last.empty() || last == "." || last == "..")
        return false;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(st.st_mode))
        return ::unlink(path.c_str()) == 0 || errno == ENOENT;
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool emptied = RemoveInside(fd);
    return emptied && (::rmdir(path.c_str()) == 0 || errno == ENOENT);
}

bool KeepAside(const std::string& path, const std::string& aside) {
    // link() refuses a name that exists, so the old aside goes first; ENOENT only means there was
    // none.
    if (::unlink(aside.c_str()) != 0 && errno != ENOENT)
        return false;
    // link() names the entry itself, a symbolic link included, never its target.
    return ::link(path.c_str(), aside.c_str()) == 0 || ::rename(path.c_str(), aside.c_str()) == 0;
}

void RemoveStaleTemporaryFiles(const std::string& path) {
    const std::string prefix = NameOf(path) + TemporaryMark;
    const std::string folder = FolderOf(path);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() == prefix.size() + TemporaryLetters &&
            name.compare(0, prefix.size(), prefix) == 0)
            stale.push_back(PathJoin(folder, name));
    }
    ::closedir(dir);
    // A save under way, in this copy of the game or another, holds a lock on
    // its temporary file; a dead one holds none. Only a file that can be
    // locked, and is still the one under its name, is removed.
    for (const auto& file : stale) {
        int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0 && errno == EACCES) // a file kept write-only keeps that mode in its copy
            fd = ::open(file.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            StillNamed(fd, file))
            ::unlink(file.c_str());
        Close(fd);
    }
}

} // namespace Platform
