// The game-font build's menu text: printed with the game's own font, so there
// is no font object to make or release.
#include "state/settings.h"
#include "menu/menu_font.h"

namespace {

constexpr std::uint32_t kDropColor = 0xFF000000;
constexpr float kLineWidth = 9999.0f;

}  // namespace

void DrawMenuText(const char* text, std::uint32_t color, int x, int y) {
    const host::GameTextStyle style{Settings.QZTextFont & 0xFF, Settings.QZFontSize * 0.8f,
                                    Settings.QZFontSize * 1.6f, color, kDropColor, kLineWidth};
    host::PrintScreenText(text, static_cast<float>(x), static_cast<float>(y), 0.0f, 0.0f, style);
}

FontCallback MenuFontCreator() { return nullptr; }
FontCallback MenuFontReleaser() { return nullptr; }
