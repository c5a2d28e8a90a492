// Effects of the frame on the player: water effects, the multiplayer guard,
// sprint and tiredness, controls, collision, god modes and the wanted level.
#include "actions/frame_effect_helpers.h"
#include "actions/frame_effect_steps.h"
#include "actions/player_ped.h"
#include "actions/script_commands.h"
#include "common/messages.h"
#include "host/memory.h"
#include "host/modules.h"
#include "host/records/entity.h"
#include "host/records/game_globals.h"
#include "host/script.h"
#include "state/feature_toggles.h"
#include "state/settings.h"

namespace {

constexpr const char* kMultiplayerModule = "SAMP.dll";
constexpr float kMegaSprintEnergy = 99.0f;
constexpr float kSuperMegaSprintEnergy = 999.0f;
constexpr float kNeverTired = 999.0f;
constexpr std::uint32_t kCollisionBits = entity::kFlagUsesCollision | entity::kFlagCollisionOff;
constexpr std::int32_t kSpecialGodBelow = 400;
constexpr std::int32_t kSpecialGodHealth = 300;

void SetFirstPlayerFloat(std::uint32_t field, float value) { host::Write(PlayerInfoRecord(0) + field, value); }

void FreezePlayer(GameAddr player) {
    host::RunScriptCommand(cmd::kFreezePedPosition, host::Ped(player), host::Int(0));
}

// The health is read as an integer and, when below 400, the player number's health is set to 300;
// for example, 250 becomes 300, while 450 is left alone.
void TopUpHealth(GameAddr ped, std::int32_t player) {
    std::int32_t health = 0;
    host::RunScriptCommand(cmd::kPedHealthInt, host::Ped(ped), host::OutInt(&health));
    if (health < kSpecialGodBelow)
        host::RunScriptCommand(cmd::kPlayerHealth, host::Int(player), host::Int(kSpecialGodHealth));
}

// All five proofs and the always-god switch are turned on for the ped, again every frame.
void MakeInvulnerable(GameAddr ped) {
    host::RunScriptCommand(cmd::kSetPedProofs, host::Ped(ped), host::Int(1), host::Int(1), host::Int(1), host::Int(1),
                           host::Int(1));
    host::RunScriptCommand(cmd::kAlwaysGodSwitch, host::Ped(ped), host::Int(1));
}

}  // namespace

void ApplyWaterEffects() {
    // A level of 0 means off; any other value is written each frame into player record 0.
    if (FeatureToggles.WaterEffectsLevel != 0.0f)
        SetFirstPlayerFloat(game::kPlayerInfoWaterLevel, FeatureToggles.WaterEffectsLevel);
}

void GuardMultiplayer() {
    // The guard acts only when both Triggerbot and SuperSecretHaxingSetting are on and the named
    // module is loaded.
    if (Settings.Triggerbot == 0 || Settings.SuperSecretHaxingSetting == 0) return;
    if (!host::IsModuleLoaded(kMultiplayerModule)) return;
    ShowMessage("Nice try, foo'");
    // This step runs before ApplyTriggerbot in the frame order, so the cleared switch takes effect
    // in the same frame; the message shows once because the switch is then off.
    Settings.Triggerbot = 0;
}

// Both sprint steps write the same energy field of record 0; if both are on, ApplySuperMegaSprint
// runs later, so its 999 stays.
void ApplyMegaSprint() {
    if (Settings.MegaSprint != 0) SetFirstPlayerFloat(game::kPlayerInfoSprintEnergy, kMegaSprintEnergy);
}

void ApplySuperMegaSprint() {
    if (FeatureToggles.SuperMegaSprint != 0) SetFirstPlayerFloat(game::kPlayerInfoSprintEnergy, kSuperMegaSprintEnergy);
}

void ApplyNeverTired() {
    if (Settings.NeverTired != 0) SetFirstPlayerFloat(game::kPlayerInfoTiredness, kNeverTired);
}

void TakePlayerControl() {
    // This runs each frame while PlayerControl is 0, so control stays taken even if the game hands
    // it back.
    if (FeatureToggles.PlayerControl == 0)
        host::RunScriptCommand(cmd::kPlayerControl, host::Int(0), host::Int(0));
}

void DisableCollision() {
    if (FeatureToggles.CollisionEnabled != 0) return;
    const GameAddr player = PlayerPed();
    if (player == 0) return;
    FreezePlayer(player);
    // Both collision bits are cleared in the flag word, and the other flags are kept.
    host::Write(player + entity::kFlags, host::Read<std::uint32_t>(player + entity::kFlags) & ~kCollisionBits);
    FreezePlayer(player);
    // The horizontal velocity is kept and the vertical part is zeroed; for example, (3, -2, -9)
    // becomes (3, -2, 0).
    float vx = 0.0f, vy = 0.0f, vz = 0.0f;
    host::RunScriptCommand(cmd::kPedVelocity, host::Ped(player), host::OutFloat(&vx), host::OutFloat(&vy),
                           host::OutFloat(&vz));
    host::RunScriptCommand(cmd::kSetPedVelocity, host::Ped(player), host::Float(vx), host::Float(vy), host::Float(0.0f));
    FreezePlayer(player);
}

void ApplySpecialGod() {
    if (Settings.SpecialGod == 0) return;
    // Each ped gets the top-up with its own player number: 0 for the player, 1 for the second
    // player.
    if (const GameAddr player = PlayerPed()) TopUpHealth(player, 0);
    if (const GameAddr second = SecondPlayerPed()) TopUpHealth(second, 1);
}

void ApplyAlwaysGod() {
    if (Settings.AlwaysGod == 0) return;
    if (const GameAddr player = PlayerPed()) MakeInvulnerable(player);
    if (const GameAddr second = SecondPlayerPed()) MakeInvulnerable(second);
}

void ApplyNeverWanted() {
    if (Settings.NeverWanted == 0) return;
    // The wanted level is capped at 0 and player 0's level is cleared; player 1's is cleared only
    // while a second player ped exists.
    host::RunScriptCommand(cmd::kSetMaxWantedLevel, host::Int(0));
    host::RunScriptCommand(cmd::kClearWantedLevel, host::Int(0));
    if (SecondPlayerPed() != 0) host::RunScriptCommand(cmd::kClearWantedLevel, host::Int(1));
}
