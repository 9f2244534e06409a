// Rounds of blackjack played through calls on a real card table whose deck the
// test arranges, with every output of the round recorded.

#include "cards/Card.h"
#include "cards/CardDeck.h"
#include "game/BlackjackRound.h"
#include "game/GameSession.h"
#include "game/RoundDisplay.h"
#include "game/RoundText.h"
#include "platform/Bitmap.h"
#include "platform/FileSystem.h"
#include "platform/Random.h"
#include "scores/ScoreList.h"
#include "table/CardTable.h"
#include "tests/game/PointHands.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// What the round showed, as the main window would show it.
class TRecordingDisplay : public TRoundDisplay {
public:
    // The values the round reports, and the texts the window makes of them.
    void ShowStatus(TRoundStatus status) override { statuses.push_back(RoundText::Status(status)); }
    void ShowGamesPlayed(int count) override { gamesPlayed = RoundText::GamesPlayed(count); }
    // The wording needs the player's name, so session must point at the round's session before the
    // round makes its first report. SetUp sets it before it builds the round.
    void ShowEvent(TRoundEvent event) override {
        outcome = RoundText::Event(event, session->PlayerName);
    }
    // Keeps the settlement as values and as the two texts made from it. The outcomes list is not
    // emptied here or by ClearOutcome, so its size counts the settlements since the fixture was
    // built.
    void ShowOutcome(const TRoundOutcome& settled) override {
        outcomes.push_back(settled);
        result = RoundText::Result(settled, session->PlayerName);
        lastHand = RoundText::LastHand(settled, session->PlayerName);
    }
    // Blanks the two texts of the finished round only. lastHand stays, and so do the recorded
    // outcomes.
    void ClearOutcome() override { outcome = result = ""; }
    void ShowNewGame() override {
        ClearOutcome();
        lastHand = RoundText::NewGame();
    }
    // The cheat panel's figures, aces as 1, and every report of the hands.
    void ShowHands(const TRoundHands& shown) override {
        // The whole report is kept besides the two totals, so a test can look back at what was
        // shown while the hole card was still down. The totals are the hard ones: ace, five and
        // five are stored as 11, not 21.
        hands.push_back(shown);
        playerTotal = shown.Player.Hard;
        dealerTotal = shown.Dealer.Hard;
    }
    void SetCash(int value) override { cash = value; }
    void SetBet(int value) override { bet = value; }
    void ShowPlayerPicture(bool shown) override { playerPicture = shown; }
    void ShowDealerPicture(bool shown) override { dealerPicture = shown; }
    void EnableDeal(bool enabled) override { deal = enabled; }
    void EnableHit(bool enabled) override { hit = enabled; }
    void EnableHold(bool enabled) override { hold = enabled; }
    void EnableDoubleDown(bool enabled) override { doubleDown = enabled; }
    void EnableBetControls(bool enabled) override { betControls = enabled; }
    void PlaySound(TRoundSound sound) override { sounds.push_back(sound); }
    // Like the Hi Scores window: takes the cash shown and clears the flag.
    void ShowHiScores() override {
        // The cash recorded is the last one passed to SetCash, not the round's own field, so a
        // right figure here also shows that the round reported its cash before it opened the
        // scores. The flag has to be copied before the next line clears it.
        submitted.push_back({cash, session->SubmitScore});
        session->SubmitScore = false;
    }

    int Count(TRoundSound sound) const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
    }

    TGameSession* session = nullptr; // the round's, for the player's name and the flag
    std::vector<std::string> statuses;
    std::string gamesPlayed, outcome, result, lastHand;
    std::vector<TRoundOutcome> outcomes;
    std::vector<TRoundHands> hands;
    // No test here expects a -1, so a figure still at -1 means that the round never reported it.
    int playerTotal = -1, dealerTotal = -1, cash = -1, bet = -1;
    bool playerPicture = false, dealerPicture = false;
    // These start as the buttons stand between rounds: Deal and the bet controls on, the player's
    // commands off.
    bool deal = true, hit = false, hold = false, doubleDown = false, betControls = true;
    std::vector<TRoundSound> sounds;
    struct TSubmission {
        int cash;
        bool submitScore;
    };
    std::vector<TSubmission> submitted;
};

// A card set of plain pictures, enough for the table to load "Standard".
void WriteFixtureCardset(const std::string& cardsets) {
    const std::string deck = Platform::PathJoin(cardsets, "Standard");
    QDir().mkpath(QString::fromStdString(deck));
    const auto save = [&](const std::string& name, int w, int h, TColor color) {
        TBitmap bitmap(w, h);
        bitmap.Fill(color);
        bitmap.SaveToFile(Platform::PathJoin(deck, name));
    };
    // Four suits of thirteen ranks make 52 pictures, each under the name FaceFileName gives for
    // that card.
    for (int s = 0; s < 4; ++s)
        for (int v = 0; v < 13; ++v)
            save(FaceFileName(static_cast<TCardSuit>(s), static_cast<TCardValue>(v)), 71, 96,
                 0xFFFFFF);
    save("Back1.bmp", 71, 96, 0x800000);
    save("CardMask.bmp", 71, 96, 0x000000);
    for (const char* name : {"Bottom01.bmp", "Bottom02.bmp", "Bottom04.bmp", "Bottom05.bmp",
                             "Bottom06.bmp", "Bottom07.bmp", "Shade.bmp"})
        save(name, 71, 96, 0x404040);
    // The two shadow strips follow the card's edges: one as wide as a card and 4 high, one 4 wide
    // and as high as a card.
    save("Shadow00.bmp", 71, 4, 0x202020);
    save("Shadow01.bmp", 4, 96, 0x202020);
}

// The player's commands as Play carries them out: Hit calls DealPlayerCard, Hold calls Hold and
// Double calls DoubleDown.
enum TMove { Hit, Hold, Double };

