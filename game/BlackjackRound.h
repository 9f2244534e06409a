#pragma once
// The game itself: the bankroll, one round of blackjack between the player and
// the dealer, played by the rules core (game/rules: hand values, the dealer's
// drawing rule, the settlement) on the rule set it is given (a shoe of
// several decks with its cut card, split hands side by side, insurance and
// even money, surrender, the dealer's second card after the player's turn
// without a hole card), and the reset after bankruptcy. It moves cards only
// through the card table and reports only through a TRoundDisplay, so a
// round can be played through calls alone.

#include "game/RoundDisplay.h"
#include "game/rules/Rules.h"

#include <limits>
#include <vector>

class TCard;
class TCardTable;
struct TGameSession;

class TBlackjackRound {
public:
    // Table geometry.
    static constexpr int DealerRowY = 45;
    static constexpr int PlayerRowY = 225;
    static constexpr int FirstCardX = 20;
    static constexpr int DeckX = 500;
    static constexpr int DeckY = 250;
    // A deal with this many undealt cards or fewer reshuffles first.
    static constexpr int ReshuffleAt = 10;
    static constexpr int StartCash = 100;
    static constexpr int StartBet = 10;
    static constexpr int BetStep = 5;
    // The cash goes no further than a result the hi-score file holds and
    // reads back (a signed 32-bit score): a long winning run stops there
    // instead of wrapping round into a bankruptcy.
    static constexpr int MaxCash = std::numeric_limits<int>::max();
    static constexpr int MinCash = std::numeric_limits<int>::min();

    enum TPhase {
        phBetweenRounds, // only Deal and the bet arrows
        phDealing,
        phPlayerTurn, // Hit, Hold, Double Down
        phDealerTurn,
        phInsurance, // the dealer shows an ace: insurance or even money asked
    };

    // The session counts the rounds, holds the sound switch and is asked to
    // submit the cash at a bankruptcy.
    TBlackjackRound(TCardTable& table, TRoundDisplay& display, TGameSession& session);

    // The player's commands. Each one is ignored when the round is not in the
    // phase it belongs to, so a stray call can never settle a round twice.
    void DealRound();      // Deal
    void DealPlayerCard(); // Hit
    void Hold();
    void DoubleDown();
    // Splits the hand being played into two, each with a card more; after
    // the last hand the dealer plays.
    void Split();
    // Gives up the opening hand for half the bet back.
    void Surrender();
    // The answer to insurance or even money (phInsurance only).
    void TakeInsurance();
    void DeclineInsurance();

    // The rules of the rounds to come: the present round, if one is open, is
    // played to its end by the rules it began with. A new game (StartNewGame)
    // or the next deal takes them up; another number of decks gathers the
    // stack and shuffles the new shoe.
    void SetRules(const Rules::TRules& rules);
    // Gives the table's stack the cards of the rules set, before the stack
    // is first laid out (the start-up); raises what loading the pictures
    // raises, leaving the stack as it was.
    void SizeStackForRules();
    // The rules the present (or last) round is played by.
    const Rules::TRules& PlayRules() const { return rules_; }
    // The rules set for the rounds to come.
    const Rules::TRules& NextRules() const { return nextRules_; }
    // Where the first card of the player's hand (0 on the left) lies.
    int HandLeft(int hand) const;
    // What the last settled round came to, as the display was told.
    const TRoundOutcome& LastOutcome() const { return lastOutcome_; }
    // Whether the commands may be given now.
    bool CanSplit() const;
    bool CanSurrender() const;
    // The player's hands this round (1, or more after splits) and the one
    // being played.
    int HandCount() const { return static_cast<int>(hands_.size()); }
    int ActiveHand() const { return static_cast<int>(active_); }
    // The cards of the hand being played, in the order dealt, and where it
    // comes from: what the advice and the trainer value on any rule set.
    const std::vector<TCard*>& ActiveHandCards() const { return hands_[active_].Cards; }
    bool ActiveHandFromSplit() const { return hands_[active_].FromSplit; }
    bool ActiveHandSplitAces() const { return hands_[active_].SplitAces; }
    // The dealer's cards this round in the order dealt, the face-down one
    // included while it lies face down (HoleCardDown); without a hole card
    // only the up card until the player's turn ends.
    const std::vector<TCard*>& DealerCards() const { return dealerCards_; }

    // The steps the commands are made of.
    void DealDealerCard(bool faceUp);
    void RevealCards();
    void Settle();
    void SetRoundCommands(bool open);
    // A new game with the starting cash and bet on a fresh deck: after a
    // bankruptcy, or when the player asks for one (a round still open is
    // given up). The caller offers the cash to the hi-score list first.
    void StartNewGame();
    // Whether the dealer's first card still lies face down.
    bool HoleCardDown() const;

