/*
 * Turns colours into text and back. Both directions walk the same table of names, so a named
 * colour survives the round trip, and a colour without a name is written as hexadecimal digits
 * that ParseNumber can read again. StringToColor adds nothing to TryStringToColor but an exception
 * in place of false.
 */
#include "game/ColorText.h"

#include "platform/AsciiCase.h"
#include "platform/Exceptions.h"

#include <array>
#include <cstdint>

namespace {

struct TColorName {
    TColor value;
    const char* name;
};

// Looked up in this order; no two share a value.
constexpr std::array<TColorName, 20> ColorNames{{
    {0x000000, "clBlack"},   {0x000080, "clMaroon"},     {0x008000, "clGreen"},
    {0x008080, "clOlive"},   {0x800000, "clNavy"},       {0x800080, "clPurple"},
    {0x808000, "clTeal"},    {0x808080, "clGray"},       {0xC0C0C0, "clSilver"},
    {0x0000FF, "clRed"},     {0x00FF00, "clLime"},       {0x00FFFF, "clYellow"},
    {0xFF0000, "clBlue"},    {0xFF00FF, "clFuchsia"},    {0xFFFF00, "clAqua"},
    {0xFFFFFF, "clWhite"},   {0xC0DCC0, "clMoneyGreen"}, {0xF0CAA6, "clSkyBlue"},
    {0xA4A0A0, "clMedGray"}, {0xF0FBFF, "clCream"},
}};

// Gives -1 for a character that is no digit in this base: 'a' is worth 10, which passes in base 16
// but not in base 10.
int DigitValue(char c, int base) {
    int d = -1;
    if (c >= '0' && c <= '9')
        d = c - '0';
    else if (c >= 'a' && c <= 'f')
        d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        d = c - 'A' + 10;
    return d < base ? d : -1;
}

// A 32-bit whole number; hexadecimal may use all 32 bits, decimal is signed.
bool ParseNumber(const std::string& text, std::uint32_t& result) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' &&
               (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // A sign or a prefix with nothing after it, like an empty text, is not a number.
    if (i >= text.size())
        return false;
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const int d = DigitValue(text[i], base);
        if (d < 0)
            return false;
        value = value * base + d;
        // Checked after each digit, so value is below 2^32 before the next multiplication by at
        // most 16, and the 64-bit sum cannot wrap however long the text is.
        if (value > 0xffffffffull)
            return false;
    }
    // The negative range reaches one further: -2147483648 is taken, 2147483648 is not.
    if (base == 10 && value > (negative ? 0x80000000ull : 0x7fffffffull))
        return false;
    // Subtracting in 64 bits and keeping the low 32 gives the two's complement, so -1 becomes
    // 0xFFFFFFFF.
    result = static_cast<std::uint32_t>(negative ? 0 - value : value);
    return true;
}

} // namespace

std::string ColorToString(TColor color) {
    for (const auto& entry : ColorNames)
        if (entry.value == color)
            return entry.name;
    static const char digits[] = "0123456789ABCDEF";
    std::string text = "$";
    // Takes four bits at a time from the top, leading zeros included: 0x123 gives "$00000123".
    for (int shift = 28; shift >= 0; shift -= 4)
        text += digits[(color >> shift) & 15];
    return text;
}

bool TryStringToColor(const std::string& text, TColor& color) {
    for (const auto& entry : ColorNames)
        if (Platform::AsciiSameText(text, entry.name)) {
            color = entry.value;
            return true;
        }
    // Parsed into a local first, so that color keeps its value when the text is refused.
    std::uint32_t value = 0;
    if (!ParseNumber(text, value))
        return false;
    color = value;
    return true;
}

TColor StringToColor(const std::string& text) {
    TColor color = 0;
    if (!TryStringToColor(text, color))
        throw EConvertError("'" + text + "' is not a valid integer value");
    return color;
}
