#pragma once
// A table on the test card set, with its animation unpaced, over a plain
// background whose pixel the tests know.

#include "tests/support/TestSupport.h"
#include "tests/table/FixtureCardset.h"

#include "table/CardTable.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>
#include <vector>

class TableTest : public ::testing::Test {
protected:
    static constexpr TColor Background = 0x408000; // blue 0x40, green 0x80
    static constexpr std::uint32_t BackgroundPixel = ColorToPixel(Background);

    void SetUp() override {
        TCardTable::SetAnimationPacing(false);
        cwd_ = std::make_unique<TestSupport::ScopedCurrentDir>(FixtureCardset::SharedDir());
        owner_ = std::make_unique<QWidget>();
        table_ = new TCardTable(owner_.get());
        table_->SetColor(Background);
    }

    TCardDeck& Deck() { return *table_->CardDeck(); }
    TCard* Card(int i) { return Deck().Cards[i].get(); }
    std::uint32_t Px(int x, int y) const { return table_->TableImage().Pixel(x, y); }
    // The pixel a card shows inside its outline.
    std::uint32_t Shows(const TCard* card) {
        return card->FaceUp ? FixtureCardset::FacePixel(card->Suit, card->Value)
                            : FixtureCardset::BackPixel(Deck().CardBack());
    }
    // A face-up card laid on the table at (x, y).
    TCard* Lay(int i, int x, int y) {
        TCard* card = Card(i);
        card->FaceUp = true;
        table_->PlaceCard(card, x, y);
        return card;
    }
    // Records the steps of the animations.
    std::vector<TAnimationStep>& Record() {
        table_->SetAnimationObserver([this](const TAnimationStep& s) { steps_.push_back(s); });
        return steps_;
    }

    std::unique_ptr<TestSupport::ScopedCurrentDir> cwd_;
    std::unique_ptr<QWidget> owner_;
    TCardTable* table_ = nullptr; // owned by owner_
    std::vector<TAnimationStep> steps_;
};
