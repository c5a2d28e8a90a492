// The game-font build's two font keys: the scale of the menu text and the
// game font's style, both taken as the file gives them.
#include <optional>
#include <string>

#include "files/ini_file.h"
#include "files/number_text.h"
#include "plugin/load_settings.h"
#include "state/settings.h"

void LoadFontSettings(const IniFile& ini) {
    if (auto scale = ParseFloat(ini.Get("QZFontSize", "1.0"))) Settings.QZFontSize = *scale;
    if (auto style = ParseDecimal(ini.Get("QZTextFont", "1"))) Settings.QZTextFont = *style;
}
