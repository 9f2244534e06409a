/*
 * Copies one card's state onto another, scores a card for blackjack and builds the translated
 * phrase that names it, all from the card's own fields and without changing the source card.
 */
#include "cards/Card.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

// Copying is disabled for the class, so this list is the only copy there is: a field added to
// TCard stays behind unless it is added here. Deck is left alone so that the card still points at
// its own deck after TCardDeck::Assign copies card by card.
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

// Value counts from 0, hence the 1 added: an ace gives 0 + 1 = 1, a queen 11 + 1 = 12, capped to
// 10.
int CardPoints(const TCard& card) {
    return std::min(static_cast<int>(card.Value) + 1, 10);
}

namespace {

// QT_TRANSLATE_NOOP only marks a text for extraction; the lookup happens here, at each call, under
// the same "Cards" context.
std::string Spoken(const char* text) {
    return QCoreApplication::translate("Cards", text).toStdString();
}

} // namespace

std::string CardSpokenName(const TCard& card) {
    if (!card.FaceUp)
        return Spoken(QT_TRANSLATE_NOOP("Cards", "face-down card"));
    // Read to the player by a screen reader: in the player's language.
    static constexpr std::array<const char*, 13> values = {QT_TRANSLATE_NOOP("Cards", "Ace"),
                                                           "2",
                                                           "3",
                                                           "4",
                                                           "5",
                                                           "6",
                                                           "7",
                                                           "8",
                                                           "9",
                                                           "10",
                                                           QT_TRANSLATE_NOOP("Cards", "Jack"),
                                                           QT_TRANSLATE_NOOP("Cards", "Queen"),
                                                           QT_TRANSLATE_NOOP("Cards", "King")};
    // Indexed by TCardSuit, so the order must follow the enum.
    static constexpr std::array<const char*, 4> suits = {
        QT_TRANSLATE_NOOP("Cards", "Clubs"), QT_TRANSLATE_NOOP("Cards", "Diamonds"),
        QT_TRANSLATE_NOOP("Cards", "Hearts"), QT_TRANSLATE_NOOP("Cards", "Spades")};
    // A value or suit out of range (a damaged stored state) reads as unknown, never past the lists.
    const auto value = static_cast<std::size_t>(card.Value);
    const auto suit = static_cast<std::size_t>(card.Suit);
    if (value >= values.size() || suit >= suits.size())
        return Spoken(QT_TRANSLATE_NOOP("Cards", "unknown card"));
    // Numbered places let a translation put the suit first. Value 7 with suit 2 picks "8" and
    // "Hearts".
    return QCoreApplication::translate("Cards", "%1 of %2", "a card: its value, then its suit")
        .arg(QCoreApplication::translate("Cards", values[value]),
             QCoreApplication::translate("Cards", suits[suit]))
        .toStdString();
}
