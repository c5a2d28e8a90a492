// Where the game's module sits: the game's addresses hold for a module loaded
// at 0x400000 and move with its actual base.
#pragma once
#include "host/game_addr.h"

namespace host::win32 {

GameAddr GameModuleAddress(GameAddr tableAddress);

}  // namespace host::win32
