// The game's clock: its fields at fixed addresses.
#pragma once
#include <cstdint>

#include "host/game_addr.h"

namespace game_clock {

constexpr GameAddr kCurrentDay = 0xB7014E;   // uint8, day of the week
constexpr GameAddr kSecond = 0xB70150;       // uint16
constexpr GameAddr kMinute = 0xB70152;       // uint8
constexpr GameAddr kHour = 0xB70153;         // uint8
constexpr GameAddr kDay = 0xB70154;          // uint8, day of the month
constexpr GameAddr kMonth = 0xB70155;        // uint8
constexpr GameAddr kClockSpeed = 0xB7015C;   // int32, milliseconds per game minute

// The block that holds them all.
constexpr GameAddr kFirst = kCurrentDay;
constexpr std::uint32_t kSize = kClockSpeed + 4 - kCurrentDay;

}  // namespace game_clock
