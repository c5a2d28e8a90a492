// The saved teleports' action: going to a slot, or saving the player's
// position into it.
#pragma once
#include "actions/saved_teleports_file.h"

// 51: on "Saved Teleports" (SelSub 2) the player goes to the slot of row
// SelItem; on "Save Coords to Slot" his position is saved into it.
void RunSavedTeleports();
