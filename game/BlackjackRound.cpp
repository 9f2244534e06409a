/*
 * Plays a round of blackjack as a small state machine: phase_ says which commands count, and calls
 * made in another phase are mostly ignored. DealRound takes up the pending rules, resets the round
 * and deals; the player's commands then work on hands_[active_] until NextHand or FinishPlayerTurn
 * passes the turn on, and Settle pays out and returns to phBetweenRounds. Each drawn card goes
 * into RoundCards and also into its hand, and ReportHands passes the resulting values to the
 * display and the screen reader. A settlement that leaves no cash runs straight on into
 * StartNewGame.
 */
#include "game/BlackjackRound.h"

#include "cards/Card.h"
#include "cards/CardDeck.h"
#include "game/GameSession.h"
#include "game/rules/RuleNames.h"
#include "game/rules/Rules.h"
#include "table/CardTable.h"

#include <QCoreApplication>

#include <algorithm>
#include <string>
#include <utility>

// The table's own offset is read once, here, before StepStackByDecks overwrites it with a
// multiple. Reading it later would scale an already scaled value. The floor of 1 keeps the step
// from being zero.
TBlackjackRound::TBlackjackRound(TCardTable& table, TRoundDisplay& display, TGameSession& session)
    : table_(table), display_(display), session_(session),
      deckStepCards_(std::max(table.PlaceDeckOffset(), 1)) {}

void TBlackjackRound::Play(TRoundSound sound) const {
    if (session_.SoundOn)
        display_.PlaySound(sound);
}

// The cards must be back in the stack first: callers run GatherDeck or ResetTable before this.
void TBlackjackRound::ShuffleAndPlace() {
    Play(TRoundSound::rsShuffle);
    table_.CardDeck()->Shuffle();
    table_.PlaceDeck(DeckX, DeckY);
}

void TBlackjackRound::SetRules(const Rules::TRules& rules) {
    nextRules_ = rules;
    // Values a table never plays by keep the game's own.
    if (!Rules::IsDeckCount(nextRules_.Decks))
        nextRules_.Decks = 1;
    nextRules_.PenetrationPercent = std::clamp(nextRules_.PenetrationPercent, 0, 100);
    // SplitSlotWidth shares the row among this many hands, so the upper limit also keeps the
    // places of split hands from getting too narrow.
    nextRules_.MaxHands = std::clamp(nextRules_.MaxHands, 1, 4);
    // Both halves of the payout are replaced together, so a valid numerator is never paired with a
    // denominator from another ratio. A payout of 3 to 0, for example, falls back to the classic
    // pair as a whole.
    if (nextRules_.BlackjackBonusDenominator <= 0 || nextRules_.BlackjackBonusNumerator < 0) {
        nextRules_.BlackjackBonusNumerator = Rules::ClassicRules.BlackjackBonusNumerator;
        nextRules_.BlackjackBonusDenominator = Rules::ClassicRules.BlackjackBonusDenominator;
    }
}

// The other rules take effect even when the result is false; that only says the stack kept its
// size. Six decks, for example, ask for 312 cards, and a 52-card stack is then resized and left
// gathered, so the caller has to shuffle and place it.
bool TBlackjackRound::TakeUpRules() {
    rules_ = nextRules_;
    TCardDeck& deck = *table_.CardDeck();
    const int cards = 52 * rules_.Decks;
    if (deck.CardCount == cards)
        return false;
    table_.GatherDeck();
    try {
        deck.SetCardCount(cards);
        StepStackByDecks();
    } catch (...) {
        // The pictures for the new stack did not load: the stack stays as it
        // was, shuffled on the table, and so do the decks of the rules.
        rules_.Decks = nextRules_.Decks = deck.CardCount / 52;
        // Only the deck counts fall back; the other new rules stay in force. With 52 cards still
        // in the stack both counts become 1, so the next call finds the size matching and does not
        // try the failed load again.
        ShuffleAndPlace();
        throw;
    }
    return true;
}

// Offset and card count grow by the same factor, so the number of steps stays the same. With a
// base of 4 cards a step, one deck gives 52 / 4 = 13 steps and six decks give 312 / 24 = 13.
void TBlackjackRound::StepStackByDecks() {
    // A shoe stands as high as a deck: a step up for every so many cards.
    table_.SetPlaceDeckOffset(deckStepCards_ * std::max(table_.CardDeck()->CardCount / 52, 1));
}