class RoundTest : public ::testing::Test {
protected:
    // The order matters. The pictures are written and the current directory is moved to them
    // before the table is made, and the round comes last because it is built from the table, the
    // display and the session.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        WriteFixtureCardset(Platform::PathJoin(dir_.path().toStdString(), "Cardsets"));
        cwd_ = std::make_unique<TestSupport::ScopedCurrentDir>(dir_.path().toStdString());
        // A fixed seed makes the shuffles the same on every run, so a test that deals from a
        // shuffled deck does not change from one run to the next.
        Platform::SetRandSeed(1234);
        owner_ = std::make_unique<QWidget>();
        owner_->resize(660, 429);
        // This is a static setting of the table class, so it is made before the table exists and
        // stays in force after this test.
        TCardTable::SetAnimationPacing(false);
        table_ = new TCardTable(owner_.get());
        table_->SetTableBounds(0, 0, 660, 429);
        session_.PlayerName = "Ann";
        display_.session = &session_;
        round_ = std::make_unique<TBlackjackRound>(*table_, display_, session_);
    }
    // Takes things down in the reverse order of SetUp: the round goes before the table it plays
    // on, which is deleted with owner_. The directory change ends while dir_ still exists, since
    // dir_ is a member and is destroyed later.
    void TearDown() override {
        round_.reset();
        owner_.reset();
        cwd_.reset();
    }

    TCardDeck& Deck() { return *table_->CardDeck(); }

    // Puts cards of these ranks (suits as they come) in the dealing order from
    // slot `first` on, by swapping undealt cards.
    void Permute(const std::vector<TCardValue>& order, int first) {
        // Fills the slots from first upwards, one rank at a time, each by a search through the
        // undealt cards and a swap. Cards are numbered from 1. A failed ASSERT leaves only this
        // helper, and the calling test goes on.
        TCardDeck& deck = Deck();
        int slot = first;
        for (const TCardValue value : order) {
            ASSERT_LE(slot, deck.CardCount);
            // The search starts at the first undealt card, not at slot, so cards lying before
            // first can be used too. Slots from first up to slot are skipped because they already
            // hold what was asked for; without that, a second ace in the order would take the
            // first one away again.
            int from = deck.DealtCount + 1;
            while (from <= deck.CardCount &&
                   ((from >= first && from < slot) || deck.Cards[from]->Value != value))
                ++from;
            // Running past the end means that the order asks for more cards of a rank than are
            // undealt, such as a fifth ace from one deck.
            ASSERT_LE(from, deck.CardCount) << "no card of rank " << int(value) << " left";
            // A swap keeps each card in the deck exactly once. When the card already lies in its
            // slot, from equals slot and nothing changes.
            std::swap(deck.Cards[slot], deck.Cards[from]);
            ++slot;
        }
    }

    // A gathered deck whose next cards have these ranks, laid as the stack.
    void NewDeck(const std::vector<TCardValue>& order) {
        // Gathering comes first so that all 52 cards can be arranged, and the stack is laid only
        // when the order is final.
        table_->ResetTable();
        Permute(order, 1);
        table_->PlaceDeck(TBlackjackRound::DeckX, TBlackjackRound::DeckY);
    }

    // The same with only `left` cards on the stack, the first of them of
    // these ranks; the others were taken as earlier rounds would have.
    void NewDeckLeaving(int left, const std::vector<TCardValue>& order) {
        // The arranged cards go where the last ones lie: with 11 left of 52 the first slot is 52 -
        // 11 + 1 = 42, and 41 cards are then dealt off. Those go through the table and not the
        // round, so they make no sound and do not count among the round's cards.
        table_->ResetTable();
        Permute(order, Deck().CardCount - left + 1);
        table_->PlaceDeck(TBlackjackRound::DeckX, TBlackjackRound::DeckY);
        while (Deck().CardsLeft() > left)
            ASSERT_NE(table_->DealCard(), nullptr);
    }

    // Deals and then gives the moves in turn without looking at the phase. A deal that settles at
    // once, as a blackjack does, therefore needs an empty list.
    void Play(const std::vector<TMove>& moves) {
        round_->DealRound();
        for (const TMove move : moves) {
            if (move == Hit)
                round_->DealPlayerCard();
            else if (move == Hold)
                round_->Hold();
            else
                round_->DoubleDown();
        }
    }

    // The cards the dealer holds, in the order dealt.
    std::vector<TCard*> DealerCards() const {
        // The round keeps the cards of both sides in one list, so the dealer's are told apart by
        // the row they lie in.
        std::vector<TCard*> cards;
        const auto& all = round_->RoundCards;
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i]->Y == TBlackjackRound::DealerRowY)
                cards.push_back(all[i]);
        return cards;
    }

    QTemporaryDir dir_;
    std::unique_ptr<TestSupport::ScopedCurrentDir> cwd_;
    std::unique_ptr<QWidget> owner_;
    TCardTable* table_ = nullptr; // owned by owner_
    TGameSession session_;
    TRecordingDisplay display_;
    std::unique_ptr<TBlackjackRound> round_;
};

// Deals in order: player, dealer's hole card, player, dealer, then every card
// drawn.
struct TArrangedDeal {
    const char* name;
    // The list may hold more cards than the round should draw. The extra card shows up a wrong
    // draw: behind ace-seven lies a five, and the dealer must still end with two cards and a total
    // of 8.
    std::vector<TCardValue> cards;
    std::vector<TMove> moves;
    int bet;
    // The change from a cash of 100. A blackjack pays half again in whole dollars: a bet of 15
    // gives 15 + 7 = 22.
    int cashChange;
    // The text of an event such as a blackjack or a bust; it is empty when the hands were simply
    // compared.
    const char* outcome;
    const char* result;
    const char* lastHand;
    int dealerCards;      // how many cards the dealer ends with
    int dealerTotalShown; // aces as 1
    int playerTotalShown;
};

