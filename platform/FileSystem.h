#pragma once
// File-system helpers of the game: directories, files, paths and the executable
// search path. Paths are 8-bit strings in the local encoding, joined with "/".

#include <string>
#include <vector>

namespace Platform {

constexpr char PathDelim = '/';

std::string GetCurrentDir();
// Returns false when the directory cannot be entered.
bool SetCurrentDir(const std::string& dir);
bool DirectoryExists(const std::string& path);
bool FileExists(const std::string& path);
// a + "/" + b, without doubling a separator that a already ends with.
std::string PathJoin(const std::string& a, const std::string& b);
std::string IncludeTrailingPathDelimiter(const std::string& path);
// The path without its last separator and what follows it.
std::string ParentPath(const std::string& path);
// The value of an environment variable whose name matches regardless of case;
// found is set to whether one exists.
std::string GetEnvironmentVariableNoCase(const std::string& name, bool* found = nullptr);
// The entries of the executable search path, in order, empty ones dropped.
std::vector<std::string> SearchPathEntries();
// The folder that holds the running executable.
std::string ExecutableDir();
// Writes the whole text to a temporary file beside path and renames it over path,
// so that path holds either the old or the new content, never a part.
// Returns false when it cannot be written.
bool WriteFileAtomically(const std::string& path, const std::string& content);

} // namespace Platform
