#pragma once
// File-system helpers of the game: directories, files, paths and the executable
// search path. Paths are 8-bit strings in the local encoding, joined with "/".

#include <QByteArray>

#include <cstddef>
#include <string>
#include <vector>

namespace Platform {

constexpr char PathDelim = '/';

std::string GetCurrentDir();
// Returns false when the directory cannot be entered.
bool SetCurrentDir(const std::string& dir);
bool DirectoryExists(const std::string& path);
// True for a regular file (a link to one counts); a FIFO, device or socket is
// no file of ours.
bool FileExists(const std::string& path);
// a + "/" + b, without doubling a separator that a already ends with.
std::string PathJoin(const std::string& a, const std::string& b);
std::string IncludeTrailingPathDelimiter(const std::string& path);
// The path without its last separator and what follows it.
std::string ParentPath(const std::string& path);
// The value of an environment variable whose name matches regardless of case;
// found is set to whether one exists.
std::string GetEnvironmentVariableNoCase(const std::string& name, bool* found = nullptr);
// The entries of a list of folders separated by ":", in order, empty ones dropped.
std::vector<std::string> SplitPathList(const std::string& list);
// The entries of the executable search path, in order, empty ones dropped.
std::vector<std::string> SearchPathEntries();
// The folder that holds the running executable.
std::string ExecutableDir();

// What ReadRegularFile found at a path.
enum class TFileRead {
    frRead,       // the content is the whole file
    frMissing,    // nothing there
    frNotRegular, // a directory, FIFO, device or socket, or a link where none is taken
    frTooBig,     // more than the caller's limit
    frFailed,     // could not be opened or read
};

// Whether ReadRegularFile follows a symbolic link at path. The player's own
// pictures, skins and card sets may be links; the game's own stores never are.
enum class TLinks { lkFollow, lkRefuse };

// The one way the game reads a file: the whole of path, if it is a regular
// file of at most maxBytes bytes. The file is checked before and after it is
// opened, and opened without blocking, so that a FIFO or device under one of
// our names never stalls the game. content is cleared unless frRead.
// Paths beginning ":/" are the program's own resources.
TFileRead ReadRegularFile(const std::string& path, std::size_t maxBytes, QByteArray& content,
                          TLinks links = TLinks::lkFollow);
TFileRead ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& content,
                          TLinks links = TLinks::lkFollow);

// The first maxBytes bytes of a regular file, checked and opened as above:
// frRead with all of it when it is shorter, never frTooBig.
TFileRead ReadRegularFileStart(const std::string& path, std::size_t maxBytes, std::string& content,
                               TLinks links = TLinks::lkFollow);

// Writes the whole text to a new temporary file beside path, flushes it to the
// disk and only then renames it over path, so that path holds the old or the
// new content, never a part. What lies at path is replaced, never written
// through: a link there is replaced by the file. The temporary file is locked
// (flock) until the rename, which tells RemoveStaleTemporaryFiles in another
// copy of the game that it is still being written. On failure the temporary
// file is removed, path is untouched and error (when given) says why.
bool WriteFileAtomically(const std::string& path, const std::string& content,
                         std::string* error = nullptr);
bool WriteFileAtomically(const std::string& path, const QByteArray& content,
                         std::string* error = nullptr);
// Text given as a literal (either of the above would take it).
inline bool WriteFileAtomically(const std::string& path, const char* content,
                                std::string* error = nullptr) {
    return WriteFileAtomically(path, std::string(content), error);
}
// Gives what lies at path a second name, aside (replacing what aside held), and
// leaves path in place; where the file system has no second names, moves it.
bool KeepAside(const std::string& path, const std::string& aside);
// Whether a symbolic link lies at path itself (its target not looked at).
bool IsSymbolicLink(const std::string& path);
// Whether a folder lies at path itself, not a link to one.
bool IsRealDirectory(const std::string& path);
// Makes the folder path (not its parents), which must not exist yet: false
// when anything lies there already, a link included, so that nothing planted
// under the name is ever written through.
bool MakeNewDirectory(const std::string& path);
// Removes what lies at path and, for a folder, everything in it, never
// following a symbolic link: a link is removed itself and what it points at
// stays. A path whose last part is "", "." or ".." names some other folder
// and is refused. True when nothing lies at path any more.
bool RemoveTree(const std::string& path);
// Removes the temporary files that WriteFileAtomically leaves beside path when
// the program dies between writing and renaming; one that a save still holds
// locked, in this process or another, stays.
void RemoveStaleTemporaryFiles(const std::string& path);

} // namespace Platform
