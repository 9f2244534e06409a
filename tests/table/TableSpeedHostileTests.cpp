// Speeds as large as the table accepts: a slide or a turn at the largest
// CardSpeed or TurnOverAnimationSpeed arrives in one step, without the step
// arithmetic overflowing (the sanitizer build checks that).

#include "tests/table/TableFixture.h"

#include <climits>

namespace {

struct TSpeedCase {
    const char* Name;
    int Speed;
    QPoint From, To;
    int CardsOver; // cards lying over the moving card at its start
};

class TableSpeedTest : public TableTest, public ::testing::WithParamInterface<TSpeedCase> {};

} // namespace

TEST_P(TableSpeedTest, LargestSpeedsArriveInOneStep) {
    const TSpeedCase& c = GetParam();
    table_->SetCardSpeed(c.Speed);
    ASSERT_EQ(table_->CardSpeed(), c.Speed);
    TCard* card = Lay(1, c.From.x(), c.From.y());
    for (int i = 0; i < c.CardsOver; ++i)
        Lay(2 + i, c.From.x() + 10 * (i + 1), c.From.y() + 5 * (i + 1));
    auto& steps = Record();
    table_->MoveCard(card, c.To.x(), c.To.y());
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(card->X, c.To.x());
    EXPECT_EQ(card->Y, c.To.y());
    EXPECT_EQ(Px(c.To.x() + 35, c.To.y() + 48), Shows(card));
    // One step leaves no step to find it clear of the cards that lay over it:
    // it keeps its place under them, as any slide that ends under them does.
    EXPECT_EQ(table_->TableCard(c.CardsOver ? 1 : table_->TableCount()), card);
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, TableSpeedTest,
    ::testing::Values(TSpeedCase{"LargestRightDown", INT_MAX, {10, 10}, {400, 300}, 0},
                      TSpeedCase{"LargestLeftUp", INT_MAX, {400, 300}, {10, 10}, 0},
                      TSpeedCase{"LargestFromUnderTwo", INT_MAX, {100, 100}, {400, 300}, 2},
                      TSpeedCase{"NearLargestFromUnderOne", INT_MAX - 1, {300, 250}, {0, 0}, 1}),
    [](const ::testing::TestParamInfo<TSpeedCase>& info) { return info.param.Name; });

TEST_F(TableTest, LargestTurnOverSpeedTurnsInOneFrame) {
    table_->SetTurnOverAnimationSpeed(INT_MAX);
    TCard* card = Card(1);
    table_->PlaceCard(card, 100, 100);
    auto& steps = Record();
    table_->TurnOverCard(card);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].Progress, FixtureCardset::CardHeight);
    EXPECT_EQ(Px(135, 148), Shows(card));
}