TEST_F(RoundTest, ArrangedDealsSettleAsTheRulesSay) {
    // The dealer rows fix when an ace counts as 11 for drawing. Ace-six, a soft 17, draws a two
    // and stands with 9 shown, settled as 19. Ace-seven stands at once. Ace-five-five could count
    // as 21 but draws a six and ends at 17. Five-two-ace could count as 18, yet draws a nine,
    // because that ace was not among the first two cards. A change to the drawing rule has to keep
    // all four.
    const TArrangedDeal deals[] = {
        {"player blackjack pays half again",
         {cvAce, cvNine, cvKing, cvSeven},
         {},
         15,
         22,
         "BLACKJACK!",
         "Ann wins!",
         "Last Hand: Ann won!",
         2,
         16,
         11},
        {"both blackjacks push",
         {cvAce, cvAce, cvKing, cvQueen},
         {},
         10,
         0,
         "BLACKJACK!",
         "Push - No Wins!",
         "Last Hand: Push at 21",
         2,
         11,
         11},
        {"dealer blackjack",
         {cvNine, cvAce, cvEight, cvKing},
         {},
         10,
         -10,
         "BLACKJACK!",
         "Dealer wins!",
         "Last Hand: Dealer won!",
         2,
         11,
         17},
        {"ace-six draws",
         {cvTen, cvAce, cvTen, cvSix, cvTwo, cvFive},
         {Hold},
         10,
         10,
         "",
         "Ann wins!",
         "Last Hand: Ann won!",
         3,
         9,
         20},
        {"ace-seven stands on soft 18",
         {cvTen, cvAce, cvNine, cvSeven, cvFive},
         {Hold},
         10,
         10,
         "",
         "Ann wins!",
         "Last Hand: Ann won!",
         2,
         8,
         19},
        {"ace-five-five draws again at 11",
         {cvTen, cvAce, cvNine, cvFive, cvFive, cvSix},
         {Hold},
         10,
         10,
         "",
         "Ann wins!",
         "Last Hand: Ann won!",
         4,
         17,
         19},
        {"ten-six-ace stands at hard 17",
         {cvTen, cvTen, cvSeven, cvSix, cvAce, cvFive},
         {Hold},
         10,
         0,
         "",
         "Push - No Wins!",
         "Last Hand: Push at 17",
         3,
         17,
         17},
        {"an ace drawn later keeps the plain rule",
         {cvTen, cvFive, cvEight, cvTwo, cvAce, cvNine, cvFive},
         {Hold},
         10,
         10,
         "",
         "Ann wins!",
         "Last Hand: Ann won!",
         4,
         17,
         18},
        {"dealer busts",
         {cvTen, cvTen, cvEight, cvSix, cvKing},
         {Hold},
         10,
         10,
         "Dealer Busted!",
         "Ann wins!",
         "Last Hand: Ann won!",
         3,
         26,
         18},
        {"player busts, dealer draws nothing",
         {cvTen, cvNine, cvSix, cvSeven, cvKing, cvTwo},
         {Hit},
         10,
         -10,
         "Ann Busted!",
         "Dealer wins!",
         "Last Hand: Dealer won!",
         2,
         16,
         26},
        {"player soft 21 beats 20",
         {cvAce, cvTen, cvFive, cvKing, cvFive},
         {Hit, Hold},
         10,
         10,
         "",
         "Ann wins!",
         "Last Hand: Ann won!",
         2,
         20,
         11},
        {"double down bust loses twice, no hold",
         {cvTen, cvNine, cvSix, cvEight, cvKing, cvTwo},
         {Double},
         10,
         -20,
         "Ann Busted!",
         "Dealer wins!",
         "Last Hand: Dealer won!",
         2,
         17,
         26},
        {"double down win pays twice",
         {cvSix, cvTen, cvFive, cvSeven, cvTen, cvFour},
         {Double},
         10,
         20,
         "",
         "Ann wins!",
         "Last Hand: Ann won!",
         2,
         17,
         21},
        {"double down loss costs twice",
         {cvSix, cvTen, cvFive, cvEight, cvTwo},
         {Double},
         10,
         -20,
         "",
         "Dealer wins!",
         "Last Hand: Dealer won!",
         2,
         18,
         13},
        {"bet 0 win",
         {cvTen, cvTen, cvNine, cvEight},
         {Hold},
         0,
         0,
         "",
         "Ann wins!",
         "Last Hand: Ann won!",
         2,
         18,
         19},
        {"bet 0 blackjack",
         {cvAce, cvNine, cvKing, cvSeven},
         {},
         0,
         0,
         "BLACKJACK!",
         "Ann wins!",
         "Last Hand: Ann won!",
         2,
         16,
         11},
        {"bet 0 double-down loss",
         {cvSix, cvTen, cvFive, cvEight, cvTwo},
         {Double},
         0,
         0,
         "",
         "Dealer wins!",
         "Last Hand: Dealer won!",
         2,
         18,
         13},
    };
    // One fixture plays the whole table, so the games and the outcomes add up from deal to deal,
    // and this count follows them.
    int games = 0;
    for (const auto& deal : deals) {
        SCOPED_TRACE(deal.name);
        NewDeck(deal.cards);
        round_->Bet = deal.bet;
        // Starting each deal from 100 keeps losses from adding up. The worst row loses 20, so no
        // deal here reaches a bankruptcy, which would restart the game and wipe the texts checked
        // below.
        round_->Cash = 100;
        // Sounds and hands are looked at per deal, so they are emptied. Statuses and outcomes are
        // read from their end and can go on growing.
        display_.sounds.clear();
        display_.hands.clear();

        Play(deal.moves);

        // The hands as they were shown: while the hole card lies face down the
        // dealer's total leaves it out, once it turns it counts every card,
        // and the last report counts as the settlement did.
        ASSERT_GE(round_->RoundCards.size(), 2u);
        // The second card dealt is the dealer's hole card. CardPoints gives its hard value, which
        // is what the hard totals below differ by.
        const int hole = CardPoints(*round_->RoundCards[1]);
        ASSERT_FALSE(display_.hands.empty());
        for (const TRoundHands& shown : display_.hands) {
            // In the ace-six deal the ace lies face down: the dealer's hard total is 7 with two
            // cards, and the part shown must be 6 with one card.
            if (shown.HoleCardDown) {
                EXPECT_EQ(shown.DealerShown.Hard, shown.Dealer.Hard - hole);
                EXPECT_EQ(shown.DealerShown.Cards, shown.Dealer.Cards - 1);
            } else {
                EXPECT_EQ(shown.DealerShown, shown.Dealer);
            }
        }
        const TRoundHands& last = display_.hands.back();
        EXPECT_FALSE(last.HoleCardDown);
        EXPECT_EQ(last.Player.Hard, display_.playerTotal);
        // The -1 keeps back() away from an empty list, so a round that never settled fails the
        // comparison instead of reading an element that is not there.
        EXPECT_EQ(Rules::SettledTotal(last.Player.Hard, last.Player.HasAce),
                  display_.outcomes.empty() ? -1 : display_.outcomes.back().PlayerTotal);
        EXPECT_EQ(Rules::SettledTotal(last.Dealer.Hard, last.Dealer.HasAce),
                  display_.outcomes.empty() ? -1 : display_.outcomes.back().DealerTotal);

        EXPECT_EQ(round_->Phase(), TBlackjackRound::phBetweenRounds);
        EXPECT_EQ(round_->Cash, 100 + deal.cashChange);
        EXPECT_EQ(display_.cash, 100 + deal.cashChange);
        EXPECT_EQ(display_.outcome, deal.outcome);
        EXPECT_EQ(display_.result, deal.result);
        EXPECT_EQ(display_.lastHand, deal.lastHand);
        EXPECT_EQ(display_.dealerTotal, deal.dealerTotalShown);
        EXPECT_EQ(display_.playerTotal, deal.playerTotalShown);
        EXPECT_EQ(static_cast<int>(DealerCards().size()), deal.dealerCards);
        // Every card of the round lies face up once it is settled.
        for (const TCard* card : round_->RoundCards)
            EXPECT_TRUE(card->FaceUp);
        // The deck was gathered just before this deal, so each card dealt from it must belong to
        // this round. A card drawn and dropped, or listed twice, makes the two counts differ.
        EXPECT_EQ(round_->RoundCards.size(), static_cast<std::size_t>(Deck().DealtCount));

        // The expected winner is worked out from the result text: a row that names neither side is
        // a push, for which both flags stay false.
        const std::string first = deal.result;
        const bool playerWon = first == "Ann wins!";
        const bool dealerWon = first == "Dealer wins!";
        // The round reports one outcome per settlement, as values.
        ASSERT_EQ(display_.outcomes.size(), static_cast<std::size_t>(games + 1));
        // games still holds the count before this deal, as it goes up only further down; that is
        // why one more outcome was expected above.
        const TRoundOutcome& settled = display_.outcomes.back();
        EXPECT_EQ(settled.Winner, playerWon   ? Rules::TWinner::wPlayer
                                  : dealerWon ? Rules::TWinner::wDealer
                                              : Rules::TWinner::wPush);
        EXPECT_EQ(settled.CashChange, deal.cashChange);
        EXPECT_EQ(settled.PlayerTotal, round_->PlayerTotal);
        EXPECT_EQ(settled.DealerTotal, round_->DealerTotal);
        EXPECT_EQ(settled.PlayerBlackjack, round_->PlayerBlackjack);
        EXPECT_EQ(settled.DoubledDown,
                  std::find(deal.moves.begin(), deal.moves.end(), Double) != deal.moves.end());
        // A push shows neither picture, so the one left by an earlier deal must have been taken
        // away.
        EXPECT_EQ(display_.playerPicture, playerWon);
        EXPECT_EQ(display_.dealerPicture, dealerWon);
        EXPECT_EQ(display_.Count(TRoundSound::rsPlayerWins), playerWon ? 1 : 0);
        EXPECT_EQ(display_.Count(TRoundSound::rsDealerWins), dealerWon ? 1 : 0);
        // One card sound for each card of the round, the dealer's draws included.
        EXPECT_EQ(display_.Count(TRoundSound::rsCard), static_cast<int>(round_->RoundCards.size()));

        // Between rounds again.
        EXPECT_TRUE(display_.deal);
        EXPECT_FALSE(display_.hit);
        EXPECT_FALSE(display_.hold);
        EXPECT_FALSE(display_.doubleDown);
        EXPECT_TRUE(display_.betControls);
        EXPECT_EQ(display_.statuses.back(), "Place Your Bet");
        // The count goes up inside this check, and the next line relies on it.
        EXPECT_EQ(display_.gamesPlayed, "Games Played: " + std::to_string(++games));
        EXPECT_EQ(session_.GamesPlayed, games);
    }
}

