#include "actions/player_ped.h"

#include "actions/script_commands.h"
#include "host/script.h"

GameAddr PlayerPed() {
    GameAddr ped = 0;
    host::RunScriptCommand(cmd::kPlayerPed, host::Int(0), host::OutPed(&ped));
    return ped;
}
