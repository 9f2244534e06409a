#pragma once
// The pictures of the game's skins, drawn rather than stored: arrows for the
// combo boxes, spin boxes, up-down controls and scroll bars, and the panel
// texture of each skin.

#include <QByteArray>

#include <map>
#include <string>

// PNG files by entry name for the skin of that name, each also at twice the
// pixels ("arrow-up@2x.png" beside "arrow-up.png"); empty for a skin whose
// pictures are all in its source folder.
std::map<std::string, QByteArray> PaintSkinArt(const std::string& skinName);
