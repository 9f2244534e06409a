// The trainer's judgement and the drill's deal: the verdict against the advice
// engine's values, the positions' keys, the drill's pool, and through the real
// round on arranged decks: a drill deals exactly the position asked for, and
// a practice bankroll never reaches the hi-score list.

#include "cards/Card.h"
#include "cards/CardDeck.h"
#include "game/AdvicePanel.h"
#include "game/BlackjackRound.h"
#include "game/Trainer.h"
#include "game/advice/Advice.h"
#include "tests/game/TinyTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using Trainer::TPlayKind;
using Trainer::TPositionKey;

TEST(TrainerJudge, CostIsTheGapToTheBestPlayAndUnvaluedPlaysAreNotJudged) {
    // Values are in units of the bet, and the cost is the best value less that of the play made:
    // holding costs -0.25 - (-0.5375) = 0.2875, doubling down -0.25 - (-0.9) = 0.65.
    const Trainer::TPlayValues values = {
        {TPlayKind::pkHit, -0.25}, {TPlayKind::pkHold, -0.5375}, {TPlayKind::pkDoubleDown, -0.9}};
    const struct {
        TPlayKind made;
        TPlayKind best;
        double cost;
    } cases[] = {
        {TPlayKind::pkHit, TPlayKind::pkHit, 0.0},
        {TPlayKind::pkHold, TPlayKind::pkHit, 0.2875},
        {TPlayKind::pkDoubleDown, TPlayKind::pkHit, 0.65},
    };
    for (const auto& c : cases) {
        const auto verdict = Trainer::Judge(values, c.made);
        ASSERT_TRUE(verdict);
        EXPECT_EQ(verdict->Best, c.best);
        EXPECT_NEAR(verdict->Cost, c.cost, 1e-12);
        EXPECT_EQ(verdict->BestMade(), c.cost == 0);
    }
    // Double down is not open after a hit: it is not valued, so not judged.
    const Trainer::TPlayValues afterHit = {{TPlayKind::pkHit, 0.1}, {TPlayKind::pkHold, 0.2}};
    EXPECT_FALSE(Trainer::Judge(afterHit, TPlayKind::pkDoubleDown));
    EXPECT_FALSE(Trainer::Judge({}, TPlayKind::pkHold));
    // A play that is listed but has no number for its value counts as not valued, just like one
    // that is absent.
    EXPECT_FALSE(Trainer::Judge({{TPlayKind::pkHold, NAN}}, TPlayKind::pkHold));
    // Two plays worth the same: either is a best play.
    const Trainer::TPlayValues tie = {{TPlayKind::pkHit, 0.1}, {TPlayKind::pkHold, 0.1}};
    // Which of the two Best names is left open here; only BestMade has to hold for both.
    for (TPlayKind made : {TPlayKind::pkHit, TPlayKind::pkHold})
        EXPECT_TRUE(Trainer::Judge(tie, made)->BestMade());
}

TEST(TrainerJudge, VerdictInTheBetsMoney) {
    // The fields are the play made, the best play and the cost as a share of the bet. The text
    // multiplies the cost by the bet: 0.042 x 10 gives $0.42 and 0.5 x 25 gives $12.50. With a bet
    // of 0 there is no money to name, so the share itself is shown, rounded to 0.04.
    Trainer::TVerdict missed{TPlayKind::pkHold, TPlayKind::pkHit, 0.042};
    EXPECT_EQ(Trainer::VerdictText(missed, 10), "Hit was best: standing cost $0.42 on a $10 bet");
    EXPECT_EQ(Trainer::VerdictText({TPlayKind::pkDoubleDown, TPlayKind::pkHold, 0.5}, 25),
              "Hold was best: doubling down cost $12.50 on a $25 bet");
    EXPECT_EQ(Trainer::VerdictText(missed, 0), "Hit was best: standing cost 0.04 of the bet");
    EXPECT_EQ(Trainer::VerdictText({TPlayKind::pkHit, TPlayKind::pkHit, 0}, 10),
              "Hitting was the best play");
}

TEST(TrainerKeys, TotalsHardSoftAndPairs) {
    // A pair's key holds the points of one card, not the total, so two eights give 8. Only two
    // cards make a pair: three fours are hard 12. A hand is soft while an ace can count 11 without
    // passing 21: 1, 2, 3 is soft 16, but 1, 5, 10 would reach 26 and is therefore hard 16.
    const struct {
        std::vector<int> cards;
        int up;
        TPositionKey key;
        const char* text;
    } cases[] = {
        {{10, 6}, 10, {TPositionKey::pkHard, 16, 10}, "hard 16 against 10"},
        {{1, 7}, 9, {TPositionKey::pkSoft, 18, 9}, "soft 18 against 9"},
        {{8, 8}, 6, {TPositionKey::pkPair, 8, 6}, "pair of 8s against 6"},
        {{1, 1}, 1, {TPositionKey::pkPair, 1, 1}, "pair of aces against an ace"},
        {{1, 5, 10}, 2, {TPositionKey::pkHard, 16, 2}, "hard 16 against 2"},
        {{4, 4, 4}, 5, {TPositionKey::pkHard, 12, 5}, "hard 12 against 5"},
        {{1, 2, 3}, 7, {TPositionKey::pkSoft, 16, 7}, "soft 16 against 7"},
    };
    for (const auto& c : cases) {
        const auto key = Trainer::KeyOf(c.cards, c.up);
        ASSERT_TRUE(key) << c.text;
        EXPECT_EQ(*key, c.key) << c.text;
        EXPECT_EQ(Trainer::KeyText(*key), c.text);
    }
    // No key comes from an empty hand or from points outside 1 to 10, whether in the hand or as
    // the up card.
    EXPECT_FALSE(Trainer::KeyOf({}, 5));
    EXPECT_FALSE(Trainer::KeyOf({10, 6}, 11));
    EXPECT_FALSE(Trainer::KeyOf({0, 6}, 5));
}

