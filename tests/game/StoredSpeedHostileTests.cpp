// A card speed from a damaged or hand-edited settings store: whatever the text,
// the speed read lies in the card speed window's range, and a table at that
// speed slides its cards as usual (the sanitizer build checks its arithmetic).

#include "game/Settings.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "table/CardTable.h"
#include "tests/support/TestSupport.h"
#include "tests/table/FixtureCardset.h"

#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(StoredCardSpeed, AnyStoredTextGivesASpeedOfTheWindowsRange) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string file = Platform::PathJoin(dir.path().toStdString(), "Settings.ini");
    TestSupport::ScopedCurrentDir cards(FixtureCardset::SharedDir());
    TCardTable::SetAnimationPacing(false);
    QWidget owner;
    auto* table = new TCardTable(&owner); // owned by owner
    table->SetTableBounds(0, 0, 660, 429);

    const struct {
        const char* stored;
        int speed;
    } cases[] = {
        {"2147483647", 30}, {"$7FFFFFFF", 30}, {"31", 30},   {"30", 30},         {"12", 12},
        {"1", 1},           {"0", 1},          {"-5", 1},    {"-2147483648", 1}, {"fast", 1},
        {"99999999999", 1}, {"", 1},           {"12abc", 1}, {"$", 1},           {"+", 1},
    };
    for (const auto& c : cases) {
        {
            TmRegistry store;
            Settings::ConfigureStore(store, file);
            store.PutValue(Settings::CSpeed, c.stored);
            ASSERT_TRUE(store.SaveValues());
        }
        TmRegistry store;
        Settings::ConfigureStore(store, file);
        const int speed = Settings::StoredCardSpeed(store.ReadValue(Settings::CSpeed));
        EXPECT_EQ(speed, c.speed) << '"' << c.stored << '"';

        table->SetCardSpeed(speed);
        table->ResetTable();
        table->PlaceDeck(560, 300);
        TCard* card = table->DealCard();
        ASSERT_NE(card, nullptr);
        // Across the whole table and back.
        table->MoveCard(card, 0, 0);
        table->MoveCard(card, 660 - card->Deck->CardWidth, 429 - card->Deck->CardHeight);
        EXPECT_EQ(card->X, 660 - card->Deck->CardWidth) << c.stored;
        EXPECT_EQ(card->Y, 429 - card->Deck->CardHeight) << c.stored;
    }
}

} // namespace