// rules_ is left alone here. The first TakeUpRules copies the rules and finds the stack already at
// the right size.
void TBlackjackRound::SizeStackForRules() {
    table_.CardDeck()->SetCardCount(52 * nextRules_.Decks);
    StepStackByDecks();
}

void TBlackjackRound::ShowShoe() {
    const TCardDeck& deck = *table_.CardDeck();
    display_.ShowShoe(rules_.Decks, deck.DealtCount, deck.CardCount,
                      Rules::CutCardAt(rules_, deck.CardCount));
}

void TBlackjackRound::DealRound() {
    if (phase_ != phBetweenRounds)
        return;
    const bool newShoe = TakeUpRules(); // before anything of the round changes
    phase_ = phDealing;
    display_.ShowPlayerPicture(false);
    display_.ShowDealerPicture(false);
    display_.ClearOutcome();
    table_.ClearTableCards();
    table_.Paint();
    display_.EnableBetControls(false);

    TCardDeck& deck = *table_.CardDeck();
    // A resized stack was gathered by TakeUpRules but neither shuffled nor placed, so it has to
    // take the reshuffling branch whatever the cut card says.
    if (!newShoe &&
        !Rules::ReshuffleBeforeDeal(rules_, deck.CardCount, deck.CardsLeft(), ReshuffleAt)) {
        display_.ShowStatus(TRoundStatus::rsDealing);
    } else {
        display_.ShowStatus(TRoundStatus::rsReshuffling);
        table_.GatherDeck();
        ShuffleAndPlace();
        display_.ShowStatus(TRoundStatus::rsReady);
    }

    RoundCards.clear();
    dealerCards_.clear();
    PlayerX = FirstCardX;
    DealerX = FirstCardX;
    PlayerTotal = 0;
    DealerTotal = 0;
    PlayerHasAce = false;
    DealerHasAce = false;
    PlayerBlackjack = false;
    DealerBlackjack = false;
    DoubledDown = false;
    // One empty hand, not an empty list: Active() and the accessors in the header index
    // hands_[active_] without a check.
    hands_.assign(1, THand{});
    active_ = 0;
    insured_ = evenMoney_ = false;
    playerHand_ = {};
    dealerHand_ = {};
    dealerShown_ = {};
    ReportHands();

    const bool hole = rules_.HoleCard == Rules::THoleCard::hcPeek;
    DealPlayerCard();
    DealDealerCard(!hole); // the hole card, or the up card without one
    DealPlayerCard();
    if (hole)
        DealDealerCard(true);
    display_.ShowStatus(TRoundStatus::rsReady);
    ShowShoe();

    PlayerBlackjack = Rules::IsBlackjack(PlayerTotal, PlayerHasAce);
    if (!hole) {
        // The dealer's blackjack shows only after the player's turn.
        if (PlayerBlackjack) {
            display_.ShowEvent(TRoundEvent::reBlackjack);
            phase_ = phPlayerTurn;
            // This goes through the dealer's turn instead of straight to Settle, because the
            // dealer still lacks the second card, which may make a blackjack too.
            FinishPlayerTurn();
        } else {
            OpenHand();
        }
        return;
    }
    DealerBlackjack = Rules::IsBlackjack(DealerTotal, DealerHasAce);
    // Index 3 is the dealer's up card only after a complete deal. A stack that ran out on the way
    // leaves fewer cards, and the size check then keeps the index in range.
    if (RoundCards.size() == 4 && Rules::OffersInsurance(rules_, CardPoints(*RoundCards[3]))) {
        phase_ = phInsurance;
        // Deal is still enabled at this point, since SetRoundCommands(true) runs only when a hand
        // opens.
        display_.EnableDeal(false);
        // DealerBlackjack is already known here but not shown; the cards are turned only after the
        // player has answered.
        display_.OfferInsurance(PlayerBlackjack ? TInsuranceOffer::ioEvenMoney
                                                : TInsuranceOffer::ioInsurance);
        return;
    }
    ContinueAfterDeal();
}

