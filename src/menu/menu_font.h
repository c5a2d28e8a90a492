// The menu's text drawing. Each deliverable draws menu text its own way: the
// Direct3D-font build with a font object of its own, the game-font build with
// the game's font.
#pragma once
#include <cstdint>

#include "host/text.h"

// Draws one menu string in an ARGB colour with its top-left corner at (x, y):
// menu positions, unrounded. The Direct3D-font build draws at those pixels,
// cut toward zero; the game-font build scales them to the screen.
void DrawMenuText(const char* text, std::uint32_t color, float x, float y);

// The Direct3D menu font and its graphics-event callbacks.
extern host::FontHandle MenuFont;
void CreateMenuFont();
void ReleaseMenuFont();

// The font callbacks of this deliverable, or null where it has none.
using FontCallback = void (*)();
FontCallback MenuFontCreator();
FontCallback MenuFontReleaser();