using PointHands::HandOf;

TEST(RoundTextTest, HandsAreWordedAsPlayersReadThem) {
    // One set of cards is worded three ways. The cheat text gives both totals while an ace can
    // count as 11: ace-six is 7 or 17, but with a ten added 27 is too many and only 17 is left.
    // With two aces and a nine just one ace is raised, 11 to 21. Ace-ten is a Blackjack, while 21
    // from three cards is not.
    const struct {
        std::vector<int> points;
        const char* player;
        const char* dealerTurned; // the same cards, the dealer's with the hole card up
        const char* cheat;
    } hands[] = {
        {{}, "", "", ""},
        {{10, 2}, "12", "Dealer 12", "12"},
        {{1, 6}, "soft 17", "Dealer soft 17", "7 / 17"},
        {{1, 6, 10}, "17", "Dealer 17", "17"},
        {{1, 1, 9}, "soft 21", "Dealer soft 21", "11 / 21"},
        {{1, 10}, "Blackjack", "Dealer Blackjack", "11 / 21"},
        {{5, 6, 10}, "21", "Dealer 21", "21"},
        {{10, 5, 9}, "Bust 24", "Dealer Bust 24", "24"},
    };
    for (const auto& hand : hands) {
        const Rules::THandValue value = HandOf(hand.points);
        SCOPED_TRACE(hand.player);
        EXPECT_EQ(RoundText::PlayerHand(value), hand.player);
        TRoundHands turned;
        // With the hole card up, the whole hand and the part shown are the same, so both get one
        // value.
        turned.Dealer = turned.DealerShown = value;
        EXPECT_EQ(RoundText::DealerHand(turned), hand.dealerTurned);
        EXPECT_EQ(RoundText::CheatTotal(value), hand.cheat);
    }

    // While the hole card is down only the face-up cards are told.
    const struct {
        // all holds the hole card first and shown leaves it out. Before the second dealer card
        // nothing is face up and the text is empty. An ace and a five up read as 16, the higher
        // count, without the word soft.
        std::vector<int> all, shown;
        const char* dealer;
    } hidden[] = {
        {{10}, {}, ""},
        {{10, 6}, {6}, "Dealer shows 6"},
        {{10, 1}, {1}, "Dealer shows an ace"},
        {{10, 1, 5}, {1, 5}, "Dealer shows 16"},
    };
    for (const auto& dealer : hidden) {
        TRoundHands down;
        down.Dealer = HandOf(dealer.all);
        down.DealerShown = HandOf(dealer.shown);
        down.HoleCardDown = true;
        EXPECT_EQ(RoundText::DealerHand(down), dealer.dealer);
    }

    TRoundOutcome push;
    // Only the totals are filled in, so this also relies on a fresh outcome being a push.
    push.PlayerTotal = push.DealerTotal = 18;
    EXPECT_EQ(RoundText::LastHand(push, "Ann"), "Last Hand: Push at 18");
    EXPECT_EQ(RoundText::NewGameQuestion(), "Start a new game?");
}

