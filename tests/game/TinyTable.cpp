/*
 * Sets up and takes down a playable blackjack round on a tiny table, and puts chosen cards at
 * chosen places of its deck. SetUp writes a plain grey cardset into the temporary directory, makes
 * that the current directory and only then creates the table, with the round on top of it. Stack
 * turns a list of points into places counted from 1 and hands both to Arrange, which gathers the
 * deck, orders it and places it on the table again.
 */
#include "tests/game/TinyTable.h"

#include "cards/Card.h"
#include "platform/Bitmap.h"
#include "platform/FileSystem.h"

#include <QDir>

#include <algorithm>

namespace {

void WriteTinyCardset(const std::string& cardsets) {
    const std::string deck = Platform::PathJoin(cardsets, "Standard");
    QDir().mkpath(QString::fromStdString(deck));
    const auto save = [&](const std::string& name) {
        TBitmap bitmap(4, 4);
        bitmap.Fill(0x808080);
        bitmap.SaveToFile(Platform::PathJoin(deck, name));
    };
    for (int s = 0; s < 4; ++s)
        for (int v = 0; v < 13; ++v)
            save(FaceFileName(static_cast<TCardSuit>(s), static_cast<TCardValue>(v)));
    for (const char* name : {"Back1.bmp", "CardMask.bmp", "Bottom01.bmp", "Bottom02.bmp",
                             "Bottom04.bmp", "Bottom05.bmp", "Bottom06.bmp", "Bottom07.bmp",
                             "Shade.bmp", "Shadow00.bmp", "Shadow01.bmp"})
        save(name);
}

} // namespace

void TinyTableTest::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    WriteTinyCardset(Platform::PathJoin(dir_.path().toStdString(), "Cardsets"));
    cwd_ = std::make_unique<TestSupport::ScopedCurrentDir>(dir_.path().toStdString());
    owner_ = std::make_unique<QWidget>();
    TCardTable::SetAnimationPacing(false);
    table_ = new TCardTable(owner_.get());
    table_->SetTableBounds(0, 0, 120, 120);
    table_->SetCardSpeed(10000);
    table_->SetTurnOverAnimationSpeed(0);
    session_.PlayerName = "Ann";
    session_.SoundOn = false;
    round_ = std::make_unique<TBlackjackRound>(*table_, display_, session_);
}

// Reverse order of SetUp: the round refers to the table, which is deleted with owner_, so the
// round has to go first.
void TinyTableTest::TearDown() {
    round_.reset();
    owner_.reset();
    cwd_.reset();
}

void TinyTableTest::Arrange(const std::vector<int>& places, const std::vector<int>& points,
                            std::mt19937* random) {
    table_->GatherDeck();
    TCardDeck& deck = Deck();
    ASSERT_TRUE(ArrangeByPoints(deck, places, points)) << "the deck lacks a card asked for";
    if (random) {
        // Only the places not asked for are collected and shuffled, by swaps from the back, so the
        // arranged cards keep theirs.
        std::vector<int> free;
        for (int s = 1; s <= deck.CardCount; ++s)
            if (std::find(places.begin(), places.end(), s) == places.end())
                free.push_back(s);
        for (std::size_t i = free.size() - 1; i > 0; --i) {
            std::uniform_int_distribution<std::size_t> pick(0, i);
            std::swap(deck.Cards[free[i]], deck.Cards[free[pick(*random)]]);
        }
    }
    table_->PlaceDeck(TBlackjackRound::DeckX, TBlackjackRound::DeckY);
}

// With {10, 10, 6, 9} the player gets 10 and 6, the dealer a face-down 10 and an up card of 9.
void TinyTableTest::Stack(const std::vector<int>& points) {
    std::vector<int> places;
    for (std::size_t i = 0; i < points.size(); ++i)
        places.push_back(static_cast<int>(i) + 1);
    Arrange(places, points);
}
