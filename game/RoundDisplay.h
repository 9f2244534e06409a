#pragma once
// Everything a round of blackjack shows or plays, as one interface: the main
// window puts each output on its control, tests record them.

#include <string>

enum class TRoundSound {
    rsCard,       // a card is dealt
    rsShuffle,    // the deck is shuffled
    rsDealerWins, // the dealer won the round
    rsPlayerWins, // the player won the round
};

class TRoundDisplay {
public:
    virtual ~TRoundDisplay() = default;

    virtual void SetStatusText(const std::string& text) = 0;      // spSkinStatusPanel1
    virtual void SetGamesPlayedText(const std::string& text) = 0; // spSkinStatusPanel2
    virtual void SetOutcomeLine(const std::string& text) = 0;     // spSkinStdLabel5
    virtual void SetResultLine(const std::string& text) = 0;      // spSkinStdLabel6
    virtual void SetLastHandLine(const std::string& text) = 0;    // spSkinLabel2
    virtual void SetPlayerTotal(int total) = 0;                   // PlayLbl, in decimal
    virtual void SetDealerTotal(int total) = 0;                   // DealLbl, in decimal
    virtual void SetCash(int cash) = 0;                           // CashLabel, in decimal
    virtual void SetBet(int bet) = 0;                             // BetEdit
    virtual void ShowPlayerPicture(bool shown) = 0;               // UserPic
    virtual void ShowDealerPicture(bool shown) = 0;               // DealerPic

    // Each command's button and menu item together.
    virtual void EnableDeal(bool enabled) = 0;
    virtual void EnableHit(bool enabled) = 0;
    virtual void EnableHold(bool enabled) = 0;
    virtual void EnableDoubleDown(bool enabled) = 0;
    // BetEdit, spSkinUpDown1 and BetLabel.
    virtual void EnableBetControls(bool enabled) = 0;

    // Starts the sound and returns at once, cutting off one still playing.
    // The round asks only while sounds are on (SoundMode 0).
    virtual void PlaySound(TRoundSound sound) = 0;

    // At bankruptcy, with SubmitScore "True" and the cash already shown: shows
    // the Hi Scores window modally, which submits the cash under PlayerName,
    // and returns when the player has closed it.
    virtual void ShowHiScores() = 0;

    // The round is settled: the money has moved and the games-played text is
    // shown; a bankruptcy is still to be handled. The round's totals are the
    // settled ones (a bust as 0). For the game's statistics.
    virtual void RoundSettled() {}
};
