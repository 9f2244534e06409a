// The table as a screen reader reads it: the hands as groups of their cards,
// what is hidden left out, and the events raised as cards are dealt and
// turned and a result is announced.

#include "tests/table/TableFixture.h"

#include <QAccessible>
#include <QTest>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Drives a card table through the toolkit's accessibility interface and checks two things: what
// can be read from it on demand, and which events it raises as the game goes on. A test lays
// cards, names the hands with SetAccessibleHands, then walks the interface tree with Read() or
// compares the recorded events with a list of TRaised. Laying a card is not enough to make it
// readable; it must also be named in a hand. Recording has to be started before the step under
// test, and a test with several steps clears the record in between. The window must be showing,
// because a hidden table reads as empty and raises nothing.
struct TRaised {
    QAccessible::Event Type;
    QAccessible::Role Role;
    std::string Name;
    // Lets EXPECT_EQ compare whole vectors of events, so a missing, extra or reordered event fails
    // a test as much as a wrong name does.
    bool operator==(const TRaised&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TRaised. The type and role print as their enum numbers.
void PrintTo(const TRaised& r, std::ostream* os) {
    *os << "{event " << static_cast<int>(r.Type) << ", role " << static_cast<int>(r.Role) << ", \""
        << r.Name << "\"}";
}

// A null interface reads as "(none)" so that it shows up as a failed comparison and not a crash.
// It also stays distinct from the empty name that hidden items give.
std::string NameOf(QAccessibleInterface* iface) {
    return iface ? iface->text(QAccessible::Name).toStdString() : "(none)";
}

class TableAccessibleTest : public TableTest {
protected:
    // The base goes first because it creates owner_ and table_. If the window is not exposed, the
    // fatal assertion here keeps the test body from running.
    void SetUp() override {
        TableTest::SetUp();
        owner_->resize(640, 480);
        owner_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(owner_.get()));
    }

    // A card of the given side lying on the table.
    TCard* Lay(int i, TCardValue value, TCardSuit suit, bool faceUp, int x, int y) {
        // This five-argument Lay hides the one in TableTest. Value, suit and side are set before
        // PlaceCard so that the card goes down already showing them. The same i gives the same
        // card object again, so a test uses a different index for each card.
        TCard* card = Card(i);
        card->Value = value;
        card->Suit = suit;
        card->FaceUp = faceUp;
        table_->PlaceCard(card, x, y);
        return card;
    }
    // The toolkit's cache owns the interface, so callers must not delete it.
    QAccessibleInterface* Table() { return QAccessible::queryAccessibleInterface(table_); }
    // The groups the table shows, each as its name and its cards' names.
    std::vector<std::pair<std::string, std::vector<std::string>>> Read() {
        std::vector<std::pair<std::string, std::vector<std::string>>> read;
        QAccessibleInterface* table = Table();
        for (int i = 0; i < table->childCount(); ++i) {
            QAccessibleInterface* child = table->child(i);
            // The table's children also include its current announcement and visible child
            // widgets. They are skipped, but i still counts them, so the indexOfChild check below
            // uses the real position.
            if (child->role() != QAccessible::Grouping)
                continue;
            // Walking up must agree with walking down: the parent and index a child reports are
            // checked against the path that led to it, here for groups and below for cards.
            EXPECT_EQ(child->parent(), table);
            EXPECT_EQ(table->indexOfChild(child), i);
            std::vector<std::string> cards;
            for (int c = 0; c < child->childCount(); ++c) {
                EXPECT_EQ(child->child(c)->parent(), child);
                EXPECT_EQ(child->indexOfChild(child->child(c)), c);
                cards.push_back(NameOf(child->child(c)));
            }
            read.emplace_back(NameOf(child), cards);
        }
        return read;
    }
    // The events the table raises, as the interface they name reads when raised.
    std::vector<TRaised>& StartRecording() {
        raised_.clear();
        table_->SetAccessibleEventObserver([this](QAccessibleEvent& event) {
            QAccessibleInterface* iface = event.accessibleInterface();
            // Inside the lambda a failed assertion leaves only the lambda; the test itself carries
            // on.
            ASSERT_NE(iface, nullptr);
            // The name is copied now because an item announced as destroyed can no longer be read
            // afterwards.
            raised_.push_back(
                {event.type(), iface->role(), iface->text(QAccessible::Name).toStdString()});
        });
        return raised_;
    }

    // StartRecording hands out a reference to this vector, so clearing it through that reference
    // starts a new step while the observer goes on filling it.
    std::vector<TRaised> raised_;
};

TEST(CardSpokenNameTest, SaysValueAndSuitOfAFaceUpCardOnly) {
    TCard card(nullptr);
    // The queen is face down and must not give away her value or suit. The last two rows cast 13
    // and 4 to the enums to check that a value or suit without a name still yields a text.
    const struct {
        TCardValue Value;
        TCardSuit Suit;
        bool FaceUp;
        const char* Name;
    } cases[] = {
        {cvEight, csHeart, true, "8 of Hearts"},
        {cvAce, csSpade, true, "Ace of Spades"},
        {cvTen, csDiamond, true, "10 of Diamonds"},
        {cvJack, csClub, true, "Jack of Clubs"},
        {cvKing, csHeart, true, "King of Hearts"},
        {cvQueen, csSpade, false, "face-down card"},
        {static_cast<TCardValue>(13), csClub, true, "unknown card"},
        {cvTwo, static_cast<TCardSuit>(4), true, "unknown card"},
    };
    for (const auto& c : cases) {
        card.Value = c.Value;
        card.Suit = c.Suit;
        card.FaceUp = c.FaceUp;
        EXPECT_EQ(CardSpokenName(card), c.Name) << c.Name;
    }
}

TEST_F(TableAccessibleTest, ATableWithoutHandsIsANamedPanelWithNoChildren) {
    QAccessibleInterface* table = Table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Pane);
    EXPECT_EQ(NameOf(table), "Card table");
    EXPECT_EQ(table->childCount(), 0);
    // Cards lying on the table belong to no hand until the game says so.
    Lay(1, cvSix, csSpade, true, 20, 45);
    EXPECT_EQ(table->childCount(), 0);
}

