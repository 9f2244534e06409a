// The mouse on the table: which card a press finds, the click notification,
// dragging a card with its shadow, shading the drop point under it, the drop
// notification and what the table does with a dropped card afterwards.

#include "tests/table/TableFixture.h"

#include <QTest>

using FixtureCardset::CardHeight;
using FixtureCardset::CardWidth;
using FixtureCardset::ShadePixel;
using FixtureCardset::ShadowPixel;

namespace {

struct Click {
    TCard* Card;
    Qt::MouseButton Button;
};

struct Drop {
    TCard* Card;
    int X, Y, RelX, RelY, Index;
};

} // namespace

class TableMouseTest : public TableTest {
protected:
    static constexpr std::uint32_t Bg = 0xff7f7f7fu;

    void SetUp() override {
        TableTest::SetUp();
        // A grey that the shade and the shadow both darken.
        table_->SetColor(PixelToColor(Bg));
        table_->OnCardClickEvent = [this](TCard* card, Qt::MouseButton button) {
            clicks.push_back({card, button});
        };
        table_->OnCardDropEvent = [this](TCard* card, int x, int y, int rx, int ry, int index) {
            drops.push_back({card, x, y, rx, ry, index});
        };
    }

    // A dealt card laid on the table at (x, y).
    TCard* Deal(int x, int y, bool faceUp = true) {
        TCard* card = table_->DealCard();
        card->FaceUp = faceUp;
        table_->PlaceCard(card, x, y);
        return card;
    }
    void Press(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        table_->MouseDown(button, {}, x, y);
    }
    void MoveTo(int x, int y) { table_->MouseMove({}, x, y); }
    void Release(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        table_->MouseUp(button, {}, x, y);
    }
    // Drags the card grabbed at (cx + 10, cy + 10) so that it lies at (x, y).
    void DragCardTo(int x, int y) { MoveTo(x + 10, y + 10); }

    // The table pixel where a drop point's shade shows (its bottom-right corner
    // area, clear of a card lying left of it).
    bool Shaded(QPoint p) { return Px(p.x() + CardWidth - 2, p.y() + 2) == Shade(); }
    static std::uint32_t Shade() { return Bg & ShadePixel; }
    static std::uint32_t Shadow() { return Bg & ShadowPixel; }

    std::vector<Click> clicks;
    std::vector<Drop> drops;
};

TEST_F(TableMouseTest, PressOnTheEmptyTableRaisesNothing) {
    table_->SetDragAndDrop(true);
    Deal(100, 100);
    Press(20, 20);
    Press(100 + CardWidth + 1, 100);
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(table_->Dragging());
}

