#pragma once
// Writes the pictures of one deck folder under the names the table reads
// (faces 01c.bmp .. 13s.bmp, Back1.bmp .., CardMask.bmp, the bottoms, the shade
// and the two shadow strips), each a 24-bit BMP.

#include "cards/Card.h"

#include <QImage>

#include <array>
#include <string>
#include <vector>

struct TDeckPictures {
    QImage mask;
    // Suit-major, as the fill order: clubs ace .. king, then diamonds, hearts, spades.
    std::array<QImage, 52> faces;
    std::vector<QImage> backs;     // Back1 .. at most Back9
    std::array<QImage, 6> bottoms; // Bottom01, 02, 04, 05, 06, 07
    QImage shade;
    QImage shadowBottom;
    QImage shadowRight;

    const QImage& Face(TCardSuit suit, TCardValue value) const { return faces[suit * 13 + value]; }
};

// Creates dir if needed and writes every picture; raises the bitmap writer's
// error when one cannot be written.
void WriteDeckFolder(const std::string& dir, const TDeckPictures& pictures);
