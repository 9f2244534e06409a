/*
 * Writes complete card sets as bitmap files, in colours that can be computed again from the suit,
 * value or back number, so a test can predict a pixel without reading a file. Write makes two
 * decks through WriteDeck, which names the files and draws them with WriteCard and WriteFilled.
 * SharedDir does this on its first call and then hands out the same folder until the process ends.
 */
#include "tests/table/FixtureCardset.h"

#include "cards/CardDeck.h"
#include "platform/Bitmap.h"

#include <QDir>

namespace FixtureCardset {

namespace {

void WriteCard(const std::string& path, std::uint32_t inside, std::uint32_t corner) {
    TBitmap bitmap(CardWidth, CardHeight);
    for (int y = 0; y < CardHeight; ++y)
        for (int x = 0; x < CardWidth; ++x)
            bitmap.SetPixel(x, y, IsCorner(x, y) ? corner : inside);
    bitmap.SaveToFile(path);
}

void WriteFilled(const std::string& path, int width, int height, std::uint32_t pixel) {
    TBitmap bitmap(width, height);
    bitmap.Fill(PixelToColor(pixel));
    bitmap.SaveToFile(path);
}

void WriteDeck(const std::string& deckDir, int backCount, int backShift) {
    QDir().mkpath(QString::fromStdString(deckDir));
    for (int s = 0; s < 4; ++s)
        for (int v = 0; v < 13; ++v) {
            const auto suit = static_cast<TCardSuit>(s);
            const auto value = static_cast<TCardValue>(v);
            WriteCard(deckDir + "/" + FaceFileName(suit, value), FacePixel(suit, value),
                      0xff000000u);
        }
    // Backs are numbered from 1. The shift changes only the colour: with a shift of 4, Back1 gets
    // BackPixel(5), which none of the four standard backs has.
    for (int b = 1; b <= backCount; ++b)
        WriteCard(deckDir + "/Back" + std::to_string(b) + ".bmp", BackPixel(b + backShift),
                  0xff000000u);
    WriteCard(deckDir + "/CardMask.bmp", 0xff000000u, 0xffffffffu);
    for (const char* name :
         {"Bottom01", "Bottom02", "Bottom04", "Bottom05", "Bottom06", "Bottom07", "Shade"})
        WriteFilled(deckDir + "/" + name + ".bmp", CardWidth, CardHeight, ShadePixel);
    WriteFilled(deckDir + "/Shadow00.bmp", CardWidth, ShadowSize, ShadowPixel);
    WriteFilled(deckDir + "/Shadow01.bmp", ShadowSize, CardHeight, ShadowPixel);
}

} // namespace

// Red rises by 4 with each card, so no two faces share a colour. The last card, i = 51, has red
// 0x20 + 204 = 236 and green 0xf0 - 153 = 87, both still within a byte.
std::uint32_t FacePixel(TCardSuit suit, TCardValue value) {
    const int i = suit * 13 + value; // 0..51
    return 0xff000000u | (static_cast<std::uint32_t>(0x20 + i * 4) << 16) |
           (static_cast<std::uint32_t>(0xf0 - i * 3) << 8) | (0x30u + (i % 4) * 0x30u);
}

// Holds for back numbers up to 9; at 10 red would reach 256 and spill into the alpha bits.
std::uint32_t BackPixel(int back) {
    return 0xff000000u | (static_cast<std::uint32_t>(0x10 + back * 0x18) << 16) | 0x2000u |
           static_cast<std::uint32_t>(0xe0 - back * 0x10);
}

// Measures from the nearest edges, so one test serves all four corners. Each loses six pixels: (2,
// 0) is out, (3, 0) is in.
bool IsCorner(int x, int y) {
    const int dx = std::min(x, CardWidth - 1 - x), dy = std::min(y, CardHeight - 1 - y);
    return dx + dy < 3;
}

void Write(const std::string& dir, int backCount) {
    WriteDeck(dir + "/Cardsets/Standard", backCount, 0);
    WriteDeck(dir + "/Cardsets/Second", 2, 4);
}

const std::string& SharedDir() {
    static QTemporaryDir dir;
    static const std::string path = [] {
        const std::string p = dir.path().toStdString();
        Write(p);
        return p;
    }();
    return path;
}

} // namespace FixtureCardset
