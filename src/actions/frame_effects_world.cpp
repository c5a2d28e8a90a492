// Effects of the frame on the world: the flying object, the frozen clock and
// the frozen weather.
#include "actions/frame_effect_steps.h"
#include "actions/player_ped.h"
#include "actions/pool_handles.h"
#include "actions/script_commands.h"
#include "catalogues/weather_names.h"
#include "host/script.h"
#include "state/settings.h"
#include "state/spawner_state.h"

void FlyObject() {
    if (SpawnerState.ObjectFlight == 0) return;
    const std::int32_t slot = SpawnerState.FlyingObject;
    if (slot < 0 || slot >= kObjectSlotCount) return;
    const GameAddr object = ObjectAtHandle(SpawnerState.SpawnedObjects[slot]);
    if (!host::RunScriptCommand(cmd::kObjectExists, host::Object(object))) return;
    const GameAddr player = PlayerPed();
    if (player == 0) return;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    host::RunScriptCommand(cmd::kPedPosition, host::Ped(player), host::OutFloat(&x), host::OutFloat(&y),
                           host::OutFloat(&z));
    host::RunScriptCommand(cmd::kSetObjectPosition, host::Object(object), host::Float(x), host::Float(y),
                           host::Float(SpawnerState.FlyHeight));
}

void FreezeTime() {
    if (Settings.FreezeTime != 0)
        host::RunScriptCommand(cmd::kSetTimeOfDay, host::Int(Settings.FreezeHour), host::Int(Settings.FreezeMin));
}

// Only a weather of the menu's list is held: the default -1 (no weather
// chosen yet) and numbers beyond the list are never forced.
void FreezeWeather() {
    if (Settings.FreezeWeather == 0) return;
    const std::int32_t weather = Settings.FreezeWeatherTo;
    if (weather < 0 || weather > kWeatherListLast) return;
    host::RunScriptCommand(cmd::kForceWeather, host::Int(weather));
}
