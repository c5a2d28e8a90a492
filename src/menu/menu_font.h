// The menu's text drawing. Each deliverable draws menu text its own way: the
// Direct3D-font build with a font object of its own, the game-font build with
// the game's font.
#pragma once
#include <cstdint>

#include "host/text.h"

// Draws one menu string in an ARGB colour at the pixel (x, y) of its top-left corner.
void DrawMenuText(const char* text, std::uint32_t color, int x, int y);

// The Direct3D menu font and its graphics-event callbacks.
extern host::FontHandle MenuFont;
void CreateMenuFont();
void ReleaseMenuFont();

// The font callbacks of this deliverable, or null where it has none.
using FontCallback = void (*)();
FontCallback MenuFontCreator();
FontCallback MenuFontReleaser();
