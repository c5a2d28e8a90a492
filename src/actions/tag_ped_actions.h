// The typed cheat code and the armed ped it creates beside the player: its
// creation and its orders.
#pragma once
#include "host/game_addr.h"
#include "state/tag_ped.h"

// The text the cheat-code test command looks for.
extern const char* const kTagPedCheatCode;

// Creates the tag ped at the player, armed and sent after him.
void SpawnTagPed();
// Orders the tag ped to attack a ped.
void TagPedAttack(GameAddr ped);
// The tag ped's attack order and down state; the first thing of every menu
// frame. Gives the tag ped, or 0 when there is none.
GameAddr UpdateTagPed();
