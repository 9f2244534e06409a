/*
 * Holds the arithmetic of the game: the presets' options, hand totals, the dealer's drawing, what
 * a player may do, the settling of bets and when to reshuffle. Hands are summed with aces as 1,
 * and the step to 11 is taken only when a total is read. Settling works on totals in which a bust
 * is already 0, so a plain comparison finds the winner. The functions keep no state; each answer
 * depends on the arguments and fixed rules alone.
 */
#include "game/rules/Rules.h"

namespace Rules {

TRules RulesOf(TRulePreset preset) {
    // Each case sets only what differs from the defaults of TRules, and Classic is those defaults
    // unchanged. Changing a default therefore changes every preset that doesn't set that option,
    // and PresetOf then no longer recognises rules saved with the old values.
    TRules rules;
    switch (preset) {
    case TRulePreset::rpClassic:
        break;
    case TRulePreset::rpSixDeckShoe:
        rules.Decks = 6;
        rules.PenetrationPercent = 75;
        rules.Dealer = TDealerRule::drStandsSoft17;
        rules.DoubleAfterSplit = true;
        rules.MaxHands = 4;
        rules.Insurance = true;
        rules.LateSurrender = true;
        break;
    case TRulePreset::rpEightDeckH17:
        rules.Decks = 8;
        rules.PenetrationPercent = 75;
        rules.Dealer = TDealerRule::drHitsSoft17;
        rules.DoubleAfterSplit = true;
        rules.MaxHands = 4;
        rules.Insurance = true;
        break;
    case TRulePreset::rpSingleDeck65:
        rules.Decks = 1;
        rules.PenetrationPercent = 60;
        rules.Dealer = TDealerRule::drHitsSoft17;
        rules.BlackjackBonusNumerator = 1;
        rules.BlackjackBonusDenominator = 5;
        rules.MaxHands = 2;
        rules.Insurance = true;
        break;
    case TRulePreset::rpEuropean:
        rules.Decks = 6;
        rules.PenetrationPercent = 75;
        rules.Dealer = TDealerRule::drStandsSoft17;
        rules.HoleCard = THoleCard::hcNoHole;
        rules.DoubleOn = TDoubleOn::doNineToEleven;
        rules.DoubleAfterSplit = true;
        rules.MaxHands = 2;
        break;
    }
    return rules;
}

THandValue AddCard(THandValue hand, int points) {
    hand.Hard += points;
    // An ace is known by its 1 point, so callers must pass aces as 1, never as 11.
    hand.HasAce = hand.HasAce || points == 1;
    ++hand.Cards;
    return hand;
}

int BestTotal(int hard, bool hasAce) {
    return IsSoft(hard, hasAce) ? hard + 10 : hard;
}

bool IsSoft(int hard, bool hasAce) {
    // At most one ace can count 11, as two would make 22. Ace and 6 is hard 7, soft 17; with a 10
    // added it is hard 17 and no longer soft.
    return hasAce && hard + 10 <= 21;
}

int SettledTotal(int hard, bool hasAce) {
    const int best = BestTotal(hard, hasAce);
    // A bust becomes 0 and so loses to any hand that stands.
    return best > 21 ? 0 : best;
}

THandTotal TotalOf(const THandValue& hand) {
    THandTotal total;
    total.Hard = hand.Hard;
    total.Best = BestTotal(hand);
    total.Soft = IsSoft(hand);
    total.Bust = IsBust(hand.Hard);
    // The card count matters: ace, 5 and 5 also make hard 11 with an ace, but are no blackjack.
    total.Blackjack = hand.Cards == 2 && IsBlackjack(hand.Hard, hand.HasAce);
    total.Cards = hand.Cards;
    return total;
}

bool DealerDraws(int hard, bool aceInOpening) {
    // With an ace in the opening hand, hard 8 to 10 count as 18 to 20 and stand, while hard 7,
    // soft 17, draws. Without one, an ace drawn later counts only as 1: 5, 3 and ace are 9 and
    // draw.
    if (aceInOpening)
        return hard <= 7 || (hard >= 11 && hard <= 16);
    return hard <= 16;
}

bool DealerDraws(const TRules& rules, const THandValue& hand, bool aceInOpening) {
    switch (rules.Dealer) {
    case TDealerRule::drClassic:
        return DealerDraws(hand.Hard, aceInOpening);
    case TDealerRule::drStandsSoft17:
        return BestTotal(hand) <= 16;
    case TDealerRule::drHitsSoft17:
        // Ace and 6 draw here, but 10, 6 and ace, a hard 17, stand.
        return BestTotal(hand) <= 16 || (BestTotal(hand) == 17 && IsSoft(hand));
    }
    return false;
}

TWinner WinnerOf(int playerSettled, int dealerSettled) {
    if (dealerSettled < playerSettled)
        return TWinner::wPlayer;
    if (playerSettled < dealerSettled)
        return TWinner::wDealer;
    return TWinner::wPush;
}

TSettlement Settle(int playerSettled, int dealerSettled, int bet, bool doubledDown,
                   bool playerBlackjack, const TRules& rules) {
    TSettlement settlement;
    settlement.Winner = WinnerOf(playerSettled, dealerSettled);
    settlement.Stake = doubledDown ? 2LL * bet : bet;
    switch (settlement.Winner) {
    case TWinner::wPlayer:
        settlement.CashChange = settlement.Stake;
        // The bonus is reckoned on the original bet and rounded down to whole units: at 3:2 a bet
        // of 5 wins 5 + 2 = 7. The bet is widened before multiplying so that a large one can't
        // overflow.
        if (playerBlackjack)
            settlement.CashChange += static_cast<long long>(bet) * rules.BlackjackBonusNumerator /
                                     rules.BlackjackBonusDenominator;
        break;
    case TWinner::wDealer:
        settlement.CashChange = -settlement.Stake;
        break;
    case TWinner::wPush:
        break;
    }
    return settlement;
}

TSettlement SettleHand(const TPlayerHandResult& hand, int dealerSettled, bool dealerBlackjack,
                       int bet, const TRules& rules) {
    // Surrender is settled first, so a hand given up loses only the bet less its refund, even
    // against a dealer's blackjack.
    if (hand.Surrendered)
        return {TWinner::wDealer, bet, -(static_cast<long long>(bet) - SurrenderRefund(bet))};
    // This has to come before the totals are compared: a player's 7, 7, 7 would otherwise push
    // with the dealer's 21. A doubled hand loses both bets, 20 on a bet of 10.
    if (dealerBlackjack) {
        TSettlement settlement;
        settlement.Stake = hand.Doubled ? 2LL * bet : bet;
        if (hand.Blackjack)
            return settlement; // a push
        settlement.Winner = TWinner::wDealer;
        settlement.CashChange = -settlement.Stake;
        return settlement;
    }
    return Settle(hand.Settled, dealerSettled, bet, hand.Doubled, hand.Blackjack, rules);
}

bool CanDouble(const TRules& rules, const THandValue& hand, bool fromSplit) {
    if (hand.Cards != 2 || (fromSplit && !rules.DoubleAfterSplit))
        return false;
    const auto inRange = [&](int low, int high) {
        const auto in = [&](int total) { return total >= low && total <= high; };
        // Either count of an ace will do: ace and 8 pass 9 to 11 as hard 9, although their best
        // total is 19.
        return in(hand.Hard) || (hand.HasAce && in(hand.Hard + 10));
    };
    switch (rules.DoubleOn) {
    case TDoubleOn::doAnyTwo:
        return true;
    case TDoubleOn::doNineToEleven:
        return inRange(9, 11);
    case TDoubleOn::doTenToEleven:
        return inRange(10, 11);
    }
    return false;
}

bool CanSplit(const TRules& rules, int firstPoints, int secondPoints, int hands, bool splitAces) {
    // The hands are counted before this split, which adds one: with a maximum of 4, a third hand
    // may still be split but a fourth may not.
    if (firstPoints != secondPoints || hands >= rules.MaxHands)
        return false;
    return !(splitAces && !rules.ResplitAces);
}

bool CanSurrender(const TRules& rules, const THandValue& hand, int hands) {
    // Only the untouched opening hand qualifies; a drawn card or a split ends the chance.
    return rules.LateSurrender && hand.Cards == 2 && hands == 1;
}

int CutCardAt(const TRules& rules, int cardCount) {
    if (rules.PenetrationPercent <= 0)
        return cardCount;
    const int percent = rules.PenetrationPercent > 100 ? 100 : rules.PenetrationPercent;
    // Rounds down: 312 cards at 75 percent give 234, and 52 at 60 give 31.
    return static_cast<int>(static_cast<long long>(cardCount) * percent / 100);
}

bool ReshuffleBeforeDeal(const TRules& rules, int cardCount, int cardsLeft, int reshuffleAt) {
    // The low-card limit applies with or without a cut card. In a 312-card shoe cut at 75 percent,
    // the second test asks for a reshuffle once 78 or fewer cards are left.
    if (cardsLeft <= reshuffleAt)
        return true;
    return rules.PenetrationPercent > 0 && cardCount - cardsLeft >= CutCardAt(rules, cardCount);
}

} // namespace Rules