TEST_F(TableMouseTest, PressesThatClickWithoutDragging) {
    struct Case {
        const char* name;
        bool dragAndDrop;
        bool faceUp;
        bool dragFaceDown;
        Qt::MouseButton button;
        bool draggableListExcludes;
        bool clicked;
        bool drags;
    };
    const Case cases[] = {
        {"right button", true, true, false, Qt::RightButton, false, true, false},
        {"middle button", true, true, false, Qt::MiddleButton, false, true, false},
        {"face down, DragFaceDown off", true, false, false, Qt::LeftButton, false, true, false},
        {"face down, DragFaceDown on", true, false, true, Qt::LeftButton, false, true, true},
        {"drag-and-drop off", false, true, false, Qt::LeftButton, false, true, false},
        {"not a draggable card", true, true, false, Qt::LeftButton, true, false, false},
        {"face up, left button", true, true, false, Qt::LeftButton, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        table_->GatherDeck(); // ends a drag and clears the table
        table_->SetDraggableCards({});
        clicks.clear();
        table_->SetDragAndDrop(c.dragAndDrop);
        table_->SetDragFaceDown(c.dragFaceDown);
        TCard* other = Deal(300, 50);
        TCard* card = Deal(100, 100, c.faceUp);
        if (c.draggableListExcludes)
            table_->SetDraggableCards({other});
        Press(110, 120, c.button);
        ASSERT_EQ(clicks.size(), c.clicked ? 1u : 0u);
        if (c.clicked) {
            EXPECT_EQ(clicks[0].Card, card);
            EXPECT_EQ(clicks[0].Button, c.button);
        }
        EXPECT_EQ(table_->Dragging(), c.drags);
        // A card that is not dragged stays a table card where it was.
        EXPECT_EQ(table_->TableCount(), c.drags ? 1 : 2);
        EXPECT_EQ(card->X, 100);
    }
}

TEST_F(TableMouseTest, PressWithoutDragReportsTheBottomMostStackCardUnderThePoint) {
    table_->SetPlaceDeckOffset(7);
    table_->PlaceDeck(200, 200);           // card 52 at (200, 200) .. card 1 at (193, 193)
    TCard* tableCard = table_->DealCard(); // the stack's top card
    table_->MoveCard(tableCard, 400, 250);
    Press(210, 210);
    Press(195, 195);                          // only cards 20 .. 1 lie at (195, 195)
    Press(400 + CardWidth, 250 + CardHeight); // both edges belong to a card
    ASSERT_EQ(clicks.size(), 3u);
    EXPECT_EQ(clicks[0].Card, Card(52));
    EXPECT_EQ(clicks[1].Card, Card(20));
    EXPECT_EQ(clicks[2].Card, tableCard);
}

TEST_F(TableMouseTest, DragFromDeckTakesTheStacksTopCardWhereverTheStackIsPressed) {
    table_->SetDragAndDrop(true);
    table_->SetDragFromDeck(true);
    table_->SetPlaceDeckOffset(7);
    table_->PlaceDeck(200, 200);
    // A point that only the lower cards of the stack cover.
    Press(200 + CardWidth - 2, 200 + CardHeight - 2);
    TCard* top = Card(1);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].Card, top);
    EXPECT_TRUE(table_->Dragging());
    EXPECT_EQ(Deck().DealtCount, 1);
    EXPECT_EQ(top->State, 1);
    EXPECT_EQ(table_->TableCount(), 0); // it does not become a table card
    EXPECT_EQ(table_->GrabOffset(), QPoint(CardWidth - 2 + 7, CardHeight - 2 + 7));
    EXPECT_EQ(table_->cursor().shape(), Qt::ClosedHandCursor);

    // It follows the mouse with its shadow; the stack shows its next card.
    MoveTo(400, 300);
    const int x = 400 - table_->GrabOffset().x(), y = 300 - table_->GrabOffset().y();
    EXPECT_EQ(top->X, x);
    EXPECT_EQ(Px(x + 35, y + 48), Shows(top));
    EXPECT_EQ(Px(x + CardWidth + 1, y + 50), Shadow());
    EXPECT_EQ(Px(195, 195), Shows(Card(2)));

    Release(400, 300);
    EXPECT_FALSE(table_->Dragging());
    EXPECT_FALSE(table_->testAttribute(Qt::WA_SetCursor)); // the cursor is back
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].Card, top);
    EXPECT_EQ(drops[0].X, 400);
    EXPECT_EQ(drops[0].RelX, table_->GrabOffset().x());
    EXPECT_EQ(drops[0].Index, -1); // no drop points
}

TEST_F(TableMouseTest, DraggedCardStaysInsideTheTable) {
    table_->SetDragAndDrop(true);
    Deal(100, 100);
    Press(110, 110);
    const struct {
        QPoint mouse;
        QPoint card;
    } moves[] = {
        {{5000, 150}, {500 - CardWidth, 140}},
        {{-300, 150}, {0, 140}},
        {{150, -40}, {140, 0}},
        {{150, 9000}, {140, 400 - CardHeight}},
        {{-1, 9000}, {0, 400 - CardHeight}},
    };
    for (const auto& m : moves) {
        MoveTo(m.mouse.x(), m.mouse.y());
        TCard* card = Deck().Cards[1].get();
        EXPECT_EQ(QPoint(card->X, card->Y), m.card) << m.mouse.x() << "," << m.mouse.y();
        EXPECT_EQ(Px(card->X + 35, card->Y + 48), Shows(card));
    }
    // The place it came from shows the table again.
    EXPECT_EQ(Px(135, 148), Bg);
}

