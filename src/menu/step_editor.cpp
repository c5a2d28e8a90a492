#include "menu/menu_page.h"
#include "menu/menu_rows.h"

namespace {

std::int32_t Direction(std::int32_t cursor, StepTest test) {
    if (test == StepTest::ExactlyOne) return cursor == 1 ? 1 : cursor == -1 ? -1 : 0;
    return cursor > 0 ? 1 : cursor < 0 ? -1 : 0;
}

void ShowValue(const StepEditorPage& page) {
    if (!page.show) return;
    RowText value;
    page.show(value);
    DrawItemRow(value.text, 0);
}

}  // namespace

void RunStepEditor(const StepEditorPage& page) {
    std::int32_t& cursor = page.cursor == StepCursor::SelSub ? MenuState.SelSub : MenuState.SelItem;
    if (page.order == StepOrder::ShowThenStep) ShowValue(page);
    if (page.code != kKeepPageCode) MenuState.ActivePage = page.code;
    if (page.step) page.step(Direction(cursor, page.test));
    cursor = 0;
    if (page.order == StepOrder::StepThenShow) ShowValue(page);
}
