#include "game/BlackjackRound.h"

#include "cards/Card.h"
#include "cards/CardDeck.h"
#include "game/GameSession.h"
#include "game/rules/Rules.h"
#include "table/CardTable.h"

#include <QCoreApplication>

#include <algorithm>
#include <string>
#include <utility>

TBlackjackRound::TBlackjackRound(TCardTable& table, TRoundDisplay& display, TGameSession& session)
    : table_(table), display_(display), session_(session) {}

void TBlackjackRound::Play(TRoundSound sound) const {
    if (session_.SoundOn)
        display_.PlaySound(sound);
}

void TBlackjackRound::ShuffleAndPlace() {
    Play(TRoundSound::rsShuffle);
    table_.CardDeck()->Shuffle();
    table_.PlaceDeck(DeckX, DeckY);
}

void TBlackjackRound::DealRound() {
    if (phase_ != phBetweenRounds)
        return;
    phase_ = phDealing;
    display_.ShowPlayerPicture(false);
    display_.ShowDealerPicture(false);
    display_.ClearOutcome();
    table_.ClearTableCards();
    table_.Paint();
    display_.EnableBetControls(false);

    if (table_.CardDeck()->CardsLeft() > ReshuffleAt) {
        display_.ShowStatus(TRoundStatus::rsDealing);
    } else {
        display_.ShowStatus(TRoundStatus::rsReshuffling);
        table_.GatherDeck();
        ShuffleAndPlace();
        display_.ShowStatus(TRoundStatus::rsReady);
    }

    RoundCards.clear();
    PlayerX = FirstCardX;
    DealerX = FirstCardX;
    PlayerTotal = 0;
    DealerTotal = 0;
    PlayerHasAce = false;
    DealerHasAce = false;
    PlayerBlackjack = false;
    DealerBlackjack = false;
    DoubledDown = false;
    playerHand_ = {};
    dealerHand_ = {};
    dealerShown_ = {};
    ReportHands();

    DealPlayerCard();
    DealDealerCard(false); // the hole card
    DealPlayerCard();
    DealDealerCard(true);
    display_.ShowStatus(TRoundStatus::rsReady);

    PlayerBlackjack = Rules::IsBlackjack(PlayerTotal, PlayerHasAce);
    DealerBlackjack = Rules::IsBlackjack(DealerTotal, DealerHasAce);
    if (PlayerBlackjack || DealerBlackjack) {
        RevealCards();
        display_.ShowEvent(TRoundEvent::reBlackjack);
        Settle();
    } else {
        phase_ = phPlayerTurn;
        doubleDownAllowed_ = true;
        SetRoundCommands(true);
        StopDrawingWhenDeckIsEmpty();
    }
}

void TBlackjackRound::StopDrawingWhenDeckIsEmpty() {
    if (table_.CardDeck()->CardsLeft() > 0)
        return;
    doubleDownAllowed_ = false;
    display_.EnableHit(false);
    display_.EnableDoubleDown(false);
}

void TBlackjackRound::DealPlayerCard() {
    if (phase_ != phDealing && phase_ != phPlayerTurn)
        return;
    TCard* card = table_.DealCard();
    if (!card) {
        // The stack is used up: the hand stays as it is.
        StopDrawingWhenDeckIsEmpty();
        return;
    }
    RoundCards.push_back(card);
    table_.MoveCard(card, PlayerX, PlayerRowY);
    table_.TurnOverCard(card);
    Play(TRoundSound::rsCard);
    PlayerX += table_.CardDeck()->CardWidth / 2;
    doubleDownAllowed_ = false;
    display_.EnableDoubleDown(false);
    if (card->Value == cvAce)
        PlayerHasAce = true;
    PlayerTotal += CardPoints(*card);
    playerHand_ = Rules::AddCard(playerHand_, CardPoints(*card));
    ReportHands();
    if (Rules::IsBust(PlayerTotal)) {
        display_.ShowEvent(TRoundEvent::rePlayerBusted);
        RevealCards();
        Settle();
        return;
    }
    if (phase_ == phPlayerTurn)
        StopDrawingWhenDeckIsEmpty();
}

void TBlackjackRound::DealDealerCard(bool faceUp) {
    if (phase_ != phDealing && phase_ != phDealerTurn)
        return;
    TCard* card = table_.DealCard();
    if (!card)
        return; // the stack is used up: the dealer stands
    RoundCards.push_back(card);
    table_.MoveCard(card, DealerX, DealerRowY);
    Play(TRoundSound::rsCard);
    if (faceUp)
        table_.TurnOverCard(card);
    DealerX += table_.CardDeck()->CardWidth / 2;
    if (card->Value == cvAce)
        DealerHasAce = true;
    DealerTotal += CardPoints(*card);
    dealerHand_ = Rules::AddCard(dealerHand_, CardPoints(*card));
    if (faceUp)
        dealerShown_ = Rules::AddCard(dealerShown_, CardPoints(*card));
    ReportHands();
    if (Rules::IsBust(DealerTotal))
        display_.ShowEvent(TRoundEvent::reDealerBusted);
}

void TBlackjackRound::Hold() {
    if (phase_ != phPlayerTurn)
        return;
    phase_ = phDealerTurn;
    SetRoundCommands(false);
    RevealCards();
    if (!Rules::IsBust(PlayerTotal)) {
        const bool aceInOpening = DealerHasAce;
        while (Rules::DealerDraws(DealerTotal, aceInOpening)) {
            const auto dealt = RoundCards.size();
            DealDealerCard(true);
            if (RoundCards.size() == dealt)
                break; // no card left to draw
        }
    }
    Settle();
}

