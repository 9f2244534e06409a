#pragma once
// Colours as the settings store keeps them: one of twenty colour names, or
// "$" and eight upper-case hexadecimal digits of the 0x00BBGGRR value.

#include "platform/Bitmap.h"

#include <string>

// The colour's name when it has one ("clRed"), else "$00408000".
std::string ColorToString(TColor color);
// A colour name (any letter case), or a whole number: decimal with an optional
// sign, or hexadecimal after "$" or "0x". Returns false, leaving color
// alone, for any other text or a number outside 32 bits.
bool TryStringToColor(const std::string& text, TColor& color);
// As TryStringToColor; raises EConvertError "'text' is not a valid integer value".
TColor StringToColor(const std::string& text);

constexpr int RedByte(TColor color) {
    return static_cast<int>(color & 0xffu);
}
constexpr int GreenByte(TColor color) {
    return static_cast<int>((color >> 8) & 0xffu);
}
constexpr int BlueByte(TColor color) {
    return static_cast<int>((color >> 16) & 0xffu);
}
