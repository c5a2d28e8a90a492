// The game-font build's font entries. This build has no font object, face
// name or font height: "Menu Font" steps the game font's style and "Font
// Size" the scale of the menu text. Both change the settings in memory only,
// and the text path reads them again for every string it draws.
#include "menu/font_setting_pages.h"

#include "menu/menu_page.h"
#include "menu/record_fields.h"
#include "state/settings.h"

namespace {

// The style cycles through the game's four fonts: a step onto -1 or 4 goes
// round. The test runs on every run, so a 4 or -1 from the settings file goes
// round without a key; other values from the file are stepped as they are.
void StepFontStyle(std::int32_t direction) {
    const std::int32_t style = WrappingAdd(Settings.QZTextFont, direction);
    Settings.QZTextFont = style == -1 ? 3 : style == 4 ? 0 : style;
}
void ShowFontStyle(RowText& out) { FormatRow(out, "%d", Settings.QZTextFont); }

// The scale steps by a tenth in double precision, without bounds.
void StepTextScale(std::int32_t direction) {
    if (direction == 0) return;
    constexpr double kScaleStep = 0.1;
    Settings.QZFontSize = static_cast<float>(static_cast<double>(Settings.QZFontSize) + kScaleStep * direction);
}
void ShowTextScale(RowText& out) { FormatRow(out, "%g", static_cast<double>(Settings.QZFontSize)); }

// The style row is drawn before the step: a new style shows from the next
// run. The scale row is drawn after it, at the new scale with the old number.
constexpr StepEditorPage kMenuFontEditor{
    .code = kNoPage, .step = StepFontStyle, .show = ShowFontStyle, .order = StepOrder::ShowThenStep};
constexpr StepEditorPage kFontSizeEditor{
    .code = kNoPage, .step = StepTextScale, .show = ShowTextScale, .order = StepOrder::FormatStepDraw};

}  // namespace

void RunMenuFontPage() { RunStepEditor(kMenuFontEditor); }
void RunFontSizePage() { RunStepEditor(kFontSizeEditor); }
