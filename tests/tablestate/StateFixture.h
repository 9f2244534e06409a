#pragma once
// Tables on the tests' tiny card set, a game in progress laid out on them, and
// a record of everything a stored state covers, to compare two tables or one
// table before and after a read.

#include "platform/ComponentStream.h"
#include "table/CardTable.h"
#include "table/CardTableState.h"
#include "tests/support/TestSupport.h"

#include <QByteArray>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// What a stored state holds, deck by deck, plus the table picture.
struct TTableRecord {
    struct TCardRecord {
        int Suit, Value, State, X, Y;
        bool FaceUp, Drawn;
        size_t FaceHash; // the face picture the card carries
        bool operator==(const TCardRecord&) const = default;
    };
    struct TDeckRecord {
        int CardCount = 0, DealtCount = 0, CardBack = 0;
        bool DefaultFaceUp = false;
        std::string DeckName;
        std::vector<TCardRecord> Cards;
        std::vector<std::array<int, 3>> Slots; // Shown, X, Y
        bool operator==(const TDeckRecord&) const = default;
    };
    std::vector<TDeckRecord> Decks;
    std::vector<std::array<int, 2>> TableCards; // deck (0 main, 1 second), slot
    size_t ImageHash = 0;
    bool operator==(const TTableRecord&) const = default;

    static TTableRecord Of(const TCardTable& table);
};

// The card objects of a table, to tell that a read replaced none of them.
std::vector<const void*> CardObjects(const TCardTable& table);

size_t PictureHash(const TBitmap& bitmap);

class StateTest : public ::testing::Test {
protected:
    static constexpr TColor Background = 0x206040;

    void SetUp() override;
    void TearDown() override;

    // A new table of 500 x 400 over the plain background; owned by the fixture.
    TCardTable* NewTable();
    // A second deck for a table (loads "Standard"); owned by the fixture.
    TCardDeck* NewDeck(TCardTable* table);

    // A round in progress: a shuffled deck laid as a stack, cards dealt, slid
    // over one another, some turned face up, one slid back under another, and
    // a shade shown.
    static void PlayMidGame(TCardTable& table, unsigned seed);

    static QByteArray Save(const TCardTable& table);
    static void Load(TCardTable& table, const QByteArray& data);
    // The names of the properties a stream holds, in order.
    static std::vector<std::string> Names(const QByteArray& data);
    static const TStreamProperty& Property(const TReader& reader, const std::string& name);
    // A stream made of the given properties.
    static QByteArray Compose(const std::vector<TStreamProperty>& properties);

private:
    std::unique_ptr<TestSupport::ScopedCurrentDir> cwd_;
    std::vector<std::unique_ptr<QWidget>> owners_;
    std::vector<std::unique_ptr<TCardDeck>> decks_;
};