TEST_F(TableAccessibleTest, ReadsEachHandAsAGroupOfItsCardsOnTheTable) {
    TCard* hole = Lay(1, cvTen, csClub, false, 20, 45);
    TCard* up = Lay(2, cvSix, csSpade, true, 55, 45);
    TCard* first = Lay(3, cvEight, csHeart, true, 20, 225);
    TCard* second = Lay(4, cvJack, csClub, true, 55, 225);
    // Named in the player's hand below but not laid, so it must be missing from what is read.
    TCard* notOnTable = Card(5);
    table_->SetAccessibleHands(
        {{"Dealer", "6", true, {hole, up}}, {"You", "18", false, {first, second, notOnTable}}});

    using Read = std::vector<std::pair<std::string, std::vector<std::string>>>;
    // The local alias Read hides the method of that name, hence this->.
    EXPECT_EQ(this->Read(), (Read{{"Dealer shows 6", {"face-down card", "6 of Spades"}},
                                  {"You: 18", {"8 of Hearts", "Jack of Clubs"}}}));

    // The groups and cards lie where the cards are painted, the top card first.
    QAccessibleInterface* dealer = Table()->child(0);
    // The point (60, 50) lies on both dealer cards: the hole card spans x 20 to 90 and the up card
    // x 55 to 125. The later card in the hand must win.
    const QPoint onUpCard = table_->mapToGlobal(QPoint(60, 50));
    EXPECT_EQ(Table()->childAt(onUpCard.x(), onUpCard.y()), dealer);
    EXPECT_EQ(NameOf(dealer->childAt(onUpCard.x(), onUpCard.y())), "6 of Spades");
    // The group's rectangle encloses both cards: their left edges are 55 - 20 = 35 apart, so it is
    // 35 plus one card width wide and one card high.
    EXPECT_EQ(dealer->rect(), QRect(table_->mapToGlobal(QPoint(20, 45)),
                                    QSize(35 + Deck().CardWidth, Deck().CardHeight)));

    // The hole card turned and the total told: the dealer's whole hand.
    table_->TurnOverCard(hole);
    // With the flag now false the name gives the total after a colon, where before it said
    // "shows".
    table_->SetAccessibleHands(
        {{"Dealer", "16", false, {hole, up}}, {"You", "18", false, {first, second}}});
    EXPECT_EQ(this->Read(), (Read{{"Dealer: 16", {"10 of Clubs", "6 of Spades"}},
                                  {"You: 18", {"8 of Hearts", "Jack of Clubs"}}}));
}

