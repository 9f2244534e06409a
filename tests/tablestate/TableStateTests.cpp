// The table's stored state: what is written, and a game in progress read back
// into another table.

#include "tests/tablestate/StateFixture.h"

#include "platform/Random.h"
#include "tests/table/FixtureCardset.h"

#include <algorithm>
#include <set>

namespace {

// The names in the order a switched-on table writes them. Tests compare the whole list, so a
// reordered, missing or extra property fails, not just a wrong value; a second deck's two names
// follow after "cms".
const std::vector<std::string> StateNames = {"cno", "dfu", "cv", "cs",    "fu",  "st", "di",
                                             "cx",  "cy",  "ft", "nocot", "cot", "cms"};

// NewTable leaves saving off, so even a table in mid-game writes nothing for these names. The
// second deck's name and back don't depend on the switch and are written either way.
TEST_F(StateTest, SwitchedOffWritesNoneOfTheStateButTheSecondDeck) {
    TCardTable* table = NewTable();
    EXPECT_FALSE(table->SaveTableState());
    PlayMidGame(*table, 5);
    EXPECT_TRUE(Names(Save(*table)).empty());

    table->SetSecondDeck(NewDeck(table));
    EXPECT_EQ(Names(Save(*table)), (std::vector<std::string>{"d2name", "d2back"}));
}

TEST_F(StateTest, SwitchedOnWritesTheThirteenInOrder) {
    TCardTable* table = NewTable();
    table->SetSaveTableState(true);
    table->PlaceDeck(400, 250); // unshuffled: the fill order
    for (int i = 0; i < 5; ++i)
        table->DealCard();
    const QByteArray data = Save(*table);
    EXPECT_EQ(Names(data), StateNames);

    TReader reader(data);
    const auto& cv = Property(reader, "cv").Values;
    ASSERT_EQ(cv.size(), 52u);
    EXPECT_TRUE(std::all_of(cv.begin(), cv.end(), [](const TStreamValue& v) {
        return v.Kind == TStreamValue::TKind::String;
    }));
    // The fill order goes value by value with the four suits inside each, so with a zero-based
    // index the value is i / 4 and the suit i % 4: card 4 is the first two, card 1 the ace of
    // diamonds, card 51 the king of spades.
    EXPECT_EQ(cv[0].String, "cvAce");
    EXPECT_EQ(cv[4].String, "cvTwo");
    EXPECT_EQ(cv[51].String, "cvKing");
    const auto& cs = Property(reader, "cs").Values;
    ASSERT_EQ(cs.size(), 52u);
    EXPECT_EQ(cs[1].String, "csDiamond");
    EXPECT_EQ(cs[51].String, "csSpade");

    const auto& cms = Property(reader, "cms").Values;
    // One deck gives 39 groups of three values, 117 in all. Each group is a Boolean followed by
    // two integers, so i % 3 == 0 picks out the Boolean.
    ASSERT_EQ(cms.size(), 39u * 3);
    for (size_t i = 0; i < cms.size(); ++i)
        EXPECT_EQ(cms[i].Kind,
                  i % 3 == 0 ? TStreamValue::TKind::Boolean : TStreamValue::TKind::Integer)
            << i;

    // The five aces-first cards: clubs, diamonds, hearts, spades, then the two of clubs.
    const auto ints = [&](const char* name) {
        // Reads only the Integer field and doesn't check the kind, so it suits properties known to
        // hold integers.
        std::vector<int> v;
        for (const TStreamValue& x : Property(reader, name).Values)
            v.push_back(x.Integer);
        return v;
    };
    EXPECT_EQ(ints("cno"), std::vector<int>{52});
    EXPECT_EQ(ints("ft"), std::vector<int>{5});
    EXPECT_EQ(ints("nocot"), std::vector<int>{5});
    // A dealt card is stored by identity, suit * 13 + value with both from zero, not by its place
    // in the deck: the ace of diamonds is 1 * 13 + 0 = 13, the two of clubs 0 * 13 + 1 = 1.
    EXPECT_EQ(ints("cot"), (std::vector<int>{0, 13, 26, 39, 1}));
    // Indices 0 to 4 are the five dealt cards, so 4 and 5 straddle the boundary between dealt and
    // undealt.
    EXPECT_EQ(ints("st")[4], 1);
    EXPECT_EQ(ints("st")[5], 0);
}

// Compares in three layers: the recorded fields, the face image each card holds, and the painted
// table. A card with the right suit but a stale image would pass the first and fail the second.
TEST_F(StateTest, AGameInProgressReadsBackFieldForFieldAndPixelForPixel) {
    TCardTable* source = NewTable();
    source->SetSaveTableState(true);
    PlayMidGame(*source, 77);
    source->CardDeck()->SetDeckFaceUp(true); // the undealt cards show their faces
    const QByteArray data = Save(*source);

    TCardTable* target = NewTable();
    target->SetSaveTableState(true);
    Load(*target, data);

    const TTableRecord want = TTableRecord::Of(*source), got = TTableRecord::Of(*target);
    ASSERT_EQ(got.Decks.size(), 1u);
    // A literal count rather than the source's own, so two tables that both lost their game can't
    // agree by being empty.
    EXPECT_EQ(got.Decks[0].DealtCount, 7);
    EXPECT_TRUE(got.Decks[0].DefaultFaceUp);
    for (int i = 0; i < 52; ++i)
        EXPECT_EQ(got.Decks[0].Cards[i], want.Decks[0].Cards[i]) << "card " << i + 1;
    EXPECT_EQ(got.Decks[0].Slots, want.Decks[0].Slots);
    EXPECT_EQ(got.TableCards, want.TableCards);
    // Every card carries the face it now names (the source shuffled its deck).
    for (int i = 1; i <= 52; ++i) {
        // The deck's Cards count from 1, while the record's Cards above count from 0.
        const TCard& card = *target->CardDeck()->Cards[i];
        const TBitmap& face = card.FaceImage;
        ASSERT_FALSE(face.Empty());
        EXPECT_EQ(face.Pixel(35, 48), FixtureCardset::FacePixel(card.Suit, card.Value))
            << "card " << i;
    }

    for (TCardTable* table : {source, target}) {
        table->RefreshBackground();
        table->Paint();
    }
    ASSERT_EQ(target->TableImage().Width(), source->TableImage().Width());
    EXPECT_TRUE(target->TableImage() == source->TableImage());
    // The picture shows the game, not an empty table.
    EXPECT_NE(PictureHash(target->TableImage()), PictureHash(NewTable()->TableImage()));
}

// Turkish case rules pair "I" with a dotless "ı", so matching "CVFIVE" to "cvFive" through the
// locale would fail on that letter.
TEST_F(StateTest, CardNamesInCapitalsReadBackInATurkishLocale) {
    TestSupport::ScopedTurkishLocale turkish;
    if (!turkish.Active())
        GTEST_SKIP() << "the system has no tr_TR.UTF-8 locale";
    TCardTable* source = NewTable();
    source->SetSaveTableState(true);
    PlayMidGame(*source, 77);
    // "CVFIVE", "CSDIAMOND": names match regardless of case, by ASCII.
    auto properties = TReader(Save(*source)).Properties();
    // QString::toUpper ignores the locale, so the "i" becomes a plain ASCII "I" even here. Only
    // the values change; the property names stay as written.
    for (TStreamProperty& property : properties)
        if (property.Name == "cv" || property.Name == "cs")
            for (TStreamValue& value : property.Values)
                value.String = QString::fromStdString(value.String).toUpper().toStdString();

    TCardTable* target = NewTable();
    target->SetSaveTableState(true);
    ASSERT_NO_THROW(Load(*target, Compose(properties)));
    EXPECT_EQ(TTableRecord::Of(*target).Decks, TTableRecord::Of(*source).Decks);
}

TEST_F(StateTest, BothCopiesOfACardOfADoubleDeckArePlaced) {
    TCardTable* source = NewTable();
    source->SetSaveTableState(true);
    source->CardDeck()->SetCardCount(104);
    Platform::SetRandSeed(3);
    source->CardDeck()->Shuffle();
    source->PlaceDeck(400, 250);
    int kingsOfHearts = 0;
    // Deals until both kings of hearts lie on the table, however deep the shuffle put them. The
    // null check ends the test should the deck run out first.
    while (kingsOfHearts < 2) {
        TCard* card = source->DealCard();
        ASSERT_NE(card, nullptr);
        // The position grows with the table count, which keeps the two equal kings at different
        // places and lets the X and Y checks tell them apart.
        source->MoveCard(card, 10 + 3 * source->TableCount(), 10 + 2 * source->TableCount());
        if (card->Suit == csHeart && card->Value == cvKing)
            ++kingsOfHearts;
    }

    TCardTable* target = NewTable(); // 52 cards until it reads the state
    target->SetSaveTableState(true);
    Load(*target, Save(*source));

    ASSERT_EQ(target->CardDeck()->CardCount, 104);
    ASSERT_EQ(target->TableCount(), source->TableCount());
    // Copies of a card have equal suit and value, so field checks alone would pass if one card
    // object were placed twice. Distinct pointers show that each place has its own card.
    std::set<const TCard*> placed;
    std::vector<const TCard*> kings;
    for (int t = 1; t <= target->TableCount(); ++t) {
        const TCard* card = target->TableCard(t);
        const TCard* original = source->TableCard(t);
        placed.insert(card);
        EXPECT_EQ(card->Suit, original->Suit);
        EXPECT_EQ(card->Value, original->Value);
        EXPECT_EQ(card->X, original->X);
        EXPECT_EQ(card->Y, original->Y);
        if (card->Suit == csHeart && card->Value == cvKing)
            kings.push_back(card);
    }
    EXPECT_EQ(placed.size(), static_cast<size_t>(target->TableCount()));
    EXPECT_EQ(kings.size(), 2u);
    EXPECT_EQ(TTableRecord::Of(*target).TableCards, TTableRecord::Of(*source).TableCards);
}

TEST_F(StateTest, ASecondDeckTravelsWithItsFolderBackAndCards) {
    TCardTable* source = NewTable();
    source->SetSaveTableState(true);
    TCardDeck* second = NewDeck(source);
    second->SetDeckName("Second");
    second->SetCardBack(2);
    source->SetSecondDeck(second);
    PlayMidGame(*source, 11);
    source->PlaceDeck(300, 250, second);
    // Dealt after the first deck's game, so this card is the last entry of "cot" and the last card
    // on the table; the checks below rely on that.
    TCard* fromSecond = source->DealCard(second);
    source->MoveCard(fromSecond, 300, 20);
    source->TurnOverCard(fromSecond);
    const QByteArray data = Save(*source);

    std::vector<std::string> all = StateNames;
    all.push_back("d2name");
    all.push_back("d2back");
    EXPECT_EQ(Names(data), all);
    TReader reader(data);
    EXPECT_EQ(Property(reader, "cv").Values.size(), 104u);
    EXPECT_EQ(Property(reader, "ft").Values.size(), 2u);
    EXPECT_EQ(Property(reader, "cms").Values.size(), 2u * 39 * 3);
    // The second deck's numbers start after the first deck's 52: its ace of spades is 52 + 3 * 13
    // + 0 = 91.
    EXPECT_EQ(Property(reader, "cot").Values.back().Integer,
              52 + fromSecond->Suit * 13 + fromSecond->Value);

    TCardTable* target = NewTable();
    target->SetSaveTableState(true);
    // The target starts with another name and back, so a match after loading can only come from
    // the data.
    TCardDeck* targetSecond = NewDeck(target); // "Standard", back 1
    target->SetSecondDeck(targetSecond);
    Load(*target, data);

    EXPECT_EQ(targetSecond->DeckName(), "Second");
    EXPECT_EQ(targetSecond->CardBack(), 2);
    EXPECT_EQ(targetSecond->BackImage, second->BackImage);
    // The card must belong to the target's own second deck object, not merely look like a card of
    // it.
    EXPECT_EQ(target->TableCard(target->TableCount())->Deck, targetSecond);
    EXPECT_EQ(TTableRecord::Of(*target).Decks, TTableRecord::Of(*source).Decks);
    EXPECT_EQ(TTableRecord::Of(*target).TableCards, TTableRecord::Of(*source).TableCards);
}

TEST_F(StateTest, CardsLaidWithoutDealingReadBack) {
    // How the choosers lay cards: placed straight from the deck, none dealt.
    TCardTable* source = NewTable();
    source->SetSaveTableState(true);
    for (int i : {7, 3, 20}) {
        TCard* card = source->CardDeck()->Cards[i].get();
        card->FaceUp = true;
        source->PlaceCard(card, 10 * i, 5 * i);
    }
    TCardTable* target = NewTable();
    target->SetSaveTableState(true);
    Load(*target, Save(*source));
    // The second number of each pair is the card's index in Cards. The order is the one they were
    // laid in, 7, 3, 20, not sorted by index.
    EXPECT_EQ(TTableRecord::Of(*target).TableCards,
              (std::vector<std::array<int, 2>>{{0, 7}, {0, 3}, {0, 20}}));
}

TEST_F(StateTest, ATableSwitchedOffReadsNoState) {
    TCardTable* source = NewTable();
    source->SetSaveTableState(true);
    PlayMidGame(*source, 21);
    const QByteArray data = Save(*source);

    TCardTable* target = NewTable();
    // A game from another seed gives the target something to lose: a load that cleared the table
    // or took over the source's game would change its record.
    PlayMidGame(*target, 22);
    const TTableRecord before = TTableRecord::Of(*target);
    Load(*target, data);
    EXPECT_EQ(TTableRecord::Of(*target), before);
}

} // namespace
