/*
 * Turns a game in progress into an ordered series of named stream properties and back again. Each
 * property is declared once with a reader and a writer: the writers take their values straight
 * from the table, while the readers only fill the pending record. After reading, that record is
 * checked as a whole and its table codes are resolved to deck slots, and only then is it copied
 * onto the table. The order declare, read, check, apply matters, because the last step indexes the
 * gathered lists without testing their lengths again. The pending record is not cleared between
 * uses, so each read works on a fresh object.
 */
#include "table/CardTableState.h"

#include "cards/CardDeck.h"
#include "platform/AsciiCase.h"
#include "platform/ComponentStream.h"
#include "platform/Exceptions.h"
#include "table/CardTable.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

// The properties in declaration order; the first thirteen are the state.
enum TProperty {
    // The numeric value of an entry serves twice: as its index in PropertyNames and, for the state
    // properties, as its bit in statePropertiesSeen. Adding or moving an entry means changing the
    // name list in the same way.
    pCno,
    pDfu,
    pCv,
    pCs,
    pFu,
    pSt,
    pDi,
    pCx,
    pCy,
    pFt,
    pNocot,
    pCot,
    pCms,
    pD2Name,
    pD2Back,
    PropertyCount
};
// pCms has index 12, so this is 13 and the state properties use bits 0 to 12. A new state property
// has to stand before or replace pCms as the last one for this to hold.
constexpr int StatePropertyCount = pCms + 1;

// The position of a name is the number stored for the card: the writer indexes this table with the
// card's value and the reader casts the found position back to TCardValue. Reordering the names
// would change the meaning of saved streams.
const char* const ValueNames[13] = {"cvAce",  "cvTwo",   "cvThree", "cvFour", "cvFive",
                                    "cvSix",  "cvSeven", "cvEight", "cvNine", "cvTen",
                                    "cvJack", "cvQueen", "cvKing"};
const char* const SuitNames[4] = {"csClub", "csDiamond", "csHeart", "csSpade"};

// The number of different faces, 4 suits of 13 values, and thus the exclusive upper limit of
// FaceKey.
constexpr int FacesPerSet = 52;

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Being marked as never returning lets callers such as EnumerationMember end with a call to it and
// no return statement after.
[[noreturn]] void Fail(const std::string& message) {
    throw EStreamError("Invalid table state: " + message);
}

// Enumeration names match regardless of case, as identifiers do.
bool SameName(const std::string& a, const char* b) {
    return Platform::AsciiSameText(a, b);
}

// The array size N is deduced from the argument, so the same code serves the 13 values and the 4
// suits. The result is the index of the matching name; an unknown name raises an error that quotes
// both the name and the property.
template <size_t N>
std::uint8_t EnumerationMember(const std::string& name, const char* const (&names)[N],
                               const char* property, const char* kind) {
    for (size_t i = 0; i < N; ++i)
        if (SameName(name, names[i]))
            return static_cast<std::uint8_t>(i);
    Fail(Quoted(name) + " in property " + Quoted(property) + " is not " + kind);
}

// Numbers the faces 0 to 51, suit by suit. The three of diamonds is suit 1, value 2, so 1 * 13 + 2
// = 15; dividing by 13 gives the suit back and the remainder the value.
int FaceKey(int suit, int value) {
    return suit * 13 + value;
}

// The value is widened before its sign is dropped, because the absolute value of the smallest int
// does not fit in an int. Both limits themselves are accepted.
void CheckCoordinate(int v, const char* property) {
    if (std::abs(static_cast<long long>(v)) > TCardTableState::MaxCoordinate)
        Fail("the position " + std::to_string(v) + " in property " + Quoted(property) +
             " lies far off the table");
}

} // namespace

// Built once on the first call and shared from then on. The order must match TProperty, since the
// names are looked up by that index.
const std::vector<std::string>& TCardTableState::PropertyNames() {
    static const std::vector<std::string> names = {"cno",   "dfu", "cv",  "cs",     "fu",
                                                   "st",    "di",  "cx",  "cy",     "ft",
                                                   "nocot", "cot", "cms", "d2name", "d2back"};
    return names;
}

// --- Decks --------------------------------------------------------------------

