// Truncated, oversized and garbled table-state streams: each is refused with an
// EStreamError and leaves the table exactly as it was.

#include "tests/tablestate/StateFixture.h"

#include "platform/Exceptions.h"
#include "platform/FileSystem.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <climits>
#include <functional>
#include <set>

namespace {

// Starts from one good stream, saved from a table in mid-game, and breaks it in two ways: by
// changing raw bytes at known offsets, or by decoding it into properties, changing those and
// composing them again, so that the framing is sound and only the meaning is wrong. SetUp also
// prepares target_, a second table in another game, and records its fields and card objects,
// against which ExpectRefused compares after a failed Load. A test that alters target_ itself has
// to call Remember before it compares. Values exactly on the allowed limits are read as well,
// which pins the limits from both sides.
class HostileStateTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        TCardTable* source = NewTable();
        source->SetSaveTableState(true);
        PlayMidGame(*source, 77);
        good_ = Save(*source);
        // A fatal failure here keeps the test body from running, so no test goes on with a stream
        // that lacks one of the thirteen properties it wants to break.
        ASSERT_EQ(Names(good_).size(), 13u);

        // The table that reads: another game in progress, so that any change shows.
        target_ = NewTable();
        target_->SetSaveTableState(true);
        PlayMidGame(*target_, 5);
        own_ = Save(*target_);
        Remember();
    }

    // Takes the state that a refusal must preserve. The card objects are kept by address beside
    // the field values, so a Load that rebuilt the cards with equal fields would still show.
    void Remember() {
        before_ = TTableRecord::Of(*target_);
        objects_ = CardObjects(*target_);
    }

    // The stream is refused with a message holding `expected`, and nothing of
    // the table changed: no field, no picture, no card object.
    void ExpectRefused(const QByteArray& data, const std::string& expected = {}) {
        // Only EStreamError counts as a refusal. Another exception type passes through this
        // handler and fails the test.
        try {
            Load(*target_, data);
            ADD_FAILURE() << "a broken stream was read";
        } catch (const EStreamError& e) {
            // With the default empty `expected`, find returns 0 and the message may say anything;
            // the truncation test relies on this, as its message depends on where the cut falls.
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
        }
        EXPECT_TRUE(TTableRecord::Of(*target_) == before_);
        EXPECT_TRUE(CardObjects(*target_) == objects_);
    }

    // Returns a reference into the caller's vector, so a case can change the property in place. It
    // is valid only until the vector itself is resized or reordered.
    static TStreamProperty& Get(std::vector<TStreamProperty>& ps, const std::string& name) {
        for (TStreamProperty& p : ps)
            if (p.Name == name)
                return p;
        throw std::runtime_error("no property " + name);
    }
    // Where a property begins in the good stream: its name-length byte.
    int At(const std::string& name) const {
        // The length byte is part of the key, which keeps a short name from matching the tail of a
        // longer one: "cot" is sought as 3,c,o,t and so does not match inside 5,n,o,c,o,t. The
        // search starts at 6, behind the signature and the version.
        const QByteArray key = QByteArray(1, static_cast<char>(name.size())) + name.c_str();
        const int at = static_cast<int>(good_.indexOf(key, 6));
        EXPECT_GE(at, 0) << name;
        return at;
    }

    QByteArray good_, own_;
    TCardTable* target_ = nullptr;
    TTableRecord before_;
    std::vector<const void*> objects_;
};

TEST_F(HostileStateTest, EveryTruncationIsRefusedAndChangesNothing) {
    // Runs from the empty stream to the one that lacks only its last byte, the end mark. The full
    // length is left out because that stream is good.
    for (qsizetype n = 0; n < good_.size(); ++n) {
        SCOPED_TRACE(n);
        ExpectRefused(good_.left(n));
    }
}

