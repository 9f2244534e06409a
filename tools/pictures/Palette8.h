#pragma once
// Turns a picture into a 256-colour one with a palette of its own colours:
// the most frequent colours are kept exactly and the rest go to the nearest.

#include <QImage>

QImage ToIndexed8(const QImage& image);
