// Each vehicle's colours, proofs, buoyancy, attachment, damage and seats in
// orvex-sim's "world".
#include "host/records/entity.h"
#include "host/sim/vehicle_extras.h"
#include "report_fields.h"

using nlohmann::json;

namespace {

// A zero address becomes null; any other is turned into the game's handle for that entity.
json HandleOrNull(const sim::Game& game, GameAddr entity) {
    return entity ? json(game.HandleOf(entity)) : json(nullptr);
}

// Returns at once for any pool but vehicles.
void AddVehicleOptions(const sim::Game& game, GameAddr vehicle, sim::Pool pool, json& entry) {
    if (pool != sim::Pool::Vehicle) return;
    const sim::Memory& mem = game.Mem();
    json colors = json::array();
    // Reads kColorCount consecutive bytes from kColors, one number each.
    for (std::uint32_t i = 0; i < vehicle::kColorCount; ++i) colors.push_back(mem.Get<std::uint8_t>(vehicle + vehicle::kColors + i));
    entry["colors"] = colors;

    const sim::VehicleExtras extras = sim::ExtrasOf(game, vehicle);
    const sim::VehicleProofs& p = extras.proofs;
    entry["proofs"] = {{"bullet", p.bullet}, {"fire", p.fire}, {"explosion", p.explosion},
                       {"collision", p.collision}, {"melee", p.melee}};
    entry["buoyancy"] = mem.Get<float>(vehicle + vehicle::kBuoyancy);
    const sim::VehicleAttachment& a = extras.attachment;
    // Null unless the extras name a target vehicle; then it holds that vehicle's handle plus the
    // offset and rotation as three-number arrays.
    entry["attachedTo"] = a.target ? json{{"vehicle", game.HandleOf(a.target)},
                                          {"offset", {a.offset.x, a.offset.y, a.offset.z}},
                                          {"rotation", {a.rotation.x, a.rotation.y, a.rotation.z}}}
                                   : json(nullptr);
    entry["wrecked"] = extras.wrecked;
    // The occupant pointers of the record, the driver's first.
    json seats = json::array();
    // Seat pointers are read GameAddr-sized apart from kDriver, so seat 2 is at kDriver + 2 *
    // sizeof(GameAddr); an empty seat shows as null.
    for (std::uint32_t seat = 0; seat < vehicle::kSeatCount; ++seat)
        seats.push_back(HandleOrNull(game, mem.Get<GameAddr>(vehicle + vehicle::kDriver + seat * sizeof(GameAddr))));
    entry["seats"] = seats;
}

// Registers AddVehicleOptions to run for every entity during static initialization.
const EntityFieldsRegistration kVehicleOptions{AddVehicleOptions};

}  // namespace
