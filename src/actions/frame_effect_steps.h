// The steps of the per-frame effects. Each tests its own switch and, while it
// is on, writes its value into the game again; frame_effects.cpp runs them in
// their fixed order.
#pragma once

// Weapons (frame_effects_weapons.cpp).
void ApplyAimbot();
void ApplyHardMode();
void ResolveWeaponSlot();
void FreezeWeaponState();
void ApplyNoReload();
void ApplyTriggerbot();
void ApplyUnlimitedAmmo();

// Camera and cutscenes (frame_effects_cutscene.cpp).
void LockCameraFov();
void StartRequestedCutscene();
void EndPlayingCutscene();
void FreezeCameraMode();
void ApplyFreeCutscenes();
void ApplyFreeCutsceneCam();
// Gives the players their controls back.
void ReleasePlayerControls();

// The pad pulses (frame_effects_pad.cpp).
void ApplyFastBmx();
void ApplySuperSprint();
void ApplyAutoLean();

// The player (frame_effects_player.cpp).
void ApplyWaterEffects();
void GuardMultiplayer();
void ApplyMegaSprint();
void ApplySuperMegaSprint();
void ApplyNeverTired();
void TakePlayerControl();
void DisableCollision();
void ApplySpecialGod();
void ApplyAlwaysGod();
void ApplyNeverWanted();

// Vehicles and peds of the pools (frame_effects_vehicle.cpp).
void RemoveEntityGodmode();
void DropMoreMoney();
void BounceCars();
void ClearAiTraction();
void RemoveSpeedLimit();
void UnlockCars();
void ApplySavedCarGod();
void ApplyCarGod();
void ApplyCarFixLoop();
void ApplyNeverDirty();

// The world (frame_effects_world.cpp, rainbow_colors.cpp).
void FlyObject();
void StepRainbow();
// Whether the menu colour mode is one StepRainbow steps.
bool RainbowModeOn();
void FreezeTime();
void FreezeWeather();
