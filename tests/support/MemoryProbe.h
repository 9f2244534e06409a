#pragma once
// What a piece of work costs in memory at its peak, as the kernel counts it for
// the process: every allocation is seen, the libraries' own included, as soon
// as its pages are touched.

#include <malloc.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>

namespace TestSupport {

namespace Detail {
// A "Name:   1234 kB" line of /proc/self/status, in bytes; -1 when missing.
inline std::int64_t StatusBytes(const std::string& name) {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == name + ":") {
            std::int64_t kb = -1;
            status >> kb;
            return kb * 1024;
        }
        status.ignore(1 << 20, '\n');
    }
    return -1;
}
} // namespace Detail

// How far the peak resident memory rose above what was resident before, in
// bytes, while action ran; -1 when the kernel does not let the peak be reset
// (a test then skips).
inline std::int64_t PeakMemoryGrowth(const std::function<void()>& action) {
    // Memory freed before but still resident would be reused unseen.
    malloc_trim(0);
    {
        std::ofstream reset("/proc/self/clear_refs");
        if (!(reset << "5" << std::flush))
            return -1;
    }
    const std::int64_t before = Detail::StatusBytes("VmRSS");
    if (before < 0 || Detail::StatusBytes("VmHWM") > before + (1 << 20))
        return -1; // the peak was not reset
    action();
    const std::int64_t peak = Detail::StatusBytes("VmHWM");
    return peak < 0 ? -1 : peak - before;
}

constexpr std::int64_t MiB = 1024 * 1024;

} // namespace TestSupport
