#pragma once
// Everything a round of blackjack shows or plays, as one interface: the round
// says what happened as values (a status, an event of the turn, the outcome of
// the settlement), the main window puts them into words (game/RoundText) and
// onto its controls, tests record them.

#include "game/rules/Rules.h"

#include <string>
#include <vector>

enum class TRoundSound {
    rsCard,       // a card is dealt
    rsShuffle,    // the deck is shuffled
    rsDealerWins, // the dealer won the round
    rsPlayerWins, // the player won the round
};

// What the round is doing, for the status bar.
enum class TRoundStatus {
    rsDealing,
    rsReshuffling, // the deck is gathered and shuffled before the deal
    rsReady,
    rsPlaceYourBet, // the round is settled
};

// What happened during the turns, for the first line of the outcome panel.
enum class TRoundEvent {
    reNone, // a new round: nothing yet
    reBlackjack,
    rePlayerBusted,
    reDealerBusted,
    reSurrendered, // the player gave up half the bet
    reEvenMoney,   // the player's blackjack taken at even money
};

// What the round asks the player before the turn, when the dealer shows an
// ace (with a hole card the dealer peeks at and insurance in the rules).
enum class TInsuranceOffer {
    ioNone,      // nothing asked, or the answer given
    ioInsurance, // half the bet on the dealer's blackjack, paying 2 to 1
    ioEvenMoney, // with the player's blackjack: the bet won at once, 1 to 1
};

// What a settled round came to.
struct TRoundOutcome {
    Rules::TWinner Winner = Rules::TWinner::wPush;
    int PlayerTotal = 0; // settled, a bust as 0
    int DealerTotal = 0;
    bool PlayerBlackjack = false;
    bool DealerBlackjack = false;
    bool DoubledDown = false;
    long long CashChange = 0; // what the round did to the cash, in dollars
    bool Surrendered = false;
    bool EvenMoney = false;
    bool Insured = false;
    long long InsuranceChange = 0; // the insurance's share of CashChange
    // After a split, each hand's result from left to right (empty without one).
    struct THand {
        Rules::TWinner Winner = Rules::TWinner::wPush;
        int Total = 0; // settled, a bust as 0
        bool Doubled = false;
        long long CashChange = 0;

        bool operator==(const THand&) const = default;
    };
    std::vector<THand> Hands{};

    bool operator==(const TRoundOutcome&) const = default;
};

// One of the player's hands after a split, as the table shows it.
struct TShownHand {
    Rules::THandValue Value;
    long long Stake = 0; // the bet on it, twice after a double down
    bool Surrendered = false;

    bool operator==(const TShownHand&) const = default;
};

// The hands on the table as they stand, after each card lands and when the
// hole card turns.
struct TRoundHands {
    Rules::THandValue Player;      // the hand being played (the last one once the turn is over)
    Rules::THandValue Dealer;      // every dealer's card, the hole card too
    Rules::THandValue DealerShown; // the dealer's face-up cards
    bool HoleCardDown = false;
    // After a split, every hand from left to right (empty without one) and
    // the one being played (-1 once the player's turn is over).
    std::vector<TShownHand> Split{};
    int Active = -1;

    bool operator==(const TRoundHands&) const = default;
};

class TRoundDisplay {
public:
    virtual ~TRoundDisplay() = default;

    virtual void ShowStatus(TRoundStatus status) = 0;
    // The rounds played since the program started.
    virtual void ShowGamesPlayed(int count) = 0;
    virtual void ShowEvent(TRoundEvent event) = 0;
    // The settlement's result, and the last hand's line until the next one.
    virtual void ShowOutcome(const TRoundOutcome& outcome) = 0;
    // A new round begins: the last round's result is taken off.
    virtual void ClearOutcome() = 0;
    // After a bankruptcy, a new game with the starting cash.
    virtual void ShowNewGame() = 0;
    // The hands' totals: beside each hand on the table (the dealer's face-up
    // cards only while the hole card is down) and on the cheat panel.
    virtual void ShowHands(const TRoundHands& hands) = 0;
    virtual void SetCash(int cash) = 0;
    virtual void SetBet(int bet) = 0;
    virtual void ShowPlayerPicture(bool shown) = 0;
    virtual void ShowDealerPicture(bool shown) = 0;

    // Each command's button and menu item together.
    virtual void EnableDeal(bool enabled) = 0;
    virtual void EnableHit(bool enabled) = 0;
    virtual void EnableHold(bool enabled) = 0;
    virtual void EnableDoubleDown(bool enabled) = 0;
    // The bet field, its arrows and its label.
    virtual void EnableBetControls(bool enabled) = 0;
    // The commands of casino rules; a display of the game's own rules may
    // leave them out. Split and Surrender are on only while the rules and the
    // hand allow them.
    virtual void EnableSplit(bool) {}
    virtual void EnableSurrender(bool) {}
    // Asks for insurance or even money (answered by TakeInsurance or
    // DeclineInsurance), or takes the question away (ioNone).
    virtual void OfferInsurance(TInsuranceOffer) {}
    // The shoe as it stands after each deal and shuffle: cards dealt of
    // cardCount, and where the cut card lies (cardCount without one).
    virtual void ShowShoe(int decks, int dealt, int cardCount, int cutAt) {
        (void)decks, (void)dealt, (void)cardCount, (void)cutAt;
    }

    // Starts the sound and returns at once, cutting off one still playing.
    // The round asks only while the session's sound is on.
    virtual void PlaySound(TRoundSound sound) = 0;

    // At bankruptcy, with the session's SubmitScore set and the cash already
    // shown: shows the Hi Scores window modally, which submits the cash under
    // the player's name,
    // and returns when the player has closed it.
    virtual void ShowHiScores() = 0;

    // The round is settled: the money has moved and the games-played count is
    // shown; a bankruptcy is still to be handled. The round's totals are the
    // settled ones (a bust as 0). For the game's statistics.
    virtual void RoundSettled() {}
};
