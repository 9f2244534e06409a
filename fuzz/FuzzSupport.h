#pragma once
// What every fuzz target shares: the one application object, a scratch folder
// of the process, a snapshot of a card table to tell whether anything changed,
// and the check that stops the run when a reader breaks its own promise.
//
// A target is the function LLVMFuzzerTestOneInput. libFuzzer calls it in the
// fuzz build; ReplayMain.cpp calls it on the kept inputs in every build.

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class TBitmap;
class TCardTable;

namespace Fuzz {

// Creates the QApplication on the offscreen platform, once.
void EnsureApplication();
// A folder of this process, made on the first call and removed at exit.
const std::string& ScratchDir();
QByteArray Bytes(const std::uint8_t* data, std::size_t size);
void WriteFile(const std::string& path, const QByteArray& bytes);
QByteArray ReadFile(const std::string& path);

// Works in another folder for one input; the fuzzer's own relative paths
// stay good once it is back.
class TScopedCurrentDir {
public:
    explicit TScopedCurrentDir(const std::string& dir);
    ~TScopedCurrentDir();
    TScopedCurrentDir(const TScopedCurrentDir&) = delete;
    TScopedCurrentDir& operator=(const TScopedCurrentDir&) = delete;

private:
    std::string previous_;
};

// Prints what broke and aborts, so that the fuzzer keeps the input.
[[noreturn]] void Broken(const char* file, int line, const std::string& what);

// Takes bytes off the front of an input, zero once it is used up.
class TInputCursor {
public:
    TInputCursor(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Empty() const { return pos_ >= size_; }
    std::uint8_t U8() { return pos_ < size_ ? data_[pos_++] : 0; }
    std::uint16_t U16() { return static_cast<std::uint16_t>(U8() | U8() << 8); }
    // Up to n bytes.
    QByteArray Take(std::size_t n);
    QByteArray Rest() { return Take(size_ - (pos_ < size_ ? pos_ : size_)); }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Everything of a table a stored state or a card-set load may change: per deck
// its counters, name, back, every card and shade slot; the table cards in order
// and the table picture.
struct TTableSnapshot {
    std::vector<long long> Numbers;
    std::vector<std::string> Names;
    std::vector<const void*> Objects; // the card objects, in deck and table order
    std::size_t ImageHash = 0;
    bool operator==(const TTableSnapshot&) const = default;

    static TTableSnapshot Of(const TCardTable& table);
};

std::size_t PictureHash(const TBitmap& bitmap);

} // namespace Fuzz

#define FUZZ_CHECK(condition, what)                                                                \
    do {                                                                                           \
        if (!(condition))                                                                          \
            ::Fuzz::Broken(__FILE__, __LINE__, std::string(#condition) + ": " + (what));           \
    } while (false)