TEST_F(TableMouseTest, OverlapModeShadesTheLatestDropPointTheCardEntered) {
    table_->SetDragAndDrop(true);
    TCard* card = Deal(10, 10);
    const QPoint start(10, 10), a(100, 100), b(150, 100), c(300, 250);
    table_->SetDropPoints({a, start, b, c});
    Press(20, 20);

    const struct {
        QPoint card;
        int shaded; // index into the drop points, -1 for none
    } steps[] = {
        {{12, 12}, -1},  // over its own start only: never shaded
        {{60, 100}, 0},  // a
        {{120, 100}, 2}, // b entered last
        {{60, 100}, 0},  // left b, still on a
        {{250, 200}, 3}, // c
        {{10, 10}, -1},  // back at its start
        {{420, 10}, -1}, // nowhere
        {{250, 200}, 3}, // c again
    };
    for (const auto& s : steps) {
        DragCardTo(s.card.x(), s.card.y());
        SCOPED_TRACE(testing::Message() << s.card.x() << "," << s.card.y());
        EXPECT_EQ(table_->ShadedPoint(), s.shaded);
        EXPECT_EQ(table_->ShadeShown(), s.shaded >= 0);
        // Only the shaded point shows the shade; the card lies over it.
        EXPECT_EQ(Shaded(c), s.shaded == 3);
        EXPECT_EQ(Px(card->X + 35, card->Y + 48), Shows(card));
    }
    EXPECT_FALSE(Shaded(start));

    Release(260, 210);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].Index, 3);
    EXPECT_EQ(drops[0].RelX, 10);
    EXPECT_EQ(drops[0].RelY, 10);
    // The shade goes; the card lies where it was dropped, with its shadow,
    // outside the table cards until somebody settles it.
    EXPECT_FALSE(Shaded(c));
    EXPECT_EQ(Px(c.x() + 60, c.y() + 10), Bg);
    EXPECT_EQ(Px(250 + 35, 200 + 48), Shows(card));
    EXPECT_EQ(Px(250 + CardWidth + 1, 200 + 50), Shadow());
    EXPECT_EQ(table_->TableCount(), 0);
    EXPECT_EQ(table_->DroppedCard(), card);
}

TEST_F(TableMouseTest, ReleaseWithoutAShadeGivesIndexMinusOne) {
    table_->SetDragAndDrop(true);
    Deal(10, 10);
    table_->SetDropPoints({{300, 250}});
    Press(20, 20);
    MoveTo(300, 40);
    Release(300, 40, Qt::RightButton); // another button does not drop it
    EXPECT_TRUE(table_->Dragging());
    EXPECT_TRUE(drops.empty());
    Release(300, 40);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].Index, -1);
    EXPECT_EQ(drops[0].X, 300);
    EXPECT_EQ(drops[0].Y, 40);
}

TEST_F(TableMouseTest, PointerModeShadesTheDropPointUnderThePointer) {
    table_->SetDragAndDrop(true);
    table_->SetAutoShadeMode(2);
    table_->SetAutoShadeMode(3); // ignored
    EXPECT_EQ(table_->AutoShadeMode(), 2);
    Deal(10, 10);
    const QPoint start(10, 10), a(100, 100), b(150, 100), c(300, 250);
    table_->SetDropPoints({a, start, b, c});
    Press(20, 20);
    const struct {
        QPoint mouse;
        int shaded;
    } steps[] = {
        {{20, 20}, -1},  // inside its start only
        {{110, 110}, 0}, // a
        {{160, 110}, 0}, // over a and b: the shown shade stays
        {{200, 110}, 2}, // off a, on b
        {{250, 50}, -1}, // nowhere
        {{310, 260}, 3}, // c
    };
    for (const auto& s : steps) {
        MoveTo(s.mouse.x(), s.mouse.y());
        SCOPED_TRACE(testing::Message() << s.mouse.x() << "," << s.mouse.y());
        EXPECT_EQ(table_->ShadedPoint(), s.shaded);
        EXPECT_EQ(table_->ShadeShown(), s.shaded >= 0);
    }
    Release(310, 260);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].Index, 3);
}