TEST_F(TableAccessibleTest, AHandBeforeItCountsIsNamedByItsOwnerAlone) {
    EXPECT_EQ(TCardTable::AccessibleHandName({"Dealer", "", false, {}}), "Dealer");
    // The flag that gives "shows" has no effect while the total is empty.
    EXPECT_EQ(TCardTable::AccessibleHandName({"Dealer", "", true, {}}), "Dealer");
    EXPECT_EQ(TCardTable::AccessibleHandName({"You", "21", false, {}}), "You: 21");
}

TEST_F(TableAccessibleTest, NothingIsReadOfAHiddenTable) {
    TCard* card = Lay(1, cvEight, csHeart, true, 20, 225);
    table_->SetAccessibleHands({{"You", "8", false, {card}}});
    QAccessibleInterface* group = Table()->child(0);
    QAccessibleInterface* item = group->child(0);
    ASSERT_EQ(NameOf(item), "8 of Hearts");

    // The group and card interfaces were fetched while the table was visible and are kept across
    // the hide. They must turn empty and invalid themselves, since a reader may still hold them.
    owner_->hide();
    EXPECT_EQ(Table()->childCount(), 0);
    EXPECT_FALSE(group->isValid());
    EXPECT_TRUE(group->state().invisible);
    EXPECT_EQ(group->childCount(), 0);
    EXPECT_EQ(NameOf(group), "");
    EXPECT_EQ(NameOf(item), "");
    EXPECT_EQ(item->rect(), QRect());

    // Showing the window is enough: the hands were kept, so the same item pointer reads its card
    // again without another SetAccessibleHands.
    owner_->show();
    EXPECT_EQ(Read().size(), 1u);
    EXPECT_EQ(NameOf(item), "8 of Hearts");
}

TEST_F(TableAccessibleTest, HiddenChildControlsAreNotRead) {
    auto* shown = new QWidget(table_);
    shown->setAccessibleName("shown");
    shown->show();
    auto* hidden = new QWidget(table_);
    hidden->setAccessibleName("secret");
    hidden->hide();
    QAccessibleInterface* table = Table();
    ASSERT_EQ(table->childCount(), 1);
    EXPECT_EQ(NameOf(table->child(0)), "shown");
    // An interface can still be asked for directly on the hidden widget, but the table must not
    // admit to it as a child.
    EXPECT_EQ(table->indexOfChild(QAccessible::queryAccessibleInterface(hidden)), -1);
}

TEST_F(TableAccessibleTest, ClearingTheTableEndsTheHandsAndTheirCardsGoInvalid) {
    TCard* card = Lay(1, cvEight, csHeart, true, 20, 225);
    table_->SetAccessibleHands({{"You", "8", false, {card}}});
    QAccessibleInterface* group = Table()->child(0);
    // The id is kept, not the pointer, because an id can be looked up after the interface has been
    // deleted.
    QAccessible::Id itemId = QAccessible::uniqueId(group->child(0));

    // Recording starts after the hands are set, so the events of their creation and announcement
    // stay out of the comparison.
    std::vector<TRaised>& raised = StartRecording();
    table_->ClearTableCards();
    EXPECT_TRUE(table_->AccessibleHands().empty());
    EXPECT_TRUE(Read().empty());
    // The card and the group were said to go while they could still be read.
    EXPECT_EQ(raised, (std::vector<TRaised>{
                          {QAccessible::ObjectDestroyed, QAccessible::Graphic, "8 of Hearts"},
                          {QAccessible::ObjectDestroyed, QAccessible::Grouping, "You: 8"},
                      }));
    // An interface a screen reader kept is gone from the toolkit's cache.
    EXPECT_EQ(QAccessible::accessibleInterface(itemId), nullptr);
}

