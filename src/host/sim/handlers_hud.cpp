// The game's HUD colour table, which the menu edits in place.
#include "host/records/game_globals.h"
#include "host/sim/game.h"
#include "host/sim/handler_groups.h"

namespace sim {

namespace {

void MapHudColorTable(Game& game) {
    game.Mem().Map(game::kHudColorTable, game::kHudColorSize * game::kHudColorCount);
}

const HandlerGroupRegistration kHudColorTable(MapHudColorTable);

}  // namespace

}  // namespace sim
