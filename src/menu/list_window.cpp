#include "menu/list_window.h"

#include "menu/menu_page.h"
#include "menu/menu_rows.h"

void RunListWindow(const ListWindowPage& page) {
    std::int32_t& position = *page.position;
    position = WrappedListPosition(position, *page.last);
    if (page.code != kKeepPageCode) MenuState.ActivePage = page.code;
    // The cursor left the middle row: move the list one entry toward it. The
    // position may stand one past an end until the next run wraps it.
    if (MenuState.SelItem < kListWindowMiddleRow) --position;
    else if (MenuState.SelItem > kListWindowMiddleRow) ++position;
    MenuState.SelItem = kListWindowMiddleRow;

    for (std::int32_t row = 0; row < kListWindowRows; ++row) {
        const std::int32_t shown = position - kListWindowMiddleRow + row;
        const char* name = page.name(shown);
        if (page.isRed && page.isRed(shown, name)) DrawRedItemRow(name, row);
        else DrawItemRow(name, row);
    }
}
