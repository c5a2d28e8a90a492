// The game-font build's menu text: printed once with the game's own font,
// edged in black, so there is no font object to make or release. Menu
// positions count in 1080ths of the screen's shorter side.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "host/game_font.h"
#include "host/memory.h"
#include "host/records/game_globals.h"
#include "menu/menu_font.h"
#include "state/settings.h"

namespace {

constexpr float kReferenceSize = 1080.0f;
constexpr float kGlyphWidthFactor = 0.8f;
constexpr float kGlyphHeightFactor = 1.6f;
constexpr float kLineSize = 9999.0f;
constexpr float kFadeLevel = 255.0f;
constexpr float kSlant = 0.0f;
constexpr host::FontColor kDropColor{0, 0, 0, 255};
constexpr std::int32_t kEdge = 1;
// The game's font has these styles; any other value from the settings file
// prints in the default style.
constexpr std::uint8_t kLastFontStyle = 3;
constexpr std::uint8_t kDefaultFontStyle = 1;

std::uint8_t FontStyle() {
    const auto style = static_cast<std::uint8_t>(Settings.QZTextFont & 0xFF);
    return style <= kLastFontStyle ? style : kDefaultFontStyle;
}

// A menu position on a screen whose shorter side is `side` pixels, cut
// toward zero to a whole pixel.
float ToPixel(float side, float position) { return std::trunc(side * position / kReferenceSize); }

}  // namespace

void DrawMenuText(const char* text, std::uint32_t color, float x, float y) {
    const float side = static_cast<float>(
        std::min(host::Read<std::int32_t>(game::kScreenWidth), host::Read<std::int32_t>(game::kScreenHeight)));
    const float pixelX = ToPixel(side, x);
    const float pixelY = ToPixel(side, y);
    const float glyph = side * Settings.QZFontSize / kReferenceSize;
    const float lineSize = ToPixel(side, kLineSize);

    host::SetFontStyle(FontStyle());
    host::SetFontScale(glyph * kGlyphWidthFactor, glyph * kGlyphHeightFactor);
    host::SetFontColor(host::FontColorOf(color));
    host::SetFontFade(kFadeLevel);
    host::SetFontSlant(kSlant);
    host::SetFontDropColor(kDropColor);
    host::SetFontAlignment(host::kFontAlignLeft);
    host::SetFontWrap(std::trunc(pixelX + lineSize));
    host::SetFontProportional(true);
    host::SetFontBackground(false, false);
    host::SetFontJustify(false);
    host::SetFontEdge(kEdge);
    host::PrintFontString(pixelX, pixelY, text);
}

FontCallback MenuFontCreator() { return nullptr; }
FontCallback MenuFontReleaser() { return nullptr; }