TEST_F(RoundTest, StartNewGameGivesUpAnOpenRound) {
    NewDeck({cvTen, cvSix, cvTwo, cvNine});
    // A cash other than 100, so that the return to 100 can be told from a cash that was never
    // touched.
    round_->Cash = 70;
    round_->DealRound();
    ASSERT_EQ(round_->Phase(), TBlackjackRound::phPlayerTurn);
    round_->StartNewGame();
    EXPECT_EQ(round_->Phase(), TBlackjackRound::phBetweenRounds);
    EXPECT_EQ(round_->Cash, 100);
    EXPECT_EQ(display_.cash, 100);
    EXPECT_TRUE(display_.deal);
    EXPECT_FALSE(display_.hit || display_.hold || display_.doubleDown);
    EXPECT_TRUE(display_.betControls);
    EXPECT_EQ(display_.lastHand, "New Game");
    EXPECT_TRUE(round_->RoundCards.empty());
    // Emptying the round's cards is not enough: the empty hands must also be reported, or the
    // totals of the old round would stay on view.
    EXPECT_EQ(display_.hands.back(), TRoundHands{});
    EXPECT_EQ(Deck().CardsLeft(), 52);
    // The commands of the old round do nothing now; a deal plays on.
    round_->Hold();
    // The round given up is not counted, and neither is the Hold that came after it.
    EXPECT_EQ(session_.GamesPlayed, 0);
    round_->DealRound();
    EXPECT_EQ(round_->RoundCards.size(), 4u);
}

TEST_F(RoundTest, CardsAreLaidInTwoRowsHalfACardApart) {
    NewDeck({cvTwo, cvThree, cvFour, cvFive, cvSix});
    round_->DealRound();
    round_->DealPlayerCard();
    const auto& cards = round_->RoundCards;
    ASSERT_EQ(cards.size(), 5u);
    // Whole-number division drops the half, so 71 / 2 gives 35.
    const int step = Deck().CardWidth / 2; // 71 wide: 35
    EXPECT_EQ(step, 35);
    // The cards go to the player's row and the dealer's in turn, and the fifth, a hit, takes the
    // third place in the player's row at 20 + 70 = 90.
    const int expected[][2] = {
        {20, 225}, {20, 45}, {20 + step, 225}, {20 + step, 45}, {20 + 2 * step, 225}};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i]->X, expected[i][0]) << i;
        EXPECT_EQ(cards[i]->Y, expected[i][1]) << i;
    }
    // The hole card stays down during the player's turn; the rest are up.
    EXPECT_FALSE(cards[1]->FaceUp);
    EXPECT_TRUE(cards[0]->FaceUp && cards[2]->FaceUp && cards[3]->FaceUp && cards[4]->FaceUp);
    // The player has 2 + 4 + 6 = 12. The dealer's 8 is 3 + 5 and includes the face-down three,
    // because this figure is the full total and not the one shown to the player.
    EXPECT_EQ(display_.playerTotal, 12);
    EXPECT_EQ(display_.dealerTotal, 8);
}

TEST_F(RoundTest, CommandsFollowThePlayersTurn) {
    // The player gets 2 and 3 and then a 4, the dealer 10 and 7. The last two must stay on the
    // stack, because the dealer stands at 17.
    NewDeck({cvTwo, cvTen, cvThree, cvSeven, cvFour, cvTwo});
    round_->DealRound();
    EXPECT_EQ(round_->Phase(), TBlackjackRound::phPlayerTurn);
    EXPECT_FALSE(display_.deal);
    EXPECT_TRUE(display_.hit && display_.hold && display_.doubleDown);
    EXPECT_FALSE(display_.betControls);
    EXPECT_EQ(display_.statuses, (std::vector<std::string>{"Dealing...", "Ready."}));

    // After one Hit, Double Down is off and calling it does nothing.
    round_->DealPlayerCard();
    EXPECT_TRUE(display_.hit && display_.hold);
    EXPECT_FALSE(display_.doubleDown);
    round_->DoubleDown();
    EXPECT_FALSE(round_->DoubledDown);
    // A double down that went through would have dealt a sixth card.
    EXPECT_EQ(round_->RoundCards.size(), 5u);

    // Deal and bet changes are refused during the round.
    round_->DealRound();
    round_->ChangeBet(5);
    EXPECT_EQ(round_->RoundCards.size(), 5u);
    EXPECT_EQ(round_->Bet, 10);

    round_->Hold();
    EXPECT_EQ(round_->Cash, 90); // 9 against 17: one bet, not two
    EXPECT_EQ(session_.GamesPlayed, 1);
    // A stray Hold or Hit between rounds settles nothing again.
    round_->Hold();
    round_->DealPlayerCard();
    round_->DoubleDown();
    EXPECT_EQ(session_.GamesPlayed, 1);
    EXPECT_EQ(round_->Cash, 90);
    // The settled round keeps its cards on the table until the next deal, so a stray command that
    // dealt one would show here.
    EXPECT_EQ(round_->RoundCards.size(), 5u);
}

