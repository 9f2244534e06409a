#include "game/RoundText.h"

#include "game/BlackjackRound.h"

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
    case TRoundEvent::reSurrendered:
        return playerName + " Surrendered";
    case TRoundEvent::reEvenMoney:
        return "Even Money!";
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
    if (outcome.Surrendered)
        return "Last Hand: " + playerName + " surrendered";
    if (!outcome.Hands.empty() && outcome.Winner == Rules::TWinner::wPush)
        return "Last Hand: Even over " + std::to_string(outcome.Hands.size()) + " hands";
    switch (outcome.Winner) {
    case Rules::TWinner::wPlayer:
        return "Last Hand: " + playerName + " won!";
    case Rules::TWinner::wDealer:
        return "Last Hand: Dealer won!";
    case Rules::TWinner::wPush:
        // Settled totals of a push are equal; a bust never pushes.
        return "Last Hand: Push at " + std::to_string(outcome.PlayerTotal);
    }
    return {};
}

std::string Spoken(const TRoundOutcome& outcome) {
    // Totals are settled ones, a bust as 0.
    std::string lead;
    if (outcome.Insured)
        lead = outcome.InsuranceChange > 0 ? "Insurance pays. " : "Insurance lost. ";
    if (outcome.EvenMoney)
        lead += "Even money. ";
    else if (outcome.Surrendered)
        lead += "You surrender. ";
    else if (!outcome.Hands.empty())
        lead += std::to_string(outcome.Hands.size()) + " hands. ";
    else if (outcome.PlayerBlackjack)
        lead += "Blackjack! ";
    else if (outcome.DealerBlackjack)
        lead += "Dealer has blackjack. ";
    else if (outcome.PlayerTotal == 0)
        lead += "You bust. ";
    else if (outcome.DealerTotal == 0)
        lead += "Dealer busts. ";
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

std::string PlayerHand(const Rules::THandValue& hand) {
    if (hand.Cards == 0)
        return {};
    const Rules::THandTotal total = Rules::TotalOf(hand);
    if (total.Bust)
        return "Bust " + std::to_string(total.Hard);
    if (total.Blackjack)
        return "Blackjack";
    return (total.Soft ? "soft " : "") + std::to_string(total.Best);
}

std::string DealerHand(const TRoundHands& hands) {
    if (hands.HoleCardDown) {
        const Rules::THandValue& shown = hands.DealerShown;
        if (shown.Cards == 0)
            return {};
        if (shown.Cards == 1 && shown.HasAce)
            return "Dealer shows an ace";
        return "Dealer shows " + std::to_string(Rules::BestTotal(shown));
    }
    if (hands.Dealer.Cards == 0)
        return {};
    return "Dealer " + PlayerHand(hands.Dealer);
}

std::string CheatTotal(const Rules::THandValue& hand) {
    if (hand.Cards == 0)
        return {};
    if (Rules::IsSoft(hand))
        return std::to_string(hand.Hard) + " / " + std::to_string(Rules::BestTotal(hand));
    return std::to_string(hand.Hard);
}

std::string SplitHand(const TShownHand& hand, bool active) {
    if (hand.Surrendered)
        return "Surrendered";
    std::string text = active ? "\u25b6 " : "";
    text += PlayerHand(hand.Value);
    return text + " \u00b7 $" + std::to_string(hand.Stake);
}

std::string InsuranceQuestion(TInsuranceOffer offer) {
    switch (offer) {
    case TInsuranceOffer::ioNone:
        return {};
    case TInsuranceOffer::ioInsurance:
        return "Dealer shows an ace. Insurance?";
    case TInsuranceOffer::ioEvenMoney:
        return "Blackjack against an ace. Even money?";
    }
    return {};
}

std::string Shoe(int decks, int dealt, int cardCount, int cutAt) {
    if (cardCount <= 0 || (decks <= 1 && cutAt >= cardCount))
        return {};
    const long long dealtShare = 100LL * dealt / cardCount;
    std::string text = std::to_string(decks) + (decks == 1 ? " deck: " : " decks: ") +
                       std::to_string(dealtShare) + "% dealt";
    if (cutAt < cardCount)
        text += ", cut at " + std::to_string(100LL * cutAt / cardCount) + "%";
    return text;
}

std::string BankruptcyNotice() {
    return "Out of money \u2014 your result goes to the hi-score list and a new game starts "
           "with $" +
           std::to_string(TBlackjackRound::StartCash);
}

std::string NewGameQuestion() {
    return "Start a new game?";
}

std::string NewGame() {
    return "New Game";
}

} // namespace RoundText
