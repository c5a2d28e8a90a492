// The Direct3D-font build's menu text: a font object made on the game's
// graphics device, released before the device goes away.
#include "menu/menu_font.h"

#include "core/settings.h"

host::FontHandle MenuFont = 0;

namespace {

constexpr int kFontWeight = 400;
constexpr std::uint32_t kOutlineColor = 0xFF000000;

}  // namespace

void CreateMenuFont() {
    if (MenuFont) ReleaseMenuFont();
    MenuFont = host::CreateMenuFont(Settings.FontSize, kFontWeight, Settings.TextFont);
}

void ReleaseMenuFont() {
    if (MenuFont) host::ReleaseMenuFont(MenuFont);
    MenuFont = 0;
}

void DrawMenuText(const char* text, std::uint32_t color, int x, int y) {
    if (!MenuFont) return;
    host::DrawMenuFontText(MenuFont, text, x - 1, y, kOutlineColor);
    host::DrawMenuFontText(MenuFont, text, x + 1, y, kOutlineColor);
    host::DrawMenuFontText(MenuFont, text, x, y - 1, kOutlineColor);
    host::DrawMenuFontText(MenuFont, text, x, y + 1, kOutlineColor);
    host::DrawMenuFontText(MenuFont, text, x, y, color);
}

FontCallback MenuFontCreator() { return CreateMenuFont; }
FontCallback MenuFontReleaser() { return ReleaseMenuFont; }
