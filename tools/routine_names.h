// The names the report gives the game routines the plug-in calls.
#pragma once
#include "host/game_addr.h"

// Null for a routine without a name here.
const char* RoutineName(GameAddr address);
