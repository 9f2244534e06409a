// Paints the card sets of the game into the card-set directory given on the
// command line: one folder per deck, every picture a 24-bit BMP.
//
//   vq_cardset_generator <Cardsets dir> [--sheet <file.png>]
//
// --sheet also writes a contact sheet of every deck as the table would draw it
// (mask ANDed, then the picture ORed over a green cloth), for looking at.

#include "cards/CardDeck.h"
#include "cards/DeckFolderWriter.h"
#include "cards/DeckPainter.h"
#include "cards/GeneratedDecks.h"
#include "platform/Bitmap.h"
#include "platform/Exceptions.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>
#include <vector>

namespace {

// The pictures of one deck, with the style that lays out the contact sheet.
struct DeckPictures {
    DeckStyle style;
    TDeckPictures pictures;
};

// Paints every picture of a deck, writes the folder and returns the same pictures, so that the
// contact sheet needs no second painting.
DeckPictures WriteDeck(const DeckStyle& style, const QString& root) {
    const DeckPainter painter(style);
    DeckPictures out{style, {}};
    TDeckPictures& p = out.pictures;
    p.mask = painter.Mask();
    for (int s = csClub; s <= csSpade; ++s)
        for (int v = cvAce; v <= cvKing; ++v)
            p.faces[s * 13 + v] =
                painter.Face(static_cast<TCardSuit>(s), static_cast<TCardValue>(v));
    // Backs are numbered from 1 for the painter but stored from 0, so back b is backs[b - 1].
    for (int b = 1; b <= style.backCount; ++b)
        p.backs.push_back(painter.Back(b));
    for (int i = 0; i < 6; ++i)
        p.bottoms[i] = painter.Bottom(i);
    p.shade = painter.Shade();
    p.shadowBottom = painter.ShadowBottom();
    p.shadowRight = painter.ShadowRight();
    WriteDeckFolder((root + "/" + style.name).toLocal8Bit().toStdString(), p);
    return out;
}

void WriteSheet(const std::vector<DeckPictures>& decks, const QString& file) {
    const int gap = 8;
    int width = 0, height = gap;
    for (const DeckPictures& d : decks) {
        // Thirteen columns set the width, and the widest deck decides: Large Print needs 8 + 13 *
        // (96 + 8) = 1360 pixels.
        width = std::max(width, gap + 13 * (d.style.width + gap));
        // Six rows per deck: four of faces, one of backs, one of bottoms and the shade. Large
        // Print takes 6 * (130 + 8) + 8 = 836 pixels.
        height += 6 * (d.style.height + gap) + gap;
    }
    TBitmap table(width, height);
    table.Fill(0x00306020); // green cloth (0x00BBGGRR)
    auto draw = [&](const QImage& mask, const QImage& picture, int x, int y) {
        TBitmap m, f;
        m.Assign(mask);
        f.Assign(picture);
        // The AND has to come first: it clears the cloth where the mask is black, and the OR then
        // fills that place. The other way round the mask would wipe out the picture.
        table.And(x, y, m);
        table.Or(x, y, f);
    };
    // For pictures without a mask: an AND can only clear bits, so they darken what is already
    // there.
    auto andOnly = [&](const QImage& picture, int x, int y) {
        TBitmap b;
        b.Assign(picture);
        table.And(x, y, b);
    };
    int y = gap;
    for (const DeckPictures& d : decks) {
        const TDeckPictures& p = d.pictures;
        const int cw = d.style.width + gap, ch = d.style.height + gap;
        for (size_t i = 0; i < p.faces.size(); ++i) {
            const int x = gap + static_cast<int>(i % 13) * cw;
            const int yy = y + static_cast<int>(i / 13) * ch;
            draw(p.mask, p.faces[i], x, yy);
            // The bottom shadow starts shadowOffset to the right of the card's left edge, and the
            // right one as far below its top.
            andOnly(p.shadowBottom, x + d.style.shadowOffset, yy + d.style.height);
            andOnly(p.shadowRight, x + d.style.width, yy + d.style.shadowOffset);
        }
        for (size_t i = 0; i < p.backs.size(); ++i)
            draw(p.mask, p.backs[i], gap + static_cast<int>(i) * cw, y + 4 * ch);
        for (size_t i = 0; i < p.bottoms.size(); ++i)
            andOnly(p.bottoms[i], gap + static_cast<int>(i) * cw, y + 5 * ch);
        // Column 6 is the first one free after the six bottoms in columns 0 to 5.
        andOnly(p.shade, gap + 6 * cw, y + 5 * ch);
        // Must match the height added per deck in the first loop, or the last decks would run off
        // the sheet.
        y += 6 * ch + gap;
    }
    table.ToImage().save(file);
}

} // namespace

int main(int argc, char** argv) {
    // Fonts need a GUI application; the offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: %s <Cardsets dir> [--sheet <file.png>]\n", argv[0]);
        return 2;
    }
    const QString root = args[1];
    const qsizetype sheetAt = args.indexOf("--sheet");
    try {
        std::vector<DeckPictures> written;
        for (const DeckStyle& style : GeneratedDeckStyles())
            written.push_back(WriteDeck(style, root));
        if (sheetAt > 0 && sheetAt + 1 < args.size())
            WriteSheet(written, args[sheetAt + 1]);
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
