#pragma once
// The advice engines' memo: a table from a packed key of unseen counts,
// totals and flags to a value. Internal to game/advice.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Advice::Detail {

// Open addressing from a packed key to its value, stored side by side so one
// look-up touches one place; keys are never zero because a total is always
// part of them.
template <class TValue> class TMemo {
public:
    TMemo() : entries_(1u << 12) {}

    // The value stored under key, or nullptr; valid until the next Store.
    const TValue* Find(std::uint64_t key) const {
        for (std::size_t i = Hash(key);; i = (i + 1) & (entries_.size() - 1)) {
            if (entries_[i].key == key)
                return &entries_[i].value;
            if (entries_[i].key == 0)
                return nullptr;
        }
    }
    void Store(std::uint64_t key, const TValue& value) {
        if (2 * (used_ + 1) > entries_.size())
            Grow();
        Place(key, value);
        ++used_;
    }

private:
    struct TEntry {
        std::uint64_t key = 0;
        TValue value{};
    };

    std::size_t Hash(std::uint64_t key) const {
        key ^= key >> 29;
        key *= 0xBF58476D1CE4E5B9ull;
        key ^= key >> 32;
        return static_cast<std::size_t>(key) & (entries_.size() - 1);
    }
    void Place(std::uint64_t key, const TValue& value) {
        std::size_t i = Hash(key);
        while (entries_[i].key != 0)
            i = (i + 1) & (entries_.size() - 1);
        entries_[i].key = key;
        entries_[i].value = value;
    }
    void Grow() {
        std::vector<TEntry> old(entries_.size() * 2);
        old.swap(entries_);
        for (const TEntry& entry : old)
            if (entry.key != 0)
                Place(entry.key, entry.value);
    }

    std::vector<TEntry> entries_;
    std::size_t used_ = 0;
};

} // namespace Advice::Detail
