#pragma once
// The program's own pictures at a screen's pixels. A picture is laid out at
// its logical size (the size of its plain file) times a scale (the table
// size; 1 elsewhere) and drawn at the screen's pixel ratio: its pixels come
// from the file painted at twice the pixels ("name@2x.png" beside
// "name.png") when the product is above 1, smoothly scaled to the device
// size when the file has other pixels; never enlarged by whole blocks.

#include <QPixmap>
#include <QString>

namespace Platform {

// The picture of a resource (":/pictures/cash.png") for a label of the
// logical size times scale, on a screen of deviceRatio: its pixmap has
// that many device pixels and the ratio deviceRatio. A null pixmap when the
// resource cannot be read.
QPixmap ScreenPicture(const QString& resource, double scale, double deviceRatio);

// The name of the picture at twice the pixels ("cash@2x.png" for "cash.png").
QString DoubleSizeName(const QString& resource);

} // namespace Platform
