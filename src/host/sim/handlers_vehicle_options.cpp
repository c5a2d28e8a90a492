// Vehicle proofs, attaching one vehicle to another, deleting a vehicle,
// wrecking a damage record, and the model-information records with the
// models' colour variations.
#include <map>

#include "host/records/entity.h"
#include "host/records/model_info.h"
#include "host/records/pools.h"
#include "host/routines.h"
#include "host/sim/game.h"
#include "host/sim/game_fault.h"
#include "host/sim/handler_entities.h"
#include "host/sim/handler_groups.h"
#include "host/sim/spawn_models.h"
#include "host/sim/vehicle_extras.h"

namespace sim {

namespace {

constexpr int kFirstVehicleModel = 400;
constexpr int kLastVehicleModel = 611;
constexpr int kColorNumbers = 127;  // the colours 0 to 126
// A vehicle model's information record reaches past its colour runs.
constexpr std::uint32_t kModelInfoSize = 0x308;
constexpr std::uint32_t kVariationCount = 0x2D0;  // byte after the runs

// What the game keeps, by the vehicle's handle, so that a vehicle in a
// reused slot starts clear; the attachment names its target by handle too.
struct KeptExtras {
    VehicleExtras extras;
    std::int32_t targetHandle = -1;
};
std::map<std::int32_t, KeptExtras> g_extras;

VehicleExtras& Extras(Game& g, GameAddr vehicle) { return g_extras[g.HandleOf(vehicle)].extras; }

void MapModelInformation(Game& game) {
    Memory& mem = game.Mem();
    mem.Map(model_info::kTable, model_info::kTableSize * sizeof(GameAddr));
    for (int model = kFirstVehicleModel; model <= kLastVehicleModel; ++model) {
        if (!ModelKnown(model)) continue;
        // Another group may have made the record already: it is shared.
        const GameAddr at = model_info::kTable + static_cast<GameAddr>(model) * sizeof(GameAddr);
        GameAddr info = mem.Get<GameAddr>(at);
        if (info == 0) info = mem.Allocate(kModelInfoSize);
        mem.Set<GameAddr>(at, info);
        for (int colour = 0; colour < 4; ++colour)
            for (int variation = 0; variation < kColorVariations; ++variation)
                mem.Set<std::uint8_t>(info + model_info::kColorRuns + model_info::kColorRunStride * colour + variation,
                                      NaturalColor(model, colour, variation));
        mem.Set<std::uint8_t>(info + kVariationCount, kColorVariations);
    }
}

void RegisterVehicleOptionHandlers(Game& game) {
    g_extras.clear();
    MapModelInformation(game);

    // vehicle proofs: vehicle, bullet, fire, explosion, collision, melee
    game.SetScriptHandler(0x02AC, [](Game& g, ScriptCall& call) {
        const GameAddr vehicle = RequireVehicle(g, call, 0);
        Extras(g, vehicle).proofs = {call.Int(1) != 0, call.Int(2) != 0, call.Int(3) != 0, call.Int(4) != 0,
                                     call.Int(5) != 0};
        return true;
    });
    // attach vehicle to vehicle: vehicle, to vehicle, offset x, y, z,
    // rotation x, y, z (degrees); the vehicle moves to the other one's
    // position plus the offset
    game.SetScriptHandler(0x0683, [](Game& g, ScriptCall& call) {
        const GameAddr vehicle = RequireVehicle(g, call, 0);
        const GameAddr target = RequireVehicle(g, call, 1);
        if (vehicle == target) throw GameFault("script command 0x0683 attaches a vehicle to itself");
        const Vec3 offset{call.Float(2), call.Float(3), call.Float(4)};
        Extras(g, vehicle).attachment = {target, offset, {call.Float(5), call.Float(6), call.Float(7)}};
        g_extras[g.HandleOf(vehicle)].targetHandle = g.HandleOf(target);
        const Vec3 at = g.Position(target);
        g.SetPosition(vehicle, {at.x + offset.x, at.y + offset.y, at.z + offset.z});
        return true;
    });
    // a setting of an attached vehicle: vehicle, value; it changes nothing
    // the simulation keeps
    game.SetScriptHandler(0x099A, [](Game& g, ScriptCall& call) {
        RequireVehicle(g, call, 0);
        call.Int(1);
        return true;
    });
    // delete vehicle: vehicle
    game.SetScriptHandler(0x00A6, [](Game& g, ScriptCall& call) {
        g.RemoveEntity(RequireVehicle(g, call, 0));
        return true;
    });

    // Wrecks a vehicle's damage record (the record, a flag).
    game.SetRoutineHandler(host::kWreckDamageRecordRoutine, [](Game& g, const std::vector<Value>& args) {
        const auto damage = static_cast<GameAddr>(args.at(0).i);
        const GameAddr vehicle = damage - vehicle::kDamage;
        if (!g.EntityExists(vehicle) || g.PoolOf(vehicle) != Pool::Vehicle)
            throw GameFault("wreck of a damage record of no vehicle: " + Hex(damage));
        Extras(g, vehicle).wrecked = true;
        return Value{};
    });
}

const HandlerGroupRegistration kVehicleOptionHandlers(RegisterVehicleOptionHandlers);

}  // namespace

VehicleExtras ExtrasOf(const Game& game, GameAddr vehicle) {
    const auto found = g_extras.find(game.HandleOf(vehicle));
    if (found == g_extras.end()) return {};
    VehicleExtras extras = found->second.extras;
    // An attachment ends with the vehicle it was attached to.
    if (game.EntityFromHandle(Pool::Vehicle, found->second.targetHandle) == 0) extras.attachment = {};
    return extras;
}

std::uint8_t NaturalColor(int model, int colour, int variation) {
    return static_cast<std::uint8_t>((model * 7 + colour * 31 + variation * 13) % kColorNumbers);
}

int VariationOfSlot(std::uint32_t slot) { return static_cast<int>(slot % kColorVariations); }

void GiveNaturalColors(Game& game, GameAddr vehicle) {
    const std::uint32_t slot = (vehicle - game.PoolSlotAddress(Pool::Vehicle, 0)) / pools::kVehicleStride;
    const int model = game.Model(vehicle);
    for (int colour = 0; colour < 4; ++colour)
        game.Mem().Set<std::uint8_t>(vehicle + vehicle::kColors + static_cast<std::uint32_t>(colour),
                                     NaturalColor(model, colour, VariationOfSlot(slot)));
}

}  // namespace sim
