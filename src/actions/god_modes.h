// The steps of "Special God Mode" and "Always God Mode" on the player's ped,
// shared by their menu rows and their hotkeys (which add their messages).
#pragma once
#include "host/game_addr.h"

void SpecialGodOn(GameAddr player);
void SpecialGodOff(GameAddr player);
void AlwaysGodOn(GameAddr player);
void AlwaysGodOff(GameAddr player);
