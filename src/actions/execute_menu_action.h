// The one way from the menu into the actions: runs the action of the page
// shown in the third column (`ActivePage`) for the cursors.
#pragma once

// Runs exactly one action, synchronously; a code without an action does
// nothing.
void ExecuteMenuAction();
