// The advice on the rule sets against rounds played out over every card a
// small stack can bring (tests/game/BruteForceRound.h): every play but a split
// exactly, a split within the error its approximation has there, whole
// rounds exactly; Classic as it always was; the house edge of the named
// tables as the tool works it out and beside the published basic-strategy
// figures.

#include "game/advice/Advice.h"
#include "game/advice/HouseEdge.h"
#include "game/advice/PresetHouseEdge.h"
#include "tests/game/BruteForceRound.h"
#include "tests/game/PointHands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using Advice::TCounts;
using Advice::TPosition;
using Rules::TRules;

using PointHands::Cards;

TRules With(const std::function<void(TRules&)>& change) {
    TRules rules;
    rules.Dealer = Rules::TDealerRule::drStandsSoft17;
    change(rules);
    return rules;
}

TPosition Opening(const TRules& rules, const TCounts& unseen, int first, int second, int up) {
    TPosition position;
    position.Unseen = unseen;
    position.PlayerTotal = first + second;
    position.PlayerHasAce = first == 1 || second == 1;
    position.DealerUpPoints = up;
    position.CanDoubleDown = true;
    position.Rules = rules;
    position.PairPoints = first == second ? first : 0;
    return position;
}

constexpr double Exact = 1e-12;

void ExpectSame(const std::optional<double>& engine, const std::optional<double>& counted,
                const std::string& what) {
    ASSERT_EQ(engine.has_value(), counted.has_value()) << what;
    if (engine) {
        EXPECT_NEAR(*engine, *counted, Exact) << what;
    }
}

struct TExactCase {
    const char* name;
    TRules rules;
    TCounts unseen; // the stack and the face-down card (the stack alone with no hole card)
    int first, second, up;
};

TEST(AdviceRulesTest, EveryPlayButSplitIsWhatPlayingEveryCardOutGives) {
    const TCounts sixteen = Cards({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10, 3, 5, 9});
    const TCounts fifteen = Cards({1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10, 6});
    const auto s17 = With([](TRules&) {});
    const TExactCase cases[] = {
        {"16 against a 10, stands on soft 17", s17, sixteen, 10, 6, 10},
        {"soft 17 against a 6, hits soft 17",
         With([](TRules& r) { r.Dealer = Rules::TDealerRule::drHitsSoft17; }), sixteen, 1, 6, 6},
        {"12 against an ace, hits soft 17",
         With([](TRules& r) { r.Dealer = Rules::TDealerRule::drHitsSoft17; }), fifteen, 10, 2, 1},
        {"the game's own dealer with surrender", With([](TRules& r) {
             r.Dealer = Rules::TDealerRule::drClassic;
             r.LateSurrender = true;
         }),
         fifteen, 10, 6, 1},
        {"11 against a 10 with no hole card",
         With([](TRules& r) { r.HoleCard = Rules::THoleCard::hcNoHole; }), fifteen, 5, 6, 10},
        {"11 against an ace with no hole card, hits soft 17", With([](TRules& r) {
             r.HoleCard = Rules::THoleCard::hcNoHole;
             r.Dealer = Rules::TDealerRule::drHitsSoft17;
         }),
         sixteen, 9, 2, 1},
        {"8 may not double on 9 to 11",
         With([](TRules& r) { r.DoubleOn = Rules::TDoubleOn::doNineToEleven; }), sixteen, 3, 5, 5},
        {"ace and 8 doubles on 9 to 11 (9 or 19)",
         With([](TRules& r) { r.DoubleOn = Rules::TDoubleOn::doNineToEleven; }), sixteen, 1, 8, 5},
        {"9 may not double on 10 and 11",
         With([](TRules& r) { r.DoubleOn = Rules::TDoubleOn::doTenToEleven; }), fifteen, 4, 5, 4},
        {"ace and 9 doubles on 10 and 11",
         With([](TRules& r) { r.DoubleOn = Rules::TDoubleOn::doTenToEleven; }), fifteen, 1, 9, 6},
        {"15 against a 10 surrenders", With([](TRules& r) { r.LateSurrender = true; }),
         Cards({10, 10, 10, 10, 10, 9, 8, 1, 2, 7, 10, 9}), 9, 6, 10},
        {"a pair with no split allowed", s17, sixteen, 8, 8, 9},
        {"16 against a 6, the stack may run out", s17, Cards({1, 2, 2, 3, 4, 10}), 10, 6, 6},
        {"13 against a 5 with no hole card, the stack may run out",
         With([](TRules& r) { r.HoleCard = Rules::THoleCard::hcNoHole; }), Cards({1, 2, 3, 3, 10}),
         10, 3, 5},
    };
    for (const TExactCase& c : cases) {
        const auto advice = Advice::Evaluate(Opening(c.rules, c.unseen, c.first, c.second, c.up));
        ASSERT_TRUE(advice) << c.name;
        BruteForce::TRound round(c.rules, c.up);
        const BruteForce::TValues counted = round.Opening(c.unseen, c.first, c.second);
        ExpectSame(advice->Hold, counted.stand, std::string(c.name) + ": hold");
        ExpectSame(advice->Hit, counted.hit, std::string(c.name) + ": hit");
        ExpectSame(advice->DoubleDown, counted.doubleDown, std::string(c.name) + ": double");
        ExpectSame(advice->Surrender, counted.surrender, std::string(c.name) + ": surrender");
        EXPECT_FALSE(advice->Split) << c.name;
        double best = advice->Hold;
        for (const auto& v : {advice->Hit, advice->DoubleDown, advice->Surrender})
            if (v)
                best = std::max(best, *v);
        const auto& named = advice->Best == Advice::plHit          ? advice->Hit
                            : advice->Best == Advice::plDoubleDown ? advice->DoubleDown
                            : advice->Best == Advice::plSurrender  ? advice->Surrender
                                                                   : std::optional(advice->Hold);
        EXPECT_EQ(*named, best) << c.name;
    }
}

