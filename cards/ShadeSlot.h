#pragma once
// A place where the table can show one of the deck's bottom or shade pictures.

#include "platform/Bitmap.h"

struct TShadeSlot {
    TBitmap* Image = nullptr; // one of the deck's BottomImages, not owned
    TBitmap SavedBackground;  // the table pixels under the shown picture
    bool Shown = false;
    int X = 0;
    int Y = 0;
};
