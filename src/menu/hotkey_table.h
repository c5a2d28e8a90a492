// The hotkeys the key poller runs after the menu keys: each a virtual key, how
// it acts (once per press, or on every run while held) and its short action.
// F6 ("Airbreak") and the flip behind the right Control key and NUMPAD2 are
// polled with the menu keys and are not in these tables.
#pragma once
#include <span>

struct Hotkey {
    int key;
    bool whileHeld;  // acts on every run while held, else once per press
    void (*run)();
};

// Polled only while the right Control key is held, in this order.
std::span<const Hotkey> ControlHotkeys();
// Polled on every run, in this order.
std::span<const Hotkey> PlainHotkeys();
