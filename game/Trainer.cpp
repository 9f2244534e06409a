/*
 * Turns the advice engine's expected values into a judgement of a play, the sentence that tells
 * it, and the positions a drill deals. A decision runs from ValuesOf through Judge, which finds
 * the best play with BestOf and prices the difference, to VerdictText; the insurance question
 * takes a parallel path that meets it in Judge. Drills work on position keys: ClosestPlays makes
 * cards of a key with HandOf, deals them from a full shoe with DrillPosition and ranks the keys by
 * the engine's values. The functions keep nothing between calls, while TDrillDeck holds its pool,
 * its generator and its last pick.
 */
#include "game/Trainer.h"

#include "game/rules/Rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <set>
#include <utility>

namespace Trainer {

namespace {

// The words of the trainer, in one place.
struct TPlayWords {
    TPlayKind Play;
    const char* Name;
    const char* Gerund;
    char Code;
};
// Rows are found by their Play field, not by position, and the codes must differ, as PlayOfCode
// returns the first match.
constexpr TPlayWords PlayWords[] = {
    {TPlayKind::pkHit, "Hit", "hitting", 'H'},
    {TPlayKind::pkHold, "Hold", "standing", 'S'},
    {TPlayKind::pkDoubleDown, "Double Down", "doubling down", 'D'},
    {TPlayKind::pkSplit, "Split", "splitting", 'P'},
    {TPlayKind::pkSurrender, "Surrender", "surrendering", 'R'},
    {TPlayKind::pkInsurance, "Even money", "taking even money", 'I'},
    {TPlayKind::pkDeclineInsurance, "Declining", "declining", 'N'},
};
// The insurance question's answers: [even money][declined].
constexpr const char* InsuranceNames[2][2] = {{"Taking insurance", "Declining insurance"},
                                              {"Taking even money", "Declining even money"}};
// Indexed by whether the play declines, like the second index of InsuranceNames.
constexpr const char* InsuranceGerunds[2] = {"taking it", "declining it"};
constexpr const char* BestPlayText = "%1 was the best play";
constexpr const char* MissedPlayText = "%1 was best: %2 cost $%3 on a $%4 bet";
constexpr const char* MissedUnitText = "%1 was best: %2 cost %3 of the bet";
// Indexed by TPositionKey::TKind, so the order must follow that enum.
constexpr const char* KindWords[] = {"hard", "soft", "pair of"};
constexpr const char* AgainstWord = "against";
constexpr const char* AnAceWord = "an ace";
constexpr const char* AcesWord = "aces";

const TPlayWords& WordsOf(TPlayKind play) {
    for (const TPlayWords& words : PlayWords)
        if (words.Play == play)
            return words;
    // A play without a row gets the words and the code of Hit, so a new play needs a row of its
    // own.
    return PlayWords[0];
}

std::string Capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

// The pattern with %1, %2 ... replaced by the arguments in turn.
std::string Format(const char* pattern, std::initializer_list<std::string> arguments) {
    std::string text;
    for (const char* c = pattern; *c; ++c) {
        // Reading c[1] stays within the string, as *c is not the terminator. "%3" gives index 2,
        // the third argument; 99 stands for no digit and exceeds the lists passed here, so such a
        // "%" is copied as it is.
        const std::size_t index = c[1] >= '1' && c[1] <= '9' ? std::size_t(c[1] - '1') : 99;
        if (*c == '%' && index < arguments.size()) {
            text += arguments.begin()[index];
            // Steps onto the digit, and the loop's own step then passes it.
            ++c;
        } else {
            text += *c;
        }
    }
    return text;
}

std::string Money(double amount) {
    char text[48];
    std::snprintf(text, sizeof text, "%.2f", amount);
    return text;
}

} // namespace

const char* PlayName(TPlayKind play) {
    return WordsOf(play).Name;
}

const char* PlayGerund(TPlayKind play) {
    return WordsOf(play).Gerund;
}

char PlayCode(TPlayKind play) {
    return WordsOf(play).Code;
}

std::optional<TPlayKind> PlayOfCode(char code) {
    for (const TPlayWords& words : PlayWords)
        if (words.Code == code)
            return words.Play;
    return std::nullopt;
}

// Hold is the one value the engine always fills in. The insurance value is left out, as it answers
// a separate question that JudgeInsurance handles.
TPlayValues ValuesOf(const Advice::TAdvice& advice) {
    TPlayValues values;
    values[TPlayKind::pkHold] = advice.Hold;
    if (advice.Hit)
        values[TPlayKind::pkHit] = *advice.Hit;
    if (advice.DoubleDown)
        values[TPlayKind::pkDoubleDown] = *advice.DoubleDown;
    if (advice.Split)
        values[TPlayKind::pkSplit] = *advice.Split;
    if (advice.Surrender)
        values[TPlayKind::pkSurrender] = *advice.Surrender;
    return values;
}

std::optional<TPlayKind> BestOf(const TPlayValues& values) {
    std::optional<TPlayKind> best;
    for (TPlayKind play : AllPlays) {
        const auto found = values.find(play);
        // A later play must lead by more than SameValue to replace an earlier one, so rounding
        // noise cannot upset the list's order on a tie.
        if (found != values.end() && (!best || found->second > values.at(*best) + SameValue))
            best = play;
    }
    return best;
}

std::optional<TVerdict> Judge(const TPlayValues& values, TPlayKind made) {
    const auto value = values.find(made);
    const std::optional<TPlayKind> best = BestOf(values);
    // The missing value is tested first, because value->second may not be read at the end of the
    // map.
    if (value == values.end() || !best || !std::isfinite(value->second))
        return std::nullopt;
    TVerdict verdict;
    verdict.Made = made;
    const double gap = values.at(*best) - value->second;
    // A play worth as much as the best one is a best play too.
    verdict.Best = gap < SameValue ? made : *best;
    // A gap below SameValue, even a slightly negative one left by BestOf's tolerance, becomes
    // exactly 0. With Hit at -0.40 and Hold at -0.442, holding costs 0.042, which is $0.42 on a
    // $10 bet.
    verdict.Cost = verdict.BestMade() ? 0.0 : gap;
    return verdict;
}

std::string VerdictText(const TVerdict& verdict, int bet) {
    if (verdict.BestMade())
        return Format(BestPlayText, {Capitalised(PlayGerund(verdict.Made))});
    // Without a positive bet there is no money to name, so the cost is given as a share of the
    // bet.
    if (bet > 0)
        return Format(MissedPlayText, {PlayName(verdict.Best), PlayGerund(verdict.Made),
                                       Money(verdict.Cost * bet), std::to_string(bet)});
    return Format(MissedUnitText,
                  {PlayName(verdict.Best), PlayGerund(verdict.Made), Money(verdict.Cost)});
}

std::optional<TVerdict> JudgeInsurance(const Advice::TAdvice& advice, bool taken) {
    if (!advice.Insurance || !std::isfinite(*advice.Insurance))
        return std::nullopt;
    // Even money is a play instead of the hand (its +1 against holding the
    // blackjack); insurance is a bet beside it, against no bet.
    const bool evenMoney = !advice.Hit;
    TPlayValues values;
    values[TPlayKind::pkInsurance] = *advice.Insurance;
    // Declining plain insurance is worth 0: at an insurance value of -0.05, taking it costs 0.05
    // of the bet.
    values[TPlayKind::pkDeclineInsurance] = evenMoney ? advice.Hold : 0.0;
    return Judge(values, taken ? TPlayKind::pkInsurance : TPlayKind::pkDeclineInsurance);
}

// The verdict does not record which question was asked, so evenMoney must agree with the advice
// that was judged.
std::string InsuranceVerdictText(const TVerdict& verdict, bool evenMoney, int bet) {
    const auto declined = [](TPlayKind play) { return play == TPlayKind::pkDeclineInsurance; };
    const char* best = InsuranceNames[evenMoney][declined(verdict.Best)];
    if (verdict.BestMade())
        return Format(BestPlayText, {best});
    const char* made = InsuranceGerunds[declined(verdict.Made)];
    if (bet > 0)
        return Format(MissedPlayText, {best, made, Money(verdict.Cost * bet), std::to_string(bet)});
    return Format(MissedUnitText, {best, made, Money(verdict.Cost)});
}

std::optional<TPositionKey> KeyOf(const std::vector<int>& playerPoints, int dealerUp) {
    if (playerPoints.empty() || dealerUp < 1 || dealerUp > 10)
        return std::nullopt;
    Rules::THandValue hand;
    for (int points : playerPoints) {
        if (points < 1 || points > 10)
            return std::nullopt;
        hand = Rules::AddCard(hand, points);
    }
    TPositionKey key;
    key.DealerUp = dealerUp;
    // The pair test comes before the soft one, so two aces become a pair of 1, not soft 12. It
    // needs exactly two cards: 5, 5, 6 is hard 16.
    if (playerPoints.size() == 2 && playerPoints[0] == playerPoints[1]) {
        key.Kind = TPositionKey::pkPair;
        key.Total = playerPoints[0];
    } else {
        key.Kind = Rules::IsSoft(hand) ? TPositionKey::pkSoft : TPositionKey::pkHard;
        key.Total = Rules::BestTotal(hand);
    }
    return key;
}

bool ValidKey(const TPositionKey& key) {
    if (key.DealerUp < 1 || key.DealerUp > 10)
        return false;
    switch (key.Kind) {
    case TPositionKey::pkHard:
        return key.Total >= 4 && key.Total <= 21;
    case TPositionKey::pkSoft:
        return key.Total >= 12 && key.Total <= 21;
    case TPositionKey::pkPair:
        return key.Total >= 1 && key.Total <= 10;
    }
    // Reached only by a Kind outside the enum, such as one cast from a number.
    return false;
}

std::string KeyText(const TPositionKey& key) {
    std::string text = KindWords[key.Kind];
    text += ' ';
    if (key.Kind == TPositionKey::pkPair)
        text += key.Total == 1 ? std::string(AcesWord) : std::to_string(key.Total) + "s";
    else
        text += std::to_string(key.Total);
    text += std::string(" ") + AgainstWord + ' ';
    text += key.DealerUp == 1 ? std::string(AnAceWord) : std::to_string(key.DealerUp);
    return text;
}

std::optional<TDrillHand> HandOf(const TPositionKey& key) {
    if (!ValidKey(key))
        return std::nullopt;
    switch (key.Kind) {
    case TPositionKey::pkPair:
        return TDrillHand{key.Total, key.Total, key.DealerUp};
    case TPositionKey::pkSoft:
        if (key.Total < 13 || key.Total > 20)
            return std::nullopt; // soft 12 is a pair of aces, soft 21 a blackjack
        // The ace counts 11, so soft 18 is an ace and a 7.
        return TDrillHand{1, key.Total - 11, key.DealerUp};
    case TPositionKey::pkHard:
        if (key.Total < 5 || key.Total > 19)
            return std::nullopt; // two cards make these only as a pair, or not at all
        // Hard 11 becomes 9 and 2, hard 5 becomes 3 and 2. Since the total is at least 5, the
        // first card is never a 2 or an ace, so the hand is neither a pair nor soft.
        if (key.Total <= 11)
            return TDrillHand{key.Total - 2, 2, key.DealerUp};
        // Hard 12 to 19 become a ten with 2 to 9; hard 20 would need a second ten and so be a
        // pair.
        return TDrillHand{10, key.Total - 10, key.DealerUp};
    }
    return std::nullopt;
}

Advice::TPosition DrillPosition(const TDrillHand& hand, int deckCards, const Rules::TRules& rules) {
    Advice::TPosition position;
    position.Unseen = Advice::FullShoe(std::max(deckCards / 52, 1));
    position.Rules = rules;
    // The three visible cards leave the shoe; counts are indexed by points less one, so an ace is
    // at 0 and a ten at 9.
    for (int points : {hand.First, hand.Second, hand.Up})
        --position.Unseen[points - 1];
    // An ace counts 1 here, with the flag beside it: ace and 7 give total 8 and PlayerHasAce.
    position.PlayerTotal = hand.First + hand.Second;
    position.PlayerHasAce = hand.First == 1 || hand.Second == 1;
    position.DealerUpPoints = hand.Up;
    position.CanDoubleDown = true;
    position.PairPoints = hand.First == hand.Second ? hand.First : 0;
    return position;
}

std::vector<TPositionKey> ClosestPlays(int deckCards, std::size_t count,
                                       const Rules::TRules& rules) {
    std::vector<std::pair<double, TPositionKey>> gaps;
    // Tries all 630 combinations and lets HandOf drop those two cards cannot make. What remains is
    // 15 hard totals, 8 soft ones and 10 pairs against 10 up cards, 330 positions to evaluate.
    for (int kind = TPositionKey::pkHard; kind <= TPositionKey::pkPair; ++kind)
        for (int total = 1; total <= 21; ++total)
            for (int up = 1; up <= 10; ++up) {
                const TPositionKey key{static_cast<TPositionKey::TKind>(kind), total, up};
                const std::optional<TDrillHand> hand = HandOf(key);
                if (!hand)
                    continue;
                const auto advice = Advice::Evaluate(DrillPosition(*hand, deckCards, rules));
                if (!advice)
                    continue;
                std::vector<double> values;
                for (const auto& [play, value] : ValuesOf(*advice))
                    values.push_back(value);
                // Sorting through reverse iterators puts the highest first: 0.30, 0.25 and -0.50
                // give a gap of 0.05.
                std::sort(values.rbegin(), values.rend());
                if (values.size() >= 2)
                    gaps.push_back({values[0] - values[1], key});
            }
    // The stable sort keeps equal gaps in loop order, so the cut at count is repeatable.
    std::stable_sort(gaps.begin(), gaps.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<TPositionKey> closest;
    for (std::size_t i = 0; i < gaps.size() && i < count; ++i)
        closest.push_back(gaps[i].second);
    return closest;
}

// HandOf is asked first, so only dealable keys enter the set; a repeated key is kept once, at its
// first place, and gains no extra weight in the draw.
TDrillDeck::TDrillDeck(std::vector<TPositionKey> pool, std::uint32_t seed) : random_(seed) {
    std::set<TPositionKey> seen;
    for (const TPositionKey& key : pool)
        if (HandOf(key) && seen.insert(key).second)
            pool_.push_back(key);
}

TPositionKey TDrillDeck::Next() {
    // An empty pool gives a default key, which ValidKey rejects; Empty tells the caller
    // beforehand.
    if (pool_.empty())
        return {};
    std::size_t pick = 0;
    if (pool_.size() > 1) {
        // A draw from the others than the last one dealt.
        std::uniform_int_distribution<std::size_t> draw(0, pool_.size() - (last_ ? 2 : 1));
        pick = draw(random_);
        // Skips over the last pick. With four keys and last pick 1 the draw is 0 to 2, and 0, 1, 2
        // become 0, 2, 3, so the other three are equally likely.
        if (last_ && pick >= *last_)
            ++pick;
    }
    last_ = pick;
    return pool_[pick];
}

} // namespace Trainer
