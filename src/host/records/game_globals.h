// Single records and values of the game at fixed addresses.
#pragma once
#include <cstdint>

#include "host/game_addr.h"

namespace game {

constexpr GameAddr kScreenWidth = 0xC17044;   // int32
constexpr GameAddr kScreenHeight = 0xC17048;  // int32

// The game's Direct3D 9 device (a pointer to it).
constexpr GameAddr kDirect3DDevicePtr = 0xC97C28;

// A 32-bit integer of the game that the vehicle spawner sets to 10 after each
// vehicle it creates.
constexpr GameAddr kVehicleSpawnInt = 0xB7CB84;

// Player-information records, 400 bytes each.
constexpr GameAddr kPlayerInfo = 0xB7CD98;
constexpr std::uint32_t kPlayerInfoSize = 400;
constexpr std::uint32_t kPlayerInfoVehicle = 0xB0;
constexpr std::uint32_t kPlayerInfoPed = 0x0;     // the player's ped
constexpr std::uint32_t kPlayerInfoFlags = 0x38;  // 32-bit flags
constexpr std::uint32_t kPlayerInfoAlwaysGodBit = 0x10;  // cleared while "Always God Mode" is on
constexpr std::uint32_t kPlayerInfoAdrenalineBit = 0x2;
constexpr std::uint32_t kPlayerInfoMoney = 0xB8;           // int32
constexpr std::uint32_t kPlayerInfoAdrenalineTime = 0x40;  // int32
constexpr std::uint32_t kPlayerInfoFastReload = 0x14D;     // byte
constexpr std::uint32_t kPlayerInfoFireproof = 0x14E;      // byte
constexpr std::uint32_t kPlayerInfoMaxHealth = 0x14F;      // byte
constexpr std::uint32_t kPlayerInfoFreeJail = 0x151;       // byte
constexpr std::uint32_t kPlayerInfoFreeHealthcare = 0x152; // byte

// The HUD colour table: 15 entries of four bytes R, G, B, A.
constexpr GameAddr kHudColorTable = 0xBAB22C;
constexpr std::int32_t kHudColorCount = 15;
constexpr std::uint32_t kHudColorSize = 4;

// Camera record: the byte at +0x59 indexes the active camera entry; entries
// lie 0x238 bytes apart, each with its field of view at +0x228.
constexpr GameAddr kCamera = 0xB6F028;
constexpr std::uint32_t kCameraActiveIndex = 0x59;
constexpr std::uint32_t kCameraEntryStride = 0x238;
constexpr std::uint32_t kCameraEntryFov = 0x228;
constexpr std::uint32_t kCameraEntryMode = 0x180;  // uint16, within an entry

// The game's own cheat flag (byte) and gravity (float).
constexpr GameAddr kCheatFlag = 0x96918C;
constexpr GameAddr kGravity = 0x863984;

// Model-information records, one pointer per model number; a vehicle's
// record holds its class.
constexpr GameAddr kModelInfoPtrs = 0xA9B0C8;
constexpr std::uint32_t kModelInfoVehicleClass = 0x3C;  // int32
constexpr std::int32_t kVehicleClassCar = 0;
constexpr std::int32_t kVehicleClassBike = 9;
constexpr std::int32_t kVehicleClassBmx = 10;

}  // namespace game
