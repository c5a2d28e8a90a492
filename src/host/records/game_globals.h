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
constexpr std::uint32_t kCameraEntryMode = 0x180;  // 16 bits, within an entry
constexpr std::uint32_t kCameraEntryFront = 0x304;  // three floats: where the camera looks
constexpr std::uint32_t kCameraSideVector = 0x974;  // three floats, not per entry
constexpr std::uint32_t kCameraRecordSize = 0x980;

// More player-information fields.
constexpr std::uint32_t kPlayerInfoTiredness = 0x1C;   // float
constexpr std::uint32_t kPlayerInfoSprintEnergy = 0x20;  // float
constexpr std::uint32_t kPlayerInfoWaterLevel = 0x94;  // float

// Weapon-information record fields.
constexpr std::uint32_t kWeaponInfoTargetRange = 0x04;  // float
constexpr std::uint32_t kWeaponInfoWeaponRange = 0x08;  // float

// The bullet records: eight of 44 bytes, each with its owner and position.
constexpr GameAddr kBullets = 0xC88744;
constexpr int kBulletCount = 8;
constexpr std::uint32_t kBulletSize = 44;
constexpr std::uint32_t kBulletOwner = 0x0;     // entity address
constexpr std::uint32_t kBulletPosition = 0x0C;  // three floats

// The game's own cheat flag (byte) and gravity (float).
constexpr GameAddr kCheatFlag = 0x96918C;
constexpr GameAddr kGravity = 0x863984;

// The letters and digits last typed on the keyboard, newest first, which the
// game's cheat codes are tested against: 30 bytes, the last always 0.
constexpr GameAddr kTypedKeys = 0x969110;
constexpr std::uint32_t kTypedKeysSize = 30;

}  // namespace game
