/*
 * Builds card tables for the state tests, plays a repeatable part of a game on them and turns the
 * result into plain values that can be compared. A test usually gets a table from NewTable, lays
 * it out with PlayMidGame, and passes it through Save and Load, comparing TTableRecord::Of before
 * and after. CardObjects adds the object addresses, which the record leaves out. The remaining
 * helpers take a stream apart by property and put one together, so that altered streams can be
 * loaded too.
 */
#include "tests/tablestate/StateFixture.h"

#include "platform/Random.h"
#include "tests/support/TestSupport.h"
#include "tests/table/FixtureCardset.h"

#include <QBuffer>
#include <QHash>

namespace {

const TCardDeck* DeckOf(const TCardTable& table, int d) {
    return d == 0 ? table.CardDeck() : table.SecondDeck();
}

} // namespace

// The size goes in first, so equal bytes in another shape hash differently. The height is shifted
// because a plain XOR would cancel out for a square picture. Each row's hash seeds the next, which
// makes row order count.
size_t PictureHash(const TBitmap& bitmap) {
    size_t hash = qHash(bitmap.Width()) ^ (qHash(bitmap.Height()) << 1);
    for (int y = 0; y < bitmap.Height(); ++y)
        hash = qHashBits(bitmap.Row(y), static_cast<size_t>(bitmap.Width()) * 4, hash);
    return hash;
}

// Cards, shade slots and table positions are all counted from 1, hence the loop bounds.
TTableRecord TTableRecord::Of(const TCardTable& table) {
    TTableRecord record;
    const int decks = table.SecondDeck() ? 2 : 1;
    for (int d = 0; d < decks; ++d) {
        const TCardDeck& deck = *DeckOf(table, d);
        TDeckRecord r;
        r.CardCount = deck.CardCount;
        r.DealtCount = deck.DealtCount;
        r.CardBack = deck.CardBack();
        r.DefaultFaceUp = deck.DefaultFaceUp;
        r.DeckName = deck.DeckName();
        for (int i = 1; i <= deck.CardCount; ++i) {
            const TCard& c = *deck.Cards[i];
            r.Cards.push_back(
                {c.Suit, c.Value, c.State, c.X, c.Y, c.FaceUp, c.Drawn, PictureHash(c.FaceImage)});
        }
        for (int j = 1; j <= TCardDeck::ShadeSlotCount; ++j) {
            const TShadeSlot& s = deck.ShadeSlots[j];
            r.Slots.push_back({s.Shown ? 1 : 0, s.X, s.Y});
        }
        record.Decks.push_back(std::move(r));
    }
    // Pointers differ between two tables, so each card on the table is recorded as deck and slot:
    // card 5 of the second deck becomes {1, 5}. A card found in no deck stays {-1, -1}.
    for (int t = 1; t <= table.TableCount(); ++t) {
        const TCard* card = table.TableCard(t);
        std::array<int, 2> where{-1, -1};
        for (int d = 0; d < decks; ++d)
            for (int i = 1; i <= DeckOf(table, d)->CardCount; ++i)
                if (DeckOf(table, d)->Cards[i].get() == card)
                    where = {d, i};
        record.TableCards.push_back(where);
    }
    record.ImageHash = PictureHash(table.TableImage());
    return record;
}

// The order is fixed: deck cards first, then the table's cards, so a card lying on the table
// appears twice. The addresses mean something only when compared for the same table.
std::vector<const void*> CardObjects(const TCardTable& table) {
    std::vector<const void*> objects;
    for (int d = 0; d < (table.SecondDeck() ? 2 : 1); ++d)
        for (int i = 1; i <= DeckOf(table, d)->CardCount; ++i)
            objects.push_back(DeckOf(table, d)->Cards[i].get());
    for (int t = 1; t <= table.TableCount(); ++t)
        objects.push_back(table.TableCard(t));
    return objects;
}

// The pacing switch is static and applies to all tables. The directory is changed here, before a
// test creates any table or deck.
void StateTest::SetUp() {
    TCardTable::SetAnimationPacing(false);
    cwd_ = std::make_unique<TestSupport::ScopedCurrentDir>(FixtureCardset::SharedDir());
}

// The order matters: the tables go with their owner widgets while the extra decks still exist, and
// the directory is restored last. Default member destruction would take the decks first.
void StateTest::TearDown() {
    owners_.clear();
    decks_.clear();
    cwd_.reset();
}

// The parent widget deletes the table, so callers must not.
TCardTable* StateTest::NewTable() {
    owners_.push_back(std::make_unique<QWidget>());
    auto* table = new TCardTable(owners_.back().get());
    table->SetColor(Background);
    return table;
}

TCardDeck* StateTest::NewDeck(TCardTable* table) {
    decks_.push_back(std::make_unique<TCardDeck>(table));
    return decks_.back().get();
}

// Seeding before the shuffle makes the same seed give the same game. Six cards land at x = 20, 60
// up to 220, with y alternating between 40 and 50; the third and sixth are not turned over.
void StateTest::PlayMidGame(TCardTable& table, unsigned seed) {
    Platform::SetRandSeed(seed);
    TCardDeck& deck = *table.CardDeck();
    table.GatherDeck();
    deck.Shuffle();
    table.PlaceDeck(400, 250);
    std::vector<TCard*> dealt;
    for (int i = 0; i < 6; ++i) {
        TCard* card = table.DealCard();
        table.MoveCard(card, 20 + 40 * i, 40 + 10 * (i % 2));
        if (i % 3 != 2)
            table.TurnOverCard(card);
        dealt.push_back(card);
    }
    // The second card slides out and back beneath the third, which keeps it under.
    table.MoveCard(dealt[1], 70, 60);
    // A dealt card that never left the stack's place.
    table.DealCard();
    TShadeSlot& shade = deck.ShadeSlots[39];
    shade.Shown = true;
    shade.X = 250;
    shade.Y = 200;
}

QByteArray StateTest::Save(const TCardTable& table) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TCardTableState::SaveToStream(table, buffer);
    return buffer.data();
}

// The data must be set before opening, since QBuffer ignores setData on an open buffer.
void StateTest::Load(TCardTable& table, const QByteArray& data) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    TCardTableState::LoadFromStream(table, buffer);
}

std::vector<std::string> StateTest::Names(const QByteArray& data) {
    std::vector<std::string> names;
    const TReader reader(data);
    for (const TStreamProperty& p : reader.Properties())
        names.push_back(p.Name);
    return names;
}

// The result refers into the reader, which must outlive it; a temporary reader would leave it
// dangling. A missing name throws, so a test can't go on with a wrong property.
const TStreamProperty& StateTest::Property(const TReader& reader, const std::string& name) {
    for (const TStreamProperty& p : reader.Properties())
        if (p.Name == name)
            return p;
    throw std::runtime_error("no property " + name);
}

// Values go in as given, whatever their type, but the writer's own checks still apply: an empty or
// repeated name throws.
QByteArray StateTest::Compose(const std::vector<TStreamProperty>& properties) {
    TWriter writer;
    for (const TStreamProperty& p : properties)
        writer.DefineProperty(
            p.Name, nullptr,
            [&](TWriter& w) {
                for (const TStreamValue& v : p.Values)
                    w.WriteValue(v);
            },
            true);
    return writer.Data();
}