TEST(AdviceRulesTest, TheRulesChangeTheValuesTheWayTheyShould) {
    const TCounts unseen = Cards({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10, 3, 5, 9});
    // With no hole card a double against a 10 can lose twice to an ace underneath.
    const auto peek = Advice::Evaluate(Opening(With([](TRules&) {}), unseen, 5, 6, 10));
    const auto noHole = Advice::Evaluate(Opening(
        With([](TRules& r) { r.HoleCard = Rules::THoleCard::hcNoHole; }), unseen, 5, 6, 10));
    ASSERT_TRUE(peek && noHole);
    EXPECT_GT(noHole->DealerBlackjack, 0);
    EXPECT_EQ(peek->DealerBlackjack, 0);
    EXPECT_LT(*noHole->DoubleDown, *peek->DoubleDown);
    EXPECT_FALSE(peek->Surrender) << "not on these rules";
}

// A split comes within this of every hand played out in turn from the one
// stack, where the stack never runs out: the largest gap measured on such
// stacks of 18 to 22 cards was 0.0195 for one split and 0.21 with resplits
// to four hands (README, "The odds"), the hands of a few cards reading much
// of each other's stack.
constexpr double OneSplitBound = 0.03;
constexpr double ResplitBound = 0.3;

struct TSplitCase {
    const char* name;
    TRules rules;
    TCounts unseen;
    int pair, up;
};

