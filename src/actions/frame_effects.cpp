#include "actions/frame_effects.h"

#include "actions/car_recorder.h"
#include "actions/frame_effect_steps.h"
#include "state/cutscene_state.h"
#include "state/feature_toggles.h"
#include "state/menu_state.h"
#include "state/recorder_state.h"
#include "state/settings.h"
#include "state/spawner_state.h"

namespace {

using FrameStep = void (*)();

// The order is part of the behaviour: the sprint steps write one field (the
// later wins), the multiplayer guard clears Triggerbot before its step reads
// it, and the recorder's step stands between the traction and sprint steps.
constexpr FrameStep kFrameSteps[] = {
    ApplyAimbot,
    ApplyHardMode,
    LockCameraFov,
    StartRequestedCutscene,
    EndPlayingCutscene,
    ResolveWeaponSlot,
    FreezeWeaponState,
    FreezeCameraMode,
    ApplyWaterEffects,
    ApplyFastBmx,
    ApplySuperSprint,
    ApplyAutoLean,
    RemoveEntityGodmode,
    DropMoreMoney,
    GuardMultiplayer,
    ApplyNoReload,
    BounceCars,
    ApplyTriggerbot,
    ClearAiTraction,
    RecorderTick,
    ApplyMegaSprint,
    ApplySuperMegaSprint,
    ApplyNeverTired,
    RemoveSpeedLimit,
    TakePlayerControl,
    FlyObject,
    StepRainbow,
    FreezeTime,
    FreezeWeather,
    DisableCollision,
    ApplyUnlimitedAmmo,
    ApplyFreeCutscenes,
    ApplyFreeCutsceneCam,
    ApplySpecialGod,
    ApplyAlwaysGod,
    UnlockCars,
    ApplyNeverWanted,
    ApplySavedCarGod,
    ApplyCarGod,
    ApplyCarFixLoop,
    ApplyNeverDirty,
};

// Whether any step but ResolveWeaponSlot has work to do: the switches each
// step tests first (some steps act while their switch is off), the cutscene
// and recorder states and the rainbow colour modes.
bool AnyStepOn() {
    const FeatureTogglesRecord& t = FeatureToggles;
    const SettingsRecord& s = Settings;
    const int toggles = t.Aimbot | t.HardMode | t.CameraFovLocked | t.CutsceneRequested | t.WeaponStateFrozen |
                        t.CameraFrozen | t.RemoveEntityGodmode | t.PedsDropMoreMoney | t.NoReload | t.BouncingCars |
                        t.SuperMegaSprint;
    const int settings = s.FastBMX | s.SuperSprint | s.AutoLean | s.Triggerbot | s.MegaSprint | s.NeverTired |
                         s.RemoveSpeedLimit | s.FreezeTime | s.FreezeWeather | s.UnlimitedAmmo | s.FreeCutscenes |
                         s.FreeCutsceneCam | s.SpecialGod | s.AlwaysGod | s.CarsNeverLocked | s.NeverWanted |
                         s.SavedCarGod | s.CarGod | s.CarFixLoop | s.NeverDirty;
    const int states = CutsceneState.CutscenePlaying | RecorderState.RecordingActive | RecorderState.PlaybackActive |
                       SpawnerState.ObjectFlight;
    return (toggles | settings | states) != 0 || t.WaterEffectsLevel != 0.0f || s.AITraction == 0 ||
           t.PlayerControl == 0 || t.CollisionEnabled == 0 || RainbowModeOn();
}

__attribute__((noinline)) void RunEveryStep() {
    for (FrameStep step : kFrameSteps) step();
}

}  // namespace

void ApplyFrameEffects() {
    // Most frames have nothing switched on: then only the weapon slot is
    // resolved, which every frame needs.
    if (!AnyStepOn()) return ResolveWeaponSlot();
    RunEveryStep();
}
