// Text on the game's screen: the menu font (a Direct3D font of the plug-in's
// own) and the game's own font.
#pragma once
#include <cstdint>

#include "host/game_addr.h"

namespace host {

using FontHandle = std::uintptr_t;  // 0: no font

// Creates a font of the given pixel height, weight and face; 0 on failure.
ORVEX_HOST_API FontHandle CreateMenuFont(int height, int weight, const char* face);
ORVEX_HOST_API void DrawMenuFontText(FontHandle font, const char* text, int x, int y, std::uint32_t argb);
ORVEX_HOST_API void ReleaseMenuFont(FontHandle font);

// Game-font prints. Offsets and sizes count in 1080ths of the smaller screen
// side; colours are ARGB.
struct GameTextStyle {
    int fontStyle;
    float width;
    float height;
    std::uint32_t color;
    std::uint32_t dropColor;
    float lineWidth;
};

ORVEX_HOST_API void PrintScreenText(const char* text, float x, float y, float offsetAcross, float offsetDown,
                                    const GameTextStyle& style);
ORVEX_HOST_API void PrintCornerText(const char* text, float fromRight, float fromBottom, const GameTextStyle& style);

}  // namespace host