TEST(AdviceRulesTest, SplitsComeWithinTheirBoundOfEveryHandPlayedOut) {
    const TCounts twenty =
        Cards({1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10, 10, 10, 2, 7, 9, 4});
    const TCounts few = Cards({1, 1, 1, 6, 6, 6, 9, 9, 9, 10, 10, 10, 10, 10, 10, 10, 10, 6});
    const auto two = [](const std::function<void(TRules&)>& more) {
        return With([&](TRules& r) {
            r.MaxHands = 2;
            more(r);
        });
    };
    const TSplitCase cases[] = {
        {"8s against a 10", two([](TRules&) {}), twenty, 8, 10},
        {"8s against a 10, double after split", two([](TRules& r) { r.DoubleAfterSplit = true; }),
         twenty, 8, 10},
        {"2s against a 6, double after split, hits soft 17", two([](TRules& r) {
             r.DoubleAfterSplit = true;
             r.Dealer = Rules::TDealerRule::drHitsSoft17;
         }),
         twenty, 2, 6},
        {"9s against a 9 with no hole card", two([](TRules& r) {
             r.HoleCard = Rules::THoleCard::hcNoHole;
             r.DoubleAfterSplit = true;
         }),
         twenty, 9, 9},
        {"aces against a 6, one card each", two([](TRules&) {}), twenty, 1, 6},
        {"aces against a 6, hit split aces", two([](TRules& r) { r.HitSplitAces = true; }), twenty,
         1, 6},
        {"6s against a 5, doubles on 10 and 11 only", two([](TRules& r) {
             r.DoubleAfterSplit = true;
             r.DoubleOn = Rules::TDoubleOn::doTenToEleven;
         }),
         twenty, 6, 5},
    };
    for (const TSplitCase& c : cases) {
        const auto advice = Advice::Evaluate(Opening(c.rules, c.unseen, c.pair, c.pair, c.up));
        ASSERT_TRUE(advice && advice->Split) << c.name;
        BruteForce::TRound round(c.rules, c.up);
        const auto counted = round.Opening(c.unseen, c.pair, c.pair);
        ASSERT_FALSE(round.RanOut) << c.name;
        ASSERT_TRUE(counted.split) << c.name;
        EXPECT_NEAR(*advice->Split, *counted.split, OneSplitBound) << c.name;
        // The rest is exact, pair or not.
        ExpectSame(advice->Hold, counted.stand, c.name);
        ExpectSame(advice->Hit, counted.hit, c.name);
        ExpectSame(advice->DoubleDown, counted.doubleDown, c.name);
    }
    const auto more = [](int hands, bool resplitAces) {
        return With([=](TRules& r) {
            r.MaxHands = hands;
            r.ResplitAces = resplitAces;
            r.DoubleAfterSplit = true;
        });
    };
    const TSplitCase resplits[] = {
        {"9s against a 6, to three hands", more(3, false), few, 9, 6},
        {"6s against a 6, to four hands", more(4, false), few, 6, 6},
        {"aces against a 9, resplit aces to three", more(3, true), few, 1, 9},
        {"aces against a 9, no resplit of aces", more(3, false), few, 1, 9},
    };
    for (const TSplitCase& c : resplits) {
        const auto advice = Advice::Evaluate(Opening(c.rules, c.unseen, c.pair, c.pair, c.up));
        ASSERT_TRUE(advice && advice->Split) << c.name;
        BruteForce::TRound round(c.rules, c.up);
        const auto counted = round.Opening(c.unseen, c.pair, c.pair);
        ASSERT_FALSE(round.RanOut) << c.name;
        EXPECT_NEAR(*advice->Split, *counted.split, ResplitBound) << c.name;
    }
    // Resplitting aces is worth something, never less than not.
    const auto with = Advice::Evaluate(Opening(more(3, true), few, 1, 1, 9));
    const auto without = Advice::Evaluate(Opening(more(3, false), few, 1, 1, 9));
    EXPECT_GT(*with->Split, *without->Split);
    // No split beyond the hands the rules allow, nor of aces split already.
    TPosition full = Opening(more(3, false), few, 9, 9, 6);
    full.Hands = 3;
    full.SplitHand = true;
    EXPECT_FALSE(Advice::Evaluate(full)->Split);
    TPosition aces = Opening(more(3, false), few, 1, 1, 9);
    aces.Hands = 2;
    aces.SplitHand = true;
    aces.SplitAces = true;
    const auto split = Advice::Evaluate(aces);
    EXPECT_FALSE(split->Split);
    EXPECT_FALSE(split->Hit) << "a split ace takes its one card";
    EXPECT_FALSE(split->Surrender);
}