TEST_F(RoundTest, ReshuffleOnlyAtTenCardsOrFewer) {
    // 11 left: dealt straight from the stack.
    NewDeckLeaving(11, {cvTen, cvTen, cvNine, cvEight});
    // The pointer is taken before the deal, so the check below can tell that this very card was
    // dealt first and not just one of the same rank.
    TCard* next = Deck().Cards[Deck().DealtCount + 1].get();
    round_->DealRound();
    EXPECT_EQ(display_.statuses, (std::vector<std::string>{"Dealing...", "Ready."}));
    EXPECT_EQ(display_.Count(TRoundSound::rsShuffle), 0);
    EXPECT_EQ(round_->RoundCards.front(), next);
    // Four cards went out of 11. The player's 19 then holds against the dealer's 18, which draws
    // nothing.
    EXPECT_EQ(Deck().CardsLeft(), 7);
    round_->Hold();

    // With 10 or 7 left: gathered, shuffled, laid.
    for (const int left : {7, 10}) {
        SCOPED_TRACE(left);
        // An empty order leaves the cards as they lie, since the reshuffle would undo an
        // arrangement anyway.
        NewDeckLeaving(left, {});
        display_.statuses.clear();
        display_.sounds.clear();
        round_->DealRound();
        // (A blackjack from the shuffled deck would add "Place Your Bet".)
        ASSERT_GE(display_.statuses.size(), 3u);
        EXPECT_EQ(
            std::vector<std::string>(display_.statuses.begin(), display_.statuses.begin() + 3),
            (std::vector<std::string>{"Reshuffling and dealing", "Ready.", "Ready."}));
        ASSERT_FALSE(display_.sounds.empty());
        EXPECT_EQ(display_.sounds.front(), TRoundSound::rsShuffle);
        // All 52 were gathered and four dealt. This holds for a blackjack too, since such a round
        // ends with the first four cards.
        EXPECT_EQ(Deck().CardsLeft(), 48);
        // The stack lies at the deck's place.
        const TCard& undealt = *Deck().Cards[Deck().CardCount];
        // With 48 cards left the last one in the deck cannot have been dealt, so its place is the
        // place of the stack.
        EXPECT_TRUE(undealt.Drawn);
        EXPECT_EQ(undealt.X, TBlackjackRound::DeckX);
        EXPECT_EQ(undealt.Y, TBlackjackRound::DeckY);
        // The shuffled deck may deal a blackjack, which has settled the round already; otherwise
        // it is ended here so that the next pass starts between rounds.
        if (round_->Phase() == TBlackjackRound::phPlayerTurn)
            round_->Hold();
    }
}

TEST_F(RoundTest, BankruptcyAtZeroSubmitsAndStartsANewGame) {
    // The cash equals the bet of 10, so losing 17 against 18 leaves exactly 0, the highest cash
    // that still counts as a bankruptcy.
    round_->Cash = 10;
    NewDeck({cvTen, cvTen, cvSeven, cvEight});
    round_->DealRound();
    round_->Hold();

    ASSERT_EQ(display_.submitted.size(), 1u);
    // The score has to be handed over before the new game sets the cash back. In the other order
    // 100 would be recorded here.
    EXPECT_EQ(display_.submitted[0].cash, 0);
    EXPECT_TRUE(display_.submitted[0].submitScore);
    EXPECT_EQ(round_->Cash, 100);
    EXPECT_EQ(round_->Bet, 10);
    EXPECT_EQ(display_.cash, 100);
    EXPECT_EQ(display_.bet, 10);
    EXPECT_EQ(display_.lastHand, "New Game");
    EXPECT_EQ(display_.outcome, "");
    EXPECT_EQ(display_.result, "");
    EXPECT_FALSE(display_.playerPicture || display_.dealerPicture);
    // The dealer-wins sound, then the shuffle of the new game.
    ASSERT_GE(display_.sounds.size(), 2u);
    EXPECT_EQ(display_.sounds[display_.sounds.size() - 2], TRoundSound::rsDealerWins);
    EXPECT_EQ(display_.sounds.back(), TRoundSound::rsShuffle);
    // A fresh deck, shuffled, nothing of the old round left on the table.
    EXPECT_EQ(Deck().CardsLeft(), 52);
    // Counts the cards lying where a deck sorted by rank would have them: slots 1 to 4 hold rank
    // 0, slots 5 to 8 rank 1, up to slot 52. A sorted deck scores 52, and a well shuffled one
    // about 52 / 13 = 4, so the limit of 30 leaves wide room for chance.
    int inFillOrder = 0;
    for (int i = 1; i <= 52; ++i)
        inFillOrder += Deck().Cards[i]->Value == ((i - 1) / 4) % 13 ? 1 : 0;
    EXPECT_LT(inFillOrder, 30);
    for (int i = 1; i <= 52; ++i)
        EXPECT_FALSE(Deck().Cards[i]->FaceUp);
    EXPECT_TRUE(display_.deal);
    EXPECT_EQ(session_.GamesPlayed, 1);
}

TEST_F(RoundTest, ABetAboveTheCashDrivesItBelowZero) {
    round_->Cash = 15;
    round_->Bet = 20; // left from before a loss; not clamped again
    NewDeck({cvTen, cvTen, cvSeven, cvEight});
    round_->DealRound();
    round_->Hold();
    ASSERT_EQ(display_.submitted.size(), 1u);
    // 15 - 20 = -5 is submitted as it is, not raised to 0.
    EXPECT_EQ(display_.submitted[0].cash, -5);
    EXPECT_EQ(round_->Cash, 100);

    // A cash that stays above 0 is no bankruptcy.
    round_->Cash = 11;
    // The bet is set again so that this part does not depend on what the new game left: 11 - 10 =
    // 1 stays above 0 and no second score is submitted.
    round_->Bet = 10;
    NewDeck({cvTen, cvTen, cvSeven, cvEight});
    round_->DealRound();
    round_->Hold();
    EXPECT_EQ(display_.submitted.size(), 1u);
    EXPECT_EQ(round_->Cash, 1);
}

TEST_F(RoundTest, GamesPlayedCountsEveryRoundAcrossBankruptcy) {
    session_.GamesPlayed = 0;
    const std::vector<std::vector<TCardValue>> rounds = {
        {cvAce, cvAce, cvKing, cvQueen},         // push of blackjacks
        {cvTen, cvNine, cvSix, cvSeven, cvKing}, // bust
    };
    // The push leaves 10, the bust takes it to 0 and a new game starts with 100. In the second
    // pass the push keeps 100 and the bust leaves 90.
    round_->Cash = 10;
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& cards : rounds) {
            NewDeck(cards);
            // The length of the list picks the moves: four cards are the two blackjacks and need
            // none, while the fifth is the king that takes ten and six to 26.
            Play(cards.size() > 4 ? std::vector<TMove>{Hit} : std::vector<TMove>{});
        }
    // The first bust bankrupted the player; the count went on.
    EXPECT_EQ(display_.submitted.size(), 1u);
    EXPECT_EQ(session_.GamesPlayed, 4);
    EXPECT_EQ(display_.gamesPlayed, "Games Played: 4");
    EXPECT_EQ(round_->Cash, 90);
}

