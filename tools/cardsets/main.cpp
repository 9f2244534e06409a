// Paints the card sets of the game into the card-set directory given on the
// command line: one folder per deck, every picture a 24-bit BMP.
//
//   vq_cardset_generator <Cardsets dir> [--sheet <file.png>]
//
// --sheet also writes a contact sheet of every deck as the table would draw it
// (mask ANDed, then the picture ORed over a green cloth), for looking at.

#include "cards/CardDeck.h"
#include "platform/Bitmap.h"
#include "platform/Exceptions.h"
#include "tools/cardsets/DeckPainter.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>
#include <vector>

namespace {

std::vector<DeckStyle> Decks() {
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

void Save(const QImage& image, const QString& dir, const QString& name) {
    TBitmap bitmap;
    bitmap.Assign(image);
    bitmap.SaveToFile((dir + "/" + name).toLocal8Bit().toStdString());
}

// The pictures of one deck, in the order the contact sheet lays them out.
struct DeckPictures {
    DeckStyle style;
    QImage mask;
    std::vector<QImage> faces; // suit-major: clubs ace..king, diamonds, ...
    std::vector<QImage> backs;
    std::vector<QImage> bottoms; // six bottoms and the shade
    QImage shadowBottom, shadowRight;
};

DeckPictures WriteDeck(const DeckStyle& style, const QString& root) {
    static const char* const BottomNames[] = {"Bottom01.bmp", "Bottom02.bmp", "Bottom04.bmp",
                                              "Bottom05.bmp", "Bottom06.bmp", "Bottom07.bmp"};
    const QString dir = root + "/" + style.name;
    QDir().mkpath(dir);
    const DeckPainter painter(style);
    DeckPictures out{
        style, painter.Mask(), {}, {}, {}, painter.ShadowBottom(), painter.ShadowRight()};
    Save(out.mask, dir, "CardMask.bmp");
    for (int s = csClub; s <= csSpade; ++s)
        for (int v = cvAce; v <= cvKing; ++v) {
            const auto suit = static_cast<TCardSuit>(s);
            const auto value = static_cast<TCardValue>(v);
            out.faces.push_back(painter.Face(suit, value));
            Save(out.faces.back(), dir, QString::fromStdString(FaceFileName(suit, value)));
        }
    for (int b = 1; b <= style.backCount; ++b) {
        out.backs.push_back(painter.Back(b));
        Save(out.backs.back(), dir, QString("Back%1.bmp").arg(b));
    }
    for (int i = 0; i < 6; ++i) {
        out.bottoms.push_back(painter.Bottom(i));
        Save(out.bottoms.back(), dir, BottomNames[i]);
    }
    out.bottoms.push_back(painter.Shade());
    Save(out.bottoms.back(), dir, "Shade.bmp");
    Save(out.shadowBottom, dir, "Shadow00.bmp");
    Save(out.shadowRight, dir, "Shadow01.bmp");
    return out;
}

void WriteSheet(const std::vector<DeckPictures>& decks, const QString& file) {
    const int gap = 8;
    int width = 0, height = gap;
    for (const DeckPictures& d : decks) {
        width = std::max(width, gap + 13 * (d.style.width + gap));
        height += 6 * (d.style.height + gap) + gap;
    }
    TBitmap table(width, height);
    table.Fill(0x00306020); // green cloth (0x00BBGGRR)
    auto draw = [&](const QImage& mask, const QImage& picture, int x, int y) {
        TBitmap m, f;
        m.Assign(mask);
        f.Assign(picture);
        table.And(x, y, m);
        table.Or(x, y, f);
    };
    auto andOnly = [&](const QImage& picture, int x, int y) {
        TBitmap b;
        b.Assign(picture);
        table.And(x, y, b);
    };
    int y = gap;
    for (const DeckPictures& d : decks) {
        const int cw = d.style.width + gap, ch = d.style.height + gap;
        for (size_t i = 0; i < d.faces.size(); ++i) {
            const int x = gap + static_cast<int>(i % 13) * cw;
            const int yy = y + static_cast<int>(i / 13) * ch;
            draw(d.mask, d.faces[i], x, yy);
            andOnly(d.shadowBottom, x + d.style.shadowOffset, yy + d.style.height);
            andOnly(d.shadowRight, x + d.style.width, yy + d.style.shadowOffset);
        }
        for (size_t i = 0; i < d.backs.size(); ++i)
            draw(d.mask, d.backs[i], gap + static_cast<int>(i) * cw, y + 4 * ch);
        for (size_t i = 0; i < d.bottoms.size(); ++i)
            andOnly(d.bottoms[i], gap + static_cast<int>(i) * cw, y + 5 * ch);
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
        for (const DeckStyle& style : Decks())
            written.push_back(WriteDeck(style, root));
        if (sheetAt > 0 && sheetAt + 1 < args.size())
            WriteSheet(written, args[sheetAt + 1]);
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
