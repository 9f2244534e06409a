/*
 * Matches names whatever their ASCII letter case by folding each character just before it is
 * compared; the map orders its names through TNoCaseLess, so lookups and insertions add to the
 * same counter as SameText.
 */
#include "platform/NoCaseIndex.h"

#include "platform/AsciiCase.h"

#include <algorithm>

namespace Platform {

namespace {

std::size_t comparisons = 0;

unsigned char Folded(char c) {
    return static_cast<unsigned char>(AsciiLower(c));
}

} // namespace

bool SameText(const std::string& a, const std::string& b) {
    ++comparisons;
    // The sizes are tested first, as std::equal would otherwise read past the end of a shorter b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return Folded(x) == Folded(y);
           });
}

bool TNoCaseLess::operator()(const std::string& a, const std::string& b) const {
    ++comparisons;
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return Folded(x) < Folded(y); });
}

std::size_t TNoCaseIndex::Find(const std::string& name) const {
    const auto found = positions_.find(name);
    return found == positions_.end() ? npos : found->second;
}

std::size_t TNoCaseIndex::Insert(const std::string& name, std::size_t position) {
    // emplace leaves an existing entry alone, so a repeated name yields its first position.
    return positions_.emplace(name, position).first->second;
}

std::size_t TNoCaseIndex::Comparisons() {
    return comparisons;
}

} // namespace Platform
