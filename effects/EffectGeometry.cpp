/*
 * Builds the moves of the outline animations as 3x3 matrices that start as the identity, so each
 * builder writes just the elements it changes. Scaling and turning about a centre are composed
 * from the plain forms through the product operator.
 */
#include "effects/EffectGeometry.h"

#include <cmath>

TEffectPoint Rotated(TEffectPoint p, float a) {
    const float c = std::cos(a);
    const float s = std::sin(a);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

TEffectMatrix TEffectMatrix::Translation(float dx, float dy) {
    TEffectMatrix r;
    r.m[6] = dx;
    r.m[7] = dy;
    return r;
}

TEffectMatrix TEffectMatrix::Scaling(TEffectPoint centre, float sx, float sy) {
    TEffectMatrix scale;
    scale.m[0] = sx;
    scale.m[4] = sy;
    // Moves the centre to the origin, scales, and moves it back, so the centre stays put: with
    // centre.x 10 and sx 2, x = 12 goes to 2, 4, then 14.
    return Translation(-centre.x, -centre.y) * scale * Translation(centre.x, centre.y);
}

TEffectMatrix TEffectMatrix::Rotation(TEffectPoint centre, float a) {
    TEffectMatrix turn;
    turn.m[0] = std::cos(a);
    turn.m[1] = std::sin(a);
    turn.m[3] = -std::sin(a);
    turn.m[4] = std::cos(a);
    return Translation(-centre.x, -centre.y) * turn * Translation(centre.x, centre.y);
}

// t = 1 gives a and t = 0 gives b. Halfway between turns of 0 and 180 degrees, the diagonal terms
// cancel and the shape collapses.
TEffectMatrix TEffectMatrix::Blend(const TEffectMatrix& a, const TEffectMatrix& b, float t) {
    TEffectMatrix r;
    for (int i = 0; i < 9; ++i)
        r.m[i] = a.m[i] * t + b.m[i] * (1 - t);
    return r;
}

TEffectMatrix operator*(const TEffectMatrix& a, const TEffectMatrix& b) {
    // Row vectors: p * A * B, so the product is the ordinary A . B.
    TEffectMatrix r;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            float sum = 0;
            for (int k = 0; k < 3; ++k)
                sum += a.m[row * 3 + k] * b.m[k * 3 + col];
            r.m[row * 3 + col] = sum;
        }
    return r;
}
