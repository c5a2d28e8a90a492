/*
 * Carries out each hotkey's action through game script commands and direct memory access, and
 * shows a message for each. Switch actions flip a 0/1 field in Settings or FeatureToggles and
 * apply or undo its effect. Vehicle actions ask ExistingActionVehicle first and return without a
 * message when it gives 0. StopVehicle, which sets forward speed to zero, is shared by the
 * superbrake and the door step.
 */
#include "menu/hotkey_actions.h"

#include <cstdint>

#include "actions/action_vehicle.h"
#include "actions/god_modes.h"
#include "actions/player_ped.h"
#include "actions/script_commands.h"
#include "actions/spawners.h"
#include "common/messages.h"
#include "host/memory.h"
#include "host/records/entity.h"
#include "host/records/game_globals.h"
#include "host/routines.h"
#include "host/script.h"
#include "menu/door_step_direction.h"
#include "state/feature_toggles.h"
#include "state/settings.h"

namespace {

constexpr const char* kAirbreakEnabled = "Airbreak Enabled";
constexpr const char* kAirbreakDisabled = "Airbreak Disabled";
constexpr const char* kFlipped = "Flip !";
constexpr const char* kSpecialGodEnabled = "Special God Mode Enabled";
constexpr const char* kSpecialGodDisabled = "Special God Mode Disabled";
constexpr const char* kCarFixed = "Car is Fixed";
constexpr const char* kCarCleaned = "Car is Cleaned";
constexpr const char* kInfiniteAmmoEnabled = "Infinite Ammo Enabled";
constexpr const char* kInfiniteAmmoDisabled = "Infinite Ammo Disabled";
constexpr const char* kAlwaysGodEnabled = "Always God Mode Enabled";
constexpr const char* kAlwaysGodDisabled = "Always God Mode Disabled";
constexpr const char* kCollisionEnabled = "Collision Enabled";
constexpr const char* kCollisionDisabled = "Collision Disabled";
constexpr const char* kThroughDoor = "Move forward through door";
constexpr const char* kNeverWantedEnabled = "Never Wanted Enabled";
constexpr const char* kNeverWantedDisabled = "Never Wanted Disabled";
constexpr const char* kCarSpeedup = "Car Speedup";
constexpr const char* kCarSuperbrake = "Car Superbrake";

// Rounds set for each slot's weapon type when unlimited ammo is switched off.
constexpr std::int32_t kRefilledRounds = 1000;
// Maximum wanted level restored when never-wanted is switched off.
constexpr std::int32_t kMaxWantedLevel = 6;
// Distance moved along the heading by StepThroughDoor.
constexpr float kDoorStep = 2.0f;
// Factor applied in place to the move-speed vector on every run while the key is held; a speed of
// 10 becomes 11, then 12.1.
constexpr float kSpeedupFactor = 1.1f;

void StopVehicle(GameAddr vehicle) {
    host::RunScriptCommand(cmd::kSetForwardSpeed, host::Vehicle(vehicle), host::Float(0.0f));
}

}  // namespace

// Switching off also unfreezes the player ped with a 0 flag; switching on freezes nothing here.
void SwitchAirbreak() {
    if (FeatureToggles.Airbreak != 0) {
        FeatureToggles.Airbreak = 0;
        ShowMessage(kAirbreakDisabled);
        host::RunScriptCommand(cmd::kFreezePedPosition, host::Ped(PlayerPed()), host::Int(0));
    } else {
        FeatureToggles.Airbreak = 1;
        ShowMessage(kAirbreakEnabled);
    }
}

// Reads the vehicle's position and puts it back at the very same point through kReplaceVehicle; no
// coordinate is changed.
void FlipVehicle() {
    const GameAddr vehicle = ExistingActionVehicle();
    if (vehicle == 0) return;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    host::RunScriptCommand(cmd::kVehiclePosition, host::Vehicle(vehicle), host::OutFloat(&x), host::OutFloat(&y),
                           host::OutFloat(&z));
    host::RunScriptCommand(cmd::kReplaceVehicle, host::Vehicle(vehicle), host::Float(x), host::Float(y),
                           host::Float(z));
    ShowMessage(kFlipped);
}

// The setting is written before SpecialGodOff or SpecialGodOn is called, so they run with the new
// value already stored.
void SwitchSpecialGod() {
    const GameAddr player = PlayerPed();
    if (Settings.SpecialGod != 0) {
        Settings.SpecialGod = 0;
        SpecialGodOff(player);
        ShowMessage(kSpecialGodDisabled);
    } else {
        Settings.SpecialGod = 1;
        ShowMessage(kSpecialGodEnabled);
        SpecialGodOn(player);
    }
}

void FixVehicle() {
    const GameAddr vehicle = ExistingActionVehicle();
    if (vehicle == 0) return;
    host::RunScriptCommand(cmd::kRepairVehicle, host::Vehicle(vehicle));
    ShowMessage(kCarFixed);
}

void CleanVehicle() {
    const GameAddr vehicle = ExistingActionVehicle();
    if (vehicle == 0) return;
    host::RunScriptCommand(cmd::kSetDirtLevel, host::Vehicle(vehicle), host::Float(0.0f));
    ShowMessage(kCarCleaned);
}

