/*
 * Runs the first table row matching the active page and selected row: it flips the row's flag
 * between 0 and 1, then calls its routine.
 */
#include "actions/misc_rows.h"

#include "state/menu_state.h"

void RunMiscRow(std::span<const MiscRowAction> rows) {
    for (const MiscRowAction& action : rows) {
        if (action.code != MenuState.ActivePage || action.row != MenuState.SelItem) continue;
        if (action.flag) *action.flag = *action.flag == 0 ? 1 : 0;
        if (action.run) action.run();
        return;
    }
}
