#pragma once
// A tiny card set written for tests: 71 x 96 cards in plain colours, one per
// card, so that every pixel on the table can be checked exactly.
//
// Faces and backs are their colour inside a rounded outline and black at the
// three-pixel corners; the mask is black inside and white at the corners; the
// shadow strips are 4 pixels of mid grey; the bottom and shade pictures are
// light grey.

#include "cards/Card.h"

#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <string>

namespace FixtureCardset {

constexpr int CardWidth = 71;
constexpr int CardHeight = 96;
constexpr int ShadowSize = 4;
constexpr std::uint32_t ShadowPixel = 0xff808080u;
constexpr std::uint32_t ShadePixel = 0xffc0c0c0u;

// The pixel of a card's face and of back n, inside the outline.
std::uint32_t FacePixel(TCardSuit suit, TCardValue value);
std::uint32_t BackPixel(int back);
// Whether (x, y) of a card lies in a transparent corner.
bool IsCorner(int x, int y);

// Writes the deck "Standard" (and "Second", with other back colours) into
// dir/Cardsets and returns dir.
void Write(const std::string& dir, int backCount = 4);

// A card set written once per test process; Dir() holds "Cardsets/Standard".
const std::string& SharedDir();

} // namespace FixtureCardset
