// The game's model-information records: one pointer per model number in a
// table at a fixed address (null for a number without a model).
#pragma once
#include <cstdint>

#include "host/game_addr.h"

namespace model_info {

constexpr GameAddr kTable = 0xA9B0C8;
constexpr std::uint32_t kTableSize = 20000;  // model numbers 0 to 19999

// The model numbers of peds (the special characters' slots 290 to 299
// included) and of vehicles; the game's object routines take neither.
constexpr std::int32_t kLastPedModel = 299;
constexpr std::int32_t kFirstVehicleModel = 400;
constexpr std::int32_t kLastVehicleModel = 611;

constexpr bool IsPedModel(std::int32_t model) { return model >= 0 && model <= kLastPedModel; }
constexpr bool IsVehicleModel(std::int32_t model) { return model >= kFirstVehicleModel && model <= kLastVehicleModel; }

// A vehicle model's colour variations: four runs of colour numbers, one per
// vehicle colour, 8 bytes apart; entry i of each run belongs to variation i.
constexpr std::uint32_t kColorRuns = 0x2B0;
constexpr std::uint32_t kColorRunStride = 8;

constexpr std::uint32_t kName = 0x32;      // text, at most kNameMax characters before the class field
constexpr std::uint32_t kNameMax = 10;
constexpr std::uint32_t kVehicleClass = 0x3C;  // int32
constexpr std::uint32_t kRecordSize = 0x40;  // the fields above, for records that hold no more

constexpr std::int32_t kClassCar = 0;
constexpr std::int32_t kClassTwo = 2;
constexpr std::int32_t kClassBike = 9;
constexpr std::int32_t kClassBmx = 10;

}  // namespace model_info

// The object fields the object labels show.
namespace object {
constexpr std::uint32_t kMass = 0x8C;        // float
constexpr std::uint32_t kElasticity = 0x9C;  // float
constexpr std::uint32_t kHealth = 0x154;     // float
constexpr std::uint32_t kTypeMask = 0x7;     // of the entity type byte
constexpr std::uint32_t kStaticFlag = 0x4;   // of the entity flags
}  // namespace object

// A pickup record.
namespace pickup {
constexpr std::uint32_t kAmount = 0x8;  // int32
constexpr std::uint32_t kRecordSize = 0x20;
}  // namespace pickup
