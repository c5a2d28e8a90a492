// The game's weapon-information record (one per weapon type and skill) and
// the handling table of its vehicles: the fields the menu edits in place.
#pragma once
#include <cstdint>

#include "host/game_addr.h"

namespace weapon_info {

constexpr std::uint32_t kFireType = 0x00;  // int32
constexpr std::uint32_t kTargetRange = 0x04;  // float
constexpr std::uint32_t kWeaponRange = 0x08;  // float
constexpr std::uint32_t kModelId1 = 0x0C;  // int32
constexpr std::uint32_t kModelId2 = 0x10;  // int32
constexpr std::uint32_t kSlot = 0x14;      // int32
constexpr std::uint32_t kFlags = 0x18;     // uint32
constexpr std::uint32_t kAnimGroup = 0x1C;  // int32
constexpr std::uint32_t kAmmoInClip = 0x20;  // uint16
constexpr std::uint32_t kDamage = 0x22;      // uint16
constexpr std::uint32_t kSkillLevel = 0x30;  // int32
constexpr std::uint32_t kStatLevel = 0x34;   // int32
constexpr std::uint32_t kAccuracy = 0x38;    // float
constexpr std::uint32_t kMoveSpeed = 0x3C;   // float
constexpr std::uint32_t kAnimLoopStart = 0x40;  // float
constexpr std::uint32_t kAnimLoopEnd = 0x44;    // float
constexpr std::uint32_t kAnimLoopFire = 0x48;   // int32
constexpr std::uint32_t kAnimLoop2Start = 0x4C;  // int32
constexpr std::uint32_t kAnimLoop2End = 0x50;    // int32
constexpr std::uint32_t kAnimLoop2Fire = 0x54;   // int32
constexpr std::uint32_t kBreakoutTime = 0x58;    // float
constexpr std::uint32_t kProjectileSpeed = 0x5C;  // float
constexpr std::uint32_t kRadius = 0x60;           // float
constexpr std::uint32_t kShotLifespan = 0x64;     // float
constexpr std::uint32_t kSpread = 0x68;           // float
constexpr std::uint32_t kAimOffsetIndex = 0x6C;   // uint16
constexpr std::uint32_t kBaseCombo = 0x6E;        // uint8
constexpr std::uint32_t kNumCombos = 0x6F;        // uint8

}  // namespace weapon_info

namespace handling {

// The handling data record; its entries start at +0x14.
constexpr GameAddr kHandlingData = 0xC2B9C8;
constexpr GameAddr kEntries = 0xC2B9DC;
constexpr std::uint32_t kEntrySize = 224;
constexpr std::int32_t kEntryCount = 210;

// Fields of an entry.
constexpr std::uint32_t kVehicleId = 0x00;  // int32
constexpr std::uint32_t kMass = 0x04;       // float
constexpr std::uint32_t kUnknown8 = 0x08;   // float
constexpr std::uint32_t kTurnMass = 0x0C;   // float
constexpr std::uint32_t kDragMult = 0x10;   // float
constexpr std::uint32_t kCentreOfMassX = 0x14;  // float
constexpr std::uint32_t kCentreOfMassY = 0x18;  // float
constexpr std::uint32_t kCentreOfMassZ = 0x1C;  // float
constexpr std::uint32_t kPercentSubmerged = 0x20;  // uint8
constexpr std::uint32_t kBuoyancyConstant = 0x24;  // float
constexpr std::uint32_t kTractionMult = 0x28;      // float
constexpr std::uint32_t kBrakeDeceleration = 0x94;  // float
constexpr std::uint32_t kBrakeBias = 0x98;          // float

}  // namespace handling
