// The actions of "Misc" > "Fun": cutscene and control switches, the player's
// body, every vehicle, ped, object or building at once, the camera, water
// effects, hard mode and a shower of pickups.
#include <cstdint>

#include "actions/entity_pools.h"
#include "actions/entity_position.h"
#include "actions/frame_effect_helpers.h"
#include "actions/misc_rows.h"
#include "actions/page_codes.h"
#include "actions/player_ped.h"
#include "actions/script_commands.h"
#include "common/messages.h"
#include "host/memory.h"
#include "host/records/entity.h"
#include "host/records/game_globals.h"
#include "host/records/model_info.h"
#include "host/records/pools.h"
#include "host/routines.h"
#include "host/script.h"
#include "state/feature_toggles.h"
#include "state/settings.h"

namespace {

// Player numbers as the script commands take them: 0 is the local player and 1 is the second.
constexpr std::int32_t kLocalPlayer = 0;
constexpr std::int32_t kSecondPlayer = 1;
constexpr float kRestoredTraction = 1.0f;
constexpr float kBounceReset = 1.0f;
constexpr float kFarAway = 10000.0f;
constexpr float kMapRaise = 100.0f;
constexpr float kWaterStep = 1.0f;
constexpr std::uint16_t kFrozenCameraMode = 0;
constexpr std::uint32_t kCameraEntryCount = 3;

// The shower creates this many pickups of kJetpackModel with kJetpackPickupType, each kPickupAhead
// along x from the player, plus a random offset on x and y.
constexpr int kJetpackPickups = 64;
constexpr std::int32_t kJetpackModel = 370;
constexpr std::int32_t kJetpackPickupType = 15;
constexpr float kPickupAhead = 7.5f;
constexpr float kPickupSpread = 1.0f;

constexpr const char* kSpeedUncapped = "Speed uncapped";
constexpr const char* kHardModeEnabled = "Hard Mode Enabled";
constexpr const char* kObjectDeleted = "Object %d deleted";
constexpr const char* kBuildingDeleted = "Building %d deleted";

// The entity address is cast to int for the %d in the format.
void ShowAddress(const char* format, GameAddr entity) {
    ShowFormattedMessage(format, static_cast<int>(entity));
}

// The flag is flipped, but player 0 always gets control back here; while the flag is 0,
// TakePlayerControl takes it away again each frame.
void SwitchPlayerControl() {
    FeatureToggles.PlayerControl = FeatureToggles.PlayerControl == 0 ? 1 : 0;
    host::RunScriptCommand(cmd::kPlayerControl, host::Int(kLocalPlayer), host::Int(1));
}

// Player 1 is created at the player ped's position and the camera is then reset; without a player
// ped, nothing happens.
void SpawnPlayer() {
    const GameAddr player = PlayerPed();
    if (player == 0) return;
    const WorldPoint at = EntityPosition(player);
    std::int32_t created = 0;
    host::RunScriptCommand(cmd::kCreatePlayer, host::Int(kSecondPlayer), host::Float(at.x), host::Float(at.y),
                           host::Float(at.z), host::OutInt(&created));
    host::ResetCamera(game::kCamera);
}

// There is one instance per row; for example, SetElasticity<100> writes 100.0 into the player
// ped's elasticity field.
template <int Elasticity>
void SetElasticity() {
    const GameAddr player = PlayerPed();
    if (player == 0) return;
    host::Write<float>(player + ped::kElasticity, static_cast<float>(Elasticity));
}

// This local function shares its name with the per-frame step; the switch it sets makes that step
// zero the speed limits every frame.
void RemoveSpeedLimit() {
    Settings.RemoveSpeedLimit = 1;
    ShowMessage(kSpeedUncapped);
}

void ExplodeAllCars() {
    ForEachPoolEntity(pools::kVehiclePoolPtr, pools::kVehicleStride, [](GameAddr vehicle) {
        host::RunScriptCommand(cmd::kExplodeVehicle, host::Vehicle(vehicle));
    });
}

// Every pool ped except the player's own ped gets health 0.
void KillAllPeds() {
    const GameAddr player = PlayerPed();
    ForEachPoolEntity(pools::kPedPoolPtr, pools::kPedStride, [player](GameAddr ped) {
        if (ped != player) host::RunScriptCommand(cmd::kSetPedHealth, host::Ped(ped), host::Int(0));
    });
}

// At most one of the two sprints is on.
void SwitchMegaSprint() {
    // Switching one sprint turns the other off; for example, Mega on and then Super Mega gives
    // MegaSprint 0 and SuperMegaSprint 1.
    FeatureToggles.SuperMegaSprint = 0;
    Settings.MegaSprint = Settings.MegaSprint == 0 ? 1 : 0;
}

void SwitchSuperMegaSprint() {
    Settings.MegaSprint = 0;
    FeatureToggles.SuperMegaSprint = FeatureToggles.SuperMegaSprint == 0 ? 1 : 0;
}

// Switched off, only the flag changes (the per-frame effects then take the
// traction away); switched on, every vehicle gets its traction back at once.
void SwitchTraction() {
    if (Settings.AITraction != 0) {
        Settings.AITraction = 0;
        return;
    }
    Settings.AITraction = 1;
    // Cars get 1.0 at their own traction offset and bikes and BMXs at the shared one, undoing the
    // zeros ClearAiTraction wrote.
    ForEachPoolEntity(pools::kVehiclePoolPtr, pools::kVehicleStride, [](GameAddr vehicle) {
        std::int32_t vehicleClass = 0;
        if (!VehicleClassOf(vehicle, vehicleClass)) return;
        if (vehicleClass == model_info::kClassCar) host::Write<float>(vehicle + vehicle::kCarTraction, kRestoredTraction);
        else if (vehicleClass == model_info::kClassBike || vehicleClass == model_info::kClassBmx)
            host::Write<float>(vehicle + vehicle::kTraction, kRestoredTraction);
    });
}

// The entity is removed from the world before it is destroyed.
void DestroyInWorld(GameAddr entity) {
    host::RemoveEntityFromWorld(entity);
    host::DestroyEntity(entity);
}

// Objects the game lets go are destroyed; the others are moved far away.
void DeleteAllObjects() {
    ForEachPoolEntity(pools::kObjectPoolPtr, pools::kObjectStride, [](GameAddr object) {
        if (host::ObjectCanBeDeleted(object)) DestroyInWorld(object);
        else host::PlaceEntity(object, kFarAway, kFarAway, kFarAway);
        // The message shows each object's address, whether the object was destroyed or moved.
        ShowAddress(kObjectDeleted, object);
    });
}

// Each building is raised by kMapRaise on z, keeping x and y.
void MoveMapUp() {
    ForEachPoolEntity(pools::kBuildingPoolPtr, pools::kBuildingStride, [](GameAddr building) {
        const WorldPoint at = EntityPosition(building);
        host::SetEntityPosition(building, at.x, at.y, at.z + kMapRaise);
    });
}

// Every building is removed and destroyed, and its address is shown.
void DeleteAllBuildings() {
    ForEachPoolEntity(pools::kBuildingPoolPtr, pools::kBuildingStride, [](GameAddr building) {
        DestroyInWorld(building);
        ShowAddress(kBuildingDeleted, building);
    });
}

// The switch is flipped and every vehicle's bounce fields are reset to 1; while the switch is on,
// BounceCars writes 1000 from the next frame.
void SwitchBouncingCars() {
    FeatureToggles.BouncingCars = FeatureToggles.BouncingCars == 0 ? 1 : 0;
    ForEachPoolEntity(pools::kVehiclePoolPtr, pools::kVehicleStride, [](GameAddr vehicle) {
        for (std::uint32_t i = 0; i < vehicle::kBounceCount; ++i)
            host::Write<float>(vehicle + vehicle::kBounce + 4u * i, kBounceReset);
    });
}

void FreezeCamera() {
    FeatureToggles.CameraFrozen = 1;
    const auto active = host::Read<std::uint8_t>(game::kCamera + game::kCameraActiveIndex);
    // An active index of kCameraEntryCount or more skips the immediate write, but the switch stays
    // on for FreezeCameraMode.
    if (active >= kCameraEntryCount) return;
    host::Write<std::uint16_t>(game::kCamera + game::kCameraEntryMode + game::kCameraEntryStride * active,
                               kFrozenCameraMode);
}

// Only the switch is cleared, so FreezeCameraMode stops writing.
void UnfreezeCamera() { FeatureToggles.CameraFrozen = 0; }

template <int Direction>
void StepWaterEffects() {
    // Each press moves the level by one: <1> raises it and <-1> lowers it. A level that comes back
    // to 0 turns ApplyWaterEffects off.
    FeatureToggles.WaterEffectsLevel += static_cast<float>(Direction) * kWaterStep;
}

// Only the switch is set; ApplyHardMode does the per-frame writes.
void EnableHardMode() {
    FeatureToggles.HardMode = 1;
    ShowMessage(kHardModeEnabled);
}

// Returns a random float from the script between -kPickupSpread and kPickupSpread.
float RandomSpread() {
    float value = 0.0f;
    host::RunScriptCommand(cmd::kRandomFloat, host::Float(-kPickupSpread), host::Float(kPickupSpread),
                           host::OutFloat(&value));
    return value;
}

void JetpackShower() {
    for (int i = 0; i < kJetpackPickups; ++i) {
        // The player is looked up on each pass; if there is no player ped, the remaining pickups
        // are not made.
        const GameAddr player = PlayerPed();
        if (player == 0) return;
        const float across = RandomSpread();
        const float along = RandomSpread();
        const WorldPoint at = EntityPosition(player);
        std::int32_t pickup = 0;
        // For example, a player at (100, 200, 10) with offsets 0.3 across and -0.4 along gives a
        // pickup at (107.8, 199.6, 10).
        host::RunScriptCommand(cmd::kCreatePickup, host::Int(kJetpackModel), host::Int(kJetpackPickupType),
                               host::Float(at.x + kPickupAhead + across), host::Float(at.y + along),
                               host::Float(at.z), host::OutInt(&pickup));
    }
}

// Each row pairs a page code and a row number (0 to 32 in order) either with a setting flag and no
// function, or with nullptr and a function; several rows share one page code.
const MiscRowAction kFunRows[] = {
    {kPageFreeCutscenes, 0, &Settings.FreeCutscenes},
    {kPageFreeCutsceneCam, 1, &Settings.FreeCutsceneCam},
    {kPagePlayerControl, 2, nullptr, SwitchPlayerControl},
    {kPageSpawnPlayer, 3, nullptr, SpawnPlayer},
    {kPageFunPlayer, 4, nullptr, SetElasticity<1>},
    {kPageFunPlayer, 5, nullptr, SetElasticity<10>},
    {kPageFunPlayer, 6, nullptr, SetElasticity<100>},
    {kPageFunPlayer, 7, nullptr, SetElasticity<1000>},
    {kPageFunPlayer, 8, nullptr, SetElasticity<10000>},
    {kPageFunPlayer, 9, nullptr, RemoveSpeedLimit},
    {kPageFunPlayer, 10, nullptr, ExplodeAllCars},
    {kPageFunPlayer, 11, nullptr, KillAllPeds},
    {kPageFunPlayer, 12, nullptr, SwitchMegaSprint},
    {kPageFunPlayer, 13, nullptr, SwitchSuperMegaSprint},
    {kPageFunPlayer, 14, &Settings.NeverTired},
    {kPageFunWorld, 15, nullptr, SwitchTraction},
    {kPageFunWorld, 16, nullptr, DeleteAllObjects},
    {kPageFunWorld, 17, nullptr, MoveMapUp},
    {kPageFunWorld, 18, nullptr, DeleteAllBuildings},
    {kPageFunWorld, 19, &Settings.Wallhack},
    {kPageFunWorld, 20, nullptr, SwitchBouncingCars},
    {kPageFunWorld, 21, &FeatureToggles.NoReload},
    {kPageFunWorld, 22, &Settings.SuperSprint},
    {kPageFunWorld, 23, &Settings.FastBMX},
    {kPageFunWorld, 24, &Settings.AutoLean},
    {kPageFreezeCamera, 25, nullptr, FreezeCamera},
    {kPageFunCamera, 26, nullptr, UnfreezeCamera},
    {kPageFunCamera, 27, nullptr, StepWaterEffects<1>},
    {kPageFunCamera, 28, nullptr, StepWaterEffects<-1>},
    {kPageFunCamera, 29, &Settings.ObjectWallhack},
    {kPageFunCamera, 30, &Settings.VehicleWallhack},
    {kPageFunCamera, 31, nullptr, EnableHardMode},
    {kPageFunCamera, 32, nullptr, JetpackShower},
};

}  // namespace

void RunFunRow() { RunMiscRow(kFunRows); }
