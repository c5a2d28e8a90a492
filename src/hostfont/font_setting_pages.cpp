// The game-font build's font entries. This build has no font object, face
// name or font height; its pages for the game's font style and scale are not
// in the menu yet, so the two entries show no page.
#include "menu/font_setting_pages.h"

#include "state/menu_state.h"

void RunMenuFontPage() { MenuState.ActivePage = kNoPage; }
void RunFontSizePage() { MenuState.ActivePage = kNoPage; }