void TBlackjackRound::ContinueAfterDeal() {
    if (PlayerBlackjack || DealerBlackjack) {
        RevealCards();
        display_.ShowEvent(TRoundEvent::reBlackjack);
        Settle();
    } else {
        OpenHand();
    }
}

void TBlackjackRound::TakeInsurance() {
    if (phase_ != phInsurance)
        return;
    display_.OfferInsurance(TInsuranceOffer::ioNone);
    if (PlayerBlackjack) {
        // insured_ stays false on this path. Settle would otherwise add an insurance result on top
        // of the even money payment.
        evenMoney_ = true;
        RevealCards();
        display_.ShowEvent(TRoundEvent::reEvenMoney);
        Settle();
        return;
    }
    insured_ = true;
    ContinueAfterDeal();
}

void TBlackjackRound::DeclineInsurance() {
    if (phase_ != phInsurance)
        return;
    display_.OfferInsurance(TInsuranceOffer::ioNone);
    ContinueAfterDeal();
}

void TBlackjackRound::OpenHand() {
    // The phase has to be set before the calls below, as CanSplit and CanSurrender answer false
    // outside the player's turn.
    phase_ = phPlayerTurn;
    const THand& hand = Active();
    doubleDownAllowed_ = Rules::CanDouble(rules_, hand.Value, hand.FromSplit);
    // This switches on Hit, Hold and Double Down together, and the lines after it take back what
    // this hand may not do. The order matters: called later, it would undo those restrictions.
    SetRoundCommands(true);
    if (!doubleDownAllowed_)
        display_.EnableDoubleDown(false);
    // Split aces take one card each, unless the rules let them draw.
    if (hand.SplitAces && !rules_.HitSplitAces) {
        doubleDownAllowed_ = false;
        display_.EnableHit(false);
        display_.EnableDoubleDown(false);
    }
    display_.EnableSplit(CanSplit());
    display_.EnableSurrender(CanSurrender());
    // Comes last so that an empty stack overrides whatever was enabled above. Hold stays
    // available, so the round can still be ended.
    StopDrawingWhenDeckIsEmpty();
}

bool TBlackjackRound::CanSplit() const {
    if (phase_ != phPlayerTurn)
        return false;
    const THand& hand = hands_[active_];
    return hand.Cards.size() == 2 && hand.Value.Cards == 2 && table_.CardDeck()->CardsLeft() > 0 &&
           Rules::CanSplit(rules_, CardPoints(*hand.Cards[0]), CardPoints(*hand.Cards[1]),
                           static_cast<int>(hands_.size()), hand.SplitAces);
}

bool TBlackjackRound::CanSurrender() const {
    return phase_ == phPlayerTurn &&
           Rules::CanSurrender(rules_, hands_[active_].Value, static_cast<int>(hands_.size()));
}

void TBlackjackRound::StopDrawingWhenDeckIsEmpty() {
    if (table_.CardDeck()->CardsLeft() > 0)
        return;
    doubleDownAllowed_ = false;
    display_.EnableHit(false);
    display_.EnableDoubleDown(false);
    display_.EnableSplit(false);
}

// The row from the first card to 10 short of the deck is divided evenly: with four hands (500 - 10
// - 20) / 4 = 117. HandLeft then puts the third hand, index 2, at 20 + 2 * 117 = 254.
int TBlackjackRound::SplitSlotWidth() const {
    return (DeckX - 10 - FirstCardX) / std::max(rules_.MaxHands, 1);
}

int TBlackjackRound::HandLeft(int hand) const {
    return FirstCardX + hand * SplitSlotWidth();
}

// An unsplit hand overlaps its cards by half a width. Split hands step more tightly: in a slot of
// 117, a card 71 wide gives (117 - 71 - 4) / 4 = 10, so five cards take 4 * 10 + 71 = 111. The
// clamp needs its upper bound to be no lower than 8, which means cards at least 16 wide.
int TBlackjackRound::NextCardX(const THand& hand) const {
    const int cardWidth = table_.CardDeck()->CardWidth;
    const int cards = static_cast<int>(hand.Cards.size());
    if (hands_.size() <= 1)
        return hand.Left + cards * (cardWidth / 2);
    // Side by side, five cards of a hand fit in its place.
    const int step = std::clamp((SplitSlotWidth() - cardWidth - 4) / 4, 8, cardWidth / 2);
    return hand.Left + cards * step;
}

