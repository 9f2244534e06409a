#pragma once
// The lock that keeps two copies of the game from saving one file at the same
// time: an exclusive flock on "<file>.lock" beside it, held from before the
// file is read for a merge until its new content is in place. The lock file is
// left in place afterwards (removing it would let two copies lock different
// files of one name).

#include <string>

namespace Platform {

class TFileLock {
public:
    // How long a save waits for a copy that holds the lock. A copy holds it
    // for the few milliseconds of a save; one that is stopped or hung must not
    // hang this one, which then saves without the lock (the merge still reads
    // the file as it is).
    static constexpr int DefaultWaitMs = 3000;

    explicit TFileLock(const std::string& file, int waitMs = DefaultWaitMs);
    ~TFileLock();
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

    // False when the lock file could not be made (a read-only folder) or
    // another copy held the lock for longer than the wait.
    bool Held() const { return fd_ >= 0; }

    static std::string LockFileOf(const std::string& file) { return file + ".lock"; }

private:
    int fd_ = -1;
};

} // namespace Platform
