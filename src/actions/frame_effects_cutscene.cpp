// Camera and cutscene effects of the frame: the locked field of view, the
// requested cutscene played to its end, the frozen camera mode and the free
// cutscene switches.
#include <initializer_list>

#include "actions/frame_effect_helpers.h"
#include "actions/frame_effect_steps.h"
#include "actions/player_ped.h"
#include "actions/script_commands.h"
#include "common/messages.h"
#include "host/keys.h"
#include "host/memory.h"
#include "host/records/entity.h"
#include "host/records/game_globals.h"
#include "host/records/pad.h"
#include "host/routines.h"
#include "host/script.h"
#include "host/virtual_keys.h"
#include "state/cutscene_state.h"
#include "state/feature_toggles.h"
#include "state/settings.h"

namespace {

constexpr std::int32_t kFadeTime = 1;
constexpr std::int32_t kFadeIn = 100;

// The active index, a byte, picks one of the entries laid kCameraEntryStride apart; for example,
// index 1 gives kCamera + field + one stride.
GameAddr ActiveCameraEntry(std::uint32_t field) {
    const auto index = host::Read<std::uint8_t>(game::kCamera + game::kCameraActiveIndex);
    return game::kCamera + field + game::kCameraEntryStride * index;
}

void SetPlayerControl(std::int32_t player, std::int32_t on) {
    host::RunScriptCommand(cmd::kPlayerControl, host::Int(player), host::Int(on));
}

// Only the pressed bit of the key state counts; other bits the host reports are ignored.
bool ReturnPressed() { return (host::QueryKey(vk::Return) & host::kKeyPressedBit) != 0; }

// The pad of the first player's ped, asked for anew before each write.
GameAddr FirstPlayerPad() {
    const auto ped = host::Read<GameAddr>(PlayerInfoRecord(0) + game::kPlayerInfoPed);
    return ped == 0 ? 0 : host::PadOfPed(ped);
}

void ReleasePadLocks() {
    for (std::uint16_t bit : {pad::kLockBitA, pad::kLockBitB}) {
        // Any lookup that gives no pad ends the whole release, leaving the remaining bits and
        // bytes as they were.
        const GameAddr pad = FirstPlayerPad();
        if (pad == 0) return;
        // Only this lock bit is cleared; the other bits of the word are kept.
        host::Write(pad + pad::kLockWord, static_cast<std::uint16_t>(host::Read<std::uint16_t>(pad + pad::kLockWord) & ~bit));
    }
    for (std::uint32_t i = 0; i < pad::kLockByteCount; ++i) {
        const GameAddr pad = FirstPlayerPad();
        if (pad == 0) return;
        host::Write(pad + pad::kLockBytes + i, std::uint8_t{0});
    }
}

void ClearCutscene() { host::RunScriptCommand(cmd::kClearCutscene); }

}  // namespace

// The pad locks are cleared first, then player 0 gets control back, and player 1 only while a
// second player ped exists.
void ReleasePlayerControls() {
    ReleasePadLocks();
    SetPlayerControl(0, 1);
    if (SecondPlayerPed() != 0) SetPlayerControl(1, 1);
}

void LockCameraFov() {
    if (FeatureToggles.CameraFovLocked == 0) return;
    host::Write(ActiveCameraEntry(game::kCameraEntryFov), FeatureToggles.CameraFov);
}

void StartRequestedCutscene() {
    if (FeatureToggles.CutsceneRequested == 0) return;
    const GameAddr player = PlayerPed();
    // The request stays on, and is tried again each frame, until a player ped exists and the
    // script reports the cutscene loaded.
    if (player == 0 || !host::RunScriptCommand(cmd::kCutsceneLoaded)) return;
    host::RunScriptCommand(cmd::kStartCutscene);
    // Clearing the request while setting playing makes the cutscene start once; from then on,
    // EndPlayingCutscene takes over.
    FeatureToggles.CutsceneRequested = 0;
    CutsceneState.CutscenePlaying = 1;
    // The ped's area byte is saved so the end of the cutscene can put the player back there.
    CutsceneState.CutsceneSavedArea = host::Read<std::uint8_t>(player + ped::kArea);
}

void EndPlayingCutscene() {
    if (CutsceneState.CutscenePlaying == 0) return;
    // It ends when the script reports the cutscene finished, or when Return or Space is held, so
    // the player can skip it.
    if (!host::RunScriptCommand(cmd::kCutsceneFinished) && !IsKeyDown(vk::Return) && !IsKeyDown(vk::Space)) return;
    host::RunScriptCommand(cmd::kFade, host::Int(kFadeTime), host::Int(kFadeIn));
    SetPlayerControl(0, 1);
    ReleasePlayerControls();
    host::RunScriptCommand(cmd::kRestoreCamera);
    ClearCutscene();
    // The area the player was in before a cutscene page changed it, when a
    // page took it; else the one saved when the cutscene started.
    const std::int32_t area =
        CutsceneState.AreaBeforeRequest != -1 ? CutsceneState.AreaBeforeRequest : CutsceneState.CutsceneSavedArea;
    // -1 marks that no page has saved an area, ready for the next request.
    CutsceneState.AreaBeforeRequest = -1;
    // The area goes into the ped's byte, which is skipped without a player, and to the interior
    // command in every case.
    if (const GameAddr player = PlayerPed()) host::Write(player + ped::kArea, static_cast<std::uint8_t>(area));
    host::RunScriptCommand(cmd::kSelectInterior, host::Int(area));
    // Clearing playing last keeps this step idle until another cutscene starts.
    CutsceneState.CutscenePlaying = 0;
}

void FreezeCameraMode() {
    if (FeatureToggles.CameraFrozen == 0) return;
    // Mode 0 is written again every frame, so a mode the game sets is overwritten while the switch
    // is on.
    host::Write(ActiveCameraEntry(game::kCameraEntryMode), std::uint16_t{0});
}

void ApplyFreeCutscenes() {
    if (Settings.FreeCutscenes == 0) return;
    ReleasePlayerControls();
    // Controls are released every frame; Return also clears the cutscene.
    if (ReturnPressed()) ClearCutscene();
}

void ApplyFreeCutsceneCam() {
    if (Settings.FreeCutsceneCam == 0) return;
    host::RunScriptCommand(cmd::kRestoreCamera);
    if (ReturnPressed()) ClearCutscene();
}
