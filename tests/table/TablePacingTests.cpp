// The table's animations against the clock: a slide or a turn lasts what its
// scale says, a stalled step is caught up instead of slowing the rest, and the
// screen gets at most one copy a refresh, each showing where the card is due.
// A test clock stands in for the real one, so no test waits.

#include "tests/table/TableFixture.h"

#include <QScreen>

#include <algorithm>
#include <chrono>
#include <tuple>

using FixtureCardset::CardHeight;
using FixtureCardset::CardWidth;
using std::chrono::nanoseconds;

namespace {

// Time moves only when the table waits, or when a test says so.
class TTestClock : public TAnimationClock {
public:
    nanoseconds now{std::chrono::seconds(1000)};
    nanoseconds Now() override { return now; }
    void SleepUntil(nanoseconds time) override { now = std::max(now, time); }
};

struct TCopy {
    nanoseconds At;
    QRect Rect;
    int CardX; // where the moving card was when the copy was made
    size_t StepsBefore;
};

class TablePacingTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        owner_->show(); // copies reach only a visible table
        TCardTable::SetAnimationClock(&clock_);
        TCardTable::SetAnimationPacing(true);
        refresh_ = table_->RefreshInterval();
    }
    void TearDown() override {
        TCardTable::SetAnimationPacing(false);
        TCardTable::SetAnimationClock(nullptr);
    }
    // Records the steps and the screen copies, in order.
    void Watch(const TCard* card) {
        table_->SetAnimationObserver([this](const TAnimationStep& s) {
            steps_.push_back(s);
            if (stallAfter_ && steps_.size() == stallAfter_)
                clock_.now += stall_; // this step took that long
        });
        table_->SetScreenCopyObserver([this, card](const QRect& r) {
            copies_.push_back({clock_.now, r, card->X, steps_.size()});
        });
    }

    TTestClock clock_;
    nanoseconds refresh_{};
    std::vector<TCopy> copies_;
    size_t stallAfter_ = 0;
    nanoseconds stall_{};
};

} // namespace

TEST_F(TablePacingTest, RefreshIntervalIsTheScreensOr60Hz) {
    const double rate = owner_->screen()->refreshRate();
    const double hz = rate >= 20 && rate <= 500 ? rate : 60;
    EXPECT_NEAR(refresh_.count(), 1e9 / hz, 1);
}

// A slide of one pixel a step at CardSpeed 1 from (10, 10) to the right; with
// a stall, one step takes that long.
struct TSlideCase {
    const char* Name;
    int Speed;
    int ToX, ToY;
    int Steps;
    size_t StallAfter;
    int StallMs;
};

class TablePacedSlideTest : public TablePacingTest,
                            public ::testing::WithParamInterface<TSlideCase> {};

TEST_P(TablePacedSlideTest, LastsItsStepsAndShowsEachCopyWhereTheCardIsDue) {
    const TSlideCase& c = GetParam();
    table_->SetCardSpeed(c.Speed);
    TCard* card = Lay(1, 10, 10);
    stallAfter_ = c.StallAfter;
    stall_ = std::chrono::milliseconds(c.StallMs);
    Watch(card);
    const nanoseconds start = clock_.now;
    table_->MoveCard(card, c.ToX, c.ToY);
    const nanoseconds took = clock_.now - start;

    // The steps are those of the unpaced slide.
    ASSERT_EQ(static_cast<int>(steps_.size()), c.Steps);
    EXPECT_EQ(card->X, c.ToX);
    EXPECT_EQ(card->Y, c.ToY);
    // It lasts its steps on the scale, a stall included, within a refresh.
    const nanoseconds planned = TCardTable::SlideStep * c.Steps;
    EXPECT_GE(took, planned);
    EXPECT_LE(took, planned + refresh_);

    ASSERT_GE(copies_.size(), 1u);
    for (size_t i = 0; i < copies_.size(); ++i) {
        const TCopy& copy = copies_[i];
        if (i + 1 < copies_.size()) {
            // Every copy but the last shows the card where it is due by then,
            // also right after a stall: the steps it missed are caught up first.
            const auto due = static_cast<int>((copy.At - start) / TCardTable::SlideStep);
            EXPECT_EQ(copy.CardX, std::min(c.ToX, 10 + c.Speed * due)) << "copy " << i;
            // At most one copy a refresh; only the last may follow sooner.
            if (i + 2 < copies_.size()) {
                EXPECT_GE(copies_[i + 1].At - copy.At, refresh_) << "copy " << i;
            }
        }
        // It covers every step drawn since the copy before it.
        const size_t from = i == 0 ? 0 : copies_[i - 1].StepsBefore;
        for (size_t s = from; s < copy.StepsBefore; ++s)
            EXPECT_TRUE(copy.Rect.contains(steps_[s].Blit)) << "copy " << i << ", step " << s;
    }
    EXPECT_EQ(copies_.back().StepsBefore, steps_.size());
    EXPECT_EQ(copies_.back().CardX, c.ToX);
}

