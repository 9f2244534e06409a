#include "game/rules/Rules.h"

namespace Rules {

THandValue AddCard(THandValue hand, int points) {
    hand.Hard += points;
    hand.HasAce = hand.HasAce || points == 1;
    ++hand.Cards;
    return hand;
}

int BestTotal(int hard, bool hasAce) {
    return IsSoft(hard, hasAce) ? hard + 10 : hard;
}

bool IsSoft(int hard, bool hasAce) {
    return hasAce && hard + 10 <= 21;
}

int SettledTotal(int hard, bool hasAce) {
    const int best = BestTotal(hard, hasAce);
    return best > 21 ? 0 : best;
}

THandTotal TotalOf(const THandValue& hand) {
    THandTotal total;
    total.Hard = hand.Hard;
    total.Best = BestTotal(hand);
    total.Soft = IsSoft(hand);
    total.Bust = IsBust(hand.Hard);
    total.Blackjack = hand.Cards == 2 && IsBlackjack(hand.Hard, hand.HasAce);
    total.Cards = hand.Cards;
    return total;
}

bool DealerDraws(int hard, bool aceInOpening) {
    if (aceInOpening)
        return hard <= 7 || (hard >= 11 && hard <= 16);
    return hard <= 16;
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

} // namespace Rules
