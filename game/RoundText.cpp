#include "game/RoundText.h"

#include "game/BlackjackRound.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace RoundText {

namespace {

std::string Out(const QString& text) {
    return text.toStdString();
}

QString Name(const std::string& playerName) {
    return QString::fromStdString(playerName);
}

// Figures as the player's language writes them (digit groups), not as the
// files store them.
QString Figure(long long value) {
    return QLocale().toString(value);
}

} // namespace

std::string Status(TRoundStatus status) {
    switch (status) {
    case TRoundStatus::rsDealing:
        return Out(QCoreApplication::translate("RoundText", "Dealing...", "status bar"));
    case TRoundStatus::rsReshuffling:
        return Out(
            QCoreApplication::translate("RoundText", "Reshuffling and dealing", "status bar"));
    case TRoundStatus::rsReady:
        return Out(
            QCoreApplication::translate("RoundText", "Ready.", "status bar: the player's turn"));
    case TRoundStatus::rsPlaceYourBet:
        return Out(QCoreApplication::translate("RoundText", "Place Your Bet", "status bar"));
    }
    return {};
}

std::string GamesPlayed(int count) {
    return Out(QCoreApplication::translate("RoundText", "Games Played: %1", "status bar")
                   .arg(Figure(count)));
}

std::string Event(TRoundEvent event, const std::string& playerName) {
    switch (event) {
    case TRoundEvent::reNone:
        return {};
    case TRoundEvent::reBlackjack:
        return Out(QCoreApplication::translate("RoundText", "BLACKJACK!"));
    case TRoundEvent::rePlayerBusted:
        return Out(QCoreApplication::translate("RoundText", "%1 Busted!", "%1 is the player's name")
                       .arg(Name(playerName)));
    case TRoundEvent::reDealerBusted:
        return Out(QCoreApplication::translate("RoundText", "Dealer Busted!"));
    case TRoundEvent::reSurrendered:
        return Out(
            QCoreApplication::translate("RoundText", "%1 Surrendered", "%1 is the player's name")
                .arg(Name(playerName)));
    case TRoundEvent::reEvenMoney:
        return Out(QCoreApplication::translate("RoundText", "Even Money!",
                                               "a blackjack paid 1 to 1 against the dealer's ace"));
    }
    return {};
}

std::string Result(const TRoundOutcome& outcome, const std::string& playerName) {
    switch (outcome.Winner) {
    case Rules::TWinner::wPlayer:
        return Out(QCoreApplication::translate("RoundText", "%1 wins!", "%1 is the player's name")
                       .arg(Name(playerName)));
    case Rules::TWinner::wDealer:
        return Out(QCoreApplication::translate("RoundText", "Dealer wins!"));
    case Rules::TWinner::wPush:
        return Out(QCoreApplication::translate("RoundText", "Push - No Wins!",
                                               "a tie: the bet is returned"));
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
        return Out(QCoreApplication::translate("RoundText", "Last Hand: %1 won!",
                                               "%1 is the player's name")
                       .arg(Name(playerName)));
    case Rules::TWinner::wDealer:
        return Out(QCoreApplication::translate("RoundText", "Last Hand: Dealer won!"));
    case Rules::TWinner::wPush:
        // Settled totals of a push are equal; a bust never pushes.
        return Out(QCoreApplication::translate("RoundText", "Last Hand: Push at %1",
                                               "a tie; %1 is both hands' total")
                       .arg(outcome.PlayerTotal));
    }
    return {};
}

