// The game's own routines, called at their fixed addresses. One wrapper per
// routine, named for what it does; each backend implements the call.
#pragma once
#include <cstdint>

#include "host/game_addr.h"

namespace host {

// Weapon information record of a weapon type at a skill level (0..2).
constexpr GameAddr kGetWeaponInfoRoutine = 0x743C60;
ORVEX_HOST_API GameAddr GetWeaponInfo(std::int32_t weaponType, std::int8_t skill);

// Shows a text message for a time (ms); the game keeps the text pointer while
// it shows, so the text must stay valid that long.
constexpr GameAddr kShowGameMessageRoutine = 0x69F1E0;
ORVEX_HOST_API void ShowGameMessage(const char* text, std::uint32_t timeMs, std::uint16_t flag1, bool flag2);

}  // namespace host