    // Practice (Play > Practice Mode), between rounds only: switched on, the
    // game's cash and bet are set aside and the rounds play on a practice
    // bankroll of the starting cash and bet; switched off, the game's come
    // back as they were. A practice bankruptcy starts the practice bankroll
    // again without offering it to the hi-score list. False when not between
    // rounds (nothing changes).
    bool SetPractice(bool on);
    bool Practising() const { return practising_; }
    // The game's own cash: the one set aside while practising. The hi-score
    // list is only ever offered this.
    int GameCash() const { return practising_ ? setAsideCash_ : Cash; }

    // A drill's deal, between rounds: a freshly shuffled deck whose first
    // cards give the player cards of first and second points (1 an ace) and
    // the dealer an up card of up points, over a face-down card that gives the
    // dealer no blackjack; the round then waits for the player's decision.
    // False, dealing nothing, when not between rounds or the deck lacks them.
    bool DealDrill(int first, int second, int up);
    // The hand on the table is given up unsettled (a drill's answer, the end
    // of a drill): nothing is paid or counted, the cards are gathered and the
    // round is between rounds again.
    void GiveUpHand();

    // The bet arrows, between rounds: moves Bet by step (+5 or -5), clamped
    // into 0 to Cash, and shows it. The caller plays the bet sound.
    void ChangeBet(int step);
    // Shows cash and bet as they stand (for start-up).
    void ShowBankroll();

    TPhase Phase() const { return phase_; }

    // Bankroll.
    int Cash = StartCash;
    int Bet = StartBet;

    // Round state, reset by DealRound.
    // Deal order; with a hole card [1] is the dealer's hole card and [3] its
    // up card, without one [1] is the up card.
    std::vector<TCard*> RoundCards;
    int PlayerX = FirstCardX;
    int DealerX = FirstCardX;
    // The hand being played (aces 1 until the settlement; the first hand's
    // settled total after a split).
    int PlayerTotal = 0;
    int DealerTotal = 0;
    bool PlayerHasAce = false;
    bool DealerHasAce = false;
    bool PlayerBlackjack = false;
    bool DealerBlackjack = false;
    bool DoubledDown = false; // on any hand

private:
    struct THand {
        std::vector<TCard*> Cards;
        Rules::THandValue Value;
        int Left = FirstCardX; // where its first card lies
        bool Doubled = false;
        bool Surrendered = false;
        bool FromSplit = false;
        bool SplitAces = false;
    };
    THand& Active() { return hands_[active_]; }
    // The rules set for the next round become the rules played by; true when
    // the stack changed size (and wants a shuffle).
    bool TakeUpRules();
    // Keeps the public figures of the hand being played in step.
    void MirrorActiveHand();
    // After the peek: a blackjack settles at once, else the player's turn.
    void ContinueAfterDeal();
    // Opens the player's turn on the active hand with its commands.
    void OpenHand();
    // The active hand is played out: the next one, or the dealer.
    void NextHand();
    void FinishPlayerTurn();
    // A card from the stack to the active hand, face up (null when the stack
    // is used up); DealToActive also reports the hands.
    TCard* DrawToActive();
    void DealToActive();
    // Where the next card of a hand lies.
    int NextCardX(const THand& hand) const;
    int SplitSlotWidth() const;
    void ShowShoe();
    void StepStackByDecks();
    void Play(TRoundSound sound) const;
    // Lays a freshly shuffled deck at the deck's place.
    void ShuffleAndPlace();
    // With the stack used up a Hit could deal nothing: the player can only hold.
    void StopDrawingWhenDeckIsEmpty();
    // Tells the display the hands as they stand.
    void ReportHands();
    // Tells the table which cards make the dealer's and the player's hands and
    // what each shows, for a screen reader (TCardTable::SetAccessibleHands):
    // with the display's report of the hands.
    void ShowHandsToReaders(const TRoundHands& hands);

    TCardTable& table_;
    TRoundDisplay& display_;
    TGameSession& session_;
    TPhase phase_ = phBetweenRounds;
    bool doubleDownAllowed_ = false;
    Rules::TRules rules_;
    Rules::TRules nextRules_;
    std::vector<THand> hands_ = std::vector<THand>(1);
    std::vector<TCard*> dealerCards_;
    std::size_t active_ = 0;
    // The table's cards to a step of the stack with one deck.
    int deckStepCards_ = 1;
    TRoundOutcome lastOutcome_;
    bool insured_ = false;
    bool evenMoney_ = false;
    bool practising_ = false;
    int setAsideCash_ = StartCash;
    int setAsideBet_ = StartBet;
    // The hands as the display shows them; the dealer's shown hand leaves
    // out the hole card until it turns.
    Rules::THandValue playerHand_;
    Rules::THandValue dealerHand_;
    Rules::THandValue dealerShown_;
};
