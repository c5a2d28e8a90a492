// Taking entities out of the world and destroying them, and whether the game
// lets an object go (a mission's objects stay). A vehicle destroyed
// with a ped inside would leave that ped in freed memory: the simulation
// fails loudly there.
#include "host/routines.h"
#include "host/sim/game.h"
#include "host/sim/game_fault.h"
#include "host/sim/handler_groups.h"
#include "host/sim/misc_world.h"
#include "host/sim/spawn_models.h"

namespace sim {

namespace {

GameAddr RequireEntity(Game& game, const Value& arg, const char* what) {
    const auto entity = static_cast<GameAddr>(arg.i);
    if (!game.EntityExists(entity)) throw GameFault(std::string(what) + " of no entity: " + Hex(entity));
    return entity;
}

void RegisterRemovalHandlers(Game& game) {
    game.SetRoutineHandler(host::kObjectCanBeDeletedRoutine, [](Game& g, const std::vector<Value>& args) {
        const GameAddr object = RequireEntity(g, args.at(0), "deletable test");
        if (g.PoolOf(object) != Pool::Object) throw GameFault("deletable test of no object: " + Hex(object));
        return Value::OfInt(g.Mem().Get<std::uint8_t>(object + kObjectCreatedBy) != kMissionObject);
    });
    // Removes an entity from the world (entity); the record stays in its pool.
    game.SetRoutineHandler(host::kRemoveEntityFromWorldRoutine, [](Game& g, const std::vector<Value>& args) {
        RequireEntity(g, args.at(0), "removal from the world");
        return Value{};
    });
    // The entity's deleting destructor (entity, 1): its pool slot becomes free.
    game.SetRoutineHandler(EntityMethodKey(host::kDestroyMethodSlot), [](Game& g, const std::vector<Value>& args) {
        const GameAddr entity = RequireEntity(g, args.at(0), "destruction");
        if (args.at(1).i != 1) throw GameFault("destruction that keeps the record of " + Hex(entity));
        if (entity == g.PlayerPed()) throw GameFault("destruction of the player");
        if (g.PoolOf(entity) == Pool::Vehicle && (g.Driver(entity) != 0 || !g.Passengers(entity).empty()))
            throw GameFault("destruction of a vehicle with peds inside: " + Hex(entity));
        g.RemoveEntity(entity);
        return Value{};
    });
}

const HandlerGroupRegistration kRemovalHandlers(RegisterRemovalHandlers);

}  // namespace

}  // namespace sim
