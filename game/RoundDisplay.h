#pragma once
// Everything a round of blackjack shows or plays, as one interface: the round
// says what happened as values (a status, an event of the turn, the outcome of
// the settlement), the main window puts them into words (game/RoundText) and
// onto its controls, tests record them.

#include "game/rules/Rules.h"

#include <string>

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

    bool operator==(const TRoundOutcome&) const = default;
};

// The hands on the table as they stand, after each card lands and when the
// hole card turns.
struct TRoundHands {
    Rules::THandValue Player;
    Rules::THandValue Dealer;      // every dealer's card, the hole card too
    Rules::THandValue DealerShown; // the dealer's face-up cards
    bool HoleCardDown = false;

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