TEST(TrainerKeys, EveryDrillHandMakesItsKey) {
    int hands = 0;
    // The totals run past both ends of what two cards can make, so HandOf also has to refuse the
    // impossible ones, and the count after the loops catches a position wrongly refused or
    // accepted.
    for (int kind = TPositionKey::pkHard; kind <= TPositionKey::pkPair; ++kind)
        for (int total = 0; total <= 22; ++total) {
            const TPositionKey key{static_cast<TPositionKey::TKind>(kind), total, 7};
            const auto hand = Trainer::HandOf(key);
            if (!hand)
                continue;
            ++hands;
            EXPECT_EQ(Trainer::KeyOf({hand->First, hand->Second}, hand->Up), key)
                << Trainer::KeyText(key);
            // No drill hand is a blackjack: it would settle at the deal.
            EXPECT_FALSE(hand->First + hand->Second == 11 &&
                         (hand->First == 1 || hand->Second == 1));
        }
    // Hard 4 and 20 are missing because two cards make them only as a pair, of twos or of tens.
    // Soft 12 is the pair of aces, and soft 21 is a blackjack.
    EXPECT_EQ(hands, 15 + 8 + 10); // hard 5-19, soft 13-20, ten pairs
}

TEST(TrainerDrill, DrawsOnlyThePoolAndNeverTheSameTwiceInARow) {
    const std::vector<TPositionKey> pool = {{TPositionKey::pkHard, 16, 10},
                                            {TPositionKey::pkSoft, 18, 9},
                                            {TPositionKey::pkHard, 16, 10}, // twice: once
                                            {TPositionKey::pkHard, 20, 5},  // no two cards
                                            {TPositionKey::pkPair, 8, 1}};
    Trainer::TDrillDeck drill(pool, 7);
    // Five entries shrink to three: the repeated hard 16 is kept once, and hard 20 is dropped
    // because HandOf has no hand for it.
    ASSERT_EQ(drill.Pool().size(), 3u);
    std::set<TPositionKey> drawn;
    TPositionKey last{};
    for (int i = 0; i < 300; ++i) {
        const TPositionKey next = drill.Next();
        EXPECT_NE(next, last);
        EXPECT_NE(std::find(drill.Pool().begin(), drill.Pool().end(), next), drill.Pool().end());
        drawn.insert(next);
        last = next;
    }
    // 300 draws from three positions leave ample room for each of them to turn up.
    EXPECT_EQ(drawn.size(), 3u);
    // With a single position the rule against repeats has to give way, or there would be nothing
    // to draw.
    Trainer::TDrillDeck one({{TPositionKey::pkHard, 12, 2}}, 1);
    EXPECT_EQ(one.Next(), one.Next());
    // Soft 21 has no drill hand, so the pool ends up empty, and Empty tells a caller so before it
    // draws.
    EXPECT_TRUE(Trainer::TDrillDeck({{TPositionKey::pkSoft, 21, 2}}, 1).Empty());
}

TEST(TrainerDrill, ClosestPlaysAreTheSmallestGaps) {
    const std::vector<TPositionKey> closest = Trainer::ClosestPlays(52, 5);
    ASSERT_EQ(closest.size(), 5u);
    // The gap is the best value less the second best, so the values are sorted from high to low;
    // plays worse than the second do not count. The position is evaluated for the same 52 cards
    // that ClosestPlays was given, otherwise the gaps could not be compared.
    const auto gap = [](const TPositionKey& key) {
        const auto advice = Advice::Evaluate(Trainer::DrillPosition(*Trainer::HandOf(key), 52));
        std::vector<double> values;
        for (const auto& [play, value] : Trainer::ValuesOf(*advice))
            values.push_back(value);
        std::sort(values.rbegin(), values.rend());
        return values[0] - values[1];
    };
    double widest = 0;
    for (const TPositionKey& key : closest)
        widest = std::max(widest, gap(key));
    // A well-known easy call is far wider than any of them.
    EXPECT_LT(widest, gap({TPositionKey::pkHard, 19, 6}));
    // Even the widest of the five costs less than a twentieth of the bet when played wrong.
    EXPECT_LT(widest, 0.05);
}

