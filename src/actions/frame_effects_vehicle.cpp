// Effects of the frame on vehicles and on the peds of the pool: proofs off,
// money, bouncing, traction, speed limit, locks, repairs and dirt.
#include "actions/action_vehicle.h"
#include "actions/frame_effect_helpers.h"
#include "actions/frame_effect_steps.h"
#include "actions/player_ped.h"
#include "actions/pool_walk.h"
#include "actions/script_commands.h"
#include "host/memory.h"
#include "host/records/entity.h"
#include "host/records/model_info.h"
#include "host/script.h"
#include "state/feature_toggles.h"
#include "state/settings.h"

namespace {

// The largest int16, written as each pool ped's money every frame.
constexpr std::int16_t kMoreMoney = 32767;
constexpr float kBounce = 1000.0f;
constexpr std::int32_t kUnlocked = 1;
constexpr float kClean = 0.0f;

void Repair(GameAddr vehicle) { host::RunScriptCommand(cmd::kRepairVehicle, host::Vehicle(vehicle)); }

}  // namespace

void RemoveEntityGodmode() {
    if (FeatureToggles.RemoveEntityGodmode == 0) return;
    // Every proof of each pool vehicle is turned off, then each pool ped's proofs and always-god
    // switch, every frame while the switch is on.
    ForEachVehicle([](GameAddr vehicle) {
        host::RunScriptCommand(cmd::kVehicleProofs, host::Vehicle(vehicle), host::Int(0), host::Int(0), host::Int(0),
                               host::Int(0), host::Int(0));
    });
    ForEachPed([](GameAddr ped) {
        host::RunScriptCommand(cmd::kSetPedProofs, host::Ped(ped), host::Int(0), host::Int(0), host::Int(0), host::Int(0),
                               host::Int(0));
        host::RunScriptCommand(cmd::kAlwaysGodSwitch, host::Ped(ped), host::Int(0));
    });
}

void DropMoreMoney() {
    if (FeatureToggles.PedsDropMoreMoney == 0) return;
    ForEachPed([](GameAddr ped) { host::Write(ped + ped::kMoney, kMoreMoney); });
}

void BounceCars() {
    if (FeatureToggles.BouncingCars == 0) return;
    ForEachVehicle([](GameAddr vehicle) {
        // 1000 is written into each of the kBounceCount consecutive 4-byte fields of every
        // vehicle; SwitchBouncingCars resets them to 1.
        for (std::uint32_t i = 0; i < vehicle::kBounceCount; ++i) host::Write(vehicle + vehicle::kBounce + 4u * i, kBounce);
    });
}

void ClearAiTraction() {
    // This acts while AITraction is 0; SwitchTraction writes 1.0 back when the switch goes on
    // again.
    if (Settings.AITraction != 0) return;
    ForEachVehicle([](GameAddr vehicle) {
        std::int32_t vehicleClass = 0;
        if (!VehicleClassOf(vehicle, vehicleClass)) return;
        // Cars keep their traction at a different offset from bikes and BMXs; other classes, and
        // vehicles without a model record, are left alone. The integer 0 has the same bits as the
        // float 0.0.
        if (vehicleClass == model_info::kClassCar) host::Write(vehicle + vehicle::kCarTraction, std::uint32_t{0});
        else if (vehicleClass == model_info::kClassBike || vehicleClass == model_info::kClassBmx)
            host::Write(vehicle + vehicle::kTraction, std::uint32_t{0});
    });
}

void RemoveSpeedLimit() {
    if (Settings.RemoveSpeedLimit == 0) return;
    // The speed limit of the player ped and of the action vehicle is set to 0, each only when it
    // exists.
    if (const GameAddr player = PlayerPed()) host::Write(player + entity::kSpeedLimitValue, 0.0f);
    if (const GameAddr vehicle = ExistingActionVehicle()) host::Write(vehicle + entity::kSpeedLimitValue, 0.0f);
}

void UnlockCars() {
    if (Settings.CarsNeverLocked == 0) return;
    // The lock field is overwritten with kUnlocked every frame.
    if (const GameAddr vehicle = ExistingActionVehicle()) host::Write(vehicle + vehicle::kLock, kUnlocked);
}

void ApplySavedCarGod() {
    if (Settings.SavedCarGod == 0) return;
    const GameAddr saved = SavedCarVehicle();
    // The saved car is repaired every frame, but only while it still exists.
    if (VehicleExists(saved)) Repair(saved);
}

void ApplyCarGod() {
    if (Settings.CarGod == 0) return;
    if (const GameAddr vehicle = ExistingActionVehicle())
        host::RunScriptCommand(cmd::kVehicleProofs, host::Vehicle(vehicle), host::Int(1), host::Int(1), host::Int(1),
                               host::Int(1), host::Int(1));
}

void ApplyCarFixLoop() {
    if (Settings.CarFixLoop == 0) return;
    if (const GameAddr vehicle = ExistingActionVehicle()) Repair(vehicle);
    const GameAddr second = SecondPlayerPed();
    if (second == 0) return;
    // The second player's action vehicle is found from player-information record 1 and that ped,
    // and is repaired likewise when it exists.
    const GameAddr vehicle = GetActionVehicleOf(PlayerInfoRecord(1), second);
    if (VehicleExists(vehicle)) Repair(vehicle);
}

void ApplyNeverDirty() {
    if (Settings.NeverDirty == 0) return;
    // Dirt level 0 is set on the action vehicle every frame.
    if (const GameAddr vehicle = ExistingActionVehicle())
        host::RunScriptCommand(cmd::kSetDirtLevel, host::Vehicle(vehicle), host::Float(kClean));
}
