#pragma once
// One playing card: its suit and rank, where it lies on the table and the
// pictures it shows.

#include "platform/Bitmap.h"

#include <cstdint>
#include <string>

enum TCardSuit : std::uint8_t { csClub = 0, csDiamond = 1, csHeart = 2, csSpade = 3 };

enum TCardValue : std::uint8_t {
    cvAce = 0,
    cvTwo,
    cvThree,
    cvFour,
    cvFive,
    cvSix,
    cvSeven,
    cvEight,
    cvNine,
    cvTen,
    cvJack,
    cvQueen,
    cvKing
};

class TCardDeck;

class TCard {
public:
    explicit TCard(TCardDeck* deck) : Deck(deck) {}
    virtual ~TCard() = default;
    TCard(const TCard&) = delete;
    TCard& operator=(const TCard&) = delete;

    // Copies side, rank, position, state and both pictures; not the deck.
    virtual void Assign(const TCard& source);

    bool FaceUp = false;
    TCardSuit Suit = csClub;
    TCardValue Value = cvAce;
    TBitmap SavedBackground; // the table pixels the card covers
    int X = 0;
    int Y = 0;
    // 0 in the deck, 1 dealt; 2 and 3 are marks the table sets during one animation.
    int State = 0;
    bool Drawn = false; // the card's pixels are on the table picture
    TBitmap FaceImage;
    TCardDeck* Deck; // not owned
};

// Blackjack points of a card: ace 1, two to ten their number, court cards 10.
int CardPoints(const TCard& card);

// The card as a screen reader says it: "8 of Hearts", "Queen of Spades"; a card
// lying face down is "face-down card", so its side is never given away.
std::string CardSpokenName(const TCard& card);
