// A card-set folder with pictures of wrong sizes, missing or truncated, then a
// game on a table with it: a deal, slides, turns and drags.
//
// The input is a list of changes to a sound deck folder, then the moves:
//   change: u8 file (0xff ends the list), u8 kind, and
//     kind 0  the file is missing
//     kind 1  u16 n: the file cut to its first n bytes
//     kind 2  u8 w, u8 h: a plain picture of another size
//     kind 3  u16 n, n bytes: the file's whole contents
//   moves: u8 each (see Play).
// A folder the deck refuses leaves the table's deck as it was, pictures and
// all; a folder it takes is played on without a crash or a sanitizer report.

#include "fuzz/FuzzSupport.h"

#include "cards/CardDeck.h"
#include "platform/Exceptions.h"
#include "platform/FileSystem.h"
#include "table/CardTable.h"
#include "tests/table/FixtureCardset.h"

#include <QDir>
#include <QFile>

#include <set>

namespace {

struct TWorld {
    std::string dir;      // holds Cardsets/Standard and Cardsets/Fuzz
    std::string fuzzDeck; // Cardsets/Fuzz, changed by each input
    std::string standard; // Cardsets/Standard, never changed
    std::vector<std::string> files;
    std::set<std::string> touched; // files of Fuzz that differ from Standard

    TWorld() {
        dir = Fuzz::ScratchDir() + "/folder";
        FixtureCardset::Write(dir);
        standard = dir + "/Cardsets/Standard";
        fuzzDeck = dir + "/Cardsets/Fuzz";
        QDir().mkpath(QString::fromStdString(fuzzDeck));
        for (const QString& f : QDir(QString::fromStdString(standard)).entryList(QDir::Files)) {
            files.push_back(f.toStdString());
            QFile::copy(QString::fromStdString(standard + "/" + files.back()),
                        QString::fromStdString(fuzzDeck + "/" + files.back()));
        }
        TCardTable::SetAnimationPacing(false);
    }

    void Restore() {
        for (const std::string& f : touched) {
            const QString to = QString::fromStdString(fuzzDeck + "/" + f);
            QFile::remove(to);
            QFile::copy(QString::fromStdString(standard + "/" + f), to);
        }
        touched.clear();
    }
};

TWorld& World() {
    static TWorld* world = [] {
        Fuzz::EnsureApplication();
        return new TWorld;
    }();
    return *world;
}

void ChangeFolder(TWorld& w, Fuzz::TInputCursor& in) {
    for (int changes = 0; changes < 16 && !in.Empty(); ++changes) {
        const int index = in.U8();
        if (index == 0xff)
            return;
        const std::string& name = w.files[static_cast<size_t>(index) % w.files.size()];
        const std::string path = w.fuzzDeck + "/" + name;
        w.touched.insert(name);
        switch (in.U8() % 4) {
        case 0:
            QFile::remove(QString::fromStdString(path));
            break;
        case 1: {
            const QByteArray whole = Fuzz::ReadFile(w.standard + "/" + name);
            Fuzz::WriteFile(path, whole.left(in.U16() % (whole.size() + 1)));
            break;
        }
        case 2: {
            const int width = 1 + in.U8() % 160, height = 1 + in.U8() % 160;
            TBitmap picture(width, height);
            picture.Fill(0x3060C0 + static_cast<TColor>(index));
            picture.SaveToFile(path);
            break;
        }
        default:
            Fuzz::WriteFile(path, in.Take(in.U16() % 4096));
            break;
        }
    }
}

int CardSpeedOf(Fuzz::TInputCursor& in) {
    const unsigned raw =
        in.U8() | in.U8() << 8 | in.U8() << 16 | static_cast<unsigned>(in.U8()) << 24;
    // Any speed the table accepts.
    return static_cast<int>(raw & 0x7fffffffu) | 1;
}

// Deals, slides, turns and drags as the bytes say.
void Play(TCardTable& table, Fuzz::TInputCursor& in) {
    TCardDeck& deck = *table.CardDeck();
    table.SetDragAndDrop(true);
    table.SetDropPoints({{20, 20}, {200, 40}, {300, 250}});
    table.PlaceDeck(400, 250);
    std::vector<TCard*> dealt;
    for (int step = 0; step < 12 && !in.Empty(); ++step) {
        const int op = in.U8();
        const int x = in.U8() * 2 - 40, y = in.U8() * 2 - 40;
        switch (op % 6) {
        case 0: // deal and slide
            if (TCard* card = table.DealCard()) {
                dealt.push_back(card);
                table.MoveCard(card, x, y);
            }
            break;
        case 1: // slide a dealt card again
            if (!dealt.empty())
                table.MoveCard(dealt[static_cast<size_t>(x & 0xff) % dealt.size()], x, y);
            break;
        case 2: // turn one
            if (!dealt.empty())
                table.TurnOverCard(dealt[static_cast<size_t>(y & 0xff) % dealt.size()]);
            break;
        case 3: { // drag a dealt card (or the stack) to (x, y)
            const TCard* card =
                dealt.empty() ? nullptr : dealt[static_cast<size_t>(op >> 3) % dealt.size()];
            const int fromX = card ? card->X + 2 : 402, fromY = card ? card->Y + 2 : 252;
            table.SetDragFromDeck(op & 0x40);
            table.MouseDown(Qt::LeftButton, {}, fromX, fromY);
            table.MouseMove({}, (fromX + x) / 2, (fromY + y) / 2);
            table.MouseMove({}, x, y);
            table.MouseUp(Qt::LeftButton, {}, x, y);
            if (table.DroppedCard())
                table.SettleDroppedCard(op & 0x80 ? dsReturnToStart : dsPlaceHere);
            break;
        }
        case 4: // a shade and a repaint
            table.ShowShade(op % 7, x, y, 1 + (op >> 3) % TCardDeck::ShadeSlotCount);
            table.Paint();
            table.HideShade(op % 7, 1 + (op >> 3) % TCardDeck::ShadeSlotCount);
            break;
        default: // gather and deal again from a shuffled stack
            table.GatherDeck();
            deck.Shuffle();
            table.PlaceDeck(x & 0x1ff, y & 0x1ff);
            dealt.clear();
            break;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TWorld& w = World();
    const Fuzz::TScopedCurrentDir cwd(w.dir);
    w.Restore();
    Fuzz::TInputCursor in(data, size);
    const int speed = CardSpeedOf(in);
    ChangeFolder(w, in);

    QWidget owner;
    auto* table = new TCardTable(&owner);
    table->SetColor(0x206040);
    table->SetCardSpeed(speed);
    const Fuzz::TTableSnapshot before = Fuzz::TTableSnapshot::Of(*table);
    try {
        table->CardDeck()->SetDeckName("Fuzz");
    } catch (const Exception& e) {
        FUZZ_CHECK(Fuzz::TTableSnapshot::Of(*table) == before,
                   std::string("a refused folder changed the deck: ") + e.what());
        return 0;
    } catch (...) {
        FUZZ_CHECK(false, "an error that is not the game's own");
    }
    FUZZ_CHECK(table->CardDeck()->DeckName() == "Fuzz", table->CardDeck()->DeckName());
    table->RefreshBackground();
    Play(*table, in);
    return 0;
}
