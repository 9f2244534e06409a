/*
 * Turns the values a round, its settlement and the trainer produce into the text the player reads
 * or hears. The public functions keep no state and call no display: each builds a string from its
 * arguments and hands it back. The wording is mostly chosen by a switch on an enumerator and
 * looked up with Qt's translate, then figures and names are filled in. Larger texts are assembled
 * from smaller ones, as the dealer's and split hands' lines are from PlayerHand, and the trainer's
 * verdicts from the private sentence helpers. An empty string stands for having nothing to say.
 */
#include "game/RoundText.h"

#include "game/BlackjackRound.h"
#include "game/Trainer.h"
#include "game/rules/RuleNames.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace RoundText {

namespace {

// QString::toStdString encodes as UTF-8, so the results may hold several bytes for one character,
// as with the middle dot and the arrow in SplitHand. Don't cut or measure them by bytes.
std::string Out(const QString& text) {
    return text.toStdString();
}

// The counterpart of Out: the name's bytes are read as UTF-8, so a name with accents comes through
// both conversions unchanged.
QString Name(const std::string& playerName) {
    return QString::fromStdString(playerName);
}

// Figures as the player's language writes them (digit groups), not as the
// files store them.
QString Figure(long long value) {
    // A default-built QLocale is the application's default locale at the moment of the call, so a
    // changed default shows in the next text built. In US English 12500 becomes 12,500.
    return QLocale().toString(value);
}

} // namespace

// In each translate call the first argument is the context and the third a note for translators
// that is also part of the lookup key. Changing the context, the English text or the note
// therefore loses the existing translation until the translation files are brought up to date.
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
    // Every enumerator returns above; this serves only a value outside the enumeration.
    return {};
}

std::string GamesPlayed(int count) {
    return Out(QCoreApplication::translate("RoundText", "Games Played: %1", "status bar")
                   .arg(Figure(count)));
}

// The name is used only for the events that are the player's own, a bust and a surrender. reNone
// gives an empty line, which is how a new round starts with no event shown.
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

// Goes by Winner alone; totals, money and the split hands play no part. LastHand and Spoken are
// the ones that tell special endings apart.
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
    // Asked before Winner, since a surrender has a line of its own and must not be reported as an
    // ordinary win or loss.
    if (outcome.Surrendered)
        return "Last Hand: " + playerName + " surrendered";
    // After a split there are several player totals, so the "Push at" line below, which names one
    // total shared by both sides, would not fit. Two hands that come out even read "Even over 2
    // hands".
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

// Builds up to two short lead sentences, then the result with its money. An insured player who
// busts and loses 15 dollars in all hears "Insurance lost. You bust. You lose $15".
std::string Spoken(const TRoundOutcome& outcome) {
    // Totals are settled ones, a bust as 0.
    QStringList leads;
    // Insurance stands outside the chain below because it is a side bet: it can come with any of
    // the endings there, and is spoken before them.
    if (outcome.Insured)
        leads << (outcome.InsuranceChange > 0
                      ? QCoreApplication::translate("RoundText", "Insurance pays.",
                                                    "spoken before the result")
                      : QCoreApplication::translate("RoundText", "Insurance lost.",
                                                    "spoken before the result"));
    // At most one of these is spoken, so the order matters. Even money comes before the plain
    // blackjack because it is itself a player's blackjack and would otherwise be announced as one.
    // With blackjack on both sides the player's is named. The totals come last: 0 means a bust
    // there, and the endings above have their own words whatever the totals are.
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
    // Joining puts a space only between sentences, so one lead has no stray space and no leads
    // give an empty string, which is tested below.
    const QString lead = leads.join(QLatin1Char(' '));
    // The words "win" and "lose" carry the direction, so the sign is dropped: a change of -50 is
    // spoken as "You lose $50".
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
    // An ordinary finish, such as 20 against 18 without insurance, has no lead. Returning here
    // keeps the joining space of the pattern below from starting the sentence.
    if (lead.isEmpty())
        return Out(result);
    return Out(QCoreApplication::translate("RoundText", "%1 %2",
                                           "spoken: what happened (%1), then the result (%2)")
                   .arg(lead, result));
}

