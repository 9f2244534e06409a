#pragma once
// The table's gradient background: 256 bands of colour across the width or the
// height of a bitmap, one per value of the colour channels that vary. With no
// channel varying it is a solid fill of the start colour.

#include "platform/Bitmap.h"

#include <cstdint>
#include <functional>

enum TFillDirection { drLeftRight, drRightLeft, drUpDown, drDownUp };

using TRefreshEvent = std::function<void()>;

class TBackdrop {
public:
    TBackdrop() = default;
    TBackdrop(const TBackdrop&) = delete;
    TBackdrop& operator=(const TBackdrop&) = delete;

    // Every setter stores a changed value and then calls RefreshEvent; an equal
    // value does nothing.
    bool ChangeRColour() const { return changeR_; }
    void SetChangeRColour(bool value);
    bool ChangeGColour() const { return changeG_; }
    void SetChangeGColour(bool value);
    bool ChangeBColour() const { return changeB_; }
    void SetChangeBColour(bool value);
    TFillDirection Direction() const { return direction_; }
    void SetDirection(TFillDirection value);
    std::uint8_t StartR() const { return startR_; }
    void SetStartR(std::uint8_t value);
    std::uint8_t StartG() const { return startG_; }
    void SetStartG(std::uint8_t value);
    std::uint8_t StartB() const { return startB_; }
    void SetStartB(std::uint8_t value);
    // Turning the backdrop on fires RefreshEvent; turning it off is silent.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);

    // Called after a setting changes; the owning table repaints.
    TRefreshEvent RefreshEvent;

    // Paints the gradient over the whole bitmap when enabled, else nothing.
    void PaintTo(TBitmap& bitmap);
    // The bitmap last painted (not owned), or nullptr.
    TBitmap* Bitmap() const { return bitmap_; }

    // The band arithmetic for a side of S pixels: thickness and the first pixel
    // of band i (counted in the direction of growth).
    static int BandThickness(int size);
    static int BandStart(int band, int size);

private:
    void Changed();

    bool changeR_ = true;
    bool changeG_ = true;
    bool changeB_ = true;
    TFillDirection direction_ = drLeftRight;
    std::uint8_t startR_ = 0;
    std::uint8_t startG_ = 0;
    std::uint8_t startB_ = 0;
    bool enabled_ = false;
    TBitmap* bitmap_ = nullptr;
};