TEST_F(RoundTest, NoSoundWhileSoundIsOff) {
    session_.SoundOn = false;
    // Eight cards force a reshuffle, so the shuffle sound is put to the test along with those of
    // the cards and the winner.
    NewDeckLeaving(8, {});
    round_->DealRound(); // with a reshuffle
    if (round_->Phase() == TBlackjackRound::phPlayerTurn)
        round_->Hold();
    // The display records each sound it is given and does not look at the setting, so the round
    // itself must hold them back. The count below shows that a round really was played.
    EXPECT_TRUE(display_.sounds.empty());
    EXPECT_EQ(session_.GamesPlayed, 1);
}

TEST_F(RoundTest, BetArrowsClampBetweenZeroAndTheCash) {
    round_->Cash = 12;
    round_->ChangeBet(+5);
    // The default bet of 10 plus 5 would be 15 and is cut to the cash of 12. Going down it runs 7,
    // 2 and then 0, since 2 - 5 would fall below it.
    EXPECT_EQ(round_->Bet, 12);
    round_->ChangeBet(-5);
    EXPECT_EQ(round_->Bet, 7);
    round_->ChangeBet(-5);
    round_->ChangeBet(-5);
    EXPECT_EQ(round_->Bet, 0);
    EXPECT_EQ(display_.bet, 0);
}

TEST_F(RoundTest, CashStopsAtTheLargestScoreTheHiScoreFileKeeps) {
    // The largest cash is a score the file holds and reads back; one more is not.
    const std::string file = Platform::PathJoin(dir_.path().toStdString(), "Topscores.scr");
    TScores scores;
    ASSERT_EQ(scores.Submit(TBlackjackRound::MaxCash, "Rich"), 1);
    scores.SaveToFile(file);
    TScores again;
    again.LoadFromFile(file);
    EXPECT_EQ(again.Items(0).Score, TBlackjackRound::MaxCash);
    // 2147483648 is 2 to the power 31, one more than a signed 32-bit number can hold. The list
    // loaded a real score just before, so the 0 also shows that the earlier entry did not survive.
    TestSupport::WriteFile(file, "[Rank 1]\r\nScore=2147483648\r\nName=Over\r\n");
    again.LoadFromFile(file);
    EXPECT_EQ(again.Items(0).Score, 0);

    const int max = TBlackjackRound::MaxCash;
    // The sums must not wrap round on the way. Near the top, max - 20 plus a blackjack's 22 would
    // pass the limit by 2 and stops at it. The doubled bet of 1500000000 comes to 3000000000, more
    // than an int holds, although the cash after the loss, -1500000000, fits.
    const struct {
        const char* name;
        std::vector<TCardValue> cards;
        std::vector<TMove> moves;
        int cash, bet, cashAfter;
    } cases[] = {
        {"a win at the top stays there", {cvTen, cvTen, cvNine, cvSeven}, {Hold}, max, 10, max},
        {"a win near the top", {cvTen, cvTen, cvNine, cvSeven}, {Hold}, max - 5, 10, max},
        {"a blackjack near the top", {cvAce, cvNine, cvKing, cvSeven}, {}, max - 20, 15, max},
        {"a doubled win with a bet of more than half the range",
         {cvFive, cvTen, cvFive, cvSeven, cvTen},
         {Double},
         max,
         max,
         max},
        {"a doubled loss of such a bet is taken in full",
         {cvFive, cvTen, cvFive, cvNine, cvSix},
         {Double},
         1500000000,
         1500000000,
         -1500000000},
    };
    for (const auto& c : cases) {
        display_.submitted.clear();
        round_->Cash = c.cash;
        round_->Bet = c.bet;
        NewDeck(c.cards);
        Play(c.moves);
        EXPECT_EQ(round_->Phase(), TBlackjackRound::phBetweenRounds) << c.name;
        // After a bankruptcy the round's cash is already back at the start of a new game, so the
        // amount it fell to can only be read from the submitted score.
        if (c.cashAfter > 0) {
            EXPECT_EQ(round_->Cash, c.cashAfter) << c.name;
            EXPECT_EQ(display_.cash, c.cashAfter) << c.name;
            EXPECT_TRUE(display_.submitted.empty()) << c.name;
        } else {
            ASSERT_EQ(display_.submitted.size(), 1u) << c.name;
            EXPECT_EQ(display_.submitted[0].cash, c.cashAfter) << c.name;
        }
    }
    // The bet arrows at the top of the range.
    round_->Cash = max;
    round_->Bet = max - 1;
    // Adding 5 first and comparing afterwards would overflow the int, so the limit has to be
    // applied without forming that sum as an int. The second call starts from the limit itself.
    round_->ChangeBet(+5);
    EXPECT_EQ(round_->Bet, max);
    round_->ChangeBet(+5);
    EXPECT_EQ(round_->Bet, max);
}

TEST_F(RoundTest, ALongRoundRunsOutOfCardsWithoutDealingOneTwice) {
    // The player: eleven cards from the last eleven; no card left to hit.
    NewDeckLeaving(
        11, {cvAce, cvAce, cvAce, cvTwo, cvAce, cvTwo, cvTwo, cvThree, cvThree, cvThree, cvFour});
    // Eleven is the fewest cards that are dealt without a reshuffle. The player starts with two
    // aces, and the seven hits bring the hard total to 3, 5, 7, 10, 13, 16 and 20, so no hit ends
    // the round early.
    round_->DealRound();
    for (int i = 0; i < 7; ++i)
        round_->DealPlayerCard();
    EXPECT_EQ(Deck().CardsLeft(), 0);
    EXPECT_EQ(display_.playerTotal, 20);
    EXPECT_EQ(round_->Phase(), TBlackjackRound::phPlayerTurn);
    EXPECT_FALSE(display_.hit); // nothing left to deal
    EXPECT_FALSE(display_.doubleDown);
    // Hold must stay on, or a round with an empty stack could not be finished.
    EXPECT_TRUE(display_.hold);
    round_->DealPlayerCard(); // a Hit anyway deals nothing
    EXPECT_EQ(round_->RoundCards.size(), 11u);
    round_->Hold(); // dealer A+2 would draw, but stands with what it has
    EXPECT_EQ(round_->Phase(), TBlackjackRound::phBetweenRounds);
    EXPECT_EQ(DealerCards().size(), 2u);
    EXPECT_EQ(display_.result, "Ann wins!"); // 20 against soft 13
    // The set holds card pointers, so a card dealt twice would make it smaller than the list of
    // eleven.
    std::set<TCard*> unique(round_->RoundCards.begin(), round_->RoundCards.end());
    EXPECT_EQ(unique.size(), 11u);

    // The dealer runs out instead: it stands at 15 without a card to draw.
    NewDeckLeaving(
        11, {cvTen, cvTwo, cvNine, cvTwo, cvAce, cvAce, cvAce, cvAce, cvTwo, cvTwo, cvThree});
    // The player stands on 19. The dealer starts with two twos and draws four aces, two twos and a
    // three: 4, 5, 6, 7, 8, 10, 12 and 15. At 8 it could count 18, but the aces came after the
    // opening, so it draws on until the stack is empty.
    round_->DealRound();
    round_->Hold();
    EXPECT_EQ(Deck().CardsLeft(), 0);
    EXPECT_EQ(DealerCards().size(), 9u);
    EXPECT_EQ(display_.dealerTotal, 15);
    EXPECT_EQ(display_.result, "Ann wins!");
    unique = std::set<TCard*>(round_->RoundCards.begin(), round_->RoundCards.end());
    EXPECT_EQ(unique.size(), 11u);

    // The next deal reshuffles and plays on.
    round_->DealRound();
    EXPECT_EQ(Deck().CardsLeft(), 48);
    // The whole list is searched, which is enough because neither round before this one
    // reshuffled.
    EXPECT_NE(
        std::find(display_.statuses.begin(), display_.statuses.end(), "Reshuffling and dealing"),
        display_.statuses.end());
    // The shuffled cards may give the player a turn or settle at once with a blackjack, so only a
    // deal left half done is ruled out.
    EXPECT_NE(round_->Phase(), TBlackjackRound::phDealing);
}

} // namespace

