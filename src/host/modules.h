// Presence of other modules in the game process, by file name (any case).
#pragma once
#include "host/game_addr.h"

namespace host {

ORVEX_HOST_API bool IsModuleLoaded(const char* name);

}  // namespace host
