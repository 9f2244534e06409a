#pragma once
// A real card table for rounds played through calls, quick enough for a
// million deals: cards of 4 x 4 pixels on a small table, moved in one step and
// turned in one copy, and a display that shows nothing.

#include "cards/CardDeck.h"
#include "game/BlackjackRound.h"
#include "game/GameSession.h"
#include "game/RoundDisplay.h"
#include "table/CardTable.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <vector>

class TQuietDisplay : public TRoundDisplay {
public:
    void ShowStatus(TRoundStatus) override {}
    void ShowGamesPlayed(int) override {}
    void ShowEvent(TRoundEvent) override {}
    void ShowOutcome(const TRoundOutcome&) override {}
    void ClearOutcome() override {}
    void ShowNewGame() override {}
    void ShowHands(const TRoundHands&) override {}
    void SetCash(int) override {}
    void SetBet(int) override {}
    void ShowPlayerPicture(bool) override {}
    void ShowDealerPicture(bool) override {}
    void EnableDeal(bool) override {}
    void EnableHit(bool) override {}
    void EnableHold(bool) override {}
    void EnableDoubleDown(bool) override {}
    void EnableBetControls(bool) override {}
    void PlaySound(TRoundSound) override {}
    void ShowHiScores() override {}
    void RoundSettled() override {
        if (OnSettled)
            OnSettled();
    }

    std::function<void()> OnSettled;
};

class TinyTableTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TCardDeck& Deck() { return *table_->CardDeck(); }

    // Gathers the deck and puts cards of these points (1 for an ace) in the
    // given places of the dealing order; every other card goes in random order
    // when random is given, else stays in the fill order.
    void Arrange(const std::vector<int>& places, const std::vector<int>& points,
                 std::mt19937* random = nullptr);
    // The deal order from the first card on: player, face-down card, player,
    // up card, then each card drawn.
    void Stack(const std::vector<int>& points);

    QTemporaryDir dir_;
    std::unique_ptr<TestSupport::ScopedCurrentDir> cwd_;
    std::unique_ptr<QWidget> owner_;
    TCardTable* table_ = nullptr; // owned by owner_
    TQuietDisplay display_;
    TGameSession session_;
    std::unique_ptr<TBlackjackRound> round_;
};