int TCardTableState::DeckCount() const {
    // The second deck is optional; its pointer is null when the table has none.
    return table_.secondDeck_ ? 2 : 1;
}

// Index 0 is the main deck and 1 the second. Loops bounded by DeckCount reach index 1 only when
// that deck exists.
TCardDeck* TCardTableState::Deck(int deck) const {
    return deck == 0 ? table_.CardDeck() : table_.secondDeck_;
}

// During a read the main deck may still have its old number of cards, so the checks must ask here
// and not the deck. For the main deck the answer is meaningful only once "cno" has been read.
int TCardTableState::CardCountOf(int deck) const {
    // The main deck takes the count of "cno"; the second deck keeps its own.
    return deck == 0 ? pending_.cardCount : table_.secondDeck_->CardCount;
}

// --- Declaring ----------------------------------------------------------------

void TCardTableState::DefineProperties(TFiler& filer) {
    // The readers hold a reference to this object's pending record, so the object has to outlive
    // the reading of the properties. They run in stream order, not at the moment they are
    // declared.
    const auto& names = PropertyNames();
    const auto declare = [&](int index, TFiler::TReaderProc read, TFiler::TWriterProc write,
                             bool hasData) {
        filer.DefineProperty(names[static_cast<size_t>(index)], std::move(read), std::move(write),
                             hasData);
    };
    // Every per-card run covers the main deck and then the second deck, each
    // card in dealing-array order.
    const auto forEachCard = [this](auto f) {
        // The writers of the card runs all go through this one loop, so position n in "cv", "cs",
        // "cx" and the others refers to the same card. Apply relies on that when it deals the
        // values back out.
        for (int d = 0; d < DeckCount(); ++d) {
            const TCardDeck* deck = Deck(d);
            // Card slots are numbered from 1, hence the inclusive upper bound.
            for (int i = 1; i <= deck->CardCount; ++i)
                f(*deck->Cards[static_cast<size_t>(i)]);
        }
    };
    TPending& p = pending_;

    if (table_.SaveTableState()) {
        declare(
            pCno,
            [this, &p](TReader& r) {
                Enter(r, pCno);
                // With a 52-card deck on the table, a stream that says 60 leaves the count at 52,
                // and the later checks then expect runs for 52 cards.
                const int count = r.ReadInteger();
                // The deck takes 52 or 104 and ignores any other count.
                p.cardCount = (count == 52 || count == 104) ? count : table_.CardDeck()->CardCount;
            },
            [this](TWriter& w) { w.WriteInteger(table_.CardDeck()->CardCount); }, true);
        declare(
            pDfu,
            [this, &p](TReader& r) {
                Enter(r, pDfu);
                p.defaultFaceUp = r.ReadBoolean();
            },
            [this](TWriter& w) { w.WriteBoolean(table_.CardDeck()->DefaultFaceUp); }, true);
        declare(
            pCv,
            [this, &p](TReader& r) {
                Enter(r, pCv);
                // The list is taken at whatever length it has; its length can be compared with the
                // number of cards only in CheckAndResolve, when all counts are known. The same
                // goes for the other runs below.
                while (!r.EndOfList())
                    p.values.push_back(
                        EnumerationMember(r.ReadString(), ValueNames, "cv", "a card value"));
            },
            [forEachCard](TWriter& w) {
                // The remainder keeps the index inside the name table, as the mask does for the
                // suits.
                forEachCard([&](const TCard& c) { w.WriteString(ValueNames[c.Value % 13]); });
            },
            true);
        declare(
            pCs,
            [this, &p](TReader& r) {
                Enter(r, pCs);
                while (!r.EndOfList())
                    p.suits.push_back(
                        EnumerationMember(r.ReadString(), SuitNames, "cs", "a card suit"));
            },
            [forEachCard](TWriter& w) {
                forEachCard([&](const TCard& c) { w.WriteString(SuitNames[c.Suit & 3]); });
            },
            true);
        declare(
            pFu,
            [this, &p](TReader& r) {
                Enter(r, pFu);
                while (!r.EndOfList())
                    p.faceUp.push_back(r.ReadBoolean());
            },
            [forEachCard](TWriter& w) {
                forEachCard([&](const TCard& c) { w.WriteBoolean(c.FaceUp); });
            },
            true);
        declare(
            pSt,
            [this, &p](TReader& r) {
                Enter(r, pSt);
                while (!r.EndOfList())
                    p.states.push_back(r.ReadInteger());
            },
            [forEachCard](TWriter& w) {
                forEachCard([&](const TCard& c) { w.WriteInteger(c.State); });
            },
            true);
        declare(
            pDi,
            [this, &p](TReader& r) {
                Enter(r, pDi);
                while (!r.EndOfList())
                    p.drawn.push_back(r.ReadBoolean());
            },
            [forEachCard](TWriter& w) {
                forEachCard([&](const TCard& c) { w.WriteBoolean(c.Drawn); });
            },
            true);
        declare(
            pCx,
            [this, &p](TReader& r) {
                Enter(r, pCx);
                while (!r.EndOfList())
                    p.xs.push_back(r.ReadInteger());
            },
            [forEachCard](TWriter& w) {
                forEachCard([&](const TCard& c) { w.WriteInteger(c.X); });
            },
            true);
        declare(
            pCy,
            [this, &p](TReader& r) {
                Enter(r, pCy);
                while (!r.EndOfList())
                    p.ys.push_back(r.ReadInteger());
            },
            [forEachCard](TWriter& w) {
                forEachCard([&](const TCard& c) { w.WriteInteger(c.Y); });
            },
            true);
        declare(
            pFt,
            [this, &p](TReader& r) {
                Enter(r, pFt);
                while (!r.EndOfList())
                    p.dealt.push_back(r.ReadInteger());
            },
            [this](TWriter& w) {
                for (int d = 0; d < DeckCount(); ++d)
                    w.WriteInteger(Deck(d)->DealtCount);
            },
            true);
        // Written separately from the codes so that the two can be compared: "cot" must hold
        // exactly this many entries.
        declare(
            pNocot,
            [this, &p](TReader& r) {
                Enter(r, pNocot);
                p.tableCount = r.ReadInteger();
            },
            [this](TWriter& w) { w.WriteInteger(table_.tableCount_); }, true);
        declare(
            pCot,
            [this, &p](TReader& r) {
                Enter(r, pCot);
                while (!r.EndOfList())
                    p.codes.push_back(r.ReadInteger());
            },
            [this](TWriter& w) {
                const TCardDeck* main = table_.CardDeck();
                for (int i = 1; i <= table_.tableCount_; ++i) {
                    const TCard* card = table_.tableCards_[static_cast<size_t>(i)];
                    // Codes of second-deck cards are shifted past the main deck's card count so
                    // the two decks can be told apart. With 52 main cards, the three of diamonds
                    // is 15 from the main deck and 15 + 52 = 67 from the second. Only the face is
                    // stored, not which of several equal cards it was.
                    const int offset = card->Deck == main ? 0 : main->CardCount;
                    w.WriteInteger(FaceKey(card->Suit & 3, card->Value % 13) + offset);
                }
            },
            true);
        declare(
            pCms,
            [this, &p](TReader& r) {
                Enter(r, pCms);
                // The loop below takes three values per turn, so a list of 7 would run out in the
                // middle of the third slot. Testing the count first turns that into a clear
                // message.
                if (r.ValueCount() % 3 != 0)
                    Fail("property \"cms\" holds " + std::to_string(r.ValueCount()) +
                         " values, not a whole number of slots");
                while (!r.EndOfList()) {
                    // The order shown, X, Y must stay the same as in the writer below.
                    TSlot slot;
                    slot.Shown = r.ReadBoolean();
                    slot.X = r.ReadInteger();
                    slot.Y = r.ReadInteger();
                    p.shadeSlots.push_back(slot);
                }
            },
            [this](TWriter& w) {
                for (int d = 0; d < DeckCount(); ++d)
                    for (int j = 1; j <= TCardDeck::ShadeSlotCount; ++j) {
                        const TShadeSlot& slot = Deck(d)->ShadeSlots[static_cast<size_t>(j)];
                        w.WriteBoolean(slot.Shown);
                        w.WriteInteger(slot.X);
                        w.WriteInteger(slot.Y);
                    }
            },
            true);
    }

    // These two do not depend on SaveTableState, so a stream may carry them without any of the
    // state, and Apply handles each part on its own.
    if (table_.secondDeck_) {
        declare(
            pD2Name,
            [this, &p](TReader& r) {
                Enter(r, pD2Name);
                p.secondName = r.ReadString();
                // The flag tells a property that was present from one that was absent; an empty
                // name in the stream must be rejected later, not taken as missing.
                p.hasSecondName = true;
            },
            [this](TWriter& w) { w.WriteString(table_.secondDeck_->DeckName()); }, true);
        declare(
            pD2Back,
            [this, &p](TReader& r) {
                Enter(r, pD2Back);
                p.secondBack = r.ReadInteger();
                p.hasSecondBack = true;
            },
            [this](TWriter& w) { w.WriteInteger(table_.secondDeck_->CardBack()); }, true);
    }
}

