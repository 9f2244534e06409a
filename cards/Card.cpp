#include "cards/Card.h"

#include <algorithm>
#include <array>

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
    return std::min(static_cast<int>(card.Value) + 1, 10);
}

std::string CardSpokenName(const TCard& card) {
    if (!card.FaceUp)
        return "face-down card";
    static constexpr std::array<const char*, 13> values = {
        "Ace", "2", "3", "4", "5", "6", "7", "8", "9", "10", "Jack", "Queen", "King"};
    static constexpr std::array<const char*, 4> suits = {"Clubs", "Diamonds", "Hearts", "Spades"};
    // A value or suit out of range (a damaged stored state) reads as unknown, never past the lists.
    const auto value = static_cast<std::size_t>(card.Value);
    const auto suit = static_cast<std::size_t>(card.Suit);
    if (value >= values.size() || suit >= suits.size())
        return "unknown card";
    return std::string(values[value]) + " of " + suits[suit];
}
