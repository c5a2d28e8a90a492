// Entity routines: placing an entity and scaling a vector in its record.
#include "host/routines.h"
#include "host/sim/game.h"
#include "host/sim/game_fault.h"
#include "host/sim/handler_groups.h"

namespace sim {

namespace {

void RegisterEntityHandlers(Game& game) {
    // Puts an entity at a position (entity, x, y, z).
    game.SetRoutineHandler(host::kSetEntityPositionRoutine, [](Game& g, const std::vector<Value>& args) {
        const auto entity = static_cast<GameAddr>(args.at(0).i);
        g.SetPosition(entity, {args.at(1).f, args.at(2).f, args.at(3).f});
        return Value{};
    });
    // Multiplies the three floats at an address by a factor.
    game.SetRoutineHandler(host::kScaleVectorRoutine, [](Game& g, const std::vector<Value>& args) {
        const auto vector = static_cast<GameAddr>(args.at(0).i);
        const float factor = args.at(1).f;
        for (GameAddr at = vector; at < vector + 12; at += 4) g.Mem().Set<float>(at, g.Mem().Get<float>(at) * factor);
        return Value{};
    });
}

const HandlerGroupRegistration kEntityHandlers(RegisterEntityHandlers);

}  // namespace

}  // namespace sim
