/*
 * Holds the two hotkey tables in this file's own namespace and returns spans over them. The
 * Control table has three once-per-press keys; the plain table has seven, and only the speedup and
 * superbrake keys act while held.
 */
#include "menu/hotkey_table.h"

#include "host/virtual_keys.h"
#include "menu/hotkey_actions.h"

namespace {

constexpr Hotkey kControlHotkeys[] = {
    {vk::F2, false, SwitchSpecialGod},
    {vk::Numpad1, false, FixVehicle},
    {vk::Numpad3, false, CleanVehicle},
};

constexpr Hotkey kPlainHotkeys[] = {
    {vk::Oem1, false, SwitchUnlimitedAmmo},
    {vk::Key0, false, SwitchAlwaysGod},
    {vk::OemPlus, false, SwitchCollision},
    {vk::Oem7, false, StepThroughDoor},
    {vk::Oem4, false, SwitchNeverWanted},
    {vk::Oem6, true, SpeedUpVehicle},
    {vk::Oem5, true, BrakeVehicle},
};

}  // namespace

std::span<const Hotkey> ControlHotkeys() { return kControlHotkeys; }
std::span<const Hotkey> PlainHotkeys() { return kPlainHotkeys; }