// Words one hand's total, for the player and, through DealerHand and SplitHand, for the dealer and
// split hands too. A hand without cards gives an empty string. The results range over "17", "soft
// 18", "Blackjack" and "Bust 23".
std::string PlayerHand(const Rules::THandValue& hand) {
    if (hand.Cards == 0)
        return {};
    const Rules::THandTotal total = Rules::TotalOf(hand);
    if (total.Bust)
        return Out(
            QCoreApplication::translate("RoundText", "Bust %1", "a hand over 21; %1 is its total")
                .arg(total.Hard));
    // Must come before the soft test: an ace with a ten-valued card also counts its ace as 11, and
    // would otherwise read "soft 21".
    if (total.Blackjack)
        return Out(QCoreApplication::translate("RoundText", "Blackjack", "a hand's total"));
    if (total.Soft)
        return Out(QCoreApplication::translate("RoundText", "soft %1",
                                               "a hand's total counting an ace as 11")
                       .arg(total.Best));
    return std::to_string(total.Best);
}

// While the hole card is down, only DealerShown is read. Dealer also counts the hidden card, so
// using it in that branch would give the card away.
std::string DealerHand(const TRoundHands& hands) {
    if (hands.HoleCardDown) {
        const Rules::THandValue& shown = hands.DealerShown;
        if (shown.Cards == 0)
            return {};
        // A lone ace is named instead of given as a number. With more cards face up the best total
        // is shown, even if one of them is an ace.
        if (shown.Cards == 1 && shown.HasAce)
            return Out(QCoreApplication::translate("RoundText", "Dealer shows an ace"));
        return Out(QCoreApplication::translate("RoundText", "Dealer shows %1",
                                               "%1 is the total of the dealer's face-up cards")
                       .arg(Rules::BestTotal(shown)));
    }
    if (hands.Dealer.Cards == 0)
        return {};
    // PlayerHand's wording is placed after "Dealer", so any change to it shows here as well: "soft
    // 18" becomes "Dealer soft 18".
    return Out(
        QCoreApplication::translate("RoundText", "Dealer %1",
                                    "%1 is the dealer's total: 17, soft 18, Blackjack, Bust 23")
            .arg(QString::fromStdString(PlayerHand(hands.Dealer))));
}

// Shows both ways to count a soft hand, the low total first: an ace and a 6 give "7 / 17". Other
// hands show the hard total alone, and a bust appears as its plain number, without the word
// PlayerHand adds.
std::string CheatTotal(const Rules::THandValue& hand) {
    if (hand.Cards == 0)
        return {};
    if (Rules::IsSoft(hand))
        return std::to_string(hand.Hard) + " / " + std::to_string(Rules::BestTotal(hand));
    return std::to_string(hand.Hard);
}

// Built from the inside out: the total, the stake, the two joined by a middle dot, and the arrow
// in front if the hand is in play. A hand of soft 18 with 50 dollars on it reads "soft 18", the
// dot, "$50".
std::string SplitHand(const TShownHand& hand, bool active) {
    // Returns before the rest, so a hand given up shows neither total nor stake, and no arrow even
    // when active is set.
    if (hand.Surrendered)
        return Out(QCoreApplication::translate("RoundText", "Surrendered",
                                               "a split hand given up, below it"));
    const QString total = QString::fromStdString(PlayerHand(hand.Value));
    const QString stake = QCoreApplication::translate("RoundText", "$%1", "an amount of money")
                              .arg(Figure(hand.Stake));
    // The two-argument form of arg fills both places in one pass, so nothing inside the total or
    // the stake can be mistaken for a place marker.
    const QString text = QCoreApplication::translate("RoundText", "%1 \u00b7 %2",
                                                     "below a split hand: its total, then its bet")
                             .arg(total, stake);
    if (!active)
        return Out(text);
    return Out(QCoreApplication::translate("RoundText", "\u25b6 %1",
                                           "the label below the split hand in play, marked")
                   .arg(text));
}

// Both questions are asked against a dealer's ace; the even-money one mentions the blackjack
// because that offer is made only to a player holding one.
std::string InsuranceQuestion(TInsuranceOffer offer) {
    switch (offer) {
    case TInsuranceOffer::ioNone:
        return {};
    case TInsuranceOffer::ioInsurance:
        return Out(QCoreApplication::translate("RoundText", "Dealer shows an ace. Insurance?"));
    case TInsuranceOffer::ioEvenMoney:
        return Out(QCoreApplication::translate(
            "RoundText", "Blackjack against an ace. Even money?",
            "even money: the blackjack paid 1 to 1 at once instead of risking a push"));
    }
    return {};
}

