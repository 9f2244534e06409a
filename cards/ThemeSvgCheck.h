#pragma once
// The check a card theme's SVG passes before the toolkit reads it. The SVG
// reader resolves pictures and references while it parses and bounds nothing
// it expands, so a theme could make it open any file of the machine (a FIFO
// holds it for ever), expand a few kilobytes of <use> into hours of drawing,
// or decode gigabytes of embedded pictures. The check reads the XML once and
// refuses: references to anything but an element of the same file (in
// <image>, <use> or any other href, and url(...) in attributes and styles),
// declarations of a DTD or entities (a doctype that only names the SVG DTD
// stays: nothing reads it), style sheets, too many or too deeply nested
// elements, a drawing whose <use> references expand to too many elements,
// and embedded pictures that are not PNG or JPEG or are too big once decoded
// (read from their headers).

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <string>

struct TThemeSvgLimits {
    // The installed themes have at most some tens of thousands of elements
    // and expand to some hundreds of thousands.
    std::int64_t maxElements = 400'000;
    int maxDepth = 256;
    std::int64_t maxExpandedElements = 4'000'000;
    // Decoded pixels, of one embedded picture and of all of them.
    std::int64_t maxPicturePixels = 16 << 20;
    std::int64_t maxTotalPicturePixels = 32 << 20;
};

// Why the SVG (uncompressed) is refused, or nothing when the toolkit may read it.
std::optional<std::string> CheckThemeSvg(const QByteArray& svg, const TThemeSvgLimits& limits = {});
