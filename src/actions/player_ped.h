// The player's ped, asked of the game anew at each use.
#pragma once
#include "host/game_addr.h"

GameAddr PlayerPed();