TEST_F(TableAccessibleTest, ATableGoneTakesItsInterfacesWithIt) {
    StartRecording();
    TCard* card = Lay(1, cvEight, csHeart, true, 20, 225);
    table_->SetAccessibleHands({{"You", "8", false, {card}}});
    QAccessibleInterface* table = Table();
    // Setting the hands also announces them, which is where the second child comes from.
    ASSERT_EQ(table->childCount(), 2); // the hand and the announcement
    const std::vector<QAccessible::Id> ids = {
        QAccessible::uniqueId(table), QAccessible::uniqueId(table->child(0)),
        QAccessible::uniqueId(table->child(0)->child(0)), QAccessible::uniqueId(table->child(1))};
    // Deleting the table takes it out of its parent's children, so owner_ will not delete it a
    // second time.
    delete table_;
    table_ = nullptr;
    // What a screen reader still names by id is gone, not a freed table's.
    for (QAccessible::Id id : ids)
        EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr) << id;
}

TEST_F(TableAccessibleTest, CardsLiftedWithoutNewHandsLeaveTheGroup) {
    TCard* a = Lay(1, cvEight, csHeart, true, 20, 225);
    TCard* b = Lay(2, cvTwo, csHeart, true, 55, 225);
    table_->SetAccessibleHands({{"You", "10", false, {a, b}}});
    table_->GatherDeck(); // lifts both and ends the hands
    TCard* c = Lay(3, cvFive, csClub, true, 20, 225);
    // Card a is named again but was lifted by GatherDeck and not laid since, so only c may be
    // read.
    table_->SetAccessibleHands({{"You", "5", false, {a, c}}});
    using Read = std::vector<std::pair<std::string, std::vector<std::string>>>;
    EXPECT_EQ(this->Read(), (Read{{"You: 5", {"5 of Clubs"}}}));
}

