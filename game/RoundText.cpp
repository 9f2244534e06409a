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

std::string NewGame() {
    return "New Game";
}

} // namespace RoundText
