// Rounds of the casino rules played through calls on a real (tiny) card table
// with arranged decks: splits and resplits, split aces, insurance and even
// money, surrender, the blackjack payouts, the dealer's soft 17, the dealer's
// blackjack without a hole card, the shoe and its cut card.

#include "cards/Card.h"
#include "cards/CardDeck.h"
#include "game/AdvicePanel.h"
#include "game/BlackjackRound.h"
#include "game/GameStatistics.h"
#include "game/RoundText.h"
#include "game/advice/Advice.h"
#include "platform/FileSystem.h"
#include "tests/game/TinyTable.h"

#include <QFile>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Rules::TRulePreset;
using Rules::TRules;

// Keeps what the round tells its display. Statuses and outcomes pile up over all rounds of a test,
// so a test reads the last outcome, or clears the statuses before the deal it wants to look at.
// Everything else holds just the latest value shown.
class TRulesDisplay : public TQuietDisplay {
public:
    void ShowStatus(TRoundStatus status) override { statuses.push_back(status); }
    void ShowOutcome(const TRoundOutcome& outcome) override { outcomes.push_back(outcome); }
    void ShowHands(const TRoundHands& shown) override { hands = shown; }
    void EnableHit(bool on) override { hit = on; }
    void EnableDoubleDown(bool on) override { doubleDown = on; }
    void EnableSplit(bool on) override { split = on; }
    void EnableSurrender(bool on) override { surrender = on; }
    void OfferInsurance(TInsuranceOffer shown) override { offer = shown; }
    void ShowShoe(int decks, int dealt, int cardCount, int cutAt) override {
        shoe = {decks, dealt, cardCount, cutAt};
    }

    std::vector<TRoundStatus> statuses;
    std::vector<TRoundOutcome> outcomes;
    TRoundHands hands;
    bool hit = false, doubleDown = false, split = false, surrender = false;
    TInsuranceOffer offer = TInsuranceOffer::ioNone;
    // Decks, cards dealt, cards in the shoe and the cut position, in that order; empty until the
    // round first shows a shoe.
    std::vector<int> shoe;
};

enum TMove { Hit, Hold, Double, Split, Surrender, Insure, Decline };

// Plays whole rounds through the public calls of the round. A test sets the rules and the next
// cards with StartWith, deals, plays a list of moves and then reads the result from round_ and
// shown_.
class RulesRoundTest : public TinyTableTest {
protected:
    void SetUp() override {
        TinyTableTest::SetUp();
        round_ = std::make_unique<TBlackjackRound>(*table_, shown_, session_);
    }

    // A new game on these rules, its first cards of these points.
    void StartWith(const TRules& rules, const std::vector<int>& points) {
        // The order matters. Rules given before the new game are in force from its start, and the
        // cards are arranged last because the new game may put another number of decks in place,
        // which would undo an arrangement made earlier.
        round_->SetRules(rules);
        round_->StartNewGame();
        Stack(points);
    }
    // The moves are sent without asking whether they are open. A move the round ignores therefore
    // shows up later, as a wrong phase, hand count or cash change.
    void PlayMoves(const std::vector<TMove>& moves) {
        for (TMove move : moves) {
            switch (move) {
            case Hit:
                round_->DealPlayerCard();
                break;
            case Hold:
                round_->Hold();
                break;
            case Double:
                round_->DoubleDown();
                break;
            case Split:
                round_->Split();
                break;
            case Surrender:
                round_->Surrender();
                break;
            case Insure:
                round_->TakeInsurance();
                break;
            case Decline:
                round_->DeclineInsurance();
                break;
            }
        }
    }

    TRulesDisplay shown_;
};

using Rules::RulesOf;

// Takes the rules by value, so the named table passed in stays as it was. The plain function
// pointer accepts only lambdas without captures.
TRules With(TRules rules, void (*change)(TRules&)) {
    change(rules);
    return rules;
}

