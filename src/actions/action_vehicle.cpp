/*
 * Picks the vehicle that vehicle actions work on and keeps the player's saved car.
 * GetActionVehicleOf tries three sources in turn: the vehicle held in the player-information
 * record, then the saved car while the toggle is on, then the vehicle the ped sits in. The saved
 * car is kept as a pool handle in SavedCar and turned back into an address on each use.
 * RunSavedCarOptions carries out the page row under the cursor.
 */
#include "actions/action_vehicle.h"

#include "actions/player_ped.h"
#include "actions/pool_handles.h"
#include "actions/script_commands.h"
#include "common/messages.h"
#include "host/memory.h"
#include "host/records/game_globals.h"
#include "host/script.h"
#include "state/feature_toggles.h"
#include "state/menu_state.h"
#include "state/settings.h"


namespace {

// Row numbers of the "Saved Car Options" page, matched against MenuState.SelItem.
enum SavedCarRow : std::int32_t {
    kSaveCurrentCar = 0,
    kWarpIntoCar = 1,
    kFixLoopGodmode = 2,
    kModAffects = 3,
};

// Toggles a 0/1 flag; any nonzero value becomes 0.
void Flip(std::uint8_t& flag) { flag = flag == 0 ? 1 : 0; }

void SaveCurrentCar() {
    const GameAddr vehicle = GetActionVehicle();
    if (!VehicleExists(vehicle)) return;
    // A handle is stored rather than the address, so SavedCarVehicle can look it up again later.
    SavedCar = VehicleHandleOf(vehicle);
    host::RunScriptCommand(cmd::kSavedCarCommand, host::Vehicle(vehicle));
    ShowMessage("Car Saved");
}

void WarpIntoSavedCar() {
    const GameAddr car = SavedCarVehicle();
    // The player is warped only while the saved car still exists.
    if (!VehicleExists(car)) return;
    host::RunScriptCommand(cmd::kWarpPedIntoVehicle, host::Ped(PlayerPed()), host::Vehicle(car));
}

}  // namespace

bool VehicleExists(GameAddr vehicle) { return host::RunScriptCommand(cmd::kVehicleExists, host::Vehicle(vehicle)); }

GameAddr SavedCarVehicle() { return VehicleAtHandle(SavedCar); }

GameAddr GetActionVehicle() { return GetActionVehicleOf(game::kPlayerInfo, PlayerPed()); }

GameAddr GetActionVehicleOf(GameAddr playerInfo, GameAddr ped) {
    const auto held = host::Read<GameAddr>(playerInfo + game::kPlayerInfoVehicle);
    // The address read from game memory may name no vehicle, so it is checked before use.
    if (VehicleExists(held)) return held;
    if (FeatureToggles.ModAffectsSavedCar != 0) {
        const GameAddr saved = SavedCarVehicle();
        if (VehicleExists(saved)) return saved;
    }
    GameAddr own = 0;
    // The ped's own vehicle is returned without an existence check; a ped of 0 gives 0.
    if (ped == 0) return 0;
    host::RunScriptCommand(cmd::kVehicleOfPed, host::Ped(ped), host::OutVehicle(&own));
    return own;
}

GameAddr ExistingActionVehicle() {
    const GameAddr vehicle = GetActionVehicle();
    return VehicleExists(vehicle) ? vehicle : 0;
}

void RunSavedCarOptions() {
    switch (MenuState.SelItem) {
    case kSaveCurrentCar: SaveCurrentCar(); break;
    case kWarpIntoCar: WarpIntoSavedCar(); break;
    case kFixLoopGodmode: Flip(Settings.SavedCarGod); break;
    case kModAffects: Flip(FeatureToggles.ModAffectsSavedCar); break;
    default: break;
    }
}
