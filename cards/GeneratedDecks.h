#pragma once
// The decks the game paints itself (the card-set generator writes them into
// the program's card-set directory), and their pictures painted again at a
// screen's pixel ratio: a card of the card size x ratio is painted, not
// enlarged.

#include "cards/Card.h"
#include "cards/DeckStyle.h"
#include "platform/Bitmap.h"

#include <QImage>

#include <optional>
#include <string>
#include <vector>

// Standard, Large Print and Modern.
const std::vector<DeckStyle>& GeneratedDeckStyles();

// The style with every length of it multiplied by ratio (the card's size
// rounded as a logical length is on a bitmap of that ratio).
DeckStyle ScaledStyle(const DeckStyle& style, double ratio);

// The style of the painted deck whose folder these pictures came from: the
// folder bears its name and its mask and the given face are the painter's,
// pixel for pixel. nullopt for any other deck (a card set of bitmaps only).
std::optional<DeckStyle> PaintedStyleOf(const std::string& deckName, const TBitmap& mask,
                                        const TBitmap& face, TCardSuit suit, TCardValue value);

// A picture painted for a bitmap of the given ratio.
TBitmap AtRatio(const QImage& image, double ratio);
