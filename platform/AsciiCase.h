#pragma once
// Letter case of names by ASCII alone. Names in the game's files (settings,
// colours, the table's stream, environment variables) match regardless of
// case the same way in every locale: the C library's tolower and strcasecmp
// follow the process locale, where under a Turkish one "I" is not "i".

#include <algorithm>
#include <string_view>

namespace Platform {

constexpr char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool AsciiSameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return AsciiLower(x) == AsciiLower(y);
           });
}

} // namespace Platform