class TrainerRoundTest : public TinyTableTest {
protected:
    // RoundCards keeps the order of the deal: the player's cards are at 0 and 2, the dealer's hole
    // card at 1 and the up card at 3.
    void Points(std::vector<int>& player, int& hole, int& up) const {
        player = {CardPoints(*round_->RoundCards[0]), CardPoints(*round_->RoundCards[2])};
        hole = CardPoints(*round_->RoundCards[1]);
        up = CardPoints(*round_->RoundCards[3]);
    }
};

TEST_F(TrainerRoundTest, DrillDealsThePositionAskedForAndMovesNoMoney) {
    // Arrange is not called before the first drill, so the deck is put in its place here.
    table_->PlaceDeck(TBlackjackRound::DeckX, TBlackjackRound::DeckY);
    const Trainer::TDrillHand hands[] = {{10, 6, 10}, {1, 7, 1}, {8, 8, 10}, {1, 1, 1}, {9, 2, 6}};
    for (int repeat = 0; repeat < 20; ++repeat)
        for (const Trainer::TDrillHand& hand : hands) {
            ASSERT_TRUE(round_->DealDrill(hand.First, hand.Second, hand.Up));
            ASSERT_EQ(round_->Phase(), TBlackjackRound::phPlayerTurn);
            std::vector<int> player;
            int hole = 0, up = 0;
            Points(player, hole, up);
            EXPECT_EQ(player, (std::vector<int>{hand.First, hand.Second}));
            EXPECT_EQ(up, hand.Up);
            // The hole card is not part of the request, so it is checked on its own. Against an up
            // card of 10 it must not be an ace, and against an ace not a ten: either makes 11
            // points with an ace, a dealer's blackjack.
            EXPECT_FALSE(Rules::IsBlackjack(hole + up, hole == 1 || up == 1));
            // What the player sees is the drill's position, from a full deck.
            const auto seen = SeenPosition(*round_, Deck());
            ASSERT_TRUE(seen);
            EXPECT_EQ(*seen, Trainer::DrillPosition(hand, Deck().CardCount));
            // A drill can be dealt only between rounds, so each hand is given up before the next
            // one; this also empties RoundCards.
            round_->GiveUpHand();
            EXPECT_EQ(round_->Phase(), TBlackjackRound::phBetweenRounds);
            EXPECT_TRUE(round_->RoundCards.empty());
        }
    // After a hundred drills the cash is untouched and no game has been counted.
    EXPECT_EQ(round_->Cash, TBlackjackRound::StartCash);
    EXPECT_EQ(session_.GamesPlayed, 0);
    // Not between rounds: nothing is dealt.
    Stack({10, 10, 6, 9});
    round_->DealRound();
    ASSERT_EQ(round_->Phase(), TBlackjackRound::phPlayerTurn);
    EXPECT_FALSE(round_->DealDrill(10, 6, 10));
    EXPECT_EQ(round_->RoundCards.size(), 4u);
}

// Counts the requests to show the hi-score list, which is how a round offers a result to it.
class TScoreDisplay : public TQuietDisplay {
public:
    void ShowHiScores() override { ++HiScores; }
    int HiScores = 0;
};

TEST_F(TrainerRoundTest, PracticeBankrollIsSetAsideAndNeverOfferedToTheHiScores) {
    TScoreDisplay display;
    TBlackjackRound round(*table_, display, session_);
    // Cash and bet differ from the starting values, so the checks can tell the game's own money
    // from a fresh practice bankroll.
    round.Cash = 240;
    round.Bet = 40;
    ASSERT_TRUE(round.SetPractice(true));
    EXPECT_TRUE(session_.Practice);
    EXPECT_EQ(round.Cash, TBlackjackRound::StartCash);
    EXPECT_EQ(round.Bet, TBlackjackRound::StartBet);
    EXPECT_EQ(round.GameCash(), 240);
    // A practice bankruptcy: the dealer's 20 beats the player's 19 for all of it.
    round.Bet = round.Cash;
    Stack({10, 10, 9, 10});
    round.DealRound();
    round.Hold();
    EXPECT_EQ(display.HiScores, 0);
    EXPECT_FALSE(session_.SubmitScore);
    EXPECT_EQ(round.Cash, TBlackjackRound::StartCash); // a fresh practice bankroll
    EXPECT_EQ(round.GameCash(), 240);
    // Switched only between rounds, then the game's cash and bet come back.
    Stack({10, 10, 6, 9});
    round.DealRound();
    EXPECT_FALSE(round.SetPractice(false));
    EXPECT_TRUE(round.Practising());
    // The player's 16 loses to 19, but the loss falls on the practice bankroll: the game's 240 and
    // 40 come back unchanged below.
    round.Hold();
    ASSERT_TRUE(round.SetPractice(false));
    EXPECT_FALSE(session_.Practice);
    EXPECT_EQ(round.Cash, 240);
    EXPECT_EQ(round.Bet, 40);
    // Out of practice a bankruptcy is offered as before.
    round.Bet = round.Cash;
    Stack({10, 10, 9, 10});
    round.DealRound();
    round.Hold();
    EXPECT_EQ(display.HiScores, 1);
    EXPECT_TRUE(session_.SubmitScore);
}

} // namespace
