#pragma once
// Names that match regardless of letter case (ASCII), as the settings store and
// the hi-score file match them, indexed so that a lookup costs a logarithmic
// number of comparisons however many names a file holds. The comparisons are
// counted, so the tests of hostile files can check what a big file costs.

#include <cstddef>
#include <map>
#include <string>

namespace Platform {

// Equal regardless of letter case; counted with the index's comparisons.
bool SameText(const std::string& a, const std::string& b);

struct TNoCaseLess {
    bool operator()(const std::string& a, const std::string& b) const;
};

// Maps each name to the position of its entry in a list kept by the caller.
class TNoCaseIndex {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    // The position of name, or npos.
    std::size_t Find(const std::string& name) const;
    // The position name already has; else name takes position, which is returned.
    std::size_t Insert(const std::string& name, std::size_t position);
    std::size_t Size() const { return positions_.size(); }

    // Name comparisons made so far by every index and every SameText.
    static std::size_t Comparisons();

private:
    std::map<std::string, std::size_t, TNoCaseLess> positions_;
};

} // namespace Platform