TEST_F(HostileStateTest, GarbledHeadersLengthsAndTagsAreRefused) {
    struct Case {
        const char* what;
        std::function<void(QByteArray&)> garble;
        const char* expected;
    };
    const int cno = At("cno"), cv = At("cv");
    // From the start of "cno": one length byte and three letters put the two-byte count at +4, and
    // the tag of the first value follows at +6.
    const int cnoCount = cno + 4, cnoTag = cno + 6;
    // "cv" is one letter shorter: length byte 0, name 1 to 2, count 3 to 4, first tag 5, so the
    // length of the first string begins at +6.
    const int cvFirstLength = cv + 6;
    // Overwrites a two-byte number, low byte first: 4000 is 0x0FA0 and goes in as A0 0F.
    const auto u16 = [](QByteArray& d, int at, int v) {
        d[at] = static_cast<char>(v & 0xff);
        d[at + 1] = static_cast<char>(v >> 8);
    };
    // Counts and lengths are each broken twice. 65535 lies above the limit and is refused for its
    // size, while 4000 is within the limit but promises more than the remaining bytes hold, so the
    // reader runs into the end. The repeated property is inserted before the last byte, since
    // bytes behind the end mark would be refused for another reason.
    const Case cases[] = {
        {"signature", [](QByteArray& d) { d[3] = 'X'; }, "VQTS"},
        {"version", [](QByteArray& d) { d[4] = 2; }, "version 2"},
        {"tag 0", [&](QByteArray& d) { d[cnoTag] = 0; }, "tag 0x00"},
        {"tag 7", [&](QByteArray& d) { d[cnoTag] = 7; }, "tag 0x07"},
        {"tag ff", [&](QByteArray& d) { d[cnoTag] = static_cast<char>(0xff); }, "tag 0xFF"},
        {"name too long", [&](QByteArray& d) { d[cno] = 64; }, "64 characters"},
        {"name garbled", [&](QByteArray& d) { d[cno + 2] = ' '; }, "garbled property name"},
        {"count above the limit", [&](QByteArray& d) { u16(d, cnoCount, 0xffff); }, "claims"},
        {"count beyond the stream", [&](QByteArray& d) { u16(d, cnoCount, 4000); }, "ends"},
        {"string above the limit", [&](QByteArray& d) { u16(d, cvFirstLength, 0xffff); },
         "65535 characters"},
        {"string beyond the stream", [&](QByteArray& d) { u16(d, cvFirstLength, 4000); }, "ends"},
        {"bytes after the end", [](QByteArray& d) { d.append("xy"); }, "2 bytes follow"},
        {"no end mark", [](QByteArray& d) { d.chop(1); }, "ends"},
        {"a property twice",
         [&](QByteArray& d) { d.insert(d.size() - 1, good_.mid(cno, At("dfu") - cno)); },
         "\"cno\" appears twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case garbles its own copy, so exactly one fault is present and the expected words
        // identify the check that caught it.
        QByteArray data = good_;
        c.garble(data);
        ExpectRefused(data, c.expected);
    }
}

TEST_F(HostileStateTest, StatesThatDoNotFitTheTableAreRefused) {
    using Props = std::vector<TStreamProperty>;
    // `change` edits decoded properties instead of bytes. Compose then writes counts and lengths
    // that agree with the edit, so the refusal has to come from what the values mean.
    struct Case {
        const char* what;
        std::function<void(Props&)> change;
        const char* expected;
    };
    // Replaces the whole value, kind included. The index counts from 0 and at() throws if the good
    // state has no such value.
    const auto setInt = [](TStreamProperty& p, size_t i, int v) {
        p.Values.at(i) = TStreamValue::OfInteger(v);
    };
    // Table card codes are suit * 13 + value, with 52 added for the second deck, so 52 is the
    // first code that needs one. In "a face twice" only the value name is copied while the suit
    // stays; the resulting pair already belongs to another card of the 52. The coordinate cases go
    // one step past MaxCoordinate as well as far beyond it, so a limit that is off by one is
    // noticed.
    const Case cases[] = {
        {"value name", [](Props& ps) { Get(ps, "cv").Values[0].String = "cvJoker"; },
         "\"cvJoker\" in property \"cv\" is not a card value"},
        {"suit name", [](Props& ps) { Get(ps, "cs").Values[3].String = "csStar"; },
         "not a card suit"},
        {"nocot above 104", [&](Props& ps) { setInt(Get(ps, "nocot"), 0, 105); }, "\"nocot\""},
        {"nocot negative", [&](Props& ps) { setInt(Get(ps, "nocot"), 0, -1); }, "\"nocot\""},
        {"nocot and cot disagree",
         [&](Props& ps) {
             // One more than the codes present: each property is plausible alone, and only the
             // comparison of the two finds the fault.
             setInt(Get(ps, "nocot"), 0, static_cast<int>(Get(ps, "cot").Values.size()) + 1);
         },
         "\"cot\""},
        {"a table card twice",
         [&](Props& ps) { Get(ps, "cot").Values[1] = Get(ps, "cot").Values[0]; },
         "matches no card"},
        {"a second-deck code without a second deck",
         [&](Props& ps) { setInt(Get(ps, "cot"), 0, 52); }, "names no card"},
        {"a negative code", [&](Props& ps) { setInt(Get(ps, "cot"), 0, -1); }, "names no card"},
        {"a state of an animation", [&](Props& ps) { setInt(Get(ps, "st"), 3, 2); }, "\"st\""},
        {"dealt beyond the deck", [&](Props& ps) { setInt(Get(ps, "ft"), 0, 53); }, "\"ft\""},
        {"dealt negative", [&](Props& ps) { setInt(Get(ps, "ft"), 0, -1); }, "\"ft\""},
        {"a card far off", [&](Props& ps) { setInt(Get(ps, "cx"), 9, INT_MAX); }, "\"cx\""},
        {"a card near a million", [&](Props& ps) { setInt(Get(ps, "cx"), 9, 999999); }, "\"cx\""},
        {"a card just off the largest table",
         [&](Props& ps) { setInt(Get(ps, "cy"), 4, TCardTableState::MaxCoordinate + 1); },
         "\"cy\""},
        {"a shade just off the largest table",
         [&](Props& ps) { setInt(Get(ps, "cms"), 1, -TCardTableState::MaxCoordinate - 1); },
         "\"cms\""},
        {"a shade far off", [&](Props& ps) { setInt(Get(ps, "cms"), 2, INT_MIN); }, "\"cms\""},
        {"a card missing from a run", [](Props& ps) { Get(ps, "cv").Values.pop_back(); },
         "51 values for 52 cards"},
        {"a face twice", [](Props& ps) { Get(ps, "cv").Values[0] = Get(ps, "cv").Values[4]; },
         "appears"},
        {"a 104-card count over 52-card runs", [&](Props& ps) { setInt(Get(ps, "cno"), 0, 104); },
         "for 104 cards"},
        {"an integer for a name",
         [](Props& ps) { Get(ps, "cv").Values[0] = TStreamValue::OfInteger(1); }, "not a string"},
        {"an integer for a side",
         [](Props& ps) { Get(ps, "fu").Values[0] = TStreamValue::OfInteger(1); }, "not a Boolean"},
        {"a slot cut short", [](Props& ps) { Get(ps, "cms").Values.pop_back(); }, "whole number"},
        {"a slot missing",
         [](Props& ps) {
             auto& v = Get(ps, "cms").Values;
             // Drops the three values of one slot, leaving 38 whole slots of 39. The case before
             // drops a single value, leaving 116, which does not divide by three and is refused
             // earlier with another message.
             v.resize(v.size() - 3);
         },
         "38 slots"},
        {"a slot out of order",
         [](Props& ps) { std::swap(Get(ps, "cms").Values[0], Get(ps, "cms").Values[1]); },
         "not a Boolean"},
        {"a property missing", [](Props& ps) { ps.pop_back(); }, "\"cms\" is missing"},
        {"no card count", [](Props& ps) { ps.erase(ps.begin()); }, "before \"cno\""},
        {"out of order", [](Props& ps) { std::swap(ps[9], ps[10]); }, "comes after"},
        {"two card counts",
         [](Props& ps) { Get(ps, "cno").Values.push_back(TStreamValue::OfInteger(52)); },
         "too many"},
    };
    const TReader reader(good_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Decoded anew for each case, because `change` may erase or swap entries in the vector.
        Props ps = reader.Properties();
        c.change(ps);
        ExpectRefused(Compose(ps), c.expected);
    }
}

TEST_F(HostileStateTest, SecondDeckNamesAndBacksAreChecked) {
    TCardDeck* second = NewDeck(target_);
    target_->SetSecondDeck(second);
    TCardTable* source = NewTable();
    source->SetSecondDeck(NewDeck(source));
    const TReader reader(Save(*source)); // "d2name" and "d2back" only
    // SetSecondDeck altered the table after SetUp had recorded it, so the record is taken again;
    // otherwise the comparison would be with a table that had no second deck.
    Remember();
    struct Case {
        const char* name;
        TStreamValue value;
        const char* expected;
    };
    // A deck name stands for one folder below the cardsets folder, so a path, the parent folder
    // and an empty name are refused before a folder is opened. Backs are numbered from 1, which
    // makes 0 the nearest wrong number.
    const Case cases[] = {
        {"d2name", TStreamValue::OfString("../Cardsets/Second"), "is not a deck name"},
        {"d2name", TStreamValue::OfString(".."), "is not a deck name"},
        {"d2name", TStreamValue::OfString(""), "is not a deck name"},
        {"d2back", TStreamValue::OfInteger(0), "\"d2back\""},
        {"d2back", TStreamValue::OfInteger(-3), "\"d2back\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.value.String);
        auto ps = reader.Properties();
        // Replaces the list of values as a whole, so the property still holds exactly one value
        // and the count is not what gets refused.
        Get(ps, c.name).Values = {c.value};
        ExpectRefused(Compose(ps), c.expected);
        EXPECT_EQ(second->DeckName(), "Standard");
    }
}

TEST_F(HostileStateTest, PositionsOnATableOfTheLargestSizeAreRead) {
    // The largest table, and a card slid from one of its corners to the other.
    target_->SetTableBounds(0, 0, TCardTable::MaxSide + 100, 300);
    // The width asked for was 100 above the limit and is cut down to MaxSide.
    EXPECT_EQ(target_->width(), TCardTable::MaxSide);
    const int far = TCardTableState::MaxCoordinate;
    const TReader reader(good_);
    auto ps = reader.Properties();
    // The runs count from 0 and the deck's Cards from 1, so value 9 belongs to card 10. These are
    // the outermost positions allowed; one step more is refused in
    // StatesThatDoNotFitTheTableAreRefused.
    Get(ps, "cx").Values.at(9) = TStreamValue::OfInteger(far);
    Get(ps, "cy").Values.at(9) = TStreamValue::OfInteger(-far);
    // A slot is stored as a Boolean followed by two integers, so value 1 is the X of the first
    // slot, ShadeSlots[1].
    Get(ps, "cms").Values.at(1) = TStreamValue::OfInteger(-far);
    ASSERT_NO_THROW(Load(*target_, Compose(ps)));
    EXPECT_EQ(target_->CardDeck()->Cards[10]->X, far);
    EXPECT_EQ(target_->CardDeck()->Cards[10]->Y, -far);
    EXPECT_EQ(target_->CardDeck()->ShadeSlots[1].X, -far);
}

TEST_F(HostileStateTest, ASecondDeckThatDoesNotLoadLeavesTheWholeTableAsItWas) {
    // Beside the good decks: one folder without backs, one whose second back is
    // no picture.
    const std::string cardsets = target_->CardDeck()->CardsetsDir;
    const std::string standard = Platform::PathJoin(cardsets, "Standard");
    const std::string noBacks = Platform::PathJoin(cardsets, "NoBacks");
    const std::string badBack = Platform::PathJoin(cardsets, "BadBack");
    TestSupport::CopyDir(standard, noBacks);
    TestSupport::CopyDir(standard, badBack);
    for (int n = 1; n <= 9; ++n)
        QFile::remove(QString::fromStdString(
            Platform::PathJoin(noBacks, "Back" + std::to_string(n) + ".bmp")));
    TestSupport::WriteFile(Platform::PathJoin(badBack, "Back2.bmp"), "not a picture");
    // Removes both folders when the test is left, also through a failed ASSERT, which returns from
    // the function at once.
    struct TRemove {
        std::vector<std::string> dirs;
        ~TRemove() {
            for (const std::string& d : dirs)
                QDir(QString::fromStdString(d)).removeRecursively();
        }
    } remove{{noBacks, badBack}};

    TCardTable* source = NewTable();
    source->SetSaveTableState(true);
    source->SetSecondDeck(NewDeck(source));
    PlayMidGame(*source, 77);
    const TReader reader(Save(*source));
    // Thirteen state properties plus "d2name" and "d2back". The cases below replace the last two,
    // and Get would throw if they were absent.
    ASSERT_EQ(reader.Properties().size(), 15u);
    target_->SetSecondDeck(NewDeck(target_));
    // Taken after the target received its second deck, so that deck belongs to what must survive.
    Remember();

    const struct {
        const char* deck;
        int back;
    } cases[] = {{"NoBacks", 1}, {"BadBack", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deck);
        auto ps = reader.Properties();
        Get(ps, "d2name").Values = {TStreamValue::OfString(c.deck)};
        Get(ps, "d2back").Values = {TStreamValue::OfInteger(c.back)};
        // ExpectRefused does not fit here: the failure arises while the deck is loaded, and the
        // test accepts the wider Exception for it. The stream itself is well formed.
        try {
            Load(*target_, Compose(ps));
            ADD_FAILURE() << "a second deck that does not load was read";
        } catch (const Exception&) {
        }
        EXPECT_TRUE(TTableRecord::Of(*target_) == before_);
        EXPECT_TRUE(CardObjects(*target_) == objects_);
        // The second deck must keep its old folder and back too, not just its cards, although the
        // stream named new ones.
        EXPECT_EQ(target_->SecondDeck()->DeckName(), "Standard");
        EXPECT_EQ(target_->SecondDeck()->CardBack(), 1);
    }
    // The good folder under another back reads.
    auto ps = reader.Properties();
    // The same stream with a loadable deck is accepted, which shows that the refusals above were
    // due to the folders and not to the rest of the state.
    Get(ps, "d2name").Values = {TStreamValue::OfString("Second")};
    Get(ps, "d2back").Values = {TStreamValue::OfInteger(2)};
    ASSERT_NO_THROW(Load(*target_, Compose(ps)));
    EXPECT_EQ(target_->SecondDeck()->DeckName(), "Second");
    EXPECT_EQ(target_->SecondDeck()->CardBack(), 2);
    EXPECT_EQ(target_->CardDeck()->DealtCount, source->CardDeck()->DealtCount);
}

TEST_F(HostileStateTest, ADoubleDeckWhosePicturesAreGoneLeavesTheTableAsItWas) {
    // The reading table's deck folder has lost a picture since it was loaded.
    const std::string cardsets = target_->CardDeck()->CardsetsDir;
    const std::string worn = Platform::PathJoin(cardsets, "Worn");
    TestSupport::CopyDir(Platform::PathJoin(cardsets, "Standard"), worn);
    target_->CardDeck()->SetDeckName("Worn");
    // The pictures have to be loaded before one is deleted below. Had the name not been taken, the
    // deck would still use "Standard" and the deletion would test nothing.
    ASSERT_EQ(target_->CardDeck()->DeckName(), "Worn");
    PlayMidGame(*target_, 5);
    Remember();
    QFile::remove(QString::fromStdString(Platform::PathJoin(worn, "13s.bmp")));

    TCardTable* source = NewTable();
    source->SetSaveTableState(true);
    // The target holds 52 cards, so reading this state makes it grow to 104 and need its pictures
    // again, one of which is gone by then.
    source->CardDeck()->SetCardCount(104);
    PlayMidGame(*source, 77);
    try {
        Load(*target_, Save(*source));
        ADD_FAILURE() << "104 cards were read without their pictures";
    } catch (const Exception&) {
    }
    EXPECT_TRUE(TTableRecord::Of(*target_) == before_);
    EXPECT_TRUE(CardObjects(*target_) == objects_);
    QDir(QString::fromStdString(worn)).removeRecursively();
}

TEST_F(HostileStateTest, EveryFlippedByteIsRefusedCleanlyOrReadAsAWholeState) {
    int refused = 0;
    for (qsizetype i = 0; i < good_.size(); ++i) {
        SCOPED_TRACE(i);
        QByteArray data = good_;
        // Flipping all eight bits guarantees a different byte whatever it was: 0x00 becomes 0xFF
        // and 0x63 becomes 0x9C.
        data[i] = static_cast<char>(data[i] ^ 0xff);
        try {
            Load(*target_, data);
        } catch (const EStreamError&) {
            ++refused;
            // Fatal on purpose: the next round starts from this table, so after one damaged state
            // the later results would mean nothing.
            ASSERT_TRUE(TTableRecord::Of(*target_) == before_);
            ASSERT_TRUE(CardObjects(*target_) == objects_);
            continue;
        }
        // Read: a position or a side changed, but the table is whole.
        std::set<const TCard*> placed;
        // Table cards count from 1. Each must be a card of the target's own deck and appear once;
        // insert reports false for a pointer that is already in the set.
        for (int t = 1; t <= target_->TableCount(); ++t) {
            const TCard* card = target_->TableCard(t);
            ASSERT_NE(card, nullptr);
            ASSERT_EQ(card->Deck, target_->CardDeck());
            ASSERT_TRUE(placed.insert(card).second);
        }
        // Puts the target's own game back, so that each round begins from before_ even when the
        // flipped stream was accepted.
        Load(*target_, own_);
        ASSERT_TRUE(TTableRecord::Of(*target_) == before_);
        // Equal fields do not mean the same objects after a successful Load, so the addresses are
        // taken again for the next comparison.
        objects_ = CardObjects(*target_);
    }
    // Most bytes are tags, lengths and names.
    EXPECT_GT(refused, good_.size() / 2);
}

TEST_F(HostileStateTest, OversizedAndUnreadableDevicesAreRefused) {
    QByteArray big = good_;
    big.chop(1);
    // The filler alone is as long as the limit, so together with the good bytes before it the
    // stream is too large. The end mark was cut off so that the data does not finish early.
    big.append(QByteArray(ComponentStream::MaxStreamSize, '\x01'));
    QBuffer buffer(&big);
    buffer.open(QIODevice::ReadOnly);
    try {
        TCardTableState::LoadFromStream(*target_, buffer);
        ADD_FAILURE() << "an oversized stream was read";
    } catch (const EStreamError& e) {
        EXPECT_NE(std::string(e.what()).find("larger than"), std::string::npos) << e.what();
    }
    // One byte past the limit is enough to know that the stream is too large, so the reader may
    // not consume more than that.
    EXPECT_LE(buffer.pos(), ComponentStream::MaxStreamSize + 1);

    // Never opened, so nothing can be read from it; this has to end in EStreamError and not pass
    // for an empty state.
    QBuffer closed;
    EXPECT_THROW(TCardTableState::LoadFromStream(*target_, closed), EStreamError);
    EXPECT_TRUE(TTableRecord::Of(*target_) == before_);
}

} // namespace
