/*
 * Holds the single WorldState of the simulated game and returns it through World().
 * ResetWorldState, which puts it back to its defaults, is registered at static initialisation
 * through a HandlerGroupRegistration. PlayerPedOf finds the ped of player 0 or 1.
 */
#include "host/sim/world_state.h"

#include "host/records/game_globals.h"
#include "host/sim/game.h"
#include "host/sim/handler_groups.h"

namespace sim {

namespace {

WorldState g_world;

void ResetWorldState(Game&) { g_world = WorldState{}; }

const HandlerGroupRegistration kWorldStateReset(ResetWorldState);

constexpr std::int32_t kSecondPlayer = 1;

}  // namespace

WorldState& World() { return g_world; }

// Player 1's ped is read from the second player-information record in game memory. Any other
// player number, a zero ped, or a ped that no longer exists gives 0.
GameAddr PlayerPedOf(const Game& game, std::int32_t player) {
    GameAddr ped = 0;
    if (player == 0) ped = game.PlayerPed();
    else if (player == kSecondPlayer)
        ped = game.Mem().Get<GameAddr>(game::kPlayerInfo + game::kPlayerInfoSize * kSecondPlayer + game::kPlayerInfoPed);
    return ped != 0 && game.EntityExists(ped) ? ped : 0;
}

}  // namespace sim
