// The advice against the real round: rounds dealt from an arranged table, the
// player's two cards and the dealer's up card fixed and every other card in
// uniformly random order, played with the advised play, agree with the exact
// value within their standard error.

#include "cards/Card.h"
#include "cards/CardDeck.h"
#include "game/AdvicePanel.h"
#include "game/BlackjackRound.h"
#include "game/RoundDisplay.h"
#include "game/advice/Advice.h"
#include "tests/game/TinyTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace {

int Rank(const TCard& card) {
    return CardPoints(card) - 1;
}

class AdviceRoundTest : public TinyTableTest {
protected:
    void Arrange(int first, int second, int up, std::mt19937& random) {
        TinyTableTest::Arrange({1, 3, 4}, {first, second, up}, &random);
    }

    // What the player sees now: the cards dealt face up are all but the hole card.
    Advice::TPosition Seen() {
        Advice::TPosition position;
        position.Unseen = Advice::FullDeck(Deck().CardCount);
        for (std::size_t i = 0; i < round_->RoundCards.size(); ++i)
            if (i != 1)
                --position.Unseen[Rank(*round_->RoundCards[i])];
        position.PlayerTotal = round_->PlayerTotal;
        position.PlayerHasAce = round_->PlayerHasAce;
        position.DealerUpPoints = CardPoints(*round_->RoundCards[3]);
        position.CanDoubleDown = round_->RoundCards.size() == 4;
        return position;
    }

    // The advised play at every decision; positions repeat, so each is worked
    // out once.
    Advice::TPlay Advised() {
        const Advice::TPosition position = Seen();
        std::vector<int> key(position.Unseen.begin(), position.Unseen.end());
        key.push_back(position.CanDoubleDown);
        auto found = advised_.find(key);
        if (found == advised_.end())
            found = advised_.emplace(key, Advice::Evaluate(position)->Best).first;
        return found->second;
    }

    struct TResult {
        double mean;
        double standardError;
        int rounds;
    };

    // Plays rounds that reach the player's turn, each with the advised plays;
    // the cash change per unit of bet.
    TResult Play(int first, int second, int up, int rounds, unsigned seed) {
        std::mt19937 random(seed);
        double sum = 0, squares = 0;
        int played = 0;
        while (played < rounds) {
            Arrange(first, second, up, random);
            round_->Cash = 1000000;
            round_->Bet = 10;
            const int before = round_->Cash;
            round_->DealRound();
            if (round_->Phase() != TBlackjackRound::phPlayerTurn)
                continue; // the dealer's blackjack settled the round at the deal
            while (round_->Phase() == TBlackjackRound::phPlayerTurn) {
                switch (Advised()) {
                case Advice::plHit:
                    round_->DealPlayerCard();
                    break;
                case Advice::plHold:
                    round_->Hold();
                    break;
                case Advice::plDoubleDown:
                    round_->DoubleDown();
                    break;
                case Advice::plSplit:
                case Advice::plSurrender:
                case Advice::plInsurance:
                    ADD_FAILURE() << "a play the game's own rules do not open";
                    round_->Hold();
                    break;
                }
            }
            const double result = (round_->Cash - before) / 10.0;
            sum += result;
            squares += result * result;
            ++played;
        }
        const double mean = sum / played;
        const double variance = squares / played - mean * mean;
        return {mean, std::sqrt(variance / played), played};
    }

    std::map<std::vector<int>, Advice::TPlay> advised_;
};

struct TOpening {
    int first, second, up;
    Advice::TPlay expectedBest; // so each play is exercised
};

