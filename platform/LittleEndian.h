#pragma once
// Appending little-endian numbers to a byte array: the byte order of every
// binary file the game writes (skins, sounds).

#include <QByteArray>

#include <cstdint>

namespace Platform {

inline void PutU16(QByteArray& out, std::uint16_t v) {
    out.append(static_cast<char>(v & 0xff));
    out.append(static_cast<char>(v >> 8));
}

inline void PutU32(QByteArray& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>((v >> (8 * i)) & 0xff));
}

} // namespace Platform
