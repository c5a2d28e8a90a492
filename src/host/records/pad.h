// A ped's pad record (its controls), as the game's pad routine gives it.
#pragma once
#include <cstdint>

namespace pad {

constexpr std::uint32_t kLeftStickY = 0x02;  // int16
constexpr std::uint32_t kCross = 0x20;       // int16
constexpr std::uint32_t kCircle = 0x22;      // int16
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
