#pragma once
// Skins built by the tests: a small valid skin, and raw skin files laid out
// by hand so that they can break every rule the reader checks.

#include <QByteArray>
#include <QColor>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace SkinTest {

using RawEntries = std::vector<std::pair<std::string, QByteArray>>;

// A PNG of one colour.
QByteArray Png(int width, int height, const QColor& colour);

// The bundle of entries exactly as given, no checks.
QByteArray Bundle(const RawEntries& entries);
// A skin file around a bundle; the sizes in its header can be overridden.
QByteArray RawSkin(const QByteArray& bundle, std::uint16_t version = 1,
                   std::int64_t declaredBundleSize = -1);

// A valid skin whose buttons are a solid colour, drawn from a picture.
QByteArray ButtonSkin(const QColor& colour);

} // namespace SkinTest