TEST_F(TableMouseTest, MoreThanTenOverlappedDropPointsPushOutTheOldest) {
    table_->SetDragAndDrop(true);
    Deal(10, 10);
    std::vector<QPoint> fan;
    for (int k = 0; k < 12; ++k)
        fan.emplace_back(200 + 2 * k, 200);
    table_->SetDropPoints(fan);
    Press(20, 20);
    DragCardTo(200, 200); // onto all twelve at once, in list order
    std::vector<int> lastTen;
    for (int k = 2; k < 12; ++k)
        lastTen.push_back(k);
    EXPECT_EQ(table_->HitPoints(), lastTen);
    EXPECT_EQ(table_->ShadedPoint(), 11);
    // Still over all of them: the two pushed out do not come back and the
    // shade stays put.
    DragCardTo(201, 201);
    EXPECT_EQ(table_->HitPoints(), lastTen);
    EXPECT_EQ(table_->ShadedPoint(), 11);
    // Off the last one: the one entered before it is shaded.
    DragCardTo(222 - CardWidth - 1, 200);
    lastTen.pop_back();
    EXPECT_EQ(table_->HitPoints(), lastTen);
    EXPECT_EQ(table_->ShadedPoint(), 10);
    EXPECT_TRUE(Shaded(fan[10]));
}

TEST_F(TableMouseTest, PaintKeepsTheDraggedCardAndItsShadowOnTop) {
    table_->SetDragAndDrop(true);
    TCard* dragged = Deal(10, 10);
    TCard* other = Deal(200, 200);
    Press(20, 20);
    DragCardTo(180, 180); // over the other card
    const QPoint overlap(200 + 20, 200 + 20);
    EXPECT_EQ(Px(overlap.x(), overlap.y()), Shows(dragged));
    table_->Paint();
    EXPECT_EQ(Px(overlap.x(), overlap.y()), Shows(dragged));
    // A new background lays the table cards again, and the next paint puts the
    // dragged card and its shadow back on top.
    table_->RefreshBackground();
    table_->Paint();
    EXPECT_EQ(Px(overlap.x(), overlap.y()), Shows(dragged));
    EXPECT_EQ(Px(180 + CardWidth + 1, 200 + 50), ShadowPixel & Shows(other));
    EXPECT_EQ(Px(200 + 60, 200 + 90), Shows(other));
    MoveTo(400, 40); // and it still leaves clean table behind it
    EXPECT_EQ(Px(overlap.x(), overlap.y()), Shows(other));
    EXPECT_EQ(Px(185, 185), Bg);
}