std::string Spoken(const TRoundOutcome& outcome) {
    // Totals are settled ones, a bust as 0.
    QStringList leads;
    if (outcome.Insured)
        leads << (outcome.InsuranceChange > 0
                      ? QCoreApplication::translate("RoundText", "Insurance pays.",
                                                    "spoken before the result")
                      : QCoreApplication::translate("RoundText", "Insurance lost.",
                                                    "spoken before the result"));
    if (outcome.EvenMoney)
        leads << QCoreApplication::translate("RoundText", "Even money.",
                                             "spoken before the result: a blackjack paid 1 to 1");
    else if (outcome.Surrendered)
        leads << QCoreApplication::translate("RoundText", "You surrender.",
                                             "spoken before the result");
    else if (!outcome.Hands.empty())
        leads << QCoreApplication::translate("RoundText", "%n hands.",
                                             "spoken before the result of split hands",
                                             static_cast<int>(outcome.Hands.size()));
    else if (outcome.PlayerBlackjack)
        leads << QCoreApplication::translate("RoundText", "Blackjack!", "spoken before the result");
    else if (outcome.DealerBlackjack)
        leads << QCoreApplication::translate("RoundText", "Dealer has blackjack.",
                                             "spoken before the result");
    else if (outcome.PlayerTotal == 0)
        leads << QCoreApplication::translate("RoundText", "You bust.", "spoken before the result");
    else if (outcome.DealerTotal == 0)
        leads << QCoreApplication::translate("RoundText", "Dealer busts.",
                                             "spoken before the result");
    const QString lead = leads.join(QLatin1Char(' '));
    const long long money = outcome.CashChange < 0 ? -outcome.CashChange : outcome.CashChange;
    QString result;
    switch (outcome.Winner) {
    case Rules::TWinner::wPlayer:
        result =
            QCoreApplication::translate("RoundText", "You win $%1", "spoken; %1 is the money won")
                .arg(Figure(money));
        break;
    case Rules::TWinner::wDealer:
        result =
            QCoreApplication::translate("RoundText", "You lose $%1", "spoken; %1 is the money lost")
                .arg(Figure(money));
        break;
    case Rules::TWinner::wPush:
        result = QCoreApplication::translate("RoundText", "Push, no money changes hands", "spoken");
        break;
    }
    if (lead.isEmpty())
        return Out(result);
    return Out(QCoreApplication::translate("RoundText", "%1 %2",
                                           "spoken: what happened (%1), then the result (%2)")
                   .arg(lead, result));
}

std::string PlayerHand(const Rules::THandValue& hand) {
    if (hand.Cards == 0)
        return {};
    const Rules::THandTotal total = Rules::TotalOf(hand);
    if (total.Bust)
        return Out(
            QCoreApplication::translate("RoundText", "Bust %1", "a hand over 21; %1 is its total")
                .arg(total.Hard));
    if (total.Blackjack)
        return Out(QCoreApplication::translate("RoundText", "Blackjack", "a hand's total"));
    if (total.Soft)
        return Out(QCoreApplication::translate("RoundText", "soft %1",
                                               "a hand's total counting an ace as 11")
                       .arg(total.Best));
    return std::to_string(total.Best);
}

std::string DealerHand(const TRoundHands& hands) {
    if (hands.HoleCardDown) {
        const Rules::THandValue& shown = hands.DealerShown;
        if (shown.Cards == 0)
            return {};
        if (shown.Cards == 1 && shown.HasAce)
            return Out(QCoreApplication::translate("RoundText", "Dealer shows an ace"));
        return Out(QCoreApplication::translate("RoundText", "Dealer shows %1",
                                               "%1 is the total of the dealer's face-up cards")
                       .arg(Rules::BestTotal(shown)));
    }
    if (hands.Dealer.Cards == 0)
        return {};
    return Out(
        QCoreApplication::translate("RoundText", "Dealer %1",
                                    "%1 is the dealer's total: 17, soft 18, Blackjack, Bust 23")
            .arg(QString::fromStdString(PlayerHand(hands.Dealer))));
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
    return Out(QCoreApplication::translate(
                   "RoundText",
                   "Out of money \u2014 your result goes to the hi-score list and a new game "
                   "starts with $%1")
                   .arg(Figure(TBlackjackRound::StartCash)));
}

std::string NewGameQuestion() {
    return Out(QCoreApplication::translate("RoundText", "Start a new game?"));
}

std::string NewGame() {
    return Out(QCoreApplication::translate("RoundText", "New Game",
                                           "the line under the panel once a new game has started"));
}

} // namespace RoundText