TEST(AdviceRulesTest, WholeRoundsAreWhatPlayingEveryCardOutGives) {
    // Payouts, insurance and even money, surrender, no hole card: whole rounds
    // of tiny stacks (no split, so no approximation), each way the deal falls.
    const TCounts tensAndAces = Cards({1, 1, 10, 10, 10, 10, 10, 5, 6, 9});
    const TCounts mixed = Cards({1, 2, 4, 6, 7, 9, 10, 10, 10});
    const struct {
        const char* name;
        TRules rules;
        TCounts deck;
    } cases[] = {
        {"6 to 5, hits soft 17", With([](TRules& r) {
             r.BlackjackBonusDenominator = 5;
             r.Dealer = Rules::TDealerRule::drHitsSoft17;
         }),
         tensAndAces},
        {"1 to 1 with insurance and even money", With([](TRules& r) {
             r.BlackjackBonusNumerator = 0;
             r.BlackjackBonusDenominator = 1;
             r.Insurance = true;
         }),
         tensAndAces},
        {"3 to 2 with insurance and surrender", With([](TRules& r) {
             r.Insurance = true;
             r.LateSurrender = true;
         }),
         tensAndAces},
        {"no hole card, doubles on 9 to 11", With([](TRules& r) {
             r.HoleCard = Rules::THoleCard::hcNoHole;
             r.DoubleOn = Rules::TDoubleOn::doNineToEleven;
         }),
         mixed},
        {"the game's own dealer, surrender", With([](TRules& r) {
             r.Dealer = Rules::TDealerRule::drClassic;
             r.LateSurrender = true;
         }),
         mixed},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Advice::RoundValue(c.deck, c.rules), BruteForce::TRound::Round(c.deck, c.rules),
                    Exact)
            << c.name;
}

TEST(AdviceRulesTest, InsuranceAndEvenMoney) {
    TRules rules = With([](TRules& r) { r.Insurance = true; });
    // Fifteen unseen, six of them tens: the insurance bet wins 2 to 1 on six
    // face-down cards in fifteen.
    const TCounts unseen = Cards({10, 10, 10, 10, 10, 10, 2, 3, 4, 5, 6, 7, 8, 9, 9});
    TPosition position = Opening(rules, unseen, 9, 7, 1);
    position.InsuranceOpen = true;
    auto advice = Advice::Evaluate(position);
    ASSERT_TRUE(advice && advice->Insurance);
    EXPECT_NEAR(*advice->Insurance, 6.0 / 15 * 1 - 9.0 / 15 * 0.5, Exact);
    EXPECT_NE(advice->Best, Advice::plInsurance) << "a bet beside the hand, not a play";
    position.InsuranceOpen = false;
    EXPECT_FALSE(Advice::Evaluate(position)->Insurance) << "offered only at the deal";

    // A blackjack against the ace: even money (+1) or the bonus unless the
    // dealer has one too. 3 to 2 declines at these odds, 6 to 5 takes it.
    position = Opening(rules, unseen, 1, 10, 1);
    position.InsuranceOpen = true;
    advice = Advice::Evaluate(position);
    EXPECT_NEAR(advice->Hold, 1.5 * 9 / 15, Exact);
    EXPECT_EQ(*advice->Insurance, 1);
    EXPECT_EQ(advice->Best, Advice::plInsurance);
    const TCounts fewTens = Cards({10, 10, 10, 2, 3, 4, 5, 6, 7, 8, 9, 9});
    position.Unseen = fewTens;
    EXPECT_EQ(Advice::Evaluate(position)->Best, Advice::plHold);
    position.Rules.BlackjackBonusDenominator = 5;
    EXPECT_EQ(Advice::Evaluate(position)->Best, Advice::plInsurance);
    // No insurance without a hole card.
    position.Rules.HoleCard = Rules::THoleCard::hcNoHole;
    EXPECT_FALSE(Advice::Evaluate(position)->Insurance);
}

