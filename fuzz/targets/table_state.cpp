// The table-state reader, on a table with a second deck and a game in
// progress. A stream it refuses leaves the table as it was, every card object
// included; a stream it takes puts every position within the reader's limits,
// and saving the table then gives a stream that reads back to the same table
// and saves to the same bytes.

#include "fuzz/FuzzSupport.h"

#include "platform/Exceptions.h"
#include "platform/FileSystem.h"
#include "platform/Random.h"
#include "table/CardTable.h"
#include "table/CardTableState.h"
#include "tests/table/FixtureCardset.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <cstdlib>

namespace {

QByteArray Save(const TCardTable& table) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TCardTableState::SaveToStream(table, buffer);
    return buffer.data();
}

void Load(TCardTable& table, const QByteArray& data) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    TCardTableState::LoadFromStream(table, buffer);
}

struct TWorld {
    QWidget owner;
    TCardTable* table = nullptr;
    std::unique_ptr<TCardDeck> second;
    QByteArray start; // the game in progress every input meets

    TWorld() {
        const std::string dir = Fuzz::ScratchDir() + "/state";
        FixtureCardset::Write(dir);
        // A deck folder a stream may name that cannot be loaded: no back.
        const QString broken = QString::fromStdString(dir + "/Cardsets/NoBack");
        QDir().mkpath(broken);
        const QDir standard(QString::fromStdString(dir + "/Cardsets/Standard"));
        for (const QString& f : standard.entryList(QDir::Files))
            if (f != "Back1.bmp")
                QFile::copy(standard.filePath(f), broken + "/" + f);
        const Fuzz::TScopedCurrentDir cwd(dir);
        TCardTable::SetAnimationPacing(false);
        table = new TCardTable(&owner);
        table->SetColor(0x206040);
        table->SetSaveTableState(true);
        second = std::make_unique<TCardDeck>(table);
        second->SetDeckName("Second");
        table->SetSecondDeck(second.get());

        Platform::SetRandSeed(77);
        TCardDeck& deck = *table->CardDeck();
        deck.Shuffle();
        table->PlaceDeck(400, 250);
        for (int i = 0; i < 5; ++i) {
            TCard* card = table->DealCard(i == 4 ? second.get() : nullptr);
            table->MoveCard(card, 20 + 40 * i, 40 + 10 * (i % 2));
            if (i % 3 != 2)
                table->TurnOverCard(card);
        }
        table->DealCard();
        deck.ShadeSlots[39].Shown = true;
        deck.ShadeSlots[39].X = 250;
        deck.ShadeSlots[39].Y = 200;
        start = Save(*table);
    }
};

TWorld& World() {
    static TWorld* world = [] {
        Fuzz::EnsureApplication();
        return new TWorld;
    }();
    return *world;
}

void CheckPositions(const TCardTable& table) {
    // A card lies where a table of the largest size can show it.
    const int limit = 32768;
    for (const TCardDeck* deck : {table.CardDeck(), table.SecondDeck()}) {
        for (int i = 1; i <= deck->CardCount; ++i)
            FUZZ_CHECK(std::abs(deck->Cards[i]->X) <= limit && std::abs(deck->Cards[i]->Y) <= limit,
                       std::to_string(deck->Cards[i]->X) + ", " +
                           std::to_string(deck->Cards[i]->Y));
        for (int j = 1; j <= TCardDeck::ShadeSlotCount; ++j)
            FUZZ_CHECK(std::abs(deck->ShadeSlots[j].X) <= limit &&
                           std::abs(deck->ShadeSlots[j].Y) <= limit,
                       "shade slot " + std::to_string(j));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TWorld& w = World();
    Load(*w.table, w.start);
    const Fuzz::TTableSnapshot before = Fuzz::TTableSnapshot::Of(*w.table);
    try {
        Load(*w.table, Fuzz::Bytes(data, size));
    } catch (const Exception& e) {
        FUZZ_CHECK(Fuzz::TTableSnapshot::Of(*w.table) == before,
                   std::string("a refused stream changed the table: ") + e.what());
        return 0;
    }
    CheckPositions(*w.table);
    FUZZ_CHECK(w.table->TableCount() <= TCardTable::MaxTableCards, "table cards");
    const Fuzz::TTableSnapshot taken = Fuzz::TTableSnapshot::Of(*w.table);
    const QByteArray saved = Save(*w.table);
    Load(*w.table, w.start);
    Load(*w.table, saved);
    FUZZ_CHECK(Fuzz::TTableSnapshot::Of(*w.table).Numbers == taken.Numbers &&
                   Fuzz::TTableSnapshot::Of(*w.table).Names == taken.Names,
               "a saved state reads back otherwise");
    FUZZ_CHECK(Save(*w.table) == saved, "a read-back state saves otherwise");
    return 0;
}