TEST_F(TableMouseTest, DroppedCardIsSettledWhereItLiesOrSentBack) {
    table_->SetDragAndDrop(true);
    table_->SetDragFromDeck(true);

    // Placed here: a table card on top, without its shadow.
    TCard* under = Deal(10, 10);
    TCard* over = Deal(40, 40);
    Press(20, 20);
    DragCardTo(300, 100);
    Release(310, 110);
    table_->SettleDroppedCard(dsPlaceHere);
    EXPECT_EQ(table_->DroppedCard(), nullptr);
    ASSERT_EQ(table_->TableCount(), 2);
    EXPECT_EQ(table_->TableCard(2), under);
    EXPECT_EQ(Px(300 + CardWidth + 1, 100 + 50), Bg);
    EXPECT_EQ(Px(300 + 35, 100 + 48), Shows(under));

    // Sent back: under the card that lay over it, in its old place.
    Press(50, 50); // `over`
    DragCardTo(300, 250);
    Release(310, 260);
    table_->SettleDroppedCard(dsReturnToStart);
    EXPECT_EQ(QPoint(over->X, over->Y), QPoint(40, 40));
    EXPECT_EQ(table_->TableCard(1), over);
    EXPECT_EQ(table_->TableCard(2), under);
    EXPECT_EQ(Px(300 + 35, 250 + 48), Bg);
    EXPECT_EQ(Px(300 + CardWidth + 1, 250 + 50), Bg);
    EXPECT_EQ(Px(45, 45), Shows(over));

    // From the stack and back onto it.
    table_->PlaceDeck(400, 250);
    const int dealt = Deck().DealtCount;
    TCard* top = Deck().Cards[dealt + 1].get();
    Press(410, 260);
    DragCardTo(100, 250);
    Release(110, 260);
    table_->SettleDroppedCard(dsReturnToStart);
    EXPECT_EQ(Deck().DealtCount, dealt);
    EXPECT_EQ(top->State, 0);
    EXPECT_EQ(Px(410, 260), Shows(top));
    EXPECT_EQ(Px(100 + 35, 250 + 48), Bg);
    EXPECT_EQ(table_->TableCount(), 2);
}

TEST_F(TableMouseTest, UnsettledDropJoinsTheTableOnTheNextPressOrGoesWithTheTableCards) {
    table_->SetDragAndDrop(true);
    TCard* first = Deal(10, 10);
    TCard* second = Deal(300, 10);
    Press(20, 20);
    DragCardTo(100, 200);
    Release(110, 210);
    // Dragging another card first makes the dropped one a table card.
    Press(310, 20);
    EXPECT_EQ(table_->TableCount(), 1);
    EXPECT_EQ(table_->TableCard(1), first);
    EXPECT_EQ(Px(100 + CardWidth + 1, 200 + 50), Bg); // its shadow went
    DragCardTo(300, 300);
    Release(310, 310);
    ASSERT_EQ(table_->DroppedCard(), second);
    // Clearing the table takes the dropped card off with the rest.
    table_->ClearTableCards();
    EXPECT_EQ(table_->DroppedCard(), nullptr);
    EXPECT_FALSE(second->Drawn);
    EXPECT_EQ(Px(300 + 35, 300 + 48), Bg);
    EXPECT_EQ(Px(300 + CardWidth + 1, 300 + 50), Bg);
    EXPECT_EQ(Px(100 + 35, 200 + 48), Bg);
}

TEST_F(TableMouseTest, QtMouseEventsDragAndDropACard) {
    owner_->resize(500, 400);
    owner_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(owner_.get()));
    table_->SetDragAndDrop(true);
    table_->SetDropPoints({{300, 250}});
    TCard* card = Deal(10, 10);
    QTest::mousePress(table_, Qt::LeftButton, {}, QPoint(20, 30));
    EXPECT_TRUE(table_->Dragging());
    EXPECT_EQ(table_->cursor().shape(), Qt::ClosedHandCursor);
    QTest::mouseMove(table_, QPoint(320, 270));
    EXPECT_EQ(QPoint(card->X, card->Y), QPoint(310, 250));
    EXPECT_EQ(table_->ShadedPoint(), 0);
    QTest::mouseRelease(table_, Qt::LeftButton, {}, QPoint(320, 270));
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].Card, card);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].Index, 0);
    EXPECT_EQ(drops[0].RelY, 20);
    EXPECT_FALSE(table_->testAttribute(Qt::WA_SetCursor));
    // What reached the screen shows the dropped card.
    const QImage shown = table_->grab().toImage();
    EXPECT_EQ(shown.pixel(310 + 35, 250 + 48), Shows(card));
}