// Each reader calls this before it takes its value. The comparison includes equality, so a
// repeated property is refused as well and a list can never be appended to twice. The start value
// of -1 lets the first property through.
void TCardTableState::Enter(TReader& reader, int index) {
    // The properties come in the order they are declared: each one is known
    // before those that rely on it ("cno" before the cards, "ft" before "cot").
    if (index <= pending_.lastProperty)
        Fail("property " + Quoted(reader.PropertyName()) + " comes after " +
             Quoted(PropertyNames()[static_cast<size_t>(pending_.lastProperty)]));
    pending_.lastProperty = index;
    if (index < StatePropertyCount) {
        // For example, reading "cno" and then "cv" sets bits 0 and 2 and gives 5.
        pending_.statePropertiesSeen |= 1 << index;
        if (index != pCno && !(pending_.statePropertiesSeen & (1 << pCno)))
            Fail("property " + Quoted(reader.PropertyName()) + " comes before \"cno\"");
    }
}

// --- Checking -----------------------------------------------------------------

void TCardTableState::CheckAndResolve() {
    // Everything Apply later takes for granted is established here, using only the pending record
    // and the decks' counts; the table is not changed. A failed test raises an exception and so
    // ends the read.
    TPending& p = pending_;
    const auto& names = PropertyNames();
    // Thirteen ones, 8191. A read must have seen either all of these bits or none: none is
    // accepted because the table may stream without its state.
    const int allState = (1 << StatePropertyCount) - 1;
    // The loop names the first absent property in declaration order; since at least one bit is
    // clear here, it always finds one.
    if (p.statePropertiesSeen != 0 && p.statePropertiesSeen != allState) {
        for (int i = 0; i < StatePropertyCount; ++i)
            if (!(p.statePropertiesSeen & (1 << i)))
                Fail("the state is incomplete: property " + Quoted(names[static_cast<size_t>(i)]) +
                     " is missing");
    }

    if (p.statePropertiesSeen == allState) {
        const int decks = DeckCount();
        size_t total = 0;
        // A main deck of 104 and a second deck of 52 give 156, the length every per-card run must
        // have.
        for (int d = 0; d < decks; ++d)
            total += static_cast<size_t>(CardCountOf(d));
        const auto checkRun = [&](size_t size, int property) {
            if (size != total)
                Fail("property " + Quoted(names[static_cast<size_t>(property)]) + " holds " +
                     std::to_string(size) + " values for " + std::to_string(total) + " cards");
        };
        // These length tests have to come first, because the loops below index all the runs up to
        // the total.
        checkRun(p.values.size(), pCv);
        checkRun(p.suits.size(), pCs);
        checkRun(p.faceUp.size(), pFu);
        checkRun(p.states.size(), pSt);
        checkRun(p.drawn.size(), pDi);
        checkRun(p.xs.size(), pCx);
        checkRun(p.ys.size(), pCy);
        for (size_t i = 0; i < total; ++i) {
            // Outside an animation a card is in the deck or dealt.
            if (p.states[i] != 0 && p.states[i] != 1)
                Fail("the card state " + std::to_string(p.states[i]) + " in property \"st\"");
            CheckCoordinate(p.xs[i], "cx");
            CheckCoordinate(p.ys[i], "cy");
        }
        // Each deck holds every face the same number of times; the cards only
        // change places.
        size_t base = 0;
        // Each deck is counted by itself, so a surplus card in one cannot make up for a lack in
        // the other. With 104 cards every face must appear 104 / 52 = 2 times, with 52 exactly
        // once.
        for (int d = 0; d < decks; ++d) {
            const int count = CardCountOf(d);
            std::array<int, FacesPerSet> faces{};
            for (int i = 0; i < count; ++i)
                ++faces[static_cast<size_t>(FaceKey(p.suits[base + i], p.values[base + i]))];
            for (int key = 0; key < FacesPerSet; ++key)
                if (faces[static_cast<size_t>(key)] != count / FacesPerSet)
                    Fail(std::string("the ") + ValueNames[key % 13] + " of " + SuitNames[key / 13] +
                         " appears " + std::to_string(faces[static_cast<size_t>(key)]) +
                         " times in " + (d == 0 ? "the main deck" : "the second deck") +
                         " of properties \"cv\" and \"cs\"");
            // Moves to where the next deck's cards begin in the joined runs.
            base += static_cast<size_t>(count);
        }

        if (p.dealt.size() != static_cast<size_t>(decks))
            Fail("property \"ft\" holds " + std::to_string(p.dealt.size()) + " values for " +
                 std::to_string(decks) + " decks");
        for (int d = 0; d < decks; ++d)
            if (p.dealt[static_cast<size_t>(d)] < 0 ||
                p.dealt[static_cast<size_t>(d)] > CardCountOf(d))
                Fail("the dealt count " + std::to_string(p.dealt[static_cast<size_t>(d)]) +
                     " in property \"ft\" does not fit a deck of " +
                     std::to_string(CardCountOf(d)) + " cards");

        // The range test precedes the size comparison below, where a negative count would be
        // converted to a huge unsigned number.
        if (p.tableCount < 0 || p.tableCount > TCardTable::MaxTableCards)
            Fail("the table count " + std::to_string(p.tableCount) +
                 " in property \"nocot\" is not 0 to " + std::to_string(TCardTable::MaxTableCards));
        if (p.codes.size() != static_cast<size_t>(p.tableCount))
            Fail("property \"cot\" holds " + std::to_string(p.codes.size()) +
                 " cards where \"nocot\" says " + std::to_string(p.tableCount));

        // A code names a face; the card is the first dealt one of its deck with
        // that face that no earlier table position took, else the first such
        // card still in the deck (a card laid without being dealt).
        std::vector<bool> placed(total, false);
        // The boundary between the two decks' codes is the main deck's count after loading,
        // matching the offset used when writing.
        const int mainCount = CardCountOf(0);
        for (size_t t = 0; t < p.codes.size(); ++t) {
            const int code = p.codes[t];
            int deck = 0, face = code;
            // With 52 main cards and two decks, code 67 becomes face 15 of the second deck.
            // Without a second deck it stays 67 and is refused below as no face; so is code 60
            // when the main deck has 104 cards.
            if (code >= mainCount && decks == 2) {
                deck = 1;
                face = code - mainCount;
            }
            const std::string where = "card code " + std::to_string(code) + " at table position " +
                                      std::to_string(t + 1) + " of property \"cot\"";
            if (face < 0 || face >= FacesPerSet)
                Fail(where + " names no card");
            const size_t first = deck == 0 ? 0 : static_cast<size_t>(mainCount);
            const int count = CardCountOf(deck);
            const int dealt = p.dealt[static_cast<size_t>(deck)];
            int found = 0;
            // Slots are numbered from 1 while the joined runs start at 0, hence the subtraction.
            // Once something is found the loop stops, which also makes a further call do nothing.
            const auto search = [&](int from, int to) {
                for (int i = from; i <= to && found == 0; ++i) {
                    const size_t at = first + static_cast<size_t>(i - 1);
                    if (!placed[at] && FaceKey(p.suits[at], p.values[at]) == face)
                        found = i;
                }
            };
            // With 10 cards dealt from a deck of 52, slots 1 to 10 are tried first and slots 11 to
            // 52 only if none of them fits.
            search(1, dealt);
            search(dealt + 1, count);
            if (found == 0)
                Fail(where + " matches no card left to place");
            // Marks the card as taken, so that a second equal code has to find another card. In a
            // deck of 104 the same code can therefore appear twice, and a third one fails.
            placed[first + static_cast<size_t>(found - 1)] = true;
            p.tableCards.push_back({deck, found});
        }

        // Apply computes an index into this list from deck and slot, which stays in range only
        // with exactly this many entries.
        if (p.shadeSlots.size() != static_cast<size_t>(decks * TCardDeck::ShadeSlotCount))
            Fail("property \"cms\" holds " + std::to_string(p.shadeSlots.size()) + " slots for " +
                 std::to_string(decks * TCardDeck::ShadeSlotCount));
        for (const TSlot& slot : p.shadeSlots) {
            CheckCoordinate(slot.X, "cms");
            CheckCoordinate(slot.Y, "cms");
        }
    }

    // The second deck's folder lies inside the card-set directory.
    if (p.hasSecondName && (p.secondName.empty() || p.secondName == "." || p.secondName == ".." ||
                            p.secondName.find_first_of("/\\") != std::string::npos ||
                            p.secondName.find('\0') != std::string::npos))
        Fail(Quoted(p.secondName) + " in property \"d2name\" is not a deck name");
    // This value is tested whether or not the stream held the state properties, as is the name
    // above.
    if (p.hasSecondBack && p.secondBack < 1)
        Fail("the card back " + std::to_string(p.secondBack) + " in property \"d2back\"");
}