namespace {

// Takes a whole number of per cent. In the pattern "%1%" only the first sign marks a place; the
// last one stays as the printed per cent sign.
QString Percent(long long share) {
    return QCoreApplication::translate("RoundText", "%1%", "a share in per cent")
        .arg(Figure(share));
}

} // namespace

// Says how far the shoe is dealt and, if there is a cut card, where it lies. With 6 decks, 78 of
// 312 cards dealt and the cut at 234, it reads "6 decks: 25% dealt, cut at 75%".
std::string Shoe(int decks, int dealt, int cardCount, int cutAt) {
    // The first test also keeps the divisions below from dividing by zero. The second leaves a
    // single deck without a cut card unlabelled; cutAt equal to cardCount means there is no cut
    // card.
    if (cardCount <= 0 || (decks <= 1 && cutAt >= cardCount))
        return {};
    // The long long factor widens the product before it can overflow an int. The division drops
    // the fraction, so 100 of 312 cards shows as 32%, and 100% appears only once the last card is
    // dealt.
    const QString dealtShare = Percent(100LL * dealt / cardCount);
    // One deck apart: English has no translation of its own to give "%n
    // decks" its singular.
    if (cutAt < cardCount) {
        const QString cut = Percent(100LL * cutAt / cardCount);
        if (decks == 1)
            return Out(QCoreApplication::translate(
                           "RoundText", "1 deck: %1 dealt, cut at %2",
                           "the deck below the stack: the share dealt, the cut card's place")
                           .arg(dealtShare, cut));
        return Out(QCoreApplication::translate(
                       "RoundText", "%n decks: %1 dealt, cut at %2",
                       "the shoe below the stack: its decks, the share dealt, the cut card's place",
                       decks)
                       .arg(dealtShare, cut));
    }
    // Only two decks or more get here: a single deck without a cut card has already returned
    // empty, so this text needs no singular form.
    return Out(QCoreApplication::translate("RoundText", "%n decks: %1 dealt",
                                           "the shoe below the stack: its decks, the share dealt",
                                           decks)
                   .arg(dealtShare));
}

