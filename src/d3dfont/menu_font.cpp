// The Direct3D-font build's menu text: a font object made on the game's
// graphics device, released before the device goes away.
#include "menu/menu_font.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string_view>

#include "common/guarded_callback.h"
#include "files/ini_file.h"
#include "plugin/load_settings.h"
#include "state/settings.h"

host::FontHandle MenuFont = 0;

namespace {

constexpr int kFontWeight = 700;  // bold
constexpr std::uint32_t kOutlineColor = 0xFF000000;
// The font API takes a face name of at most 31 characters.
constexpr std::size_t kFaceNameSize = 32;

// Values from the settings file can be anything; a position far off the
// screen stays far off instead of wrapping around, with room left for the
// text's one-pixel outline.
constexpr int kLastPixel = std::numeric_limits<int>::max() - 1;
constexpr int kFirstPixel = std::numeric_limits<int>::min() + 1;

int ClampToPixel(float value) {
    constexpr float kLimit = 2147483648.0f;  // 2^31, beyond the pixels either way
    if (value >= kLimit) return kLastPixel;
    if (value <= -kLimit) return kFirstPixel;
    return std::clamp(static_cast<int>(value), kFirstPixel, kLastPixel);  // truncates toward zero
}

template <std::size_t Size>
void CopyCut(char (&field)[Size], std::string_view text) {
    const std::size_t length = std::min(text.size(), Size - 1);
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

// Before the first frame has read the settings, the font's two keys come
// from the file itself. Without an "Options" section the size stays and the
// face is looked up in the section the file ended with.
void ReadFontSettingsFromFile() {
    IniFile ini(true, kSettingsFileName);
    if (ini.SelectSection("Options")) {
        if (auto size = ParseDecimal(ini.Get("FontSize", "35"))) Settings.FontSize = *size;
    }
    CopyCut(Settings.TextFont, ini.Get("TextFont", "Arial"));
}

}  // namespace

void LoadFontSettings(const IniFile& ini) {
    if (auto size = ParseDecimal(ini.Get("FontSize", "35"))) Settings.FontSize = *size;
    CopyCut(Settings.TextFont, ini.Get("TextFont", "Arial"));
}

void CreateMenuFont() {
    ReleaseMenuFont();
    // Once the settings are loaded the values in memory hold, so that a size
    // or face chosen in the menu survives the device reset that applies it.
    if (SettingsLoaded == 0) ReadFontSettingsFromFile();
    char face[kFaceNameSize];
    CopyCut(face, Settings.TextFont);
    MenuFont = host::CreateMenuFont(Settings.FontSize, kFontWeight, face);
}

void ReleaseMenuFont() {
    if (MenuFont) host::ReleaseMenuFont(MenuFont);
    MenuFont = 0;
}

void DrawMenuText(const char* text, std::uint32_t color, float layoutX, float layoutY) {
    if (!MenuFont) return;
    const int x = ClampToPixel(layoutX), y = ClampToPixel(layoutY);
    host::DrawMenuFontText(MenuFont, text, x - 1, y, kOutlineColor);
    host::DrawMenuFontText(MenuFont, text, x + 1, y, kOutlineColor);
    host::DrawMenuFontText(MenuFont, text, x, y - 1, kOutlineColor);
    host::DrawMenuFontText(MenuFont, text, x, y + 1, kOutlineColor);
    host::DrawMenuFontText(MenuFont, text, x, y, color);
}

FontCallback MenuFontCreator() { return Guarded<CreateMenuFont>; }
FontCallback MenuFontReleaser() { return Guarded<ReleaseMenuFont>; }
