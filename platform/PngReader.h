#pragma once
// PNG picture files read by the toolkit's own PNG decoder without loading
// every image plugin installed on the system first.
//
// The toolkit picks an image reader for a file by its suffix among its
// plugins and, when no plugin claims the suffix, asks every plugin (loading
// each, the SVG one with its library) before it falls back to the decoder it
// carries. The skin's pictures and the main window's pictures are PNG files,
// so at the first one the game would load them all, just before its first
// frame. This reader claims "png" and hands the work straight to the carried
// decoder. (Pictures in memory have no suffix: for them the toolkit still asks
// every plugin.)

namespace Platform {

// Registers the reader; called once before the first picture is read.
void InstallPngReader();

} // namespace Platform