// Each row is one full round with a bet of 10, checked by its cash change and its number of hands.
TEST_F(RulesRoundTest, ArrangedDealsSettleByTheirRules) {
    const TRules shoe = RulesOf(TRulePreset::rpSixDeckShoe); // S17, DAS, 4 hands, surrender
    const TRules h17 = RulesOf(TRulePreset::rpEightDeckH17);
    const TRules european = RulesOf(TRulePreset::rpEuropean);
    const TRules resplitAces = With(shoe, [](TRules& r) { r.ResplitAces = true; });
    // No bonus is left on top of the bet, so a blackjack on 10 wins 10.
    const TRules oneToOne = With(shoe, [](TRules& r) { r.BlackjackBonusNumerator = 0; });
    // With a hole card: player, hole card, player, up card, then every card
    // drawn in turn. Without one: player, up card, player, then the player's
    // cards and the dealer's.
    const struct {
        const char* what;
        TRules rules;
        // In the first row the player gets 8 and 8, the dealer 10 and 7. After the split the 3
        // makes 11, the double draws 10 for 21 at a stake of 20, and the second 8 gets a 10 for
        // 18. Both beat 17, so the round wins 20 + 10 = 30. In the resplit row the hands end at
        // 18, 18 and 19 against 19: two losses and a push, -20.
        std::vector<int> cards;
        // An empty list means that the deal alone ends the round, as a player's blackjack does.
        // Split aces need no Hold either, because each hand is finished by its one card.
        std::vector<TMove> moves;
        // Insurance costs half the bet and pays 2 to 1. Against a blackjack the 5 wins 10 and
        // covers the lost bet, giving 0; otherwise it is lost on top, so 18 against 20 costs 10 +
        // 5 = 15. At 6 to 5 a bet of 10 wins 10 + 10 * 1/5 = 12.
        long long change;
        int hands;
    } cases[] = {
        {"split eights, double the first",
         shoe,
         {8, 10, 8, 7, 3, 10, 10},
         {Split, Double, Hold},
         +30,
         2},
        {"resplit to three hands",
         shoe,
         {8, 10, 8, 9, 8, 10, 10, 1},
         {Split, Split, Hold, Hold, Hold},
         -20,
         3},
        {"split aces take one card each; ace and ten is 21, not blackjack",
         shoe,
         {1, 10, 1, 7, 10, 9},
         {Split},
         +20,
         2},
        {"a split ace and ten push the dealer's 21", shoe, {1, 10, 1, 6, 10, 10, 5}, {Split}, 0, 2},
        {"aces split again", resplitAces, {1, 10, 1, 7, 1, 10, 9, 8}, {Split, Split}, +30, 3},
        {"insured against the dealer's blackjack", shoe, {10, 10, 8, 1}, {Insure}, 0, 1},
        {"insurance declined", shoe, {10, 10, 8, 1}, {Decline}, -10, 1},
        {"insurance lost, the hand too", shoe, {10, 9, 8, 1}, {Insure, Hold}, -15, 1},
        {"even money", shoe, {1, 9, 10, 1}, {Insure}, +10, 1},
        {"even money against the dealer's blackjack", shoe, {1, 10, 10, 1}, {Insure}, +10, 1},
        {"even money declined: 3 to 2", shoe, {1, 9, 10, 1}, {Decline}, +15, 1},
        {"even money declined against blackjack: a push", shoe, {1, 10, 10, 1}, {Decline}, 0, 1},
        {"surrender", shoe, {10, 10, 6, 9}, {Surrender}, -5, 1},
        {"6 to 5", RulesOf(TRulePreset::rpSingleDeck65), {1, 10, 10, 7}, {}, +12, 1},
        {"1 to 1", oneToOne, {1, 10, 10, 7}, {}, +10, 1},
        {"the dealer stands on a soft 17", shoe, {10, 1, 8, 6, 4}, {Hold}, +10, 1},
        {"the dealer hits a soft 17", h17, {10, 1, 8, 6, 4}, {Hold}, -10, 1},
        {"no hole card: the dealer's blackjack takes a double",
         european,
         {6, 10, 5, 9, 1},
         {Double},
         -20,
         1},
        {"no hole card: the dealer's blackjack takes both split hands",
         european,
         {8, 1, 8, 10, 10, 10},
         {Split, Hold, Hold},
         -20,
         2},
        {"no hole card: split hands against 17",
         european,
         {8, 10, 8, 10, 10, 7},
         {Split, Hold, Hold},
         +20,
         2},
        {"no hole card: blackjack against blackjack", european, {1, 10, 10, 1}, {}, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartWith(c.rules, c.cards);
        // Read after the new game and before the deal, so that the difference covers everything
        // the round moves: bet, double, split and insurance.
        const int cash = round_->Cash;
        round_->DealRound();
        PlayMoves(c.moves);
        // A row with too few moves leaves the round waiting in the player's turn and fails here.
        EXPECT_EQ(round_->Phase(), TBlackjackRound::phBetweenRounds);
        ASSERT_FALSE(shown_.outcomes.empty());
        EXPECT_EQ(shown_.outcomes.back().CashChange, c.change);
        EXPECT_EQ(round_->Cash - cash, c.change);
        EXPECT_EQ(round_->HandCount(), c.hands);
        // The outcome lists its hands only after a split. A single hand gives an empty list, not a
        // list of one.
        EXPECT_EQ(shown_.outcomes.back().Hands.size(),
                  c.hands > 1 ? static_cast<std::size_t>(c.hands) : 0u);
    }
}

// Compares the whole position, not just the total, because the advice depends on the cards left in
// the shoe as well as on the hand and the rules.
TEST_F(RulesRoundTest, TheAdviceSeesTheHandInPlayOnItsRules) {
    const TRules shoe = RulesOf(TRulePreset::rpSixDeckShoe);
    const TRules h17 = RulesOf(TRulePreset::rpEightDeckH17);
    const TRules european = RulesOf(TRulePreset::rpEuropean);
    // The position built by hand from the cards the player has seen (every
    // card dealt but the face-down one) against the one the advice is asked.
    const struct {
        const char* what;
        TRules rules;
        std::vector<int> cards;
        std::vector<TMove> moves;
        // In the split row the dealer's hidden 5 is left out, while both eights, the 6 and the two
        // threes count. Under the European rules there is no face-down card, so the list is the
        // same as the cards dealt.
        std::vector<int> seen;
        // The total counts an ace as 1 and the flag beside it tells that there is one: ace and ten
        // are 11 with an ace, not 21.
        int total;
        bool ace;
        int up;
        // The points of the pair that may be split, or 0 when the hand is no pair.
        int pair, hands;
        bool splitHand, insurance;
    } cases[] = {
        {"a six-deck shoe's hard 16 against 9",
         shoe,
         {10, 5, 6, 9},
         {},
         {10, 6, 9},
         16,
         false,
         9,
         0,
         1,
         false,
         false},
        {"eight decks, a pair of fours",
         h17,
         {4, 5, 4, 6},
         {},
         {4, 4, 6},
         8,
         false,
         6,
         4,
         1,
         false,
         false},
        {"the second hand of a split",
         shoe,
         {8, 5, 8, 6, 3, 3},
         {Split, Hold},
         {8, 8, 6, 3, 3},
         11,
         false,
         6,
         0,
         2,
         true,
         false},
        {"the insurance question",
         shoe,
         {10, 5, 9, 1},
         {},
         {10, 9, 1},
         19,
         false,
         1,
         0,
         1,
         false,
         true},
        {"even money asked", shoe, {1, 5, 10, 1}, {}, {1, 10, 1}, 11, true, 1, 0, 1, false, true},
        {"no hole card: the up card is the dealer's first",
         european,
         {10, 9, 6},
         {},
         {10, 9, 6},
         16,
         false,
         9,
         0,
         1,
         false,
         false},
        {"no hole card, the second hand of a split",
         european,
         {8, 9, 8, 3, 3},
         {Split, Hold},
         {8, 9, 8, 3, 3},
         11,
         false,
         9,
         0,
         2,
         true,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartWith(c.rules, c.cards);
        round_->DealRound();
        PlayMoves(c.moves);
        Advice::TPosition expected;
        expected.Unseen = Advice::FullShoe(c.rules.Decks);
        // Counts are kept by points starting at index 0, so an ace comes off entry 0 and a ten off
        // entry 9.
        for (int points : c.seen)
            --expected.Unseen[points - 1];
        expected.PlayerTotal = c.total;
        expected.PlayerHasAce = c.ace;
        expected.DealerUpPoints = c.up;
        // True in every row, including those after a split and those where the insurance question
        // is still open.
        expected.CanDoubleDown = true;
        expected.Rules = c.rules;
        expected.PairPoints = c.pair;
        expected.Hands = c.hands;
        expected.SplitHand = c.splitHand;
        expected.InsuranceOpen = c.insurance;
        // The result is an optional that is empty when there is no decision to advise on, so it
        // has to be tested before use.
        const auto seen = SeenPosition(*round_, Deck());
        ASSERT_TRUE(seen);
        EXPECT_EQ(*seen, expected);
        const auto advice = Advice::Evaluate(*seen);
        ASSERT_TRUE(advice);
        // The plays these rules open here have their values.
        EXPECT_EQ(advice->Insurance.has_value(), c.insurance);
        EXPECT_EQ(advice->Split.has_value(), c.pair > 0);
        // Surrender gets a value only where the rules have it, before any split, and not on a
        // blackjack, which appears here as a total of 11 with an ace.
        EXPECT_EQ(advice->Surrender.has_value(),
                  c.rules.LateSurrender && c.hands == 1 && !(c.ace && c.total == 11));
    }
    // Between rounds nothing is asked.
    round_->Hold();
    // The last row stopped on the second hand of a split. The Hold above finishes it and the round
    // settles, which leaves no position to return.
    EXPECT_FALSE(SeenPosition(*round_, Deck()));
}

// Looks at both sides of each command: whether the display is told that it is open, and what the
// round does when it is called anyway.
TEST_F(RulesRoundTest, TheCommandsFollowTheRulesAndTheHand) {
    // A pair of eights against a 7: Split and Surrender open, and Double.
    StartWith(RulesOf(TRulePreset::rpSixDeckShoe), {8, 10, 8, 7, 3, 10, 10});
    round_->DealRound();
    EXPECT_TRUE(shown_.split);
    EXPECT_TRUE(shown_.surrender);
    EXPECT_TRUE(shown_.doubleDown);
    round_->Split();
    // Split hands side by side, the first one played; no surrender after a split.
    EXPECT_FALSE(shown_.surrender);
    EXPECT_FALSE(shown_.split); // 8 and 3
    EXPECT_TRUE(shown_.doubleDown) << "double after a split";
    ASSERT_EQ(shown_.hands.Split.size(), 2u);
    EXPECT_EQ(shown_.hands.Active, 0);
    // The first hand has already drawn its second card, 8 + 3 = 11, while the second waits with
    // its single 8. A split hand gets its next card only when its turn comes.
    EXPECT_EQ(shown_.hands.Split[0].Value.Hard, 11);
    EXPECT_EQ(shown_.hands.Split[1].Value.Hard, 8);
    const auto& readers = table_->AccessibleHands();
    // Entries 1 and 2 are the split hands, so the size must be certain before they are indexed.
    ASSERT_EQ(readers.size(), 3u);
    EXPECT_EQ(readers[1].Label, "Hand 1 of 2");
    EXPECT_EQ(readers[2].Label, "Hand 2 of 2");
    EXPECT_EQ(readers[1].Total, "11");
    // The hands must lie on the table in the order they are played, from left to right.
    EXPECT_LT(readers[1].Cards[0]->X, readers[2].Cards[0]->X);
    // The double draws the 10 for 21 and ends the first hand, so play passes at once to the
    // second, which then gets its own 10 for 18.
    round_->DoubleDown();
    EXPECT_EQ(shown_.hands.Active, 1);
    EXPECT_EQ(shown_.hands.Split[0].Stake, 20);
    EXPECT_EQ(shown_.hands.Split[1].Value.Hard, 18);

    // Without double after split, and on a hand that was hit.
    StartWith(RulesOf(TRulePreset::rpSingleDeck65), {8, 10, 8, 7, 3, 10, 10});
    round_->DealRound();
    EXPECT_FALSE(shown_.surrender);
    round_->Split();
    // The hand is 8 and 3 again, as in the first part, so only the rules can make the difference.
    EXPECT_FALSE(shown_.doubleDown);
    round_->DealPlayerCard();
    EXPECT_FALSE(shown_.split);

    // The game's own rules: neither, ever.
    StartWith(Rules::ClassicRules, {8, 10, 8, 7, 3, 10, 10});
    round_->DealRound();
    EXPECT_FALSE(shown_.split);
    EXPECT_FALSE(shown_.surrender);
    // Both calls are made although their commands are off. The round itself has to refuse them,
    // leaving one hand and the turn still open, rather than rely on the display.
    round_->Split();
    round_->Surrender();
    EXPECT_EQ(round_->HandCount(), 1);
    EXPECT_EQ(round_->Phase(), TBlackjackRound::phPlayerTurn);

    // Insurance is asked before the turn; the plays wait for the answer.
    StartWith(RulesOf(TRulePreset::rpSixDeckShoe), {10, 9, 8, 1});
    round_->DealRound();
    EXPECT_EQ(shown_.offer, TInsuranceOffer::ioInsurance);
    EXPECT_EQ(round_->Phase(), TBlackjackRound::phInsurance);
    // While the question is open, Hold and a hit must change nothing: the round still has its four
    // cards, and the turn starts only after the answer.
    round_->Hold();
    round_->DealPlayerCard();
    EXPECT_EQ(round_->RoundCards.size(), 4u);
    round_->DeclineInsurance();
    EXPECT_EQ(shown_.offer, TInsuranceOffer::ioNone);
    EXPECT_EQ(round_->Phase(), TBlackjackRound::phPlayerTurn);
    StartWith(RulesOf(TRulePreset::rpSixDeckShoe), {1, 9, 10, 1});
    round_->DealRound();
    // The dealer again shows an ace, but the player now has a blackjack, so the same question is
    // put as even money.
    EXPECT_EQ(shown_.offer, TInsuranceOffer::ioEvenMoney);
}

// SetRules in the middle of a round only notes the rules for later. The split is still refused,
// the deck stays at 52 cards even after the round has ended, and the six decks arrive with the
// next deal.
TEST_F(RulesRoundTest, NewRulesWaitForTheNextDeal) {
    StartWith(Rules::ClassicRules, {8, 10, 8, 7});
    round_->DealRound();
    round_->SetRules(RulesOf(TRulePreset::rpSixDeckShoe));
    round_->Split();
    EXPECT_EQ(round_->HandCount(), 1) << "the round goes on by the rules it began with";
    round_->Hold();
    EXPECT_EQ(Deck().CardCount, 52);
    // Cleared so that the first status recorded belongs to the coming deal.
    shown_.statuses.clear();
    round_->DealRound();
    EXPECT_EQ(Deck().CardCount, 6 * 52);
    EXPECT_EQ(round_->PlayRules(), RulesOf(TRulePreset::rpSixDeckShoe));
    // The new shoe came shuffled: the deal began with a reshuffle.
    ASSERT_FALSE(shown_.statuses.empty());
    EXPECT_EQ(shown_.statuses[0], TRoundStatus::rsReshuffling);
}

TEST_F(RulesRoundTest, TheShoeIsReshuffledAtTheCutCard) {
    TRules rules;
    rules.Decks = 2;
    rules.PenetrationPercent = 50;
    round_->SetRules(rules);
    round_->StartNewGame();
    ASSERT_EQ(Deck().CardCount, 104);
    // The cut lies at 50 percent of 104 cards, which is card 52, and nothing has been dealt yet.
    EXPECT_EQ(shown_.shoe, (std::vector<int>{2, 0, 104, 52}));
    int reshuffles = 0;
    for (int round = 0; round < 40; ++round) {
        // Read before the deal, because a reshuffle during it starts the count again.
        const int dealt = Deck().DealtCount;
        shown_.statuses.clear();
        round_->Bet = 0; // rounds go on however they end
        round_->DealRound();
        round_->Hold();
        const bool reshuffled = std::find(shown_.statuses.begin(), shown_.statuses.end(),
                                          TRoundStatus::rsReshuffling) != shown_.statuses.end();
        // The cut card is looked at only between rounds. A round that begins with 51 cards dealt
        // runs on past it, and the reshuffle comes with the following deal.
        EXPECT_EQ(reshuffled, dealt >= 52) << "round " << round << " after " << dealt;
        reshuffles += reshuffled;
        EXPECT_EQ(shown_.shoe[1], Deck().DealtCount);
    }
    // At four cards a round the cut is reached after 13 rounds, so 40 rounds have to pass it more
    // than once.
    EXPECT_GE(reshuffles, 2);
}

TEST_F(RulesRoundTest, EightDecksMakeAShoeOf416Cards) {
    round_->SetRules(RulesOf(TRulePreset::rpEightDeckH17));
    round_->StartNewGame();
    ASSERT_EQ(Deck().CardCount, 8 * 52);
    int aces = 0;
    // The cards are numbered from 1, so the last index is CardCount itself.
    for (int i = 1; i <= Deck().CardCount; ++i)
        aces += Deck().Cards[i]->Value == cvAce;
    // Four aces in each of eight decks.
    EXPECT_EQ(aces, 32);
    // The faces are the card set's, every deck alike.
    EXPECT_EQ(Deck().Cards[1]->FaceImage.Width(), Deck().Cards[416]->FaceImage.Width());
    round_->DealRound();
    EXPECT_EQ(Deck().DealtCount, 4);
    // Back to one deck.
    round_->SetRules(Rules::ClassicRules);
    round_->StartNewGame();
    EXPECT_EQ(Deck().CardCount, 52);
}

// Values out of range are replaced one by one and do not make the round fail: 3 decks become 1, 9
// hands become 4, 250 percent becomes 100, and a denominator of 0 becomes 2, which also keeps the
// payout from dividing by zero.
TEST_F(RulesRoundTest, RulesNoTableKnowsKeepTheGamesOwn) {
    TRules odd;
    odd.Decks = 3;
    odd.MaxHands = 9;
    odd.PenetrationPercent = 250;
    odd.BlackjackBonusDenominator = 0;
    round_->SetRules(odd);
    round_->StartNewGame();
    EXPECT_EQ(round_->PlayRules().Decks, 1);
    EXPECT_EQ(round_->PlayRules().MaxHands, 4);
    EXPECT_EQ(round_->PlayRules().PenetrationPercent, 100);
    EXPECT_EQ(round_->PlayRules().BlackjackBonusDenominator, 2);
    Stack({1, 10, 10, 7});
    round_->DealRound();
    // With the denominator back at 2, a blackjack on a bet of 10 wins 10 + 10 * 1/2 = 15.
    EXPECT_EQ(shown_.outcomes.back().CashChange, 15);
}

// A failed change of decks must leave a game that can go on: no round begun, no card dealt and the
// old deck complete.
TEST_F(RulesRoundTest, AShoeWhosePicturesNoLongerLoadLeavesTheDeckAsItWas) {
    // A face gone from the card set since the game started.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(
        Platform::PathJoin(Deck().DeckDir(), FaceFileName(csHeart, cvQueen)))));
    round_->SetRules(RulesOf(TRulePreset::rpSixDeckShoe));
    // The larger shoe is built by the deal, not by SetRules, so the missing picture is only
    // noticed here.
    EXPECT_ANY_THROW(round_->DealRound());
    EXPECT_EQ(round_->Phase(), TBlackjackRound::phBetweenRounds);
    EXPECT_EQ(Deck().CardCount, 52);
    EXPECT_EQ(round_->PlayRules().Decks, 1);
    // The waiting rules give up their six decks too; otherwise each further deal would try to load
    // the same pictures and fail again.
    EXPECT_EQ(round_->NextRules().Decks, 1);
    EXPECT_EQ(Deck().CardsLeft(), 52);
    // The next deal plays the rest of the rules on the deck there is.
    round_->DealRound();
    EXPECT_GE(round_->RoundCards.size(), 4u);
    // Four hands come from the six-deck table, so its other options did take effect although the
    // deck stayed single.
    EXPECT_EQ(round_->PlayRules().MaxHands, 4);
}