// Switching on only sets the flag and returns; switching off also refills the slots.
void SwitchUnlimitedAmmo() {
    if (Settings.UnlimitedAmmo == 0) {
        Settings.UnlimitedAmmo = 1;
        ShowMessage(kInfiniteAmmoEnabled);
        return;
    }
    Settings.UnlimitedAmmo = 0;
    ShowMessage(kInfiniteAmmoDisabled);
    // Refill what the player carries in each of his weapon slots; the
    // command counts them from 1.
    const GameAddr player = PlayerPed();
    // Slots run from 1 to kWeaponSlotCount inclusive. type, ammo and model are reset to 0 for each
    // slot, so a slot the command does not fill passes type 0.
    for (std::int32_t slot = 1; slot <= ped::kWeaponSlotCount; ++slot) {
        std::int32_t type = 0, ammo = 0, model = 0;
        host::RunScriptCommand(cmd::kPedWeaponInSlot, host::Ped(player), host::Int(slot), host::OutInt(&type),
                               host::OutInt(&ammo), host::OutInt(&model));
        host::RunScriptCommand(cmd::kSetPedAmmo, host::Ped(player), host::Int(type), host::Int(kRefilledRounds));
    }
}

void SwitchAlwaysGod() {
    const GameAddr player = PlayerPed();
    if (Settings.AlwaysGod != 0) {
        Settings.AlwaysGod = 0;
        ShowMessage(kAlwaysGodDisabled);
        AlwaysGodOff(player);
    } else {
        Settings.AlwaysGod = 1;
        ShowMessage(kAlwaysGodEnabled);
        AlwaysGodOn(player);
    }
}

// The flags word is read once and written back with bits changed. Enabling clears
// kFlagCollisionOff and sets kFlagUsesCollision; disabling clears both. Which way it goes follows
// FeatureToggles.CollisionEnabled, not the flags.
void SwitchCollision() {
    const GameAddr flagsAt = PlayerPed() + entity::kFlags;
    const auto flags = host::Read<std::uint32_t>(flagsAt);
    if (FeatureToggles.CollisionEnabled == 0) {
        host::Write<std::uint32_t>(flagsAt, (flags & ~entity::kFlagCollisionOff) | entity::kFlagUsesCollision);
        ShowMessage(kCollisionEnabled);
        FeatureToggles.CollisionEnabled = 1;
    } else {
        host::Write<std::uint32_t>(flagsAt, flags & ~(entity::kFlagCollisionOff | entity::kFlagUsesCollision));
        ShowMessage(kCollisionDisabled);
        FeatureToggles.CollisionEnabled = 0;
    }
}

// The moved entity is the player, or the vehicle he is in; its heading and position come from the
// matching ped or vehicle command.
void StepThroughDoor() {
    const GameAddr player = PlayerPed();
    GameAddr moved = player;
    float heading = 0.0f, x = 0.0f, y = 0.0f, z = 0.0f;
    const bool inVehicle = host::RunScriptCommand(cmd::kPedInAnyVehicle, host::Ped(player));
    if (inVehicle) {
        host::RunScriptCommand(cmd::kVehicleOfPed, host::Ped(player), host::OutVehicle(&moved));
        host::RunScriptCommand(cmd::kVehicleHeading, host::Vehicle(moved), host::OutFloat(&heading));
        host::RunScriptCommand(cmd::kVehiclePosition, host::Vehicle(moved), host::OutFloat(&x), host::OutFloat(&y),
                               host::OutFloat(&z));
    } else {
        host::RunScriptCommand(cmd::kPedHeading, host::Ped(player), host::OutFloat(&heading));
        host::RunScriptCommand(cmd::kPedPosition, host::Ped(player), host::OutFloat(&x), host::OutFloat(&y),
                               host::OutFloat(&z));
    }
    // The heading is negated before its sine and cosine are taken. x moves by 2 × sine and y by 2
    // × cosine, and z stays the same. For example, heading 90 gives sine -1 and cosine 0, so x
    // drops by 2.
    const DoorStepDirection direction = DoorStepDirectionOf(-heading);
    host::SetEntityPosition(moved, x + kDoorStep * direction.sine, y + kDoorStep * direction.cosine, z);
    if (inVehicle) {
        // The action vehicle, which need not be the one moved, gets forward speed 0; nothing
        // happens when it does not exist.
        if (const GameAddr vehicle = ExistingActionVehicle()) StopVehicle(vehicle);
    }
    ShowMessage(kThroughDoor);
}

// Enabling clears the wanted level once; disabling restores the maximum wanted level of 6 and
// writes the flag last.
void SwitchNeverWanted() {
    if (Settings.NeverWanted == 0) {
        Settings.NeverWanted = 1;
        host::RunScriptCommand(cmd::kClearWantedLevel, host::Int(0));
        ShowMessage(kNeverWantedEnabled);
    } else {
        host::RunScriptCommand(cmd::kSetMaxWantedLevel, host::Int(kMaxWantedLevel));
        ShowMessage(kNeverWantedDisabled);
        Settings.NeverWanted = 0;
    }
}

void SpeedUpVehicle() {
    const GameAddr vehicle = ExistingActionVehicle();
    if (vehicle == 0) return;
    host::ScaleVector(vehicle + entity::kMoveSpeed, kSpeedupFactor);
    ShowMessage(kCarSpeedup);
}

void BrakeVehicle() {
    const GameAddr vehicle = ExistingActionVehicle();
    if (vehicle == 0) return;
    StopVehicle(vehicle);
    ShowMessage(kCarSuperbrake);
}
