// The Direct3D-font build's font entries: the face name typed in place and
// the font height stepped by one. Both change the settings in memory only;
// the font object is made from them when the game next creates or resets
// its graphics device.
#include "menu/font_setting_pages.h"

#include "menu/menu_page.h"
#include "menu/record_fields.h"
#include "state/settings.h"

namespace {

void StepFontSize(std::int32_t direction) { Settings.FontSize = WrappingAdd(Settings.FontSize, direction); }
void ShowFontSize(RowText& out) { FormatRow(out, "%d", Settings.FontSize); }

constexpr TextFieldPage kMenuFontField{
    .code = kNoPage, .buffer = &Settings.TextFont, .prompt = "Alt-tab to set font", .takesSpace = true};
constexpr StepEditorPage kFontSizeEditor{.code = kNoPage, .step = StepFontSize, .show = ShowFontSize};

}  // namespace

void RunMenuFontPage() { RunTextField(kMenuFontField); }
void RunFontSizePage() { RunStepEditor(kFontSizeEditor); }
