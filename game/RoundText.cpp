#include "game/RoundText.h"

namespace RoundText {

std::string Status(TRoundStatus status) {
    switch (status) {
    case TRoundStatus::rsDealing:
        return "Dealing...";
    case TRoundStatus::rsReshuffling:
        return "Reshuffling and dealing";
    case TRoundStatus::rsReady:
        return "Ready.";
    case TRoundStatus::rsPlaceYourBet:
        return "Place Your Bet";
    }
    return {};
}

std::string GamesPlayed(int count) {
    return "Games Played: " + std::to_string(count);
}

std::string Event(TRoundEvent event, const std::string& playerName) {
    switch (event) {
    case TRoundEvent::reNone:
        return {};
    case TRoundEvent::reBlackjack:
        return "BLACKJACK!";
    case TRoundEvent::rePlayerBusted:
        return playerName + " Busted!";
    case TRoundEvent::reDealerBusted:
        return "Dealer Busted!";
    }
    return {};
}

std::string Result(const TRoundOutcome& outcome, const std::string& playerName) {
    switch (outcome.Winner) {
    case Rules::TWinner::wPlayer:
        return playerName + " wins!";
    case Rules::TWinner::wDealer:
        return "Dealer wins!";
    case Rules::TWinner::wPush:
        return "Push - No Wins!";
    }
    return {};
}

std::string LastHand(const TRoundOutcome& outcome, const std::string& playerName) {
    switch (outcome.Winner) {
    case Rules::TWinner::wPlayer:
        return "Last Hand: " + playerName + " won!";
    case Rules::TWinner::wDealer:
        return "Last Hand: Dealer won!";
    case Rules::TWinner::wPush:
        return "Last Hand: ";
    }
    return {};
}

std::string Spoken(const TRoundOutcome& outcome) {
    // Totals are settled ones, a bust as 0.
    std::string lead;
    if (outcome.PlayerBlackjack)
        lead = "Blackjack! ";
    else if (outcome.DealerBlackjack)
        lead = "Dealer has blackjack. ";
    else if (outcome.PlayerTotal == 0)
        lead = "You bust. ";
    else if (outcome.DealerTotal == 0)
        lead = "Dealer busts. ";
    const long long money = outcome.CashChange < 0 ? -outcome.CashChange : outcome.CashChange;
    switch (outcome.Winner) {
    case Rules::TWinner::wPlayer:
        return lead + "You win $" + std::to_string(money);
    case Rules::TWinner::wDealer:
        return lead + "You lose $" + std::to_string(money);
    case Rules::TWinner::wPush:
        return lead + "Push, no money changes hands";
    }
    return {};
}

std::string NewGame() {
    return "New Game";
}

} // namespace RoundText