namespace {

// The play as a name, which opens CostSentence as the best play; PlayGerundText gives the form for
// the play made. A new kind of play needs an entry in both, or the sentence is left with a gap.
// Insurance appears here only as even money, since InsuranceVerdict words the answers to the
// insurance question itself.
QString PlayNameText(Trainer::TPlayKind play) {
    switch (play) {
    case Trainer::TPlayKind::pkHit:
        return QCoreApplication::translate("RoundText", "Hit", "the trainer: the play named");
    case Trainer::TPlayKind::pkHold:
        return QCoreApplication::translate("RoundText", "Hold", "the trainer: the play named");
    case Trainer::TPlayKind::pkDoubleDown:
        return QCoreApplication::translate("RoundText", "Double Down",
                                           "the trainer: the play named");
    case Trainer::TPlayKind::pkSplit:
        return QCoreApplication::translate("RoundText", "Split", "the trainer: the play named");
    case Trainer::TPlayKind::pkSurrender:
        return QCoreApplication::translate("RoundText", "Surrender", "the trainer: the play named");
    case Trainer::TPlayKind::pkInsurance:
        return QCoreApplication::translate("RoundText", "Even money",
                                           "the trainer: the play named");
    case Trainer::TPlayKind::pkDeclineInsurance:
        return QCoreApplication::translate("RoundText", "Declining", "the trainer: the play named");
    }
    return {};
}

QString PlayGerundText(Trainer::TPlayKind play) {
    switch (play) {
    case Trainer::TPlayKind::pkHit:
        return QCoreApplication::translate("RoundText", "hitting", "the trainer: the play made");
    case Trainer::TPlayKind::pkHold:
        return QCoreApplication::translate("RoundText", "standing", "the trainer: the play made");
    case Trainer::TPlayKind::pkDoubleDown:
        return QCoreApplication::translate("RoundText", "doubling down",
                                           "the trainer: the play made");
    case Trainer::TPlayKind::pkSplit:
        return QCoreApplication::translate("RoundText", "splitting", "the trainer: the play made");
    case Trainer::TPlayKind::pkSurrender:
        return QCoreApplication::translate("RoundText", "surrendering",
                                           "the trainer: the play made");
    case Trainer::TPlayKind::pkInsurance:
        return QCoreApplication::translate("RoundText", "taking even money",
                                           "the trainer: the play made");
    case Trainer::TPlayKind::pkDeclineInsurance:
        return QCoreApplication::translate("RoundText", "declining", "the trainer: the play made");
    }
    return {};
}

// Cents in the player's language: "0.42", "0,42".
QString Cents(double amount) {
    // Always two decimals, so 2.5 is written 2.50. A cost under half a cent rounds to 0.00.
    return QLocale().toString(amount, 'f', 2);
}

// The verdict on the best play made, the play first: "Hitting was the best play".
QString BestPlaySentence(const QString& play) {
    QString text = QCoreApplication::translate("RoundText", "%1 was the best play",
                                               "the trainer's verdict; %1 is the play made, "
                                               "as 'hitting'")
                       .arg(play);
    // PlayGerundText gives lower-case words, meant for the middle of CostSentence, so the capital
    // is set here. It is set on the finished sentence, since a translation may begin with a word
    // other than the play. The pattern's own words keep the text from being empty, which indexing
    // its first character relies on.
    text[0] = text[0].toUpper(); // the sentence starts with a capital
    return text;
}

// The verdict on another play: what it cost, in money on a bet, else in bets.
QString CostSentence(const QString& best, const QString& made, double cost, int bet) {
    // The cost arrives as a fraction of the bet and is turned into money only when there is a bet
    // to multiply by. A cost of 0.05 reads "$1.25 on a $25 bet", and "0.05 of the bet" when bet is
    // 0 or less.
    if (bet > 0)
        return QCoreApplication::translate(
                   "RoundText", "%1 was best: %2 cost $%3 on a $%4 bet",
                   "the trainer's verdict: the best play, the play made, what it cost, the bet")
            .arg(best, made, Cents(cost * bet), Figure(bet));
    return QCoreApplication::translate(
               "RoundText", "%1 was best: %2 cost %3 of the bet",
               "the trainer's verdict: the best play, the play made, what it cost in bets")
        .arg(best, made, Cents(cost));
}

} // namespace

// The best play made needs only the play and no cost. Any other is set against the best one, as in
// "Hit was best: standing cost $1.25 on a $25 bet". A bet of 0 gives the cost in bets instead.
std::string Verdict(const Trainer::TVerdict& verdict, int bet) {
    if (verdict.BestMade())
        return Out(BestPlaySentence(PlayGerundText(verdict.Made)));
    return Out(
        CostSentence(PlayNameText(verdict.Best), PlayGerundText(verdict.Made), verdict.Cost, bet));
}

// Like Verdict, but for the answer to the insurance question, where evenMoney tells which of the
// two questions was asked. With a cost of 0.04 and a bet of 50: "Declining insurance was best:
// taking it cost $2.00 on a $50 bet".
std::string InsuranceVerdict(const Trainer::TVerdict& verdict, bool evenMoney, int bet) {
    // Only declining is tested for; any other play in the verdict counts as taking the offer.
    const bool declinedBest = verdict.Best == Trainer::TPlayKind::pkDeclineInsurance;
    const bool declinedMade = verdict.Made == Trainer::TPlayKind::pkDeclineInsurance;
    const QString best =
        evenMoney ? (declinedBest ? QCoreApplication::translate(
                                        "RoundText", "Declining even money",
                                        "the trainer: the answer to the insurance question")
                                  : QCoreApplication::translate(
                                        "RoundText", "Taking even money",
                                        "the trainer: the answer to the insurance question"))
                  : (declinedBest ? QCoreApplication::translate(
                                        "RoundText", "Declining insurance",
                                        "the trainer: the answer to the insurance question")
                                  : QCoreApplication::translate(
                                        "RoundText", "Taking insurance",
                                        "the trainer: the answer to the insurance question"));
    // When the best answer was the one given, its text also names the play made, so the shorter
    // wording below isn't needed.
    if (verdict.BestMade())
        return Out(BestPlaySentence(best));
    // The sentence has already named insurance or even money through the best answer, so the
    // answer given can refer to it as "it".
    const QString made =
        declinedMade
            ? QCoreApplication::translate("RoundText", "declining it",
                                          "the trainer: the answer to the insurance question")
            : QCoreApplication::translate("RoundText", "taking it",
                                          "the trainer: the answer to the insurance question");
    return Out(CostSentence(best, made, verdict.Cost, bet));
}

