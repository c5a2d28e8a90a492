// The game's entity pools: a pointer per pool to its record {first entity,
// flag bytes, slot count}. A slot is in use while bit 7 of its flag byte is
// clear; the low seven bits count the slot's generation.
#pragma once
#include <cstdint>

#include "host/game_addr.h"

namespace pools {

constexpr GameAddr kPedPoolPtr = 0xB74490;
constexpr GameAddr kVehiclePoolPtr = 0xB74494;
constexpr GameAddr kBuildingPoolPtr = 0xB74498;
constexpr GameAddr kObjectPoolPtr = 0xB7449C;

// Pool record fields.
constexpr std::uint32_t kEntities = 0x0;  // address of the first entity
constexpr std::uint32_t kFlags = 0x4;     // address of the first flag byte
constexpr std::uint32_t kSize = 0x8;      // number of slots

constexpr std::uint8_t kFreeBit = 0x80;
constexpr std::uint8_t kGenerationMask = 0x7F;

constexpr std::uint32_t kPedStride = 0x7C4;
constexpr std::uint32_t kVehicleStride = 0xA18;
constexpr std::uint32_t kBuildingStride = 0x38;
constexpr std::uint32_t kObjectStride = 0x19C;

}  // namespace pools
