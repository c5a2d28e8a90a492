#include "actions/frame_effects.h"

#include "actions/car_recorder.h"
#include "actions/frame_effect_steps.h"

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

}  // namespace

void ApplyFrameEffects() {
    for (FrameStep step : kFrameSteps) step();
}
