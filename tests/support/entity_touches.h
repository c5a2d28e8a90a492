// What the plug-in aimed at one entity since the game's logs were cleared:
// script commands it was passed to, routines called with its address, and
// writes into its record or its matrix. For scenarios where the game has
// given a slot the plug-in still remembers to an entity of its own.
#pragma once
#include <string>
#include <vector>

#include "host/records/entity.h"
#include "host/records/pools.h"
#include "host/sim/game.h"
#include "host/sim/game_fault.h"

inline std::vector<std::string> EntityTouches(const sim::Game& game, GameAddr entity) {
    std::vector<std::string> touches;
    for (const sim::ScriptLogEntry& command : game.ScriptLog())
        for (GameAddr passed : command.entities)
            if (passed == entity) touches.push_back("command " + sim::Hex(command.opcode, 4));
    for (const sim::RoutineLogEntry& call : game.RoutineLog())
        for (const sim::Value& arg : call.args)
            if (arg.kind == sim::Value::Kind::Int && arg.i == entity) touches.push_back("routine " + sim::Hex(call.address));
    const std::uint32_t strides[] = {pools::kPedStride, pools::kVehicleStride, 0, pools::kObjectStride};
    const GameAddr record = entity, recordEnd = entity + strides[static_cast<int>(game.PoolOf(entity))];
    const GameAddr matrix = game.Mem().Get<GameAddr>(entity + entity::kMatrixPtr);
    for (const sim::WriteLogEntry& write : game.WriteLog()) {
        const GameAddr at = write.address;
        if ((at >= record && at < recordEnd) || (matrix != 0 && at >= matrix && at < matrix + entity::kMatrixSize))
            touches.push_back("write " + sim::Hex(at));
    }
    return touches;
}

// The game removes an entity and gives its slot to one of its own, of the
// model given, far from where the plug-in looks.
inline GameAddr GiveSlotToNewcomer(sim::Game& game, GameAddr gone, int model) {
    const sim::Pool pool = game.PoolOf(gone);
    game.RemoveEntity(gone);
    const GameAddr newcomer = game.CreateEntity(pool, model, {-1500.0f, 900.0f, 40.0f}, 0.0f);
    if (newcomer != gone) throw std::logic_error("the freed slot went elsewhere");
    return newcomer;
}