TEST(AdviceRulesTest, ClassicRulesGiveTheFiguresTheyAlwaysGave) {
    // The engine of every rule set agrees with the game's own engine on its
    // own rules, opening by opening (a blackjack is settled at the deal there).
    for (int a = 1; a <= 10; ++a)
        for (int b = a; b <= 10; ++b)
            for (int up = 1; up <= 10; ++up) {
                if (Rules::IsBlackjack(a + b, a == 1))
                    continue;
                TCounts unseen = Advice::FullDeck(52);
                for (int p : {a, b, up})
                    --unseen[p - 1];
                TPosition position = Opening(Rules::ClassicRules, unseen, a, b, up);
                position.PairPoints = 0;
                const auto classic = Advice::Evaluate(position);
                const auto general = Advice::EvaluateByRules(position);
                ASSERT_TRUE(classic && general);
                EXPECT_NEAR(classic->Hold, general->Hold, Exact);
                EXPECT_NEAR(*classic->Hit, *general->Hit, Exact);
                EXPECT_NEAR(*classic->DoubleDown, *general->DoubleDown, Exact);
                EXPECT_EQ(classic->Best, general->Best);
                EXPECT_FALSE(classic->Split || classic->Surrender || classic->Insurance);
            }
    EXPECT_EQ(Advice::RoundValue(Advice::FullDeck(52), Rules::ClassicRules),
              Advice::RoundValue(Advice::FullDeck(52)));
    EXPECT_NEAR(Advice::PresetHouseEdge(Rules::TRulePreset::rpClassic), -0.5245, 5e-5);
}

// A round from a shuffled shoe with the player's two cards and the up card
// fixed and every other card in random order, played to its settlement: the
// first play as asked, then on one hand the advised play with all the player
// has seen, or after a split each hand by the advice the split's value counts
// on (each hand from the cards unseen at the split, less its own; a pair
// dealt again split again while the rules allow).
class TSimulatedRound {
public:
    TSimulatedRound(const TRules& rules, int first, int second, int up, unsigned seed)
        : rules_(rules), first_(first), second_(second), up_(up), random_(seed) {
        shoe_ = Advice::FullShoe(rules.Decks);
        for (int p : {first, second, up})
            --shoe_[p - 1];
        for (int r = 0; r < Advice::RankCount; ++r)
            for (int k = 0; k < shoe_[r]; ++k)
                cards_.push_back(r + 1);
    }

    TPosition Position() const { return Opening(rules_, shoe_, first_, second_, up_); }

    // The cash change in bets; nothing when a peek found the dealer's
    // blackjack (the advice's values are for the turn that follows none).
    std::optional<double> Play(Advice::TPlay play) {
        left_ = static_cast<int>(cards_.size());
        seen_ = {};
        int hole = 0;
        if (Peek()) {
            hole = Draw();
            if (Rules::IsBlackjack(up_ + hole, up_ == 1 || hole == 1))
                return std::nullopt;
        }
        std::vector<THand> hands;
        THand opening{first_ + second_, first_ == 1 || second_ == 1, 2, 1, {}};
        switch (play) {
        case Advice::plSurrender:
            return -0.5;
        case Advice::plSplit:
            hands = PlaySplit();
            break;
        default:
            PlayOne(opening, play);
            hands.push_back(opening);
            break;
        }
        return Settle(hands, hole);
    }

private:
    struct THand {
        int hard;
        bool ace;
        int cards;
        int stake;
        TCounts own; // cards dealt to it since the split
    };

    bool Peek() const { return rules_.HoleCard == Rules::THoleCard::hcPeek; }

    int Draw() {
        std::uniform_int_distribution<int> pick(0, left_ - 1);
        std::swap(cards_[pick(random_)], cards_[left_ - 1]);
        return cards_[--left_];
    }
    void Add(THand& hand, int card) {
        hand.hard += card;
        hand.ace = hand.ace || card == 1;
        ++hand.cards;
        ++hand.own[card - 1];
    }

    Advice::TPlay Advised(const TPosition& position) {
        std::vector<int> key(position.Unseen.begin(), position.Unseen.end());
        key.insert(key.end(), {position.PlayerTotal, position.PlayerHasAce, position.CanDoubleDown,
                               position.SplitHand});
        auto found = advised_.find(key);
        if (found == advised_.end())
            found = advised_.emplace(key, Advice::Evaluate(position)->Best).first;
        return found->second;
    }

