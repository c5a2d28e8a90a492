/*
 * Flips the page's flag, runs its action, writes and executes its code if it has one, then returns
 * the menu to MenuLevel 1.
 */
#include "actions/execute_menu_action.h"
#include "menu/menu_page.h"

void RunImmediateEntry(const ImmediateEntryPage& page) {
    if (page.flag) *page.flag = *page.flag == 0 ? 1 : 0;
    if (page.action) page.action();
    if (page.code != kKeepPageCode) {
        MenuState.ActivePage = page.code;
        ExecuteMenuAction();
    }
    MenuState.MenuLevel = 1;
}