void TBlackjackRound::DoubleDown() {
    if (phase_ != phPlayerTurn || !doubleDownAllowed_)
        return;
    DoubledDown = true;
    DealPlayerCard();
    // A bust has settled the round already and turned the hole card up.
    if (phase_ == phPlayerTurn && RoundCards.size() > 1 && !RoundCards[1]->FaceUp)
        Hold();
}

void TBlackjackRound::RevealCards() {
    bool turned = false;
    for (TCard* card : RoundCards)
        if (!card->FaceUp) {
            table_.TurnOverCard(card);
            turned = true;
        }
    if (turned) {
        dealerShown_ = dealerHand_;
        ReportHands();
    }
}

bool TBlackjackRound::HoleCardDown() const {
    return RoundCards.size() > 1 && !RoundCards[1]->FaceUp;
}

void TBlackjackRound::ReportHands() {
    TRoundHands hands;
    hands.Player = playerHand_;
    hands.Dealer = dealerHand_;
    hands.DealerShown = dealerShown_;
    hands.HoleCardDown = HoleCardDown();
    display_.ShowHands(hands);
    if (!RoundCards.empty())
        ShowHandsToReaders(hands);
}

void TBlackjackRound::ShowHandsToReaders(const TRoundHands& hands) {
    TAccessibleHand dealer{
        QCoreApplication::translate("RoundText", "Dealer", "the dealer's hand, read aloud")
            .toStdString(),
        {},
        hands.HoleCardDown,
        {}};
    TAccessibleHand player{
        QCoreApplication::translate("RoundText", "You", "the player's hand, read aloud")
            .toStdString(),
        {},
        false,
        {}};
    for (TCard* card : RoundCards)
        (card->Y == DealerRowY ? dealer : player).Cards.push_back(card);
    // While the hole card is down the dealer shows only what lies face up.
    const Rules::THandValue& dealerShown = hands.HoleCardDown ? hands.DealerShown : hands.Dealer;
    if (dealerShown.Cards > 0)
        dealer.Total = std::to_string(Rules::BestTotal(dealerShown));
    if (hands.Player.Cards > 0)
        player.Total = std::to_string(Rules::BestTotal(hands.Player));
    table_.SetAccessibleHands({std::move(dealer), std::move(player)});
}

void TBlackjackRound::Settle() {
    if (phase_ == phBetweenRounds)
        return;
    DealerTotal = Rules::SettledTotal(DealerTotal, DealerHasAce);
    PlayerTotal = Rules::SettledTotal(PlayerTotal, PlayerHasAce);

    // Counted wide enough for any bet, then kept within the cash's range.
    const Rules::TSettlement settlement =
        Rules::Settle(PlayerTotal, DealerTotal, Bet, DoubledDown, PlayerBlackjack);
    const bool playerWon = settlement.Winner == Rules::TWinner::wPlayer;
    const bool dealerWon = settlement.Winner == Rules::TWinner::wDealer;
    Cash = static_cast<int>(std::clamp<long long>(
        static_cast<long long>(Cash) + settlement.CashChange, MinCash, MaxCash));
    display_.SetCash(Cash);
    TRoundOutcome outcome;
    outcome.Winner = settlement.Winner;
    outcome.PlayerTotal = PlayerTotal;
    outcome.DealerTotal = DealerTotal;
    outcome.PlayerBlackjack = PlayerBlackjack;
    outcome.DealerBlackjack = DealerBlackjack;
    outcome.DoubledDown = DoubledDown;
    outcome.CashChange = settlement.CashChange;
    display_.ShowOutcome(outcome);
    if (dealerWon) {
        display_.ShowDealerPicture(true);
        Play(TRoundSound::rsDealerWins);
    } else if (playerWon) {
        display_.ShowPlayerPicture(true);
        Play(TRoundSound::rsPlayerWins);
    }

    phase_ = phBetweenRounds;
    doubleDownAllowed_ = false;
    SetRoundCommands(false);
    display_.ShowStatus(TRoundStatus::rsPlaceYourBet);
    display_.EnableBetControls(true);
    ++session_.GamesPlayed;
    display_.ShowGamesPlayed(session_.GamesPlayed);
    display_.RoundSettled();

    if (Cash <= 0) {
        session_.SubmitScore = true;
        display_.ShowHiScores();
        StartNewGame();
    }
}

void TBlackjackRound::StartNewGame() {
    // A round given up half way leaves nothing open.
    phase_ = phBetweenRounds;
    doubleDownAllowed_ = false;
    SetRoundCommands(false);
    display_.EnableBetControls(true);
    Cash = StartCash;
    Bet = StartBet;
    display_.SetCash(Cash);
    display_.SetBet(Bet);
    display_.ShowPlayerPicture(false);
    display_.ShowDealerPicture(false);
    display_.ShowNewGame();
    table_.ResetTable();
    RoundCards.clear();
    PlayerX = DealerX = FirstCardX;
    PlayerTotal = DealerTotal = 0;
    PlayerHasAce = DealerHasAce = false;
    PlayerBlackjack = DealerBlackjack = DoubledDown = false;
    playerHand_ = dealerHand_ = dealerShown_ = {};
    ReportHands();
    ShuffleAndPlace();
    table_.repaint();
}

void TBlackjackRound::SetRoundCommands(bool open) {
    display_.EnableHit(open);
    display_.EnableHold(open);
    display_.EnableDoubleDown(open);
    display_.EnableDeal(!open);
}

void TBlackjackRound::ChangeBet(int step) {
    if (phase_ != phBetweenRounds)
        return;
    Bet = static_cast<int>(
        std::clamp<long long>(static_cast<long long>(Bet) + step, 0, std::max(Cash, 0)));
    display_.SetBet(Bet);
}

void TBlackjackRound::ShowBankroll() {
    display_.SetCash(Cash);
    display_.SetBet(Bet);
}
