// The game's model-information records: one pointer per model number in a
// table at a fixed address (null for a number without a model).
#pragma once
#include <cstdint>

#include "host/game_addr.h"

namespace model_info {

constexpr GameAddr kTable = 0xA9B0C8;
constexpr std::uint32_t kTableSize = 20000;  // model numbers 0 to 19999

// A vehicle model's colour variations: four runs of colour numbers, one per
// vehicle colour, 8 bytes apart; entry i of each run belongs to variation i.
constexpr std::uint32_t kColorRuns = 0x2B0;
constexpr std::uint32_t kColorRunStride = 8;

}  // namespace model_info
