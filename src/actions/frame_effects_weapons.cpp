// Weapon effects of the frame: aimbot, hard mode, the resolved and frozen
// weapon slot, no reload, triggerbot and unlimited ammunition.
#include "actions/frame_effect_helpers.h"
#include "actions/frame_effect_steps.h"
#include "actions/player_ped.h"
#include "actions/pool_walk.h"
#include "actions/script_commands.h"
#include "host/memory.h"
#include "host/records/entity.h"
#include "host/records/game_globals.h"
#include "host/records/pad.h"
#include "host/routines.h"
#include "host/script.h"
#include "state/feature_toggles.h"
#include "state/settings.h"

namespace {

constexpr std::uint8_t kHardModeCombat = 2;
constexpr std::uint16_t kFullAccuracy = 0xFFFF;
constexpr std::int8_t kHardModeSkill = 2;
constexpr float kHardModeRange = 10000.0f;
constexpr std::int32_t kUnlimitedRounds = 99999;
constexpr std::int32_t kWeaponReady = 0;

// The script is asked whether player 0 is targeting this ped.
bool PlayerTargets(GameAddr ped) { return host::RunScriptCommand(cmd::kPlayerTargetsPed, host::Int(0), host::Ped(ped)); }

// Every bullet the player fired goes to the targeted ped's head.
void SteerBullets(GameAddr player, GameAddr target) {
    float head[3];
    host::PedBonePosition(target, ped::kHeadBone, head);
    for (int i = 0; i < game::kBulletCount; ++i) {
        const GameAddr bullet = game::kBullets + game::kBulletSize * static_cast<std::uint32_t>(i);
        // Bullets of other owners are skipped; each of the player's bullets gets the three head
        // coordinates as 4-byte floats.
        if (host::Read<GameAddr>(bullet + game::kBulletOwner) != player) continue;
        for (std::uint32_t k = 0; k < 3; ++k) host::Write(bullet + game::kBulletPosition + 4 * k, head[k]);
    }
}

void FillAmmo(GameAddr ped) {
    host::Write(CurrentWeaponSlot(ped) + ped::kWeaponSlotTotalAmmo, kUnlimitedRounds);
}

}  // namespace

void ApplyAimbot() {
    if (FeatureToggles.Aimbot == 0) return;
    const GameAddr player = PlayerPed();
    if (player == 0) return;
    // The range copy is the same for every ped: once is enough.
    StretchTargetRange(CurrentWeaponType(player));
    // Each targeted ped pulls the player's bullets in turn, so with two targeted peds the bullets
    // end at the last one handled.
    ForEachPed([player](GameAddr ped) {
        if (PlayerTargets(ped)) SteerBullets(player, ped);
    });
}

void ApplyHardMode() {
    if (FeatureToggles.HardMode == 0) return;
    ForEachPed([](GameAddr ped) {
        // Weapon information is per type and skill, so the range writes below reach every ped, the
        // player included, that uses that weapon at skill 2; peds without an info record keep only
        // the combat and accuracy writes.
        host::Write(ped + ped::kCombatByte, kHardModeCombat);
        host::Write(ped + ped::kAccuracyWord, kFullAccuracy);
        const GameAddr info = host::GetWeaponInfo(CurrentWeaponType(ped), kHardModeSkill);
        if (info == 0) return;
        host::Write(info + game::kWeaponInfoTargetRange, kHardModeRange);
        host::Write(info + game::kWeaponInfoWeaponRange, kHardModeRange);
    });
}

void ResolveWeaponSlot() {
    // A chosen slot, anything but -1, wins; -1 follows the player's current slot, and without a
    // player the last resolved value stays.
    if (EditValues.WeaponSlotChoice != -1) {
        EditValues.ResolvedWeaponSlot = EditValues.WeaponSlotChoice;
        return;
    }
    if (const GameAddr player = PlayerPed())
        EditValues.ResolvedWeaponSlot = host::Read<std::uint8_t>(player + ped::kCurrentWeaponSlot);
}

void FreezeWeaponState() {
    if (FeatureToggles.WeaponStateFrozen == 0) return;
    // The chosen state is written into the current slot each frame while the switch is on.
    if (const GameAddr player = PlayerPed())
        host::Write(CurrentWeaponSlot(player) + ped::kWeaponSlotState, EditValues.WeaponStateChoice);
}

void ApplyNoReload() {
    if (FeatureToggles.NoReload == 0) return;
    // The current weapon is reloaded every frame through the host routine.
    if (const GameAddr player = PlayerPed()) host::ReloadWeapon(CurrentWeaponSlot(player), player);
}

void ApplyTriggerbot() {
    if (Settings.Triggerbot == 0) return;
    const GameAddr player = PlayerPed();
    if (player == 0) return;
    // Target range is copied from weapon range at skills 0 to 2 before any ped is checked.
    StretchTargetRange(CurrentWeaponType(player));
    const GameAddr pad = LocalPad();
    ForEachPed([player, pad](GameAddr ped) {
        // Peds the host reports dead, or with health exactly 0, are skipped.
        if (!host::PedIsAlive(ped) || host::Read<float>(ped + ped::kHealth) == 0.0f) return;
        if (!PlayerTargets(ped)) return;
        // Circle is pressed only while the player's current weapon is in state 0; without a pad,
        // the write is skipped.
        if (host::Read<std::int32_t>(CurrentWeaponSlot(player) + ped::kWeaponSlotState) != kWeaponReady) return;
        if (pad != 0) host::Write(pad + pad::kCircle, pad::kCircleOn);
    });
}

void ApplyUnlimitedAmmo() {
    if (Settings.UnlimitedAmmo == 0) return;
    if (const GameAddr player = PlayerPed()) FillAmmo(player);
    // Each existing player's current slot gets 99999 total rounds every frame.
    if (const GameAddr second = SecondPlayerPed()) FillAmmo(second);
}