INSTANTIATE_TEST_SUITE_P(
    Slides, TablePacedSlideTest,
    ::testing::Values(TSlideCase{"Speed1", 1, 310, 10, 300, 0, 0},
                      TSlideCase{"Speed5", 5, 310, 160, 60, 0, 0},
                      TSlideCase{"Speed30NearInstant", 30, 310, 10, 10, 0, 0},
                      TSlideCase{"StalledStepCaughtUp", 1, 310, 10, 300, 30, 50},
                      TSlideCase{"StallsPastTwoRefreshes", 1, 310, 10, 300, 120, 35}),
    [](const ::testing::TestParamInfo<TSlideCase>& info) { return info.param.Name; });

TEST_F(TablePacingTest, TurnLastsItsFramesWithOneCopyARefresh) {
    TCard* card = Card(1);
    table_->PlaceCard(card, 100, 100);
    Watch(card);
    const nanoseconds start = clock_.now;
    table_->TurnOverCard(card);
    const nanoseconds took = clock_.now - start;

    ASSERT_EQ(steps_.size(), 32u); // 96 rows, 3 a frame
    const nanoseconds planned = TCardTable::TurnFrame * 32;
    EXPECT_GE(took, planned);
    EXPECT_LE(took, planned + refresh_);
    ASSERT_GE(copies_.size(), 2u);
    for (size_t i = 0; i + 2 < copies_.size(); ++i)
        EXPECT_GE(copies_[i + 1].At - copies_[i].At, refresh_) << "copy " << i;
    EXPECT_EQ(copies_.back().StepsBefore, 32u);
    EXPECT_EQ(Px(135, 148), Shows(card));
}

TEST_F(TablePacingTest, PacedSlideUnderCardsMakesTheUnpacedStepsAndPicture) {
    // A card slides out from under two: the steps and the final picture are
    // the same whether the slide is paced or not.
    auto slide = [this](bool paced) {
        TCardTable::SetAnimationPacing(paced);
        table_->GatherDeck();
        steps_.clear();
        TCard* moved = Lay(1, 100, 100);
        Lay(2, 120, 110);
        Lay(3, 140, 120);
        table_->SetAnimationObserver([this](const TAnimationStep& s) { steps_.push_back(s); });
        table_->MoveCard(moved, 400, 250);
        std::vector<std::tuple<int, int, QRect, int, bool>> out;
        for (const TAnimationStep& s : steps_)
            out.emplace_back(s.X, s.Y, s.Blit, s.Counter, s.ShadowShown);
        return std::make_pair(out, table_->TableImage());
    };
    const auto unpaced = slide(false);
    const nanoseconds start = clock_.now;
    const auto paced = slide(true);
    EXPECT_GT(clock_.now - start, nanoseconds(0)); // it was paced
    EXPECT_EQ(paced.first, unpaced.first);
    EXPECT_TRUE(paced.second == unpaced.second);
}
