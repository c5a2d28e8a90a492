// Taking entities out of the world: whether an object may go, the removal
// from the world's lists and the deleting destructor.
#include "host/routines.h"
#include "host/sim/game.h"
#include "host/sim/game_fault.h"
#include "host/sim/handler_groups.h"
#include "host/sim/misc_world.h"
#include "host/sim/spawn_models.h"

namespace sim {

namespace {

GameAddr ExistingEntity(Game& g, const Value& arg, const char* what) {
    const auto entity = static_cast<GameAddr>(arg.i);
    if (!g.EntityExists(entity)) throw GameFault(std::string(what) + " of no entity: " + Hex(entity));
    return entity;
}

void RegisterRemovalHandlers(Game& game) {
    game.SetRoutineHandler(host::kObjectCanBeDeletedRoutine, [](Game& g, const std::vector<Value>& args) {
        const GameAddr object = ExistingEntity(g, args.at(0), "deletable test");
        if (g.PoolOf(object) != Pool::Object) throw GameFault("deletable test of no object: " + Hex(object));
        return Value::OfInt(g.Mem().Get<std::uint8_t>(object + kObjectCreatedBy) != kMissionObject);
    });
    game.SetRoutineHandler(host::kRemoveFromWorldRoutine, [](Game& g, const std::vector<Value>& args) {
        CurrentMiscWorld().outOfWorld.insert(ExistingEntity(g, args.at(0), "removal from the world"));
        return Value{};
    });
    // The deleting destructor; the game crashes later when an entity is freed
    // while the world still lists it.
    game.SetRoutineHandler(EntityMethodKey(host::kDeletingDestructorMethodSlot),
                           [](Game& g, const std::vector<Value>& args) {
                               const GameAddr entity = ExistingEntity(g, args.at(0), "destruction");
                               if (CurrentMiscWorld().outOfWorld.erase(entity) == 0)
                                   throw GameFault("destruction of an entity still in the world: " + Hex(entity));
                               if (args.at(1).i != 1) throw GameFault("destruction without freeing: " + Hex(entity));
                               g.RemoveEntity(entity);
                               return Value{};
                           });
}

const HandlerGroupRegistration kRemovalHandlers(RegisterRemovalHandlers);

}  // namespace

}  // namespace sim