    // One hand after its first play, the unseen cards all the player has not seen.
    void PlayOne(THand& hand, Advice::TPlay play) {
        for (;;) {
            if (play == Advice::plHold)
                return;
            const int card = Draw();
            ++seen_[card - 1];
            Add(hand, card);
            if (play == Advice::plDoubleDown) {
                hand.stake = 2;
                return;
            }
            if (hand.hard >= 21)
                return;
            TPosition position = Position();
            for (int r = 0; r < Advice::RankCount; ++r)
                position.Unseen[r] -= seen_[r];
            position.PlayerTotal = hand.hard;
            position.PlayerHasAce = hand.ace;
            position.CanDoubleDown = false;
            position.PairPoints = 0;
            play = Advised(position);
        }
    }

    std::vector<THand> PlaySplit() {
        const int pair = first_;
        std::vector<THand> done;
        int waiting = 2, held = 2;
        while (waiting > 0) {
            const int card = Draw();
            THand hand{pair + card, pair == 1 || card == 1, 2, 1, {}};
            ++hand.own[card - 1];
            if (card == pair && held < rules_.MaxHands && (pair != 1 || rules_.ResplitAces)) {
                ++waiting;
                ++held;
                continue;
            }
            --waiting;
            if (pair == 1 && !rules_.HitSplitAces) {
                done.push_back(hand);
                continue;
            }
            for (bool canDouble = true;; canDouble = false) {
                TPosition position = Position();
                for (int r = 0; r < Advice::RankCount; ++r)
                    position.Unseen[r] -= hand.own[r];
                position.PlayerTotal = hand.hard;
                position.PlayerHasAce = hand.ace;
                position.CanDoubleDown = canDouble;
                position.PairPoints = 0;
                position.Hands = 2;
                position.SplitHand = true;
                const Advice::TPlay play = Advised(position);
                if (play == Advice::plHold)
                    break;
                Add(hand, Draw());
                if (play == Advice::plDoubleDown) {
                    hand.stake = 2;
                    break;
                }
                if (hand.hard >= 21)
                    break;
            }
            done.push_back(hand);
        }
        return done;
    }

    double Settle(const std::vector<THand>& hands, int hole) {
        double lost = 0;
        bool allBust = true;
        for (const THand& hand : hands) {
            lost -= hand.stake;
            allBust = allBust && hand.hard > 21;
        }
        if (allBust)
            return lost;
        if (!Peek()) {
            hole = Draw();
            if (Rules::IsBlackjack(up_ + hole, up_ == 1 || hole == 1))
                return lost;
        }
        const bool aceInOpening = up_ == 1 || hole == 1;
        Rules::THandValue dealer{up_ + hole, aceInOpening, 2};
        while (left_ > 0 && Rules::DealerDraws(rules_, dealer, aceInOpening))
            dealer = Rules::AddCard(dealer, Draw());
        const int dealerTotal = Rules::SettledTotal(dealer.Hard, dealer.HasAce);
        double value = 0;
        for (const THand& hand : hands) {
            const int player = hand.hard > 21 ? 0 : Rules::SettledTotal(hand.hard, hand.ace);
            value += hand.hard > 21         ? -hand.stake
                     : player > dealerTotal ? hand.stake
                     : player < dealerTotal ? -hand.stake
                                            : 0;
        }
        return value;
    }

    const TRules rules_;
    const int first_, second_, up_;
    std::mt19937 random_;
    TCounts shoe_;
    std::vector<int> cards_;
    int left_ = 0;
    TCounts seen_{};
    std::map<std::vector<int>, Advice::TPlay> advised_;
};

// VQ_ROUNDS_SCALE=20 plays twenty times the rounds, for a measurement of the
// splits' approximation finer than the test needs.
int RoundsScale() {
    const char* scale = std::getenv("VQ_ROUNDS_SCALE");
    const int value = scale ? std::atoi(scale) : 1;
    return value >= 1 && value <= 100 ? value : 1;
}

