#pragma once
// Reading a card set's picture files several at a time: a deck is some sixty
// small BMP files, and decoding them one after another is most of what a deck
// change costs. A deck painted at a screen's pixel ratio is painted the same
// way, several pictures at a time.

#include "platform/Bitmap.h"

#include <functional>
#include <string>
#include <vector>

// How many threads a batch of pictures is read on: a few, and one on a single
// core, where more threads only take turns.
int PictureLoadThreads();

// Reads and decodes every file, on up to `threads` threads (the calling one
// among them), and returns the pictures in the order of the names. Nothing is
// returned before every thread is done. When files fail, the error raised is
// the one of the first failing file in that order, just as reading them one
// after another would raise.
std::vector<TBitmap> LoadPictures(const std::vector<std::string>& fileNames,
                                  const TPictureLimits& limits, int threads = PictureLoadThreads());

// Makes pictures 0 .. count - 1 with make(i) (painting them, say) on up to
// `threads` threads, as LoadPictures reads files: in the order of i, the
// error raised the one of the first failing i. make must be safe to call on
// several threads at once.
std::vector<TBitmap> MakePictures(int count, const std::function<TBitmap(int)>& make,
                                  int threads = PictureLoadThreads());
