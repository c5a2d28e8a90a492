// Entity arguments as script-command handlers need them: a command that acts
// on a ped, a vehicle or an object faults, as the game would, when the handle
// names none.
#pragma once
#include <cstddef>
#include <string>

#include "host/sim/game.h"
#include "host/sim/game_fault.h"

namespace sim {

inline GameAddr RequireEntityOf(Game& game, ScriptCall& call, std::size_t i, Pool pool, const char* what) {
    const GameAddr entity = call.Entity(i);
    if (entity == 0 || game.PoolOf(entity) != pool)
        throw GameFault("script command " + Hex(call.Opcode(), 4) + " on no " + what + " (handle " +
                        std::to_string(call.Handle(i)) + ")");
    return entity;
}

inline GameAddr RequirePed(Game& game, ScriptCall& call, std::size_t i) {
    return RequireEntityOf(game, call, i, Pool::Ped, "ped");
}

inline GameAddr RequireVehicle(Game& game, ScriptCall& call, std::size_t i) {
    return RequireEntityOf(game, call, i, Pool::Vehicle, "vehicle");
}

inline GameAddr RequireObject(Game& game, ScriptCall& call, std::size_t i) {
    return RequireEntityOf(game, call, i, Pool::Object, "object");
}

// Writes a position into three float outputs from argument `first` on.
inline void GivePosition(ScriptCall& call, std::size_t first, Vec3 pos) {
    call.SetFloat(first, pos.x);
    call.SetFloat(first + 1, pos.y);
    call.SetFloat(first + 2, pos.z);
}

}  // namespace sim
