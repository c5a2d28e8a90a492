// The game-font build's two font keys: the scale of the menu text and the
// game font's style, both taken as the file gives them.
#include <optional>
#include <string>

#include "files/ini_file.h"
#include "files/number_text.h"
#include "plugin/load_settings.h"
#include "state/settings.h"

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Decimal reading of a float: leading blanks, an optional sign, the longest
// number at the start, the rest ignored. No number, a number out of the
// float's range, or an infinity or NaN: none.
std::optional<float> ParseFloat(const std::string& text) {
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at != end && IsBlank(*at)) ++at;
    if (at != end && *at == '+') {
        ++at;
        if (at != end && *at == '-') return std::nullopt;
    }
    return ReadLeadingFloat(at, end);
}

}  // namespace

void LoadFontSettings(const IniFile& ini) {
    if (auto scale = ParseFloat(ini.Get("QZFontSize", "1.0"))) Settings.QZFontSize = *scale;
    if (auto style = ParseDecimal(ini.Get("QZTextFont", "1"))) Settings.QZTextFont = *style;
}