// --- Applying -----------------------------------------------------------------

void TCardTableState::Apply() {
    // Relies on CheckAndResolve having run: list lengths, faces and table slots are used here
    // without further tests.
    TPending& p = pending_;
    // A background still owed is drawn with the cards it was asked for under.
    table_.Picture();
    // What can fail comes first, while the table is still as it was: the
    // second deck's card set and back are loaded into a copy of that deck,
    // and the main deck's new cards get their pictures before the old cards
    // go (a card set that no longer loads leaves the deck as it was).
    std::unique_ptr<TCardDeck> second;
    if (p.hasSecondName || p.hasSecondBack) {
        // The copy starts from the current second deck, so a stream that gives only a name or only
        // a back keeps the other setting.
        second = std::make_unique<TCardDeck>(TCardDeck::WithoutPictures{},
                                             table_.secondDeck_->CardCount);
        second->Assign(table_.secondDeck_);
        if (p.hasSecondName)
            second->SetDeckName(p.secondName);
        if (p.hasSecondBack)
            second->SetCardBack(p.secondBack);
    }
    TCardDeck* main = table_.CardDeck();
    // Without state properties the pending count is still 0 and says nothing about the deck, so
    // the first condition has to guard the comparison.
    const bool newCards = p.statePropertiesSeen != 0 && main->CardCount != p.cardCount;
    if (newCards)
        main->SetCardCount(p.cardCount);

    // From here on nothing fails.
    if (second)
        table_.secondDeck_->Assign(second.get());
    if (p.statePropertiesSeen != 0) {
        if (newCards) {
            // The deck's cards were made anew: no table position may keep one
            // of the old ones.
            table_.tableCards_.fill(nullptr);
            // The count goes to zero together with the pointers, so that it never covers emptied
            // positions.
            table_.tableCount_ = 0;
        }
        // Comes before the loop that sets each card's side, so that the sides read from the stream
        // have the last word.
        main->SetDeckFaceUp(p.defaultFaceUp);

        size_t base = 0;
        for (int d = 0; d < DeckCount(); ++d) {
            TCardDeck* deck = Deck(d);
            // The cards take their new faces; each takes the picture of the
            // card that showed that face before, so no picture is reloaded.
            std::array<std::vector<TBitmap>, FacesPerSet> pictures;
            // All pictures are collected under the old faces before any face is changed; doing
            // both in one pass would file pictures under the wrong face.
            for (int i = 1; i <= deck->CardCount; ++i) {
                TCard& card = *deck->Cards[static_cast<size_t>(i)];
                pictures[static_cast<size_t>(FaceKey(card.Suit & 3, card.Value % 13))].push_back(
                    std::move(card.FaceImage));
                // A moved-from object has no dependable content, so the card is given a definite
                // empty picture.
                card.FaceImage = TBitmap();
            }
            std::array<const TCard*, FacesPerSet> shown{};
            // Cards without a picture wait until the pass is over, because the twin they copy from
            // may stand later in the deck. If no card of that face got a picture, theirs stays
            // empty.
            std::vector<TCard*> without;
            for (int i = 1; i <= deck->CardCount; ++i) {
                TCard& card = *deck->Cards[static_cast<size_t>(i)];
                const size_t at = base + static_cast<size_t>(i - 1);
                card.Value = static_cast<TCardValue>(p.values[at]);
                card.Suit = static_cast<TCardSuit>(p.suits[at]);
                const size_t key = static_cast<size_t>(FaceKey(card.Suit, card.Value));
                // Which of several equal pictures a card gets makes no difference, so the last one
                // is taken. Removing it keeps two cards from claiming the same entry.
                if (!pictures[key].empty()) {
                    card.FaceImage = std::move(pictures[key].back());
                    pictures[key].pop_back();
                    shown[key] = &card;
                } else {
                    without.push_back(&card);
                }
            }
            // Only a deck that lacked a face before gets here: the card shares
            // the picture of its twin.
            for (TCard* card : without)
                if (const TCard* twin =
                        shown[static_cast<size_t>(FaceKey(card->Suit, card->Value))])
                    card->FaceImage = twin->FaceImage;

            for (int i = 1; i <= deck->CardCount; ++i) {
                TCard& card = *deck->Cards[static_cast<size_t>(i)];
                const size_t at = base + static_cast<size_t>(i - 1);
                card.FaceUp = p.faceUp[at];
                card.State = p.states[at];
                card.Drawn = p.drawn[at];
                card.X = p.xs[at];
                card.Y = p.ys[at];
            }
            deck->DealtCount = p.dealt[static_cast<size_t>(d)];
            // The deck's count must equal the one used in the checks, or the second deck would
            // read its values from the wrong place.
            base += static_cast<size_t>(deck->CardCount);
        }

        // Clears positions beyond the new count too, so no pointer from the earlier game remains
        // there.
        table_.tableCards_.fill(nullptr);
        table_.tableCount_ = p.tableCount;
        for (size_t t = 0; t < p.tableCards.size(); ++t) {
            const auto [d, slot] = p.tableCards[t];
            // The table holds plain pointers to cards the deck owns, which is why the main deck's
            // cards must have been remade before this point. Position 0 stays null, as table
            // positions count from 1.
            table_.tableCards_[t + 1] = Deck(d)->Cards[static_cast<size_t>(slot)].get();
        }

        for (int d = 0; d < DeckCount(); ++d)
            for (int j = 1; j <= TCardDeck::ShadeSlotCount; ++j) {
                // The list is flat and starts at 0, deck after deck: slot 1 of the main deck is
                // entry 0, and slot 1 of the second deck is entry ShadeSlotCount.
                const TSlot& from =
                    p.shadeSlots[static_cast<size_t>(d * TCardDeck::ShadeSlotCount + j - 1)];
                TShadeSlot& to = Deck(d)->ShadeSlots[static_cast<size_t>(j)];
                to.Shown = from.Shown;
                to.X = from.X;
                to.Y = from.Y;
            }
    }
}

// --- Entry points -------------------------------------------------------------

void TCardTableState::WriteState(const TCardTable& table, TWriter& writer) {
    // Writing only reads the table.
    TCardTableState state(const_cast<TCardTable&>(table));
    // The pending record stays unused here, since the writers take everything from the table.
    state.DefineProperties(writer);
}

// An exception from any step before the last one leaves the table's cards and counters untouched,
// as nothing before it writes to them.
void TCardTableState::ReadState(TCardTable& table, TReader& reader) {
    TCardTableState state(table);
    state.DefineProperties(reader);
    reader.ReadProperties();
    state.CheckAndResolve();
    state.Apply();
}

// The properties are gathered in the writer first, and the device comes into play only once that
// has succeeded.
void TCardTableState::SaveToStream(const TCardTable& table, QIODevice& device) {
    TWriter writer;
    WriteState(table, writer);
    writer.SaveTo(device);
}

// Errors are not caught here, so the caller has to be ready for EStreamError.
void TCardTableState::LoadFromStream(TCardTable& table, QIODevice& device) {
    TReader reader(device);
    ReadState(table, reader);
}
