#pragma once
// The data the program carries inside itself, as Qt resources:
//   :/sounds/card.wav, bet.wav, shuffle.wav, dealerwins.wav, playerwins.wav
//       (mono 16-bit PCM RIFF WAVE)
//   :/pictures/cash.png, player.png, dealer.png   (48 x 48, transparent)
//   :/pictures/banner.jpg                          (380 x 161)
//   :/pictures/aceofdiamonds.bmp                   (79 x 123, 256 colours; the
//       colour of its corner pixels is the transparent one)
//   :/pictures/hiscores.png                        (16 x 16, transparent)
//   :/skins/MetalGreen.skn                         (the built-in skin)
//   :/help/how-to-play.md                          (the How to Play window's
//       text, UTF-8 Markdown; the README's "How to play" and "The odds")

// Registers them; call once before using any of them.
void InitDataResources();