// Call this after a card has joined or left the hand: PlayerX comes from the number of cards in
// it. PlayerTotal takes the hard value, with aces as 1, so the bust test reads it directly.
void TBlackjackRound::MirrorActiveHand() {
    const THand& hand = hands_[active_];
    playerHand_ = hand.Value;
    PlayerTotal = hand.Value.Hard;
    PlayerHasAce = hand.Value.HasAce;
    PlayerX = NextCardX(hand);
}

// Serves both the opening deal and Hit; the phase tells them apart. In phDealing the split and
// surrender switches and the empty-stack check after the card are left to OpenHand.
void TBlackjackRound::DealPlayerCard() {
    if (phase_ != phDealing && phase_ != phPlayerTurn)
        return;
    THand& hand = Active();
    if (phase_ == phPlayerTurn && hand.SplitAces && !rules_.HitSplitAces)
        return;
    if (!DrawToActive()) {
        // The stack is used up: the hand stays as it is.
        StopDrawingWhenDeckIsEmpty();
        return;
    }
    doubleDownAllowed_ = false;
    display_.EnableDoubleDown(false);
    if (phase_ == phPlayerTurn) {
        display_.EnableSplit(false);
        display_.EnableSurrender(false);
    }
    ReportHands();
    if (Rules::IsBust(PlayerTotal)) {
        display_.ShowEvent(TRoundEvent::rePlayerBusted);
        // One bust among split hands ends only that hand, since the others still have to be played
        // or compared with the dealer. A lone hand that busts is settled at once, without the
        // dealer drawing.
        if (hands_.size() > 1 && phase_ == phPlayerTurn) {
            NextHand();
            return;
        }
        RevealCards();
        Settle();
        return;
    }
    if (phase_ == phPlayerTurn)
        StopDrawingWhenDeckIsEmpty();
}

TCard* TBlackjackRound::DrawToActive() {
    THand& hand = Active();
    TCard* card = table_.DealCard();
    if (!card)
        return nullptr;
    RoundCards.push_back(card);
    // The position is worked out before the card joins hand.Cards, because NextCardX counts the
    // cards already there: a third card finds two and lies two steps to the right. Adding it first
    // would leave a gap.
    table_.MoveCard(card, NextCardX(hand), PlayerRowY);
    table_.TurnOverCard(card);
    Play(TRoundSound::rsCard);
    hand.Cards.push_back(card);
    hand.Value = Rules::AddCard(hand.Value, CardPoints(*card));
    MirrorActiveHand();
    return card;
}

void TBlackjackRound::DealToActive() {
    if (DrawToActive())
        ReportHands();
}

void TBlackjackRound::DealDealerCard(bool faceUp) {
    if (phase_ != phDealing && phase_ != phDealerTurn)
        return;
    TCard* card = table_.DealCard();
    if (!card)
        return; // the stack is used up: the dealer stands
    RoundCards.push_back(card);
    dealerCards_.push_back(card);
    table_.MoveCard(card, DealerX, DealerRowY);
    Play(TRoundSound::rsCard);
    if (faceUp)
        table_.TurnOverCard(card);
    DealerX += table_.CardDeck()->CardWidth / 2;
    if (card->Value == cvAce)
        DealerHasAce = true;
    DealerTotal += CardPoints(*card);
    // The full hand counts a face-down card at once, which is how DealRound can check for a dealer
    // blackjack. dealerShown_ takes only cards dealt face up, until RevealCards copies the full
    // hand over it.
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
    if (active_ + 1 < hands_.size()) {
        NextHand();
        return;
    }
    FinishPlayerTurn();
}

