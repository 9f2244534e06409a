/*
 * Builds skin files in memory without going through TSkinFile, so tests can make broken ones as
 * well as good ones. ButtonSkin shows the whole path: Png encodes a picture, Bundle lays out the
 * entries, and RawSkin compresses them behind a header.
 */
#include "tests/data/SkinTestHelpers.h"
#include "platform/LittleEndian.h"

#include <QBuffer>
#include <QImage>

#include <zlib.h>

namespace SkinTest {

namespace {

using Platform::PutU16;
using Platform::PutU32;

} // namespace

QByteArray Png(int width, int height, const QColor& colour) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Names go in unchecked and in the order given, repeats included. With "skin.qss" first, its data
// length sits at offset 4 + 2 + 8 = 14.
QByteArray Bundle(const RawEntries& entries) {
    QByteArray bundle;
    PutU32(bundle, static_cast<std::uint32_t>(entries.size()));
    for (const auto& [name, data] : entries) {
        PutU16(bundle, static_cast<std::uint16_t>(name.size()));
        bundle.append(name.data(), static_cast<qsizetype>(name.size()));
        PutU32(bundle, static_cast<std::uint32_t>(data.size()));
        bundle.append(data);
    }
    return bundle;
}

QByteArray RawSkin(const QByteArray& bundle, std::uint16_t version,
                   std::int64_t declaredBundleSize) {
    uLongf packedSize = compressBound(static_cast<uLong>(bundle.size()));
    QByteArray packed(static_cast<qsizetype>(packedSize), '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
              reinterpret_cast<const Bytef*>(bundle.constData()), static_cast<uLong>(bundle.size()),
              Z_BEST_COMPRESSION);
    // compress2 has replaced the capacity in packedSize with the bytes used; the unused tail must
    // go before the size is written.
    packed.truncate(static_cast<qsizetype>(packedSize));
    QByteArray out("VQSKIN");
    PutU16(out, version);
    // A negative size means the bundle's real one; any other is written as given, even if wrong.
    PutU32(out, static_cast<std::uint32_t>(declaredBundleSize >= 0 ? declaredBundleSize
                                                                   : bundle.size()));
    PutU32(out, static_cast<std::uint32_t>(packed.size()));
    out.append(packed);
    return out;
}

QByteArray ButtonSkin(const QColor& colour) {
    // Qt tiles the small picture by default, so its colour fills the button.
    return RawSkin(Bundle({{"skin.qss", "QPushButton { border: none; "
                                        "background-image: url(skin:face.png); }"},
                           {"face.png", Png(8, 8, colour)}}));
}

} // namespace SkinTest
