#include "cards/PictureLoad.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>

int PictureLoadThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    // Beyond four, starting the threads costs about what they would save.
    return cores <= 1 ? 1 : static_cast<int>(std::min(cores, 4u));
}

std::vector<TBitmap> LoadPictures(const std::vector<std::string>& fileNames,
                                  const TPictureLimits& limits, int threads) {
    return MakePictures(
        static_cast<int>(fileNames.size()),
        [&](int i) {
            TBitmap picture;
            picture.LoadFromFile(fileNames[static_cast<size_t>(i)], limits);
            return picture;
        },
        threads);
}

std::vector<TBitmap> MakePictures(int count, const std::function<TBitmap(int)>& make, int threads) {
    count = std::max(count, 0);
    std::vector<TBitmap> pictures(static_cast<size_t>(count));
    std::vector<std::exception_ptr> errors(static_cast<size_t>(count));
    // Each thread takes the next file not yet taken. Files after one that
    // failed are not worth reading: its error is raised whatever they hold.
    std::atomic<int> next{0};
    std::atomic<int> firstFailed{count};
    const auto work = [&] {
        for (;;) {
            const int i = next.fetch_add(1);
            if (i >= count || i > firstFailed.load())
                return;
            try {
                pictures[static_cast<size_t>(i)] = make(i);
            } catch (...) {
                errors[static_cast<size_t>(i)] = std::current_exception();
                int seen = firstFailed.load();
                while (i < seen && !firstFailed.compare_exchange_weak(seen, i)) {
                }
            }
        }
    };
    const int helpers = std::clamp(std::min(threads, count) - 1, 0, 63);
    std::vector<std::thread> pool;
    pool.reserve(static_cast<size_t>(helpers));
    try {
        for (int t = 0; t < helpers; ++t)
            pool.emplace_back(work);
    } catch (const std::system_error&) {
        // No more threads to be had: the ones there are (and this one) do it all.
    }
    work();
    for (std::thread& thread : pool)
        thread.join();
    const int failed = firstFailed.load();
    if (failed < count)
        std::rethrow_exception(errors[static_cast<size_t>(failed)]);
    return pictures;
}
