// The colour text of the settings store and the stored numbers of the
// hi-score file. A colour text that is taken gives a colour whose own text
// reads back to it; one that is refused leaves the colour alone and raises the
// conversion error. Numbers are held against a plain reading of what the text
// says: a whole decimal (or "$"/"0x" hexadecimal colour) within 32 bits.

#include "fuzz/FuzzSupport.h"

#include "game/ColorText.h"
#include "platform/Exceptions.h"
#include "scores/IniText.h"

#include <cctype>
#include <optional>

namespace {

// What the text says as a number, or nothing when it is not one; sign and
// digits only, the value in 64 bits (capped).
std::optional<long long> Plain(const std::string& text, int base, size_t at, bool negative) {
    if (at >= text.size())
        return std::nullopt;
    long long v = 0;
    for (size_t i = at; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        int d;
        if (std::isdigit(c))
            d = c - '0';
        else if (base == 16 && std::isxdigit(c))
            d = std::tolower(c) - 'a' + 10;
        else
            return std::nullopt;
        v = std::min(v * base + d, 1LL << 40);
    }
    return negative ? -v : v;
}

std::optional<long long> PlainNumber(const std::string& text, bool allowHex) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (allowHex && i < text.size() && text[i] == '$')
        return Plain(text, 16, i + 1, negative);
    if (allowHex && i + 1 < text.size() && text[i] == '0' && (text[i + 1] | 0x20) == 'x')
        return Plain(text, 16, i + 2, negative);
    return Plain(text, 10, i, negative);
}

bool IsHex(const std::string& text) {
    size_t i = text.size() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    return i < text.size() && (text[i] == '$' || (text[i] == '0' && i + 1 < text.size() &&
                                                  (text[i + 1] | 0x20) == 'x'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    TColor color = 0xABCDEF;
    const bool taken = TryStringToColor(text, color);
    if (!taken) {
        FUZZ_CHECK(color == 0xABCDEF, "a refused text changed the colour");
        bool raised = false;
        try {
            StringToColor(text);
        } catch (const EConvertError& e) {
            // The message is a C string: it ends at a NUL of the text.
            const std::string message = "'" + text + "' is not a valid integer value";
            raised = std::string(e.what()) == message.c_str();
        }
        FUZZ_CHECK(raised, "no conversion error");
    } else {
        FUZZ_CHECK(StringToColor(text) == color, "the two conversions differ");
        const std::string own = ColorToString(color);
        TColor back = 0;
        FUZZ_CHECK(TryStringToColor(own, back) && back == color, own);
        FUZZ_CHECK(own[0] == '$' ? own.size() == 9 : own.rfind("cl", 0) == 0, own);
    }
    // A number the text plainly says within 32 bits is taken as that number.
    if (const auto plain = PlainNumber(text, true)) {
        const bool hex = IsHex(text);
        const bool fits = hex ? (*plain >= -0xffffffffLL && *plain <= 0xffffffffLL)
                              : (*plain >= INT32_MIN && *plain <= INT32_MAX);
        FUZZ_CHECK(taken == fits, text);
        if (fits)
            FUZZ_CHECK(color == static_cast<TColor>(static_cast<std::uint32_t>(*plain)), text);
    } else if (taken) {
        FUZZ_CHECK(text.size() >= 5 && text.find('\0') == std::string::npos &&
                       (text[0] | 0x20) == 'c' && (text[1] | 0x20) == 'l',
                   "taken but neither a name nor a number: " + text);
    }

    int number = 12345;
    const bool parsed = ParseDecimalInt(text, &number);
    const auto plain = PlainNumber(text, false);
    const bool fits = plain && *plain >= INT32_MIN && *plain <= INT32_MAX;
    FUZZ_CHECK(parsed == fits, text);
    FUZZ_CHECK(parsed ? number == *plain : number == 12345, text);
    return 0;
}
