/*
 * Copies one card's visible state onto another and scores a card.
 */
#include "cards/Card.h"

#include <algorithm>

void TCard::Assign(const TCard& source) {
    FaceUp = source.FaceUp;
    Suit = source.Suit;
    Value = source.Value;
    X = source.X;
    Y = source.Y;
    State = source.State;
    Drawn = source.Drawn;
    SavedBackground = source.SavedBackground;
    FaceImage = source.FaceImage;
}

int CardPoints(const TCard& card) {
    // A seven, stored as 6, gives 7.
    return std::min(static_cast<int>(card.Value) + 1, 10);
}
