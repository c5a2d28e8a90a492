#include "menu/menu_page.h"
#include "menu/menu_rows.h"

namespace {

std::int32_t Direction(std::int32_t cursor, StepTest test) {
    if (test == StepTest::ExactlyOne) return cursor == 1 ? 1 : cursor == -1 ? -1 : 0;
    return cursor > 0 ? 1 : cursor < 0 ? -1 : 0;
}

void FormatValue(const StepEditorPage& page, RowText& value) {
    if (page.show) page.show(value);
}

void DrawValue(const StepEditorPage& page, const RowText& value) {
    if (page.show) DrawItemRow(value.text, 0);
}

}  // namespace

void RunStepEditor(const StepEditorPage& page) {
    std::int32_t& cursor = page.cursor == StepCursor::SelSub ? MenuState.SelSub : MenuState.SelItem;
    RowText value;
    if (page.order != StepOrder::StepThenShow) FormatValue(page, value);
    if (page.order == StepOrder::ShowThenStep) DrawValue(page, value);
    if (page.code != kKeepPageCode) MenuState.ActivePage = page.code;
    if (page.step) page.step(Direction(cursor, page.test));
    if (page.order == StepOrder::FormatStepDraw) DrawValue(page, value);
    cursor = 0;
    if (page.order == StepOrder::StepThenShow) {
        FormatValue(page, value);
        DrawValue(page, value);
    }
}
