// Fields every placeable entity of the game shares.
#pragma once
#include <cstdint>

namespace entity {

constexpr std::uint32_t kPlacementPos = 0x4;  // three floats, when there is no matrix
constexpr std::uint32_t kPlacementHeading = 0x10;  // float, radians
constexpr std::uint32_t kMatrixPtr = 0x14;    // 0 when the entity has no matrix
constexpr std::uint32_t kFlags = 0x1C;        // 32-bit flags
constexpr std::uint32_t kFlagUsesCollision = 0x1;
constexpr std::uint32_t kFlagStatic = 0x4;
constexpr std::uint32_t kFlagVisible = 0x80;
constexpr std::uint32_t kFlagCollisionOff = 0x40000;
constexpr std::uint32_t kModelIndex = 0x22;   // uint16
constexpr std::uint32_t kType = 0x36;         // low three bits: entity type
constexpr std::uint32_t kMoveSpeed = 0x44;    // three floats (physical entities)
constexpr std::uint32_t kTurnSpeed = 0x50;    // three floats
constexpr std::uint32_t kMoveSpeedSecond = 0x5C;  // three floats the push changes with the move speed
constexpr std::uint32_t kSpeedLimitValue = 0x98;  // float the speed limit effect clears
constexpr std::uint32_t kSpeedReading = 0xD4;     // float the coordinates line shows as speed

// Matrix record.
constexpr std::uint32_t kMatrixRight = 0x00;
constexpr std::uint32_t kMatrixForward = 0x10;
constexpr std::uint32_t kMatrixUp = 0x20;
constexpr std::uint32_t kMatrixPos = 0x30;
constexpr std::uint32_t kMatrixSize = 0x48;

}  // namespace entity

namespace ped {
constexpr std::uint32_t kArea = 0x2F;       // byte: the interior (area) the ped is in
constexpr std::uint32_t kElasticity = 0x9C;  // float
constexpr std::uint32_t kHealth = 0x540;
constexpr std::uint32_t kArmour = 0x548;
constexpr std::uint32_t kHeading = 0x558;      // current rotation, radians
constexpr std::uint32_t kVehicle = 0x58C;      // vehicle the ped is in, 0 on foot
constexpr std::uint32_t kWeaponSlots = 0x5A0;  // 13 records of 28 bytes
constexpr std::uint32_t kWeaponSlotSize = 28;
constexpr int kWeaponSlotCount = 13;
constexpr std::uint32_t kWeaponSlotType = 0x00;       // int32, within a slot record
constexpr std::uint32_t kWeaponSlotTotalAmmo = 0x0C;  // int32, within a slot record
constexpr std::uint32_t kCurrentWeaponSlot = 0x718;  // byte
constexpr std::uint32_t kWeaponSlotState = 0x04;      // int32, within a slot record: 0 READY .. 4
constexpr std::uint32_t kAccuracyWord = 0x719;        // 16 bits over +0x719 and the accuracy byte +0x71A
constexpr std::uint32_t kCombatByte = 0x72C;          // byte the hard mode and the tag ped set
constexpr std::uint32_t kMoney = 0x756;               // int16
constexpr std::int32_t kHeadBone = 6;
constexpr std::uint32_t kWeaponSlotClipAmmo = 0x08;   // int32, within a slot record
constexpr std::uint32_t kWeaponSlotNextShotTime = 0x10;  // int32, within a slot record
constexpr std::uint32_t kWeaponSlotUnknownBytes = 0x14;  // four signed bytes, within a slot record
constexpr std::uint32_t kDelayedWeapon = 0x710;       // int32 weapon type
constexpr std::uint32_t kAccuracy = 0x71A;            // byte
}  // namespace ped

namespace vehicle {
constexpr std::uint32_t kFlags3 = 0x42B;  // byte of vehicle flags
constexpr std::uint32_t kColors = 0x434;  // four bytes
constexpr std::uint32_t kColor1 = 0x434;  // byte
constexpr std::uint32_t kColor2 = 0x435;  // byte
constexpr std::uint32_t kColorCount = 4;
constexpr std::uint32_t kDirtLevel = 0x4B0;
constexpr std::uint32_t kHealth = 0x4C0;
constexpr std::uint32_t kDriver = 0x460;
// The occupant pointers: the driver, then passengers 0 to 7, 4 bytes apart.
constexpr std::uint32_t kFirstPassenger = 0x464;
constexpr std::uint32_t kSeatCount = 9;
constexpr std::uint32_t kBuoyancy = 0xA0;   // float
constexpr std::uint32_t kBounce = 0x87C;    // five floats
constexpr std::uint32_t kBounceCount = 5;
constexpr std::uint32_t kDamage = 0x5A0;    // the damage record
constexpr std::uint32_t kLock = 0x4F8;            // int32 lock word; 1 unlocked
constexpr std::uint32_t kTraction = 0x794;        // bikes and BMX: float 1.0 with AI traction, cleared without
constexpr std::uint32_t kBikeLeanByte = 0x805;    // byte; auto-lean acts on a bike while it is set
constexpr std::uint32_t kCarTraction = 0x8A0;     // cars: float 1.0 with AI traction, cleared without
}  // namespace vehicle
