/*
 * Saves one deck's pictures as bitmaps in a folder, creating the folder first because each save
 * puts its file straight into it.
 */
#include "cards/DeckFolderWriter.h"

#include "cards/CardDeck.h"
#include "platform/Bitmap.h"
#include "platform/FileSystem.h"
#include "platform/UserFolders.h"

namespace {

void Save(const QImage& image, const std::string& dir, const std::string& name) {
    TBitmap bitmap;
    bitmap.Assign(image);
    bitmap.SaveToFile(Platform::PathJoin(dir, name));
}

} // namespace

void WriteDeckFolder(const std::string& dir, const TDeckPictures& pictures) {
    // Paired by position with pictures.bottoms, so index 2 becomes Bottom04.bmp: the numbering
    // skips 03, and a seventh picture would need a seventh name here.
    static const char* const BottomNames[] = {"Bottom01.bmp", "Bottom02.bmp", "Bottom04.bmp",
                                              "Bottom05.bmp", "Bottom06.bmp", "Bottom07.bmp"};
    Platform::MakePath(dir);
    Save(pictures.mask, dir, "CardMask.bmp");
    for (int s = csClub; s <= csSpade; ++s)
        for (int v = cvAce; v <= cvKing; ++v) {
            const auto suit = static_cast<TCardSuit>(s);
            const auto value = static_cast<TCardValue>(v);
            Save(pictures.Face(suit, value), dir, FaceFileName(suit, value));
        }
    // Back names count from 1, so backs[0] becomes Back1.bmp; a tenth back or later is left out
    // without an error.
    for (size_t b = 0; b < pictures.backs.size() && b < 9; ++b)
        Save(pictures.backs[b], dir, "Back" + std::to_string(b + 1) + ".bmp");
    for (size_t i = 0; i < pictures.bottoms.size(); ++i)
        Save(pictures.bottoms[i], dir, BottomNames[i]);
    Save(pictures.shade, dir, "Shade.bmp");
    Save(pictures.shadowBottom, dir, "Shadow00.bmp");
    Save(pictures.shadowRight, dir, "Shadow01.bmp");
}
