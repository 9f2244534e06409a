// Writes the seed corpus of every fuzz target: vq_fuzz_seeds <out> <program
// folder> <generated data folder>. Seeds are the files the build generates
// (card sets, skins, sounds, pictures) and small files the game's own writers
// make, so that the fuzzer starts from inputs that get deep into each reader.

#include "fuzz/FuzzSupport.h"

#include "game/DecisionLog.h"
#include "game/GameStatistics.h"
#include "game/Settings.h"
#include "platform/ComponentStream.h"
#include "platform/FileSystem.h"
#include "platform/LittleEndian.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/SkinFile.h"
#include "platform/WaveFile.h"
#include "scores/ScoreList.h"
#include "table/CardTable.h"
#include "table/CardTableState.h"
#include "tests/table/FixtureCardset.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>

#include <cstdio>

namespace {

// Set once by main before the first seed is written; Seed puts it in front of each path, so
// nothing may be seeded earlier.
std::string out;

// Each target gets a folder of its own below out, made on demand; mkpath also succeeds when the
// folder is already there, so seeds can come in any order. Two seeds of one target need different
// names, because the name is the whole file name.
void Seed(const std::string& target, const std::string& name, const QByteArray& bytes) {
    QDir().mkpath(QString::fromStdString(out + "/" + target));
    Fuzz::WriteFile(out + "/" + target + "/" + name, bytes);
}

// The text is taken by its length, so a NUL inside a std::string reaches the file. The card_theme
// seeds depend on that; a plain literal passed here would end at its first NUL.
void SeedText(const std::string& target, const std::string& name, const std::string& text) {
    Seed(target, name, QByteArray::fromStdString(text));
}

// An empty result counts as a missing file and ends the run with status 1, so a build that did not
// produce its data cannot pass with a thinner corpus.
void SeedFile(const std::string& target, const std::string& name, const std::string& path) {
    const QByteArray bytes = Fuzz::ReadFile(path);
    if (bytes.isEmpty()) {
        std::fprintf(stderr, "vq_fuzz_seeds: no %s\n", path.c_str());
        std::exit(1);
    }
    Seed(target, name, bytes);
}

// A quality of -1 leaves the choice to Qt's writer for the format. The bytes exist only in memory,
// so the seed gets its file name from the caller.
QByteArray Encoded(const QImage& image, const char* format, int quality = -1,
                   bool progressive = false) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// The pixels are painted in RGB32 and converted afterwards, since setPixel on an indexed or mono
// image takes a palette index instead of a colour. Pixel (2, 1) becomes red 80, green 60, blue 60;
// qRgb keeps the low eight bits, so at x = 7 the red 280 wraps to 24.
QImage Pattern(int w, int h, QImage::Format format) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x * 40, y * 60, (x + y) * 20));
    return image.convertToFormat(format);
}

// A 4 x 2 BMP of 8-bit run-length coding: a run, a literal run, the ends.
QByteArray Rle8Bmp() {
    // The lone 00 after the literal run is padding: RLE8 keeps literal runs on 16-bit boundaries,
    // and three index bytes need one more. 0000 ends a line and 0001 ends the bitmap.
    QByteArray pixels = QByteArray::fromHex("0201"
                                            "0003010203"
                                            "00"
                                            "0000"
                                            "0402"
                                            "0001");
    QByteArray bmp("BM");
    // File header, info header and four palette entries of four bytes: 14 + 40 + 16 = 70. With the
    // 14 bytes of coded pixels the file size written next is 84. Both change if the palette or the
    // pixel string does.
    const int offset = 14 + 40 + 4 * 4;
    Platform::PutU32(bmp, static_cast<std::uint32_t>(offset + pixels.size()));
    Platform::PutU32(bmp, 0);
    Platform::PutU32(bmp, offset);
    Platform::PutU32(bmp, 40);
    Platform::PutU32(bmp, 4);
    // A positive height means rows run from the bottom up, so the first coded line is the lower
    // one.
    Platform::PutU32(bmp, 2);
    Platform::PutU16(bmp, 1);
    Platform::PutU16(bmp, 8);
    Platform::PutU32(bmp, 1); // BI_RLE8
    Platform::PutU32(bmp, static_cast<std::uint32_t>(pixels.size()));
    Platform::PutU32(bmp, 2835);
    Platform::PutU32(bmp, 2835);
    // The number of colours used has to match the loop below. Zero would mean a full palette of
    // 256 entries at 8 bits, and the pixel offset would no longer fit.
    Platform::PutU32(bmp, 4);
    Platform::PutU32(bmp, 0);
    // Little-endian order turns 0xff0000 into the bytes 00 00 ff 00, which is the blue, green,
    // red, reserved order of a BMP palette, so the second entry is red.
    for (std::uint32_t c : {0x000000u, 0xff0000u, 0x00ff00u, 0x0000ffu})
        Platform::PutU32(bmp, c);
    return bmp + pixels;
}

