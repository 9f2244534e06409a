#pragma once
// The game in progress as extra properties of the card table's stream: every
// card's rank, suit, side, state, position and whether it is drawn, the dealing
// counters, the table cards in their order and the shown shade slots; and, with
// a second deck, that deck's folder and back.
//
// The thirteen state properties are written and read only while the table's
// SaveTableState is on; "d2name" and "d2back" whenever a second deck is
// assigned. Reading gathers the whole state from the stream and checks it
// before it changes anything: a stream that is truncated, garbled or does not
// fit the table raises EStreamError and leaves the table as it was. A read state
// is not drawn; the next background rebuild and paint show it.

#include "table/CardTable.h"

#include <QIODevice>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TCardDeck;
class TFiler;
class TReader;
class TWriter;

class TCardTableState {
public:
    // A card or shade lies at least partly on a table of the largest size, so
    // each of its coordinates lies within that size of the table's corner (no
    // card is wider or taller than the table can be either). Slides and
    // drawing stay short and far from overflowing.
    static constexpr int MaxCoordinate = TCardTable::MaxSide;

    // The names of the properties, in the order they are declared and written.
    static const std::vector<std::string>& PropertyNames();

    static void WriteState(const TCardTable& table, TWriter& writer);
    static void ReadState(TCardTable& table, TReader& reader);
    // The whole stream of a table, to or from an open device.
    static void SaveToStream(const TCardTable& table, QIODevice& device);
    static void LoadFromStream(TCardTable& table, QIODevice& device);

    // Declares the properties to a writer or a reader (the define-properties
    // step of the table's streaming).
    void DefineProperties(TFiler& filer);

private:
    explicit TCardTableState(TCardTable& table) : table_(table) {}

    // The state as read, checked before it is applied.
    struct TSlot {
        bool Shown = false;
        int X = 0;
        int Y = 0;
    };
    struct TPending {
        int lastProperty = -1; // index in PropertyNames of the last one read
        int statePropertiesSeen = 0;
        int cardCount = 0;
        bool defaultFaceUp = false;
        std::vector<std::uint8_t> values, suits;
        std::vector<bool> faceUp, drawn;
        std::vector<int> states, xs, ys;
        std::vector<int> dealt;
        int tableCount = 0;
        std::vector<int> codes;
        std::vector<TSlot> shadeSlots;
        bool hasSecondName = false, hasSecondBack = false;
        std::string secondName;
        int secondBack = 0;
        // "cot" resolved: for each table position, deck (0 main, 1 second) and
        // slot in the deck.
        std::vector<std::array<int, 2>> tableCards;
    };

    void Enter(TReader& reader, int index);
    void CheckAndResolve();
    void Apply();
    int DeckCount() const;
    // The card count a deck has once the state is applied.
    int CardCountOf(int deck) const;
    TCardDeck* Deck(int deck) const;

    TCardTable& table_;
    TPending pending_;
};
