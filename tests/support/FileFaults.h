#pragma once
// Real file-system faults for the tests of saving and reading: a tiny tmpfs
// that fills up like a full disk, a file-size limit that makes writes fail
// without mounting anything, FIFOs, and a watchdog that turns a reader that
// blocks into a failed test instead of a hung one.

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace TestSupport {

// A tmpfs of the given size, mounted for the object's lifetime (needs root;
// Mounted() tells whether it worked).
class TTinyDisk {
public:
    explicit TTinyDisk(std::size_t bytes) {
        if (!dir_.isValid())
            return;
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
        mounted_ = ::mount("tmpfs", Root().c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~TTinyDisk() {
        if (mounted_)
            ::umount2(Root().c_str(), MNT_DETACH);
    }
    TTinyDisk(const TTinyDisk&) = delete;
    TTinyDisk& operator=(const TTinyDisk&) = delete;

    bool Mounted() const { return mounted_; }
    std::string Root() const { return dir_.path().toStdString(); }
    std::string Path(const std::string& name) const { return Root() + "/" + name; }

    // Writes a filler file until the disk refuses, leaving about spare bytes
    // free (a partial write of anything bigger then fails half-way).
    void Fill(std::size_t spare = 0) {
        const int fd = ::open(Path("filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        ASSERT_GE(fd, 0);
        const std::string block(4096, 'f');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        ::close(fd);
        if (spare > 0) {
            struct stat st {};
            ::stat(Path("filler").c_str(), &st);
            ASSERT_EQ(
                ::truncate(Path("filler").c_str(), st.st_size > static_cast<off_t>(spare)
                                                       ? st.st_size - static_cast<off_t>(spare)
                                                       : 0),
                0);
        }
    }
    void Free() { ::unlink(Path("filler").c_str()); }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

// While it lives, no file of this process can grow past bytes: a write that
// would fails with EFBIG, as a full disk fails with ENOSPC.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*oldHandler_)(int) = nullptr;
};

inline void MakeFifo(const std::string& path) {
    ::unlink(path.c_str());
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << path;
}

// Ends the whole test program with a message when it is not destroyed within
// the time given: a reader stuck in a blocking open never returns by itself.
class TWatchdog {
public:
    TWatchdog(std::string what, int seconds) : what_(std::move(what)) {
        thread_ = std::thread([this, seconds] {
            std::unique_lock<std::mutex> lock(mutex_);
            if (!done_.wait_for(lock, std::chrono::seconds(seconds),
                                [this] { return finished_; })) {
                std::fprintf(stderr, "FAILED: %s did not return within %d s\n", what_.c_str(),
                             seconds);
                std::fflush(stderr);
                std::_Exit(1);
            }
        });
    }
    ~TWatchdog() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            finished_ = true;
        }
        done_.notify_all();
        thread_.join();
    }
    TWatchdog(const TWatchdog&) = delete;
    TWatchdog& operator=(const TWatchdog&) = delete;

private:
    std::string what_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

} // namespace TestSupport