// Lays the entries out unencoded: a u32 count, then for each entry a u16 name length, the name, a
// u32 data length and the data. Nothing is terminated, so a reader relies on the lengths alone;
// "b.png" starts with 05 00 and its five letters.
QByteArray Bundle(const TSkinFile& skin) {
    QByteArray bundle;
    Platform::PutU32(bundle, static_cast<std::uint32_t>(skin.Entries.size()));
    for (const TSkinEntry& e : skin.Entries) {
        Platform::PutU16(bundle, static_cast<std::uint16_t>(e.Name.size()));
        bundle.append(e.Name.data(), static_cast<qsizetype>(e.Name.size()));
        Platform::PutU32(bundle, static_cast<std::uint32_t>(e.Data.size()));
        bundle.append(e.Data);
    }
    return bundle;
}

QByteArray SaveState(const TCardTable& table) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TCardTableState::SaveToStream(table, buffer);
    return buffer.data();
}

// Plays one table forward and saves it at several points, so each stream builds on the state left
// by the steps before it. The fixture card set is written and made the working folder before the
// table is created.
void TableStreams() {
    const std::string dir = Fuzz::ScratchDir() + "/seeds";
    FixtureCardset::Write(dir);
    Platform::SetCurrentDir(dir);
    TCardTable::SetAnimationPacing(false);
    QWidget owner;
    auto* table = new TCardTable(&owner);
    table->SetSaveTableState(true);
    Seed("table_state", "fresh", SaveState(*table));
    // A fixed seed makes the shuffle, and with it the saved stream, the same on every run.
    Platform::SetRandSeed(5);
    table->CardDeck()->Shuffle();
    table->PlaceDeck(400, 250);
    for (int i = 0; i < 4; ++i) {
        TCard* card = table->DealCard();
        table->MoveCard(card, 30 + 50 * i, 60);
        // The card at index 1 is left unturned, so the stream holds cards in both states.
        if (i != 1)
            table->TurnOverCard(card);
    }
    table->CardDeck()->ShadeSlots[5].Shown = true;
    Seed("table_state", "midgame", SaveState(*table));
    TCardDeck second(table);
    second.SetDeckName("Second");
    table->SetSecondDeck(&second);
    table->MoveCard(table->DealCard(&second), 120, 160);
    const QByteArray two = SaveState(*table);
    Seed("table_state", "two-decks", two);
    // The same bytes serve two targets: one reads them as a table, the other as a bare component
    // stream.
    Seed("component_stream", "two-decks", two);
    // Only this flag changes between the two saves; the decks and dealt cards stay as they were.
    table->SetSaveTableState(false);
    Seed("table_state", "deck-only", SaveState(*table));
    // The second deck is a local declared after the owner, so it is destroyed first while the
    // table still exists. Detaching it keeps the table from holding a pointer to a dead deck.
    table->SetSecondDeck(nullptr);

    TWriter writer;
    writer.DefineProperty(
        "Flags", nullptr,
        [](TWriter& w) {
            w.WriteBoolean(true);
            w.WriteBoolean(false);
        },
        true);
    // The values cross the integer widths: 127 and -128 are the ends of one signed byte, 300 needs
    // two, -40000 and 70000 need more than two, and 2147483647 is the largest 32-bit value.
    writer.DefineProperty(
        "Numbers", nullptr,
        [](TWriter& w) {
            for (int v : {0, -1, 127, -128, 300, -40000, 70000, 2147483647})
                w.WriteInteger(v);
        },
        true);
    writer.DefineProperty(
        "Text", nullptr,
        [](TWriter& w) {
            w.WriteString("Standard");
            w.WriteString("");
        },
        true);
    Seed("component_stream", "kinds", writer.Data());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: vq_fuzz_seeds <out> <program folder> <generated data>\n");
        return 2;
    }
    out = argv[1];
    const std::string program = argv[2], generated = argv[3];
    // Has to come before TableStreams, because Qt allows no widget without an application object.
    Fuzz::EnsureApplication();

    // Pictures.
    const std::string standard = program + "/Cardsets/Standard/";
    for (const char* f : {"01c.bmp", "13h.bmp", "Back1.bmp", "CardMask.bmp", "Shadow00.bmp"})
        SeedFile("bmp", f, standard + f);
    SeedFile("bmp", "aceofdiamonds.bmp", generated + "/pictures/aceofdiamonds.bmp");
    // Nine one-bit pixels spill into a second byte, and BMP pads each row to four bytes, so this
    // covers both a part-filled byte and row padding.
    Seed("bmp", "mono.bmp", Encoded(Pattern(9, 3, QImage::Format_Mono), "BMP"));
    Seed("bmp", "indexed.bmp", Encoded(Pattern(5, 4, QImage::Format_Indexed8), "BMP"));
    Seed("bmp", "rgb32.bmp", Encoded(Pattern(3, 3, QImage::Format_ARGB32), "BMP"));
    Seed("bmp", "rle8.bmp", Rle8Bmp());
    SeedFile("jpeg", "banner.jpg", generated + "/pictures/banner.jpg");
    Seed("jpeg", "baseline.jpg", Encoded(Pattern(16, 8, QImage::Format_RGB32), "JPEG", 50));
    // 17 by 9 is one past a multiple of eight both ways, so the blocks at the right and bottom
    // edges are only partly covered by the picture.
    Seed("jpeg", "progressive.jpg",
         Encoded(Pattern(17, 9, QImage::Format_RGB32), "JPEG", 80, true));
    Seed("jpeg", "grey.jpg", Encoded(Pattern(8, 8, QImage::Format_Grayscale8), "JPEG", 30));

    // Skins: the shipped ones, and one of a sheet and a picture.
    TSkinFile small;
    // The sheet names b.png both unquoted and quoted, and the entry added next is what those
    // references point to.
    small.Add(TSkinFile::StyleSheetName,
              "QPushButton { color: #fff; background: url(skin:b.png); border: 1px solid red; }\n"
              "QFrame[skinRole=\"panel\"] { border-image: url(\"skin:b.png\") 2; }");
    small.Add("b.png", Encoded(Pattern(4, 4, QImage::Format_RGB32), "PNG"));
    // One skin in two forms: the encoded file for the target that parses the container, and the
    // plain bundle for the one that starts from entries.
    Seed("skin_file", "small.skn", small.Encode());
    Seed("skin_load", "small", Bundle(small));
    // A folder without skins simply adds none. SeedFile runs first, so an empty skin file stops
    // the run before it is parsed.
    for (const QString& f :
         QDir(QString::fromStdString(program + "/Skins")).entryList({"*.skn"}, QDir::Files)) {
        const std::string path = program + "/Skins/" + f.toStdString();
        SeedFile("skin_file", f.toStdString(), path);
        Seed("skin_load", f.toStdString(), Bundle(TSkinFile::LoadFromFile(path)));
    }

    // Sounds: a generated one and every form the reader takes.
    SeedFile("wave", "card.wav", generated + "/sounds/card.wav");
    Seed("wave", "mono16.wav", TWaveData::BuildMono16(22050, {0, 1000, -1000, 32767, -32768}));
    // Three 16-bit samples are six bytes, which is also three frames of two 8-bit channels, so the
    // data size and the byte rate (8000 x 2) stay true after the patch. Sample 0x1020 is stored as
    // 20 10 and becomes left 0x20, right 0x10. Patching one byte per field is enough because the
    // fields are little-endian with a zero high byte.
    QByteArray stereo8 = TWaveData::BuildMono16(8000, {0x1020, 0x3040, 0x5060});
    stereo8[22] = 2; // channels
    stereo8[34] = 8; // bits per sample
    stereo8[32] = 2; // block align
    Seed("wave", "stereo8.wav", stereo8);

    TableStreams();

    // Settings, hi scores, colours and numbers.
    const std::string ini = Fuzz::ScratchDir() + "/Settings.ini";
    TmRegistry store(nullptr, ini);
    Settings::ConfigureStore(store, ini);
    Settings::StoreRestoredDefaults(store);
    store.PutValue(Settings::Deck, "Standard");
    store.PutValue(Settings::DeckBack, "3");
    store.PutValue(Settings::Sound, "1");
    // Backslash, brackets, equals sign, tab, semicolon, a control character and a two-byte UTF-8
    // letter: characters that a line-based settings file could mistake for its own syntax.
    store.PutValue(Settings::LastPlayer, "Ann \\ [=] \t;\x01 \xc3\xa9");
    // SeedFile reads the file and not the store, so the values must be on disk first.
    store.SaveValues();
    SeedFile("settings", "Settings.ini", ini);
    // Sections in another letter case and with a closing backslash, CRLF line ends, a comment, and
    // spaces around an equals sign.
    SeedText("settings", "other-keys",
             "[HKEY_CURRENT_USER\\software\\Other\\]\r\nx=1\r\n\r\n"
             "[HKEY_LOCAL_MACHINE\\Software\\vqblackjack]\r\n; a comment\r\nCSpeed = 30\r\n"
             "BackColor=clRed\r\n");

    TScores scores;
    scores.Submit(2500, "Ann");
    scores.Submit(1200, "Bob Smith");
    scores.Submit(-5, "");
    Seed("hiscores", "Topscores.scr", QByteArray::fromStdString(scores.FileText()));
    // Ranks out of order and repeated, mixed letter case, a signed score, the largest 32-bit
    // score, and a name that itself contains an equals sign.
    SeedText("hiscores", "hand-edited",
             "; kept by hand\n[rank 2]\nname = Zed \nscore=+77\n[Rank 1]\nScore=2147483647\n"
             "Name=Top=Dog\n[Rank 1]\nScore=1\n");

    // Statistics: fresh, after a few rounds and plays, and at the bounds.
    TGameStatistics statistics;
    Seed("statistics", "fresh", QByteArray::fromStdString(statistics.Format()));
    // The figures follow one purse from 100: +15 gives 115, -20 gives 95, 0 leaves 95, and -95
    // empties it. The object keeps accumulating, so the later seeds include these rounds.
    statistics.RecordRound({TRoundRecord::rrWon, 15, 115, true});
    statistics.RecordRound({TRoundRecord::rrLost, -20, 95, false, false, true});
    statistics.RecordRound({TRoundRecord::rrPushed, 0, 95});
    statistics.RecordRound({TRoundRecord::rrLost, -95, 0, false, true});
    statistics.RecordPlay(true);
    statistics.RecordPlay(false);
    Seed("statistics", "Statistics.txt", QByteArray::fromStdString(statistics.Format()));
    statistics.RecordPracticeRound({TRoundRecord::rrWon, 10, 110});
    statistics.RecordPracticePlay(false);
    Seed("statistics", "practice", QByteArray::fromStdString(statistics.Format()));
    const std::string max = std::to_string(MaxFigure);
    // Won equals rounds while lost and pushed are zero, so the totals still add up at the bound.
    // The history mixes entries with and without the trailing mark.
    SeedText("statistics", "bounds",
             "VQBlackJack statistics 1\nrounds " + max + "\nwon " + max +
                 "\nlost 0\npushed 0\nblackjacks " + max + "\nbusts 0\ndoubledowns " + max +
                 "\ndoubledownnet -" + max + "\nnet " + max +
                 "\nbestcash 2147483647\n"
                 "longeststreak " +
                 max + "\nstreak " + max + "\nadvisedplays " + max + "\nbestplays " + max +
                 "\nhistory 2147483647 -2147483648! 0! 1\n");

    // Decisions: a few of each kind, and one of each bound.
    TDecisionLog decisions;
    decisions.Record({{Trainer::TPositionKey::pkHard, 16, 10},
                      Trainer::TPlayKind::pkHold,
                      Trainer::TPlayKind::pkHit,
                      423});
    // Both plays are the same here, so the last figure is 0; the next record takes it to MaxCost.
    decisions.Record({{Trainer::TPositionKey::pkSoft, 18, 9},
                      Trainer::TPlayKind::pkHit,
                      Trainer::TPlayKind::pkHit,
                      0});
    decisions.Record({{Trainer::TPositionKey::pkPair, 1, 1},
                      Trainer::TPlayKind::pkDoubleDown,
                      Trainer::TPlayKind::pkHit,
                      TDecision::MaxCost});
    Seed("decisions", "Decisions.txt", QByteArray::fromStdString(decisions.Format()));
    SeedText("decisions", "damaged",
             "VQBlackJack decisions 1\nH21 1 S D 1\nH3 10 S H 4\nS12 2 H H 0\n");

    // Seeds are numbered c0 to c9 rather than named after their text. They cover names in two
    // letter cases, both hex prefixes, signs, the 32-bit signed ends, and 4294967295 in decimal
    // and hex.
    int n = 0;
    for (const char* text : {"clRed", "CLMONEYGREEN", "$00408000", "0x7f", "-1", "+2147483647",
                             "-2147483648", "4294967295", "$FFFFFFFF", "12"})
        SeedText("color_text", "c" + std::to_string(n++), text);

    // Config.txt: the last byte decides whether the player, when asked, answers.
    // A theme of two cards drawn through references, a picture and a gradient;
    // and one the check refuses, a fan-out of <use>.
    const std::string themeIndex = "[KDE Backdeck]\nName=Seed\nSVG=cards.svg\n";
    const std::string svgHead = "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                "xmlns:xlink=\"http://www.w3.org/1999/xlink\">";
    // The target splits its input at the first NUL, index before and SVG after. The card reaches
    // its gradient through a chain of references: 1_club to back to r to g. The picture is
    // embedded as a data URL, so it needs no other file.
    SeedText("card_theme", "cards",
             themeIndex + '\0' + svgHead +
                 "<defs><linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"red\"/>"
                 "</linearGradient><rect id=\"r\" width=\"100\" height=\"140\" rx=\"9\" "
                 "style=\"fill:url(#g)\"/></defs><g id=\"back\"><use xlink:href=\"#r\"/>"
                 "<image width=\"4\" height=\"4\" xlink:href=\"data:image/png;base64,"
                 "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAA"
                 "ABJRU5ErkJggg==\"/>"
                 "</g><g id=\"1_club\"><use xlink:href=\"#back\"/></g></svg>");
    // Each of four levels uses the one below ten times, so forty elements would expand to 10 x 10
    // x 10 x 10 = 10000 rectangles if l4 were drawn.
    std::string fan = svgHead + "<defs><rect id=\"l0\" width=\"1\" height=\"1\"/>";
    for (int l = 1; l <= 4; ++l) {
        fan += "<g id=\"l" + std::to_string(l) + "\">";
        for (int i = 0; i < 10; ++i)
            fan += "<use xlink:href=\"#l" + std::to_string(l - 1) + "\"/>";
        fan += "</g>";
    }
    SeedText("card_theme", "fan-out", themeIndex + '\0' + fan + "</defs></svg>");
    // Without a NUL the target takes everything as the index and leaves the SVG empty. The path
    // points outside the theme's folder.
    SeedText("card_theme", "index-only", "Name=Pictures\nSVG=../other/cards.svg\n");

    SeedText("cardset_search", "plain", "sets");
    SeedText("cardset_search", "line", "sets\nmore\n");
    // The first line ends at the newline, so the carriage return belongs to it, and the target's
    // folder holds only "sets".
    SeedText("cardset_search", "crlf", "sets\r\n");
    // The target answers when the low bit of the last byte is set: '1' is 0x31 and shows a folder,
    // '0' in the next seed is 0x30 and gives up.
    SeedText("cardset_search", "absent-answered", "/no/such/place\n1");
    SeedText("cardset_search", "absent-cancelled", "/no/such/place\n0");
    // The target compares the result with the line as written, so the leading "./" has to survive
    // the search.
    SeedText("cardset_search", "dot", "./sets");

    // Card-set folders: as it is, a back of another size, a missing face, a
    // cut mask, then moves.
    const QByteArray moves = QByteArray::fromHex("00402000"
                                                 "0050600110"
                                                 "0280a0"
                                                 "0320f0"
                                                 "0410ff"
                                                 "00a0a0"
                                                 "05101000"
                                                 "0330c0");
    // The first four bytes are the card speed, low byte first and forced odd, so 0a gives 11; the
    // ff ends the change list at once, leaving the folder intact.
    Seed("cardset_folder", "sound", QByteArray::fromHex("0a000000ff") + moves);
    // Speed 3, then two pictures of kind 2. c8 ff gives a width of 1 + 200 % 160 = 41 and a height
    // of 1 + 255 % 160 = 96; 50 4c gives 81 by 77. File numbers wrap at the number of files in the
    // set.
    Seed("cardset_folder", "wrong-sizes",
         QByteArray::fromHex("03000000"
                             "3502c8ff"
                             "0002504c"
                             "ff") +
             moves);
    Seed("cardset_folder", "missing-cut",
         QByteArray::fromHex("01000000"
                             "0500"
                             "370140"
                             "ff") +
             moves);
    return 0;
}
