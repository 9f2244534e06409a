/*
 * Holds the styles of the decks the game paints itself and recognises a loaded deck as one of them
 * by painting it again. PaintedStyleOf looks for a style by name and size, then compares the
 * painter's pictures with those given. The style it returns is unscaled; ScaledStyle enlarges it
 * for a screen, and AtRatio wraps a picture painted from it in a bitmap of that ratio.
 */
#include "cards/GeneratedDecks.h"

#include "cards/DeckPainter.h"

#include <cmath>

namespace {

// Fields left unset keep the defaults of DeckStyle, so Standard is 71 x 96 with nine backs. The
// suit colours have no usable default and must be set for each deck. A change that alters the mask
// or a compared face makes folders painted earlier fail the match in PaintedStyleOf.
std::vector<DeckStyle> MakeStyles() {
    std::vector<DeckStyle> decks;

    DeckStyle standard;
    standard.name = "Standard";
    standard.suitColors = {QColor(0, 0, 0), QColor(210, 0, 0), QColor(210, 0, 0), QColor(0, 0, 0)};
    decks.push_back(standard);

    DeckStyle large;
    large.name = "Large Print";
    large.width = 96;
    large.height = 130;
    large.cornerRadius = 7;
    large.suitColors = {QColor(0, 130, 40), QColor(0, 70, 200), QColor(215, 0, 0), QColor(0, 0, 0)};
    large.court = CourtLook::Monogram;
    large.indexFamily = "DejaVu Sans Condensed";
    large.indexHeight = 19;
    large.indexPip = 14;
    large.indexMargin = 4;
    large.pipSize = 17;
    large.acePip = 44;
    large.pipLeft = 0.36;
    large.pipTop = 0.2;
    large.backCount = 5;
    large.shadowOffset = 5;
    decks.push_back(large);

    DeckStyle modern;
    modern.name = "Modern";
    modern.width = 80;
    modern.height = 112;
    modern.cornerRadius = 8;
    modern.court = CourtLook::Flat;
    modern.backs = BackLook::Flat;
    modern.paper = QColor(250, 250, 246);
    modern.border = QColor(190, 190, 186);
    modern.suitColors = {QColor(43, 45, 66), QColor(214, 69, 69), QColor(214, 69, 69),
                         QColor(43, 45, 66)};
    modern.indexFamily = "DejaVu Sans";
    modern.indexHeight = 12;
    modern.indexPip = 9;
    modern.indexMargin = 5;
    modern.pipSize = 13;
    modern.acePip = 34;
    modern.pipLeft = 0.33;
    modern.pipTop = 0.21;
    modern.backCount = 6;
    modern.shadowOffset = 4;
    decks.push_back(modern);
    return decks;
}

} // namespace

const std::vector<DeckStyle>& GeneratedDeckStyles() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<DeckStyle> styles = MakeStyles();
    return styles;
}

DeckStyle ScaledStyle(const DeckStyle& style, double ratio) {
    DeckStyle s = style;
    const auto whole = [ratio](int length) {
        return static_cast<int>(std::lround(length * ratio));
    };
    // Whole pixels, halves rounded away from zero: at 1.5 a width of 71 gives 106.5, so 107, and a
    // height of 96 gives 144.
    s.width = whole(style.width);
    s.height = whole(style.height);
    s.shadowOffset = whole(style.shadowOffset);
    // These lengths keep their fractions. pipLeft and pipTop are already fractions of the card's
    // size and stay unscaled.
    s.cornerRadius *= ratio;
    s.indexHeight *= ratio;
    s.indexPip *= ratio;
    s.indexMargin *= ratio;
    s.pipSize *= ratio;
    s.acePip *= ratio;
    return s;
}

std::optional<DeckStyle> PaintedStyleOf(const std::string& deckName, const TBitmap& mask,
                                        const TBitmap& face, TCardSuit suit, TCardValue value) {
    for (const DeckStyle& style : GeneratedDeckStyles()) {
        // Name and size are compared first, which spares painting a deck that cannot match.
        if (style.name.toStdString() != deckName || mask.Width() != style.width ||
            mask.Height() != style.height)
            continue;
        const DeckPainter painter(style);
        TBitmap painted;
        painted.Assign(painter.Mask());
        // No two styles share a name, so a differing picture ends the search.
        if (!(painted == mask))
            return std::nullopt;
        painted.Assign(painter.Face(suit, value));
        if (!(painted == face))
            return std::nullopt;
        return style;
    }
    return std::nullopt;
}

TBitmap AtRatio(const QImage& image, double ratio) {
    TBitmap bitmap;
    bitmap.Assign(image);
    bitmap.SetRatio(ratio);
    return bitmap;
}