std::string NotJudged() {
    return Out(QCoreApplication::translate("RoundText", "This play is not judged",
                                           "the trainer's line after a play it has no value for"));
}

// Names a position for the trainer, such as "hard 16 against 10". The up card is worded first
// because every kind of position uses it; a value of 1 is the ace.
std::string PositionKey(const Trainer::TPositionKey& key) {
    const QString dealer = key.DealerUp == 1
                               ? QCoreApplication::translate("RoundText", "an ace",
                                                             "the dealer's up card in a position")
                               : Figure(key.DealerUp);
    switch (key.Kind) {
    case Trainer::TPositionKey::pkHard:
        return Out(QCoreApplication::translate("RoundText", "hard %1 against %2",
                                               "a position: the player's total, the up card")
                       .arg(Figure(key.Total))
                       .arg(dealer));
    case Trainer::TPositionKey::pkSoft:
        return Out(QCoreApplication::translate("RoundText", "soft %1 against %2",
                                               "a position: the player's total, the up card")
                       .arg(Figure(key.Total))
                       .arg(dealer));
    case Trainer::TPositionKey::pkPair:
        // For a pair, Total is the value of one card, not of the hand: 8 gives "pair of 8s" and 1
        // is the aces, which need their own wording.
        if (key.Total == 1)
            return Out(QCoreApplication::translate("RoundText", "pair of aces against %1",
                                                   "a position: the up card")
                           .arg(dealer));
        return Out(QCoreApplication::translate("RoundText", "pair of %1s against %2",
                                               "a position: a pair of 8s; the up card")
                       .arg(Figure(key.Total))
                       .arg(dealer));
    }
    return {};
}

std::string PresetName(Rules::TRulePreset preset) {
    // The English name from the rules is itself the lookup key, in the RuleNames context, so it
    // must match the translation entry letter for letter. Without an entry, translate gives back
    // the English name.
    return Out(QCoreApplication::translate("RuleNames", Rules::PresetName(preset).c_str()));
}

std::string PresetDescription(Rules::TRulePreset preset) {
    return Out(QCoreApplication::translate("RuleNames", Rules::PresetDescription(preset).c_str()));
}

std::string RulesName(const Rules::TRules& rules) {
    // Rules equal to a preset go by its name; only others are spelled out. The RoundText qualifier
    // is needed: the argument's type lives in Rules, so an unqualified call would also find
    // Rules::PresetName and be ambiguous.
    if (const auto preset = Rules::PresetOf(rules))
        return RoundText::PresetName(*preset);
    const QString dealer =
        rules.Dealer == Rules::TDealerRule::drStandsSoft17
            ? QCoreApplication::translate("RuleNames", "S17", "the dealer stands on soft 17")
        : rules.Dealer == Rules::TDealerRule::drHitsSoft17
            ? QCoreApplication::translate("RuleNames", "H17", "the dealer hits soft 17")
            : QCoreApplication::translate("RuleNames", "own dealer",
                                          "the dealer of this game's own rules");
    const int den = rules.BlackjackBonusDenominator;
    const QString decks =
        rules.Decks == 1
            ? QCoreApplication::translate("RuleNames", "1 deck", "in a custom table's name")
            : QCoreApplication::translate("RuleNames", "%n decks", "in a custom table's name",
                                          rules.Decks);
    // The rules store the blackjack bonus on top of the bet, while a payout is written as the
    // whole win against the bet, so the denominator is added to the numerator. A bonus of 1/2
    // gives 3:2, and 1/5 gives 6:5. The chained calls fill the lowest places left, so decks and
    // dealer must go first, then the two payout figures.
    return Out(QCoreApplication::translate("RuleNames", "Custom (%1, %2, %3:%4)",
                                           "custom rules: the decks, the dealer, the payout")
                   .arg(decks, dealer)
                   .arg(den + rules.BlackjackBonusNumerator)
                   .arg(den));
}

// The amount is read from the round's StartCash, so the notice follows if the starting cash is
// changed there.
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
