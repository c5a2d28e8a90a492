// The action of "Player Stats" (page 32): the edited value into the stat of
// the chosen entry, then the player's rebuild.
#pragma once

// 32, by SelSub.
void RunPlayerStats();