TEST_F(RulesRoundTest, TheStatisticsCountTheSettlementsWinnerNotTheTotals) {
    const struct {
        const char* what;
        TRules rules;
        // In the split row the first hand stands on 18. The second makes 8 + 1, draws another ace
        // for a soft 20, and the dealer has 19. One hand loses 10 and the other wins 10, so the
        // round as a whole counts as a push.
        std::vector<int> cards;
        std::vector<TMove> moves;
        TRoundRecord::TResult result;
    } cases[] = {
        // 16 against 16 would be a push.
        {"surrendered",
         RulesOf(TRulePreset::rpSixDeckShoe),
         {10, 10, 6, 6},
         {Surrender},
         TRoundRecord::rrLost},
        // The first hand's 18 against 19 would be a loss; the second's soft 20 wins.
        {"split even",
         RulesOf(TRulePreset::rpSixDeckShoe),
         {8, 10, 8, 9, 10, 1, 1},
         {Split, Hold, Hit, Hold},
         TRoundRecord::rrPushed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartWith(c.rules, c.cards);
        const int cash = round_->Cash;
        round_->DealRound();
        PlayMoves(c.moves);
        ASSERT_EQ(round_->Phase(), TBlackjackRound::phBetweenRounds);
        // The record needs the cash from before the round to work out the change, so it has to be
        // saved before the deal.
        const TRoundRecord record = RecordOfSettledRound(*round_, cash);
        EXPECT_EQ(record.Result, c.result);
        EXPECT_EQ(record.CashChange, round_->Cash - cash);
    }
}

// Builds the outcomes by hand, so the sentences are tested without playing a round.
TEST(RulesTextTest, TheCasinoRulesSentences) {
    using W = Rules::TWinner;
    TRoundOutcome surrendered{W::wDealer, 16, 19, false, false, false, -5};
    surrendered.Surrendered = true;
    TRoundOutcome evenMoney{W::wPlayer, 21, 20, true, false, false, 10};
    evenMoney.EvenMoney = true;
    TRoundOutcome insured{W::wPush, 18, 21, false, true, false, 0};
    insured.Insured = true;
    insured.InsuranceChange = 10;
    TRoundOutcome split{W::wPush, 18, 19, false, false, false, 0};
    // The hands lose 10 and win 10, which makes the round a push. The sentences then speak of the
    // number of hands and not of the 18 and 19 above.
    split.Hands = {{W::wDealer, 18, false, -10}, {W::wPlayer, 20, false, 10}};
    const struct {
        TRoundOutcome outcome;
        const char *spoken, *lastHand;
    } cases[] = {
        {surrendered, "You surrender. You lose $5", "Last Hand: Ann surrendered"},
        {evenMoney, "Even money. You win $10", "Last Hand: Ann won!"},
        {insured, "Insurance pays. Dealer has blackjack. Push, no money changes hands",
         "Last Hand: Push at 18"},
        {split, "2 hands. Push, no money changes hands", "Last Hand: Even over 2 hands"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundText::Spoken(c.outcome), c.spoken);
        EXPECT_EQ(RoundText::LastHand(c.outcome, "Ann"), c.lastHand);
    }
    // Built up from an empty hand one card at a time; the ace counts as 11 here, giving a soft 18.
    Rules::THandValue soft18 = Rules::AddCard(Rules::AddCard({}, 1), 7);
    EXPECT_EQ(RoundText::SplitHand({soft18, 20, false}, true), "\u25b6 soft 18 \u00b7 $20");
    EXPECT_EQ(RoundText::SplitHand({soft18, 10, false}, false), "soft 18 \u00b7 $10");
    // A surrendered hand shows neither its value nor its stake.
    EXPECT_EQ(RoundText::SplitHand({soft18, 10, true}, false), "Surrendered");
    // 78 of 312 cards are 25 percent, and a cut at 234 is 75 percent.
    EXPECT_EQ(RoundText::Shoe(6, 78, 312, 234), "6 decks: 25% dealt, cut at 75%");
    // A cut at the very last card is no cut, so the text leaves it out.
    EXPECT_EQ(RoundText::Shoe(2, 0, 104, 104), "2 decks: 0% dealt");
    EXPECT_EQ(RoundText::Shoe(1, 30, 52, 52), "") << "the game's own deck says nothing";
    // A shoe without cards gives an empty text, so no percentage is worked out from a count of
    // zero.
    EXPECT_EQ(RoundText::Shoe(1, 0, 0, 0), "");
    EXPECT_EQ(RoundText::InsuranceQuestion(TInsuranceOffer::ioNone), "");
    EXPECT_NE(RoundText::InsuranceQuestion(TInsuranceOffer::ioEvenMoney).find("Even money"),
              std::string::npos);
}

} // namespace
