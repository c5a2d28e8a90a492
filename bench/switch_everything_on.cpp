/*
 * Sets, through the records a PluginView points at, every listed per-frame effect switch in the
 * settings and toggle records to 1, then gives a few other fields fixed values. view.settings,
 * view.toggles, view.menu and view.spawner are each dereferenced unchecked, so all four must point
 * at live records.
 */
#include "switch_everything_on.h"

#include <cstdint>

void SwitchEverythingOn(const PluginView& view) {
    SettingsRecord& s = *view.settings;
    // Each flag is a one-byte field; writing 1 turns it on.
    for (std::uint8_t* flag : {&s.FastBMX, &s.SuperSprint, &s.AutoLean, &s.NeverWanted, &s.CarGod, &s.NeverDirty,
                               &s.CarsNeverLocked, &s.SpecialGod, &s.AlwaysGod, &s.MegaSprint, &s.NeverTired,
                               &s.FreeCutscenes, &s.FreeCutsceneCam, &s.CarFixLoop, &s.Triggerbot, &s.CoordsDisplay,
                               &s.SavedCarGod, &s.RemoveSpeedLimit, &s.Wallhack, &s.ObjectWallhack, &s.VehicleWallhack,
                               &s.UnlimitedAmmo, &s.FreezeTime, &s.FreezeWeather})
        *flag = 1;
    s.AITraction = 0;
    FeatureTogglesRecord& t = *view.toggles;
    for (std::uint8_t* flag : {&t.Airbreak, &t.SpeedometerOn, &t.SuperMegaSprint, &t.BouncingCars, &t.NoReload,
                               &t.PedsDropMoreMoney, &t.RemoveEntityGodmode, &t.Aimbot, &t.CameraFrozen, &t.HardMode,
                               &t.WeaponStateFrozen, &t.CameraFovLocked, &t.ModAffectsSavedCar})
        *flag = 1;
    // These fields get their own fixed values rather than 1, some of them zero.
    t.CollisionEnabled = 0;
    t.PlayerControl = 0;
    t.WaterEffectsLevel = 1.0f;
    t.CutsceneRequested = 1;
    view.menu->MenuColorMode = 10;
    view.spawner->ObjectFlight = 1;
    view.spawner->FlyingObject = 0;
}
