// Routines of the labels, tags and flight aids: pads, bones, the alive test,
// reloading, the lean test, the projection onto the screen, model
// information, pickups, the player's vehicle and vector lengths.
#include <cmath>

#include "host/records/entity.h"
#include "host/records/game_globals.h"
#include "host/routines.h"
#include "host/sim/effects_world.h"
#include "host/sim/game.h"
#include "host/sim/game_fault.h"
#include "host/sim/handler_groups.h"

namespace sim {

namespace {

constexpr float kHeadHeight = 0.7f;

GameAddr Addr(const Value& v) { return static_cast<GameAddr>(v.i); }

Vec3 ReadVec(const Game& g, GameAddr at) {
    return {g.Mem().Get<float>(at), g.Mem().Get<float>(at + 4), g.Mem().Get<float>(at + 8)};
}

void WriteVec(Game& g, GameAddr at, Vec3 v) {
    g.Mem().Set<float>(at, v.x);
    g.Mem().Set<float>(at + 4, v.y);
    g.Mem().Set<float>(at + 8, v.z);
}

void RegisterPedRoutines(Game& game) {
    // The pad of a player's ped; other peds have none.
    game.SetRoutineHandler(host::kPadOfPedRoutine, [](Game& g, const std::vector<Value>& args) {
        const GameAddr ped = Addr(args.at(0));
        if (ped == g.PlayerPed()) return Value::OfInt(Effects().pads[0]);
        if (ped == g.Mem().Get<GameAddr>(game::kPlayerInfo + game::kPlayerInfoSize)) return Value::OfInt(Effects().pads[1]);
        return Value::OfInt(0);
    });
    // Bone position: ped, output vector, bone, 0. The head stands above the
    // ped's position; other bones at it.
    game.SetRoutineHandler(host::kPedBonePositionRoutine, [](Game& g, const std::vector<Value>& args) {
        const GameAddr ped = Addr(args.at(0));
        Vec3 pos = g.Position(ped);
        if (args.at(2).i == ped::kHeadBone) pos.z += kHeadHeight;
        WriteVec(g, Addr(args.at(1)), pos);
        return Value{};
    });
    game.SetRoutineHandler(host::kPedAliveRoutine, [](Game& g, const std::vector<Value>& args) {
        const GameAddr ped = Addr(args.at(0));
        return Value::OfInt(g.Mem().Get<float>(ped + ped::kHealth) > 0.0f ? 1 : 0);
    });
    // Reload: weapon slot record, its ped.
    game.SetRoutineHandler(host::kReloadWeaponRoutine, [](Game&, const std::vector<Value>& args) {
        const GameAddr ped = Addr(args.at(1));
        const GameAddr slot = Addr(args.at(0));
        if (slot < ped + ped::kWeaponSlots || slot >= ped + ped::kWeaponSlots + ped::kWeaponSlotSize * ped::kWeaponSlotCount)
            throw GameFault("reload of a weapon slot outside the ped: " + Hex(slot));
        return Value{};
    });
}

void RegisterScreenRoutines(Game& game) {
    game.SetRoutineHandler(host::kVehicleLeanTestRoutine, [](Game&, const std::vector<Value>& args) {
        const GameAddr vehicle = Addr(args.at(0));
        return Value::OfInt(Effects().leanTestTrue.count(vehicle) ? 1 : 0);
    });
    // Projection: point, output point, output sizes x and y, two flags.
    game.SetRoutineHandler(host::kProjectToScreenRoutine, [](Game& g, const std::vector<Value>& args) {
        Vec3 screen;
        if (!ProjectPoint(g, ReadVec(g, Addr(args.at(0))), screen)) return Value::OfInt(0);
        WriteVec(g, Addr(args.at(1)), screen);
        g.Mem().Set<float>(Addr(args.at(2)), 1.0f / screen.z);
        g.Mem().Set<float>(Addr(args.at(3)), 1.0f / screen.z);
        return Value::OfInt(1);
    });
    game.SetRoutineHandler(host::kModelInfoRoutine, [](Game& g, const std::vector<Value>& args) {
        return Value::OfInt(ModelInfoRecord(g, static_cast<std::int32_t>(args.at(0).i)));
    });
    game.SetRoutineHandler(host::kPickupOfObjectRoutine, [](Game&, const std::vector<Value>& args) {
        const GameAddr object = Addr(args.at(0));
        const auto found = Effects().pickups.find(object);
        return Value::OfInt(found == Effects().pickups.end() ? 0 : found->second);
    });
    // The vehicle of a player number (-1 the local player), 0 on foot.
    game.SetRoutineHandler(host::kFindPlayerVehicleRoutine, [](Game& g, const std::vector<Value>& args) {
        const std::int64_t player = args.at(0).i == -1 ? 0 : args.at(0).i;
        if (player < 0 || player > 1) return Value::OfInt(0);
        const GameAddr ped = g.Mem().Get<GameAddr>(game::kPlayerInfo + game::kPlayerInfoSize * player);
        if (ped == 0) return Value::OfInt(0);
        const GameAddr vehicle = g.VehicleOfPed(ped);
        return Value::OfInt(g.EntityExists(vehicle) ? vehicle : 0);
    });
    game.SetRoutineHandler(host::kVectorLengthRoutine, [](Game& g, const std::vector<Value>& args) {
        const Vec3 v = ReadVec(g, Addr(args.at(0)));
        return Value::OfFloat(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z));
    });
}

void RegisterLabelRoutines(Game& game) {
    RegisterPedRoutines(game);
    RegisterScreenRoutines(game);
}

const HandlerGroupRegistration kLabelRoutines(RegisterLabelRoutines);

}  // namespace

}  // namespace sim
