#pragma once
// Points and affine matrices of the outline animations, in single precision.
//
// A point is a row vector (x, y, 1); x grows to the right and y downwards, as
// on the screen. x' = x*m0 + y*m3 + m6, y' = x*m1 + y*m4 + m7; m2 and m5 stay
// 0 and m8 stays 1. A * B applies A first, then B.

#include <array>

struct TEffectPoint {
    float x = 0;
    float y = 0;

    friend TEffectPoint operator+(TEffectPoint a, TEffectPoint b) { return {a.x + b.x, a.y + b.y}; }
    friend TEffectPoint operator-(TEffectPoint a, TEffectPoint b) { return {a.x - b.x, a.y - b.y}; }
    friend TEffectPoint operator*(float s, TEffectPoint a) { return {s * a.x, s * a.y}; }
    friend bool operator==(TEffectPoint a, TEffectPoint b) = default;
};

// (x, y) turned by a radians: (x cos a - y sin a, x sin a + y cos a).
TEffectPoint Rotated(TEffectPoint p, float a);

struct TEffectMatrix {
    std::array<float, 9> m{1, 0, 0, 0, 1, 0, 0, 0, 1};

    static TEffectMatrix Identity() { return {}; }
    static TEffectMatrix Translation(float dx, float dy);
    static TEffectMatrix Scaling(TEffectPoint centre, float sx, float sy);
    static TEffectMatrix Rotation(TEffectPoint centre, float a);
    // Every element a*t + b*(1 - t).
    static TEffectMatrix Blend(const TEffectMatrix& a, const TEffectMatrix& b, float t);

    TEffectPoint Transform(TEffectPoint p) const {
        return {p.x * m[0] + p.y * m[3] + m[6], p.x * m[1] + p.y * m[4] + m[7]};
    }
    friend TEffectMatrix operator*(const TEffectMatrix& a, const TEffectMatrix& b);
};
