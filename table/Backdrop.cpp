/*
 * Paints a colour gradient into a bitmap and reports changed settings through RefreshEvent. The
 * setters only store values and notify; nothing is drawn until PaintTo is called, which reads the
 * settings afresh. PaintTo places 256 bands with BandStart and BandThickness and leaves clipping
 * at the bitmap's edges to FillRect.
 */
#include "table/Backdrop.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounds to the nearest integer, halves to the even neighbour.
int RoundEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

void FillRect(TBitmap& bitmap, int left, int top, int width, int height, std::uint32_t pixel) {
    const int x0 = std::max(left, 0), x1 = std::min(left + width, bitmap.Width());
    const int y0 = std::max(top, 0), y1 = std::min(top + height, bitmap.Height());
    // Clipping can leave nothing, and std::fill needs its start not to lie past its end.
    if (x0 >= x1 || y0 >= y1)
        return;
    for (int y = y0; y < y1; ++y)
        std::fill(bitmap.Row(y) + x0, bitmap.Row(y) + x1, pixel);
}

} // namespace

void TBackdrop::Changed() {
    // Calling an empty std::function throws, so a backdrop without a handler stays quiet.
    if (RefreshEvent)
        RefreshEvent();
}

void TBackdrop::SetChangeRColour(bool value) {
    if (value == changeR_)
        return;
    // Stored before Changed, so a handler that repaints at once sees the new value.
    changeR_ = value;
    Changed();
}

void TBackdrop::SetChangeGColour(bool value) {
    if (value == changeG_)
        return;
    changeG_ = value;
    Changed();
}

void TBackdrop::SetChangeBColour(bool value) {
    if (value == changeB_)
        return;
    changeB_ = value;
    Changed();
}

void TBackdrop::SetDirection(TFillDirection value) {
    if (value == direction_)
        return;
    direction_ = value;
    Changed();
}

void TBackdrop::SetStartR(std::uint8_t value) {
    if (value == startR_)
        return;
    startR_ = value;
    Changed();
}

void TBackdrop::SetStartG(std::uint8_t value) {
    if (value == startG_)
        return;
    startG_ = value;
    Changed();
}

void TBackdrop::SetStartB(std::uint8_t value) {
    if (value == startB_)
        return;
    startB_ = value;
    Changed();
}

void TBackdrop::SetEnabled(bool value) {
    if (value == enabled_)
        return;
    enabled_ = value;
    if (value)
        Changed();
}

int TBackdrop::BandThickness(int size) {
    // The added half rounds up so that neighbouring bands leave no gap: 300 pixels give 1.67, so
    // 2, while starts lie 1 or 2 apart.
    return RoundEven(size / 256.0 + 0.5);
}

int TBackdrop::BandStart(int band, int size) {
    return RoundEven(band * (size / 256.0));
}

void TBackdrop::PaintTo(TBitmap& bitmap) {
    if (!enabled_)
        return;
    // Only the address is kept, so Bitmap() is good only while the caller's bitmap lives.
    bitmap_ = &bitmap;
    const bool across = direction_ == drLeftRight || direction_ == drRightLeft;
    const int size = across ? bitmap.Width() : bitmap.Height();
    const int thickness = BandThickness(size);
    int red = startR_, green = startG_, blue = startB_;
    for (int i = 0; i <= 255; ++i) {
        // A varying channel ignores its start value; a fixed one keeps it in every band.
        if (changeR_)
            red = i;
        if (changeG_)
            green = i;
        if (changeB_)
            blue = i;
        const std::uint32_t pixel = 0xff000000u | (red << 16) | (green << 8) | blue;
        const bool reversed = direction_ == drRightLeft || direction_ == drDownUp;
        // Reversing mirrors the position, not the colour: at 500 pixels band 0 starts at 498
        // instead of 0.
        const int start = BandStart(reversed ? 255 - i : i, size);
        if (across)
            FillRect(bitmap, start, 0, thickness, bitmap.Height(), pixel);
        else
            FillRect(bitmap, 0, start, bitmap.Width(), thickness, pixel);
    }
}