void TBlackjackRound::NextHand() {
    ++active_;
    if (active_ >= hands_.size()) {
        // Steps back to the last hand, so active_ remains a valid index through the dealer's turn
        // and the settlement.
        active_ = hands_.size() - 1;
        FinishPlayerTurn();
        return;
    }
    // A hand made by a split takes its second card when its turn comes.
    if (Active().Cards.size() < 2)
        DealToActive();
    // Needed even when no card was drawn, because the stack was empty or the hand already had two:
    // the public totals would otherwise still be those of the previous hand.
    MirrorActiveHand();
    ReportHands();
    const THand& hand = Active();
    // Split aces that may not draw are finished with their second card, unless they can be split
    // again. The call repeats for the next hand, and ends because active_ grows each time.
    if (hand.SplitAces && !rules_.HitSplitAces && !CanSplit()) {
        NextHand();
        return;
    }
    OpenHand();
}

void TBlackjackRound::FinishPlayerTurn() {
    // Set first, because DealDealerCard ignores calls outside the deal and the dealer's turn.
    phase_ = phDealerTurn;
    SetRoundCommands(false);
    display_.EnableSplit(false);
    display_.EnableSurrender(false);
    if (rules_.HoleCard == Rules::THoleCard::hcNoHole && dealerHand_.Cards == 1) {
        DealDealerCard(true);
        // The count of two covers a stack that ran out: DealDealerCard then adds nothing and the
        // dealer is left with the up card alone.
        DealerBlackjack = Rules::IsBlackjack(DealerTotal, DealerHasAce) && dealerHand_.Cards == 2;
        if (DealerBlackjack)
            display_.ShowEvent(TRoundEvent::reBlackjack);
    }
    RevealCards();
    // The dealer draws while a hand is still in play against it.
    bool live = false;
    // One hand that can still win or lose is enough to make the dealer draw. With split hands of
    // 24 and 18 the second keeps the dealer playing; if both had bust, no card would be drawn.
    for (const THand& hand : hands_) {
        const bool blackjack = hands_.size() == 1 && PlayerBlackjack;
        if (!Rules::IsBust(hand.Value.Hard) && !hand.Surrendered && !blackjack)
            live = true;
    }
    if (live && !DealerBlackjack) {
        // Taken once before the loop, so an ace drawn later does not count as part of the opening
        // cards.
        const bool aceInOpening = DealerHasAce;
        while (Rules::DealerDraws(rules_, dealerHand_, aceInOpening)) {
            // DealDealerCard returns nothing, so an empty stack shows only in the unchanged number
            // of cards. Without this check dealerHand_ would stay the same and the loop would
            // never end.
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
    // The index is kept because DealPlayerCard can move active_ on after a bust, or settle the
    // round and reset hands_. The test after the card uses it to hold only if the same hand is
    // still being played.
    const std::size_t hand = active_;
    // Marked before the card is drawn: a bust settles inside DealPlayerCard, and Settle reads this
    // flag for the stake.
    hands_[hand].Doubled = true;
    DealPlayerCard();
    // A bust has settled the round already, or moved on to the next hand.
    if (phase_ == phPlayerTurn && active_ == hand && !Rules::IsBust(hands_[hand].Value.Hard))
        Hold();
}

void TBlackjackRound::Split() {
    if (!CanSplit())
        return;
    const bool first = hands_.size() == 1;
    THand& hand = Active();
    const bool aces = hand.Cards[0]->Value == cvAce;
    THand other;
    other.Cards.push_back(hand.Cards[1]);
    // Both values are rebuilt from a single card instead of subtracting from the old one. A pair
    // of eights worth 16 becomes two hands of 8.
    other.Value = Rules::AddCard({}, CardPoints(*hand.Cards[1]));
    hand.Cards.pop_back();
    hand.Value = Rules::AddCard({}, CardPoints(*hand.Cards[0]));
    hand.FromSplit = other.FromSplit = true;
    hand.SplitAces = other.SplitAces = aces;
    // The new hand takes the next place on the right; the hands are played
    // from left to right.
    other.Left = HandLeft(static_cast<int>(hands_.size()));
    TCard* moved = other.Cards[0];
    // push_back may move the vector's storage, which leaves the reference hand dangling. From here
    // on the code goes through Active(), hands_[0] or hands_.back().
    hands_.push_back(std::move(other));
    if (first) {
        // Laid out anew at the step of split hands: the first card stays.
        hands_[0].Left = FirstCardX;
    }
    table_.MoveCard(moved, hands_.back().Left, PlayerRowY);
    Play(TRoundSound::rsCard);
    // playerHand_ still holds the value of the unsplit pair, so it is refreshed before the report.
    MirrorActiveHand();
    ReportHands();
    // Only the hand in play gets its second card now; the new one waits until NextHand reaches it.
    DealToActive();
    if (Active().SplitAces && !rules_.HitSplitAces && !CanSplit()) {
        NextHand();
        return;
    }
    OpenHand();
}

void TBlackjackRound::Surrender() {
    if (!CanSurrender())
        return;
    Active().Surrendered = true;
    display_.ShowEvent(TRoundEvent::reSurrendered);
    phase_ = phDealerTurn;
    SetRoundCommands(false);
    display_.EnableSplit(false);
    display_.EnableSurrender(false);
    RevealCards();
    Settle();
}

// Calling this again does no harm: with nothing left face down it neither turns a card nor sends a
// report.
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
    if (hands_.size() > 1) {
        // The stake is computed as long long because Bet can be as large as Cash: a bet of
        // 1,500,000,000 doubled is 3,000,000,000, more than a 32-bit int holds.
        for (const THand& hand : hands_)
            hands.Split.push_back({hand.Value, hand.Doubled ? 2LL * Bet : Bet, hand.Surrendered});
        hands.Active = phase_ == phPlayerTurn ? static_cast<int>(active_) : -1;
    }
    display_.ShowHands(hands);
    if (!RoundCards.empty())
        ShowHandsToReaders(hands);
}

// Cards are assigned to the dealer by their row on the table, so this relies on each card having
// been moved to its place before the hands are reported.
void TBlackjackRound::ShowHandsToReaders(const TRoundHands& hands) {
    TAccessibleHand dealer{
        QCoreApplication::translate("RoundText", "Dealer", "the dealer's hand, read aloud")
            .toStdString(),
        {},
        hands.HoleCardDown,
        {}};
    std::vector<TAccessibleHand> readers;
    for (TCard* card : RoundCards)
        if (card->Y == DealerRowY)
            dealer.Cards.push_back(card);
    // While the hole card is down the dealer shows only what lies face up.
    const Rules::THandValue& dealerShown = hands.HoleCardDown ? hands.DealerShown : hands.Dealer;
    if (dealerShown.Cards > 0)
        dealer.Total = std::to_string(Rules::BestTotal(dealerShown));
    readers.push_back(std::move(dealer));
    if (hands_.size() <= 1) {
        TAccessibleHand player{
            QCoreApplication::translate("RoundText", "You", "the player's hand, read aloud")
                .toStdString(),
            {},
            false,
            {}};
        for (TCard* card : RoundCards)
            if (card->Y != DealerRowY)
                player.Cards.push_back(card);
        if (hands.Player.Cards > 0)
            player.Total = std::to_string(Rules::BestTotal(hands.Player));
        readers.push_back(std::move(player));
    } else {
        for (std::size_t i = 0; i < hands_.size(); ++i) {
            TAccessibleHand player{QCoreApplication::translate(
                                       "RoundText", "Hand %1 of %2",
                                       "a split hand read aloud: its number and the hands' count")
                                       .arg(i + 1)
                                       .arg(hands_.size())
                                       .toStdString(),
                                   {},
                                   false,
                                   hands_[i].Cards};
            if (hands_[i].Value.Cards > 0)
                player.Total = std::to_string(Rules::BestTotal(hands_[i].Value));
            readers.push_back(std::move(player));
        }
    }
    table_.SetAccessibleHands(std::move(readers));
}

void TBlackjackRound::Settle() {
    if (phase_ == phBetweenRounds)
        return;
    DealerTotal = Rules::SettledTotal(DealerTotal, DealerHasAce);

    TRoundOutcome outcome;
    long long change = 0;
    // Even money replaces the comparison of hands altogether, so the dealer's total and blackjack
    // have no effect on the payment.
    if (evenMoney_) {
        outcome.Winner = Rules::TWinner::wPlayer;
        outcome.EvenMoney = true;
        change = Rules::EvenMoneyChange(Bet);
        PlayerTotal = Rules::SettledTotal(PlayerTotal, PlayerHasAce);
    } else {
        // Counted wide enough for any bet, then kept within the cash's range.
        for (std::size_t i = 0; i < hands_.size(); ++i) {
            const THand& hand = hands_[i];
            Rules::TPlayerHandResult result;
            result.Settled = Rules::SettledTotal(hand.Value.Hard, hand.Value.HasAce);
            // Only an unsplit hand can count as a blackjack; an ace and a ten on a split hand are
            // settled as an ordinary total.
            result.Blackjack = hands_.size() == 1 && PlayerBlackjack;
            result.Doubled = hand.Doubled;
            result.Surrendered = hand.Surrendered;
            const Rules::TSettlement settlement =
                Rules::SettleHand(result, DealerTotal, DealerBlackjack, Bet, rules_);
            change += settlement.CashChange;
            if (hands_.size() == 1)
                outcome.Winner = settlement.Winner;
            else
                outcome.Hands.push_back(
                    {settlement.Winner, result.Settled, hand.Doubled, settlement.CashChange});
            if (i == 0)
                PlayerTotal = result.Settled;
        }
        // For split hands the winner follows the sign of the sum: changes of +10, +10 and -20 add
        // up to 0 and count as a push.
        if (hands_.size() > 1)
            outcome.Winner = change > 0   ? Rules::TWinner::wPlayer
                             : change < 0 ? Rules::TWinner::wDealer
                                          : Rules::TWinner::wPush;
        outcome.Surrendered = hands_[0].Surrendered;
    }
    // Added after the winner has been decided, so insurance moves the cash but not the result: a
    // push with lost insurance is still a push.
    if (insured_) {
        outcome.Insured = true;
        outcome.InsuranceChange = Rules::InsuranceChange(Bet, DealerBlackjack);
        change += outcome.InsuranceChange;
    }
    const bool playerWon = outcome.Winner == Rules::TWinner::wPlayer;
    const bool dealerWon = outcome.Winner == Rules::TWinner::wDealer;
    // The sum is made in long long before clamping, since adding to a Cash near the int limit
    // would overflow.
    Cash = static_cast<int>(
        std::clamp<long long>(static_cast<long long>(Cash) + change, MinCash, MaxCash));
    display_.SetCash(Cash);
    outcome.PlayerTotal = PlayerTotal;
    outcome.DealerTotal = DealerTotal;
    outcome.PlayerBlackjack = PlayerBlackjack;
    outcome.DealerBlackjack = DealerBlackjack;
    outcome.DoubledDown = DoubledDown;
    // This is the change as counted, which can be larger than what Cash really moved by when the
    // clamp cut it off.
    outcome.CashChange = change;
    lastOutcome_ = outcome;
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
    display_.EnableSplit(false);
    display_.EnableSurrender(false);
    if (hands_.size() > 1)
        ReportHands(); // no hand is being played now
    display_.ShowStatus(TRoundStatus::rsPlaceYourBet);
    ShowShoe();
    display_.EnableBetControls(true);
    ++session_.GamesPlayed;
    display_.ShowGamesPlayed(session_.GamesPlayed);
    display_.RoundSettled();

    if (Cash <= 0) {
        // A practice bankroll is never a result for the hi-score list.
        if (!practising_) {
            session_.SubmitScore = true;
            // Shown before StartNewGame, which puts Cash back to the starting amount.
            display_.ShowHiScores();
        }
        // Clears the cards, hands and totals before Settle returns, so callers cannot rely on them
        // afterwards. lastOutcome_ is kept.
        StartNewGame();
    }
}

void TBlackjackRound::StartNewGame() {
    // The result can be ignored, because the stack is shuffled and placed further down in either
    // case.
    TakeUpRules();
    // A round given up half way leaves nothing open.
    if (phase_ == phInsurance)
        display_.OfferInsurance(TInsuranceOffer::ioNone);
    phase_ = phBetweenRounds;
    doubleDownAllowed_ = false;
    SetRoundCommands(false);
    display_.EnableSplit(false);
    display_.EnableSurrender(false);
    display_.EnableBetControls(true);
    // While practising this refills only the practice bankroll; the game's own amounts stay in
    // setAsideCash_ and setAsideBet_.
    Cash = StartCash;
    Bet = StartBet;
    display_.SetCash(Cash);
    display_.SetBet(Bet);
    display_.ShowPlayerPicture(false);
    display_.ShowDealerPicture(false);
    display_.ShowNewGame();
    table_.ResetTable();
    RoundCards.clear();
    dealerCards_.clear();
    PlayerX = DealerX = FirstCardX;
    PlayerTotal = DealerTotal = 0;
    PlayerHasAce = DealerHasAce = false;
    PlayerBlackjack = DealerBlackjack = DoubledDown = false;
    hands_.assign(1, THand{});
    active_ = 0;
    insured_ = evenMoney_ = false;
    playerHand_ = dealerHand_ = dealerShown_ = {};
    ReportHands();
    ShuffleAndPlace();
    ShowShoe();
    table_.repaint();
}

bool TBlackjackRound::SetPractice(bool on) {
    if (phase_ != phBetweenRounds)
        return false;
    // Switching on twice must not reach the lines below: the practice cash would be set aside over
    // the game's own, which would be lost.
    if (on == practising_)
        return true;
    if (on) {
        setAsideCash_ = Cash;
        setAsideBet_ = Bet;
        Cash = StartCash;
        Bet = StartBet;
    } else {
        Cash = setAsideCash_;
        Bet = setAsideBet_;
    }
    practising_ = on;
    session_.Practice = on;
    ShowBankroll();
    return true;
}

// The places follow the deal order and count from 1. With a hole card, DealDrill(10, 6, 1) asks
// for a ten at 1, a six at 3 and an ace at 4. nextRules_ decides the layout because DealRound
// takes those rules up before it deals.
bool TBlackjackRound::DealDrill(int first, int second, int up) {
    if (phase_ != phBetweenRounds)
        return false;
    table_.GatherDeck();
    TCardDeck& deck = *table_.CardDeck();
    deck.Shuffle();
    // The deal order: player, face-down card, player, up card; without a hole
    // card player, up card, player (the dealer's second card comes later).
    const bool hole = nextRules_.HoleCard == Rules::THoleCard::hcPeek;
    if (!ArrangeByPoints(deck, {1, 3, hole ? 4 : 2}, {first, second, up})) {
        ShuffleAndPlace();
        return false;
    }
    // The face-down card (random, as the rest) gives the dealer no blackjack:
    // such a round would be settled at the deal.
    for (int from = 2; hole && from <= deck.CardCount; ++from) {
        // These places already hold the player's second card and the dealer's up card.
        if (from == 3 || from == 4)
            continue;
        // The search begins with the card already at place 2, and if that one fits the swap
        // changes nothing. With an ace up and a ten at 2 it moves on to place 5 and beyond.
        if (!Rules::IsBlackjack(up + CardPoints(*deck.Cards[from]),
                                up == 1 || CardPoints(*deck.Cards[from]) == 1)) {
            std::swap(deck.Cards[2], deck.Cards[from]);
            break;
        }
    }
    // Placed without ShuffleAndPlace, whose shuffle would destroy the arranged order.
    table_.PlaceDeck(DeckX, DeckY);
    DealRound();
    return true;
}

void TBlackjackRound::GiveUpHand() {
    phase_ = phBetweenRounds;
    doubleDownAllowed_ = false;
    SetRoundCommands(false);
    display_.EnableBetControls(true);
    table_.ClearTableCards();
    RoundCards.clear();
    dealerCards_.clear();
    PlayerX = DealerX = FirstCardX;
    PlayerTotal = DealerTotal = 0;
    PlayerHasAce = DealerHasAce = false;
    PlayerBlackjack = DealerBlackjack = DoubledDown = false;
    playerHand_ = dealerHand_ = dealerShown_ = {};
    ReportHands();
    table_.Paint();
}

// Deal is the opposite of the other three. Split and Surrender are not covered, so callers switch
// those themselves.
void TBlackjackRound::SetRoundCommands(bool open) {
    display_.EnableHit(open);
    display_.EnableHold(open);
    display_.EnableDoubleDown(open);
    display_.EnableDeal(!open);
}

// With Cash at 12, a step of 5 from a bet of 10 stops at 12, and the next step down gives 7. The
// inner max keeps the upper bound from dropping below 0, as std::clamp requires.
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