TEST_F(AdviceRoundTest, RoundsAgreeWithTheExactValue) {
    const int rounds = 340000; // a million in all
    for (const TOpening& o :
         {TOpening{10, 6, 10, Advice::plHit}, TOpening{6, 5, 6, Advice::plDoubleDown},
          TOpening{10, 8, 1, Advice::plHold}}) {
        Advice::TPosition position;
        position.Unseen = Advice::FullDeck(52);
        for (int points : {o.first, o.second, o.up})
            --position.Unseen[points - 1];
        position.PlayerTotal = o.first + o.second;
        position.PlayerHasAce = o.first == 1 || o.second == 1;
        position.DealerUpPoints = o.up;
        position.CanDoubleDown = true;
        const auto advice = Advice::Evaluate(position);
        ASSERT_TRUE(advice);
        EXPECT_EQ(advice->Best, o.expectedBest);
        const double exact = advice->Best == Advice::plHit    ? *advice->Hit
                             : advice->Best == Advice::plHold ? advice->Hold
                                                              : *advice->DoubleDown;
        const TResult played = Play(o.first, o.second, o.up, rounds, 20261221u + o.up);
        std::printf("%d+%d against %d: exact %+.5f, %d rounds %+.5f (standard error %.5f)\n",
                    o.first, o.second, o.up, exact, played.rounds, played.mean,
                    played.standardError);
        EXPECT_NEAR(played.mean, exact, 3 * played.standardError)
            << o.first << "+" << o.second << " against " << o.up << ": " << played.rounds
            << " rounds";
    }
}

TEST_F(AdviceRoundTest, TheAdviceSeesNothingOfTheFaceDownCard) {
    // Two deals alike but for the face-down card, which changes places with
    // a card deep in the stack: the player sees the same, so the advice is the
    // same. Cards of the round before stay seen.
    std::mt19937 random(7);
    Arrange(10, 6, 9, random);
    round_->DealRound();
    ASSERT_EQ(round_->Phase(), TBlackjackRound::phPlayerTurn);
    round_->Hold();
    const int seenBefore = Deck().DealtCount;

    Advice::TPosition positions[2];
    for (int deal = 0; deal < 2; ++deal) {
        const int hole = seenBefore + 2;
        int deep = Deck().CardCount;
        while (CardPoints(*Deck().Cards[deep]) == CardPoints(*Deck().Cards[hole]))
            --deep;
        if (deal == 1)
            std::swap(Deck().Cards[hole], Deck().Cards[deep]);
        round_->DealRound();
        ASSERT_EQ(round_->Phase(), TBlackjackRound::phPlayerTurn) << deal;
        const auto seen = SeenPosition(*round_, Deck());
        ASSERT_TRUE(seen);
        positions[deal] = *seen;
        int unseen = 0;
        for (int count : seen->Unseen)
            unseen += count;
        EXPECT_EQ(unseen, Deck().CardsLeft() + 1) << "the stack and the face-down card";
        // Undo the deal for the second one.
        table_->ClearTableCards();
        Deck().DealtCount = seenBefore;
        for (int slot = seenBefore + 1; slot <= Deck().CardCount; ++slot)
            Deck().Cards[slot]->FaceUp = false;
        round_->Hold();
    }
    EXPECT_EQ(positions[0].Unseen, positions[1].Unseen);
    EXPECT_EQ(positions[0].PlayerTotal, positions[1].PlayerTotal);
    EXPECT_EQ(positions[0].DealerUpPoints, positions[1].DealerUpPoints);
    EXPECT_FALSE(SeenPosition(*round_, Deck())) << "nothing between rounds";
}

// The panel's figures keep their sign, and whatever rounds to nothing reads as
// nothing: a hold worth -0.004 of the bet is no loss the player can see.
TEST(AdviceValueText, SignedToTwoPlacesWithNoNegativeZero) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.0, "+0.00"},     {-0.0, "+0.00"},   {-0.004, "+0.00"}, {0.004, "+0.00"},
                 {-0.0049, "+0.00"}, {-0.006, "-0.01"}, {0.006, "+0.01"},  {0.12, "+0.12"},
                 {-1.05, "-1.05"},   {-1.0, "-1.00"},   {1.5, "+1.50"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatAdviceValue(c.value), c.text) << c.value;
}

} // namespace
