// A ped's pad record (its controls), as the game's pad routine gives it.
#pragma once
#include <cstdint>

namespace pad {

// The 16-bit control words (signed).
constexpr std::uint32_t kLeftStickX = 0x00;
constexpr std::uint32_t kLeftStickY = 0x02;
constexpr std::uint32_t kRightStickX = 0x04;
constexpr std::uint32_t kRightStickY = 0x06;
constexpr std::uint32_t kLeftShoulder1 = 0x08;
constexpr std::uint32_t kLeftShoulder2 = 0x0A;
constexpr std::uint32_t kRightShoulder1 = 0x0C;
constexpr std::uint32_t kRightShoulder2 = 0x0E;
constexpr std::uint32_t kDPadUp = 0x10;
constexpr std::uint32_t kDPadDown = 0x12;
constexpr std::uint32_t kDPadLeft = 0x14;
constexpr std::uint32_t kDPadRight = 0x16;
constexpr std::uint32_t kStart = 0x18;
constexpr std::uint32_t kSelect = 0x1A;
constexpr std::uint32_t kSquare = 0x1C;
constexpr std::uint32_t kTriangle = 0x1E;
constexpr std::uint32_t kCross = 0x20;
constexpr std::uint32_t kCircle = 0x22;
constexpr std::uint32_t kShockButtonL = 0x24;
constexpr std::uint32_t kShockButtonR = 0x26;
constexpr std::uint32_t kChatIndicated = 0x28;
constexpr std::uint32_t kPedWalk = 0x2A;
constexpr std::uint32_t kVehicleMouseLook = 0x2C;
constexpr std::uint32_t kSkipRadioTrack = 0x2E;

constexpr std::uint32_t kLockWord = 0x10E;   // 16 bits of control locks
constexpr std::uint16_t kLockBitA = 0x20;
constexpr std::uint16_t kLockBitB = 0x80;
constexpr std::uint32_t kLockBytes = 0x119;  // seven bytes of control locks, +0x119..+0x11F
constexpr int kLockByteCount = 7;
constexpr std::uint32_t kRecordSize = 0x120;

constexpr std::int16_t kCrossOn = 128;
constexpr std::int16_t kCircleOn = 128;
constexpr std::int16_t kLeanForward = -128;

}  // namespace pad