TEST_F(TableAccessibleTest, DealingTurningAndTheResultAreRaisedAndAnnounced) {
    std::vector<TRaised>& raised = StartRecording();
    // One announcement raises two events, created and then shown, both carrying the full text.
    const auto notice = [](const std::string& text) {
        return std::vector<TRaised>{
            {QAccessible::ObjectCreated, QAccessible::Notification, text},
            {QAccessible::ObjectShow, QAccessible::Notification, text},
        };
    };

    // The first card: the player's group and its card appear, the hand is spoken.
    TCard* first = Lay(1, cvEight, csHeart, true, 20, 225);
    // The dealer's empty hand still gets its group, but the spoken text leaves it out. Events come
    // in hand order, a group before its cards, with the announcement last.
    table_->SetAccessibleHands({{"Dealer", "", true, {}}, {"You", "8", false, {first}}});
    std::vector<TRaised> expected = {
        {QAccessible::ObjectCreated, QAccessible::Grouping, "Dealer"},
        {QAccessible::ObjectCreated, QAccessible::Grouping, "You: 8"},
        {QAccessible::ObjectCreated, QAccessible::Graphic, "8 of Hearts"},
    };
    for (const TRaised& r : notice("You: 8 of Hearts, 8"))
        expected.push_back(r);
    EXPECT_EQ(raised, expected);

    // The hole card and the up card, then the player's second card.
    raised.clear();
    TCard* hole = Lay(2, cvTen, csClub, false, 20, 45);
    TCard* up = Lay(3, cvSix, csSpade, true, 55, 45);
    TCard* second = Lay(4, cvJack, csClub, true, 55, 225);
    // Both hands change in one call, yet there is one announcement, joined by "; ". It speaks each
    // changed hand in full, including the cards already known. The groups exist by now, so they
    // raise a name change and not a creation.
    table_->SetAccessibleHands(
        {{"Dealer", "6", true, {hole, up}}, {"You", "18", false, {first, second}}});
    expected = {
        {QAccessible::NameChanged, QAccessible::Grouping, "Dealer shows 6"},
        {QAccessible::ObjectCreated, QAccessible::Graphic, "face-down card"},
        {QAccessible::ObjectCreated, QAccessible::Graphic, "6 of Spades"},
        {QAccessible::NameChanged, QAccessible::Grouping, "You: 18"},
        {QAccessible::ObjectCreated, QAccessible::Graphic, "Jack of Clubs"},
    };
    for (const TRaised& r : notice("Dealer: face-down card, 6 of Spades, shows 6; "
                                   "You: 8 of Hearts, Jack of Clubs, 18"))
        expected.push_back(r);
    EXPECT_EQ(raised, expected);

    // Nothing changed: nothing raised, nothing said again.
    raised.clear();
    table_->SetAccessibleHands(
        {{"Dealer", "6", true, {hole, up}}, {"You", "18", false, {first, second}}});
    EXPECT_TRUE(raised.empty());

    // The hole card turned: its card and the dealer's name change.
    table_->TurnOverCard(hole);
    // The record covers the turn as well as this call. The player's hand is the same as before, so
    // it raises nothing and is not spoken again.
    table_->SetAccessibleHands(
        {{"Dealer", "16", false, {hole, up}}, {"You", "18", false, {first, second}}});
    expected = {
        {QAccessible::NameChanged, QAccessible::Grouping, "Dealer: 16"},
        {QAccessible::NameChanged, QAccessible::Graphic, "10 of Clubs"},
    };
    for (const TRaised& r : notice("Dealer: 10 of Clubs, 6 of Spades, 16"))
        expected.push_back(r);
    EXPECT_EQ(raised, expected);

    // The settlement.
    raised.clear();
    table_->Announce("You win $10");
    EXPECT_EQ(raised, notice("You win $10"));
    EXPECT_EQ(table_->LastAnnouncement(), "You win $10");
    raised.clear();
    // An empty text is ignored and does not replace the last announcement.
    table_->Announce("");
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(table_->LastAnnouncement(), "You win $10");
}

TEST_F(TableAccessibleTest, EachAnnouncementKeepsItsTextWhileANewerOneIsRead) {
    StartRecording();
    table_->Announce("Dealer shows 6");
    // No hands are set, so the announcement is the table's first child.
    QAccessibleInterface* first = Table()->child(0);
    ASSERT_EQ(first->role(), QAccessible::Notification);
    const QAccessible::Id firstId = QAccessible::uniqueId(first);
    // A screen reader asks for the text after the event, when the deal has
    // announced more: what it asks of the first still reads the first.
    table_->Announce("You win $10");
    // Only the newest announcement is listed as a child, though the older one still reads its own
    // text and names the table as its parent.
    EXPECT_EQ(Table()->childCount(), 1);
    EXPECT_EQ(NameOf(Table()->child(0)), "You win $10");
    EXPECT_EQ(NameOf(first), "Dealer shows 6");
    EXPECT_EQ(first->parent(), Table());
    // Only the last few are kept.
    for (int i = 0; i < 8; ++i)
        table_->Announce("round " + std::to_string(i));
    // After ten announcements in all, the first has been dropped. It is looked up by id because
    // its pointer may no longer be used.
    EXPECT_EQ(QAccessible::accessibleInterface(firstId), nullptr);
    EXPECT_EQ(NameOf(Table()->child(0)), "round 7");
}

TEST_F(TableAccessibleTest, AHiddenTableRaisesAndAnnouncesNothing) {
    // Hidden before recording starts, so the record covers just the calls below.
    owner_->hide();
    std::vector<TRaised>& raised = StartRecording();
    TCard* card = Lay(1, cvEight, csHeart, true, 20, 225);
    table_->SetAccessibleHands({{"You", "8", false, {card}}});
    table_->Announce("You win $10");
    EXPECT_TRUE(raised.empty());
    // Hiding suppresses the events, not the state: the hand is stored and can be read once the
    // table shows again.
    EXPECT_EQ(table_->AccessibleHands().size(), 1u);
}

} // namespace
