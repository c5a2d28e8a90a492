// The hotkeys the key poller runs after the menu keys: each a virtual key, how
// it acts (once per press, or on every run while held) and its short action.
// F6 ("Airbreak") and the flip behind the right Control key and NUMPAD2 are
// polled with the menu keys and are not in these tables.
#pragma once
#include <span>

#include "host/virtual_keys.h"
#include "menu/hotkey_actions.h"

struct Hotkey {
    int key;
    bool whileHeld;  // acts on every run while held, else once per press
    void (*run)();
};

// The tables are constants here so that the poller's loops over them unroll
// into direct key queries and calls.
inline constexpr Hotkey kControlHotkeys[] = {
    {vk::F2, false, SwitchSpecialGod},
    {vk::Numpad1, false, FixVehicle},
    {vk::Numpad3, false, CleanVehicle},
};

inline constexpr Hotkey kPlainHotkeys[] = {
    {vk::Oem1, false, SwitchUnlimitedAmmo},
    {vk::Key0, false, SwitchAlwaysGod},
    {vk::OemPlus, false, SwitchCollision},
    {vk::Oem7, false, StepThroughDoor},
    {vk::Oem4, false, SwitchNeverWanted},
    {vk::Oem6, true, SpeedUpVehicle},
    {vk::Oem5, true, BrakeVehicle},
};

// Polled only while the right Control key is held, in this order.
inline std::span<const Hotkey> ControlHotkeys() { return kControlHotkeys; }
// Polled on every run, in this order.
inline std::span<const Hotkey> PlainHotkeys() { return kPlainHotkeys; }