TEST(AdviceRulesRoundTest, SimulatedRoundsAgreeWithTheAdviceOnTwoNamedTables) {
    const struct {
        Rules::TRulePreset preset;
        int first, second, up;
        Advice::TPlay play;
        int rounds;
        double allowance; // the split's approximation, from the measured bound
    } cases[] = {
        {Rules::TRulePreset::rpSixDeckShoe, 8, 8, 10, Advice::plSplit, 1000000, 0.005},
        {Rules::TRulePreset::rpSixDeckShoe, 1, 1, 6, Advice::plSplit, 500000, 0.005},
        {Rules::TRulePreset::rpSixDeckShoe, 6, 6, 4, Advice::plSplit, 1000000, 0.005},
        {Rules::TRulePreset::rpSixDeckShoe, 10, 6, 9, Advice::plHit, 200000, 0},
        {Rules::TRulePreset::rpEuropean, 8, 8, 10, Advice::plSplit, 500000, 0.005},
        {Rules::TRulePreset::rpEuropean, 5, 6, 10, Advice::plDoubleDown, 200000, 0},
        {Rules::TRulePreset::rpEuropean, 9, 3, 1, Advice::plHit, 200000, 0},
    };
    unsigned seed = 20270102u;
    for (const auto& c : cases) {
        TSimulatedRound round(Rules::RulesOf(c.preset), c.first, c.second, c.up, ++seed);
        const auto advice = Advice::Evaluate(round.Position());
        ASSERT_TRUE(advice);
        const std::optional<double> exact = c.play == Advice::plSplit        ? advice->Split
                                            : c.play == Advice::plDoubleDown ? advice->DoubleDown
                                                                             : advice->Hit;
        ASSERT_TRUE(exact);
        double sum = 0, squares = 0;
        int played = 0;
        const int rounds = c.rounds * RoundsScale();
        while (played < rounds) {
            const auto result = round.Play(c.play);
            if (!result)
                continue;
            sum += *result;
            squares += *result * *result;
            ++played;
        }
        const double mean = sum / played;
        const double error = std::sqrt((squares / played - mean * mean) / played);
        std::printf("%d+%d against %d, play %d, table %d: advice %+.5f, %d rounds %+.5f "
                    "(standard error %.5f)\n",
                    c.first, c.second, c.up, c.play, static_cast<int>(c.preset), *exact, played,
                    mean, error);
        EXPECT_NEAR(mean, *exact, 3 * error + c.allowance)
            << c.first << "+" << c.second << " against " << c.up;
    }
}

TEST(HouseEdgeTest, TheTableIsWhatTheToolWorksOut) {
    for (int p = 0; p < Rules::RulePresetCount; ++p) {
        const auto preset = static_cast<Rules::TRulePreset>(p);
        // The table holds six places.
        EXPECT_NEAR(Advice::PresetHouseEdgeNow(preset), Advice::PresetHouseEdge(preset), 5e-7) << p;
    }
}

TEST(HouseEdgeTest, NamedTablesAgreeWithPublishedBasicStrategyFigures) {
    // Published basic-strategy figures for these rules (the sums of the usual
    // rule-effect tables, to a hundredth of a percent), and how far the exact
    // best play may lie from them: composition-dependent play of a fresh shoe
    // gains on basic strategy, most on one deck, and a 6 to 5 table's even
    // money (+0.05 %) is worth taking; resplits' approximation adds a little
    // on shoes (README, "The odds").
    const struct {
        Rules::TRulePreset preset;
        double published, below, above; // the exact figure in [published - below, + above]
    } cases[] = {
        {Rules::TRulePreset::rpSixDeckShoe, 0.36, 0.05, 0.01},
        {Rules::TRulePreset::rpEightDeckH17, 0.64, 0.03, 0.01},
        {Rules::TRulePreset::rpSingleDeck65, 1.64, 0.15, 0.01},
        {Rules::TRulePreset::rpEuropean, 0.65, 0.03, 0.02},
    };
    for (const auto& c : cases) {
        const double exact = Advice::PresetHouseEdge(c.preset);
        EXPECT_GE(exact, c.published - c.below) << static_cast<int>(c.preset);
        EXPECT_LE(exact, c.published + c.above) << static_cast<int>(c.preset);
    }
}

} // namespace
