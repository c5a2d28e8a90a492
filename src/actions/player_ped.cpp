/*
 * Gets a player's ped through a script command. The second player's ped is requested only after a
 * direct lookup finds one.
 */
#include "actions/player_ped.h"

#include "actions/script_commands.h"
#include "host/routines.h"
#include "host/script.h"

GameAddr PlayerPed() { return PlayerPedOf(0); }

GameAddr PlayerPedOf(std::int32_t player) {
    GameAddr ped = 0;
    host::RunScriptCommand(cmd::kPlayerPed, host::Int(player), host::OutPed(&ped));
    return ped;
}

GameAddr SecondPlayerPed() { return host::FindPlayerPed(1) == 0 ? 0 : PlayerPedOf(1); }
