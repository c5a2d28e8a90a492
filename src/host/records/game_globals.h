// Single records and values of the game at fixed addresses.
#pragma once
#include <cstdint>

#include "host/game_addr.h"

namespace game {

constexpr GameAddr kScreenWidth = 0xC17044;   // int32
constexpr GameAddr kScreenHeight = 0xC17048;  // int32

// Player-information records, 400 bytes each.
constexpr GameAddr kPlayerInfo = 0xB7CD98;
constexpr std::uint32_t kPlayerInfoSize = 400;
constexpr std::uint32_t kPlayerInfoVehicle = 0xB0;

// Camera record: the byte at +0x59 indexes the active camera entry; entries
// lie 0x238 bytes apart, each with its field of view at +0x228.
constexpr GameAddr kCamera = 0xB6F028;
constexpr std::uint32_t kCameraActiveIndex = 0x59;
constexpr std::uint32_t kCameraEntryStride = 0x238;
constexpr std::uint32_t kCameraEntryFov = 0x228;

}  // namespace game