namespace {

// The hands the table reads to a screen reader, as names and card counts.
std::vector<std::pair<std::string, std::size_t>> ReadHands(const TCardTable& table) {
    // Each pair is the hand's spoken name and the number of its cards now shown, read from the
    // table and not from the round, so a hand the round forgot to pass on is noticed.
    std::vector<std::pair<std::string, std::size_t>> hands;
    for (const TAccessibleHand& hand : table.AccessibleHands())
        hands.emplace_back(TCardTable::AccessibleHandName(hand), table.ShownCards(hand).size());
    return hands;
}

TEST_F(RoundTest, TheTableReadsTheHandsAsTheRoundDealsAndTurnsThem) {
    using Hands = std::vector<std::pair<std::string, std::size_t>>;
    owner_->show(); // announcements reach only a shown table
    // Player ace and six (soft 17), dealer ten down and six up, then a five.
    NewDeck({cvAce, cvTen, cvSix, cvSix, cvFive, cvTwo});
    round_->DealRound();
    // The dealer's count of 2 includes the face-down card, while the name tells only the six. The
    // player's ace and six read as 17, without the word soft.
    EXPECT_EQ(ReadHands(*table_), (Hands{{"Dealer shows 6", 2}, {"You: 17", 2}}));
    // The hole card is read as face down, whatever it is.
    const TAccessibleHand& dealer = table_->AccessibleHands()[0];
    ASSERT_EQ(dealer.Cards.size(), 2u);
    EXPECT_EQ(CardSpokenName(*dealer.Cards[0]), "face-down card");
    // rfind with position 0 can match only at the very start, so this tests a prefix. The text is
    // cut before the suit because the arranged deck fixes ranks only.
    EXPECT_EQ(table_->LastAnnouncement().rfind("Dealer: face-down card, 6 of ", 0), 0u)
        << table_->LastAnnouncement();

    round_->Hold(); // 16 draws the five: 21
    EXPECT_EQ(ReadHands(*table_), (Hands{{"Dealer: 21", 3}, {"You: 17", 2}}));
    const std::string last = table_->LastAnnouncement();
    EXPECT_EQ(last.rfind("Dealer: 10 of ", 0), 0u) << last;
    // The total comes last in the announcement, after the cards whose suits are not known, so just
    // the end is compared.
    EXPECT_EQ(last.substr(last.size() - 4), ", 21") << last;

    // The next deal clears the table: the hands start again with its cards.
    round_->DealRound();
    // The earlier deal left 47 cards, enough to go on without a reshuffle. Two hands of two cards
    // are right whatever is dealt, since even a blackjack ends with four cards.
    EXPECT_EQ(table_->AccessibleHands().size(), 2u);
    for (const TAccessibleHand& hand : table_->AccessibleHands())
        EXPECT_EQ(table_->ShownCards(hand).size(), 2u);
}

TEST_F(RoundTest, ABustedHandReadsItsTotalOverTwentyOne) {
    using Hands = std::vector<std::pair<std::string, std::size_t>>;
    NewDeck({cvTen, cvNine, cvSix, cvSeven, cvKing});
    round_->DealRound();
    round_->DealPlayerCard(); // 26: the hole card turns at the bust
    // The dealer draws nothing after a bust, so its count stays at 2 and both cards are told as
    // 16. The player's hand keeps its real 26 here.
    EXPECT_EQ(ReadHands(*table_), (Hands{{"Dealer: 16", 2}, {"You: 26", 3}}));
}

TEST(RoundTextTest, SpokenSettlementSaysWhoWonAndTheMoney) {
    using W = Rules::TWinner;
    // The values are the winner, the player's and the dealer's total, the player's and the
    // dealer's blackjack, the double down and the change in cash. A total of 0 stands for a bust
    // hand and brings in the words about it. A loss is stored as a negative change but spoken as a
    // plain amount, -20 as $20.
    const struct {
        TRoundOutcome Outcome;
        const char* Spoken;
    } cases[] = {
        {{W::wPlayer, 19, 18, false, false, false, 10}, "You win $10"},
        {{W::wPlayer, 18, 0, false, false, false, 10}, "Dealer busts. You win $10"},
        {{W::wDealer, 0, 16, false, false, false, -10}, "You bust. You lose $10"},
        {{W::wDealer, 17, 20, false, false, true, -20}, "You lose $20"},
        {{W::wPlayer, 21, 16, true, false, false, 15}, "Blackjack! You win $15"},
        {{W::wDealer, 17, 21, false, true, false, -10}, "Dealer has blackjack. You lose $10"},
        {{W::wPush, 18, 18, false, false, false, 0}, "Push, no money changes hands"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundText::Spoken(c.Outcome), c.Spoken);
}

} // namespace
