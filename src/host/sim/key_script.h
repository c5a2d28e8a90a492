// Key scripts: one frame per word; keys joined by "+" go down in the same
// frame; "." is a frame without keys; KEY*N holds the keys for N frames;
// KEYxN gives N separate presses, one frame each. KEY_DOWN and KEY_UP press
// and release a key that stays held across the following words; a word made
// only of those takes no frame of its own. DEVICE_RESET plays the loss and
// reset of the graphics device, without a frame.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace sim {

struct KeyStep {
    std::vector<int> keys;     // down for the step's frames, then up
    int frames = 1;            // 0: the step takes no frame
    std::vector<int> hold;     // go down before the step and stay down
    std::vector<int> release;  // come up before the step
    bool deviceReset = false;
};

// Throws std::invalid_argument naming the bad word (and, for an unknown key,
// the nearest key names).
std::vector<KeyStep> ParseKeyScript(const std::string& script);

// Virtual-key names without their prefix: F7, NUMPAD5, RCONTROL, A, 0, OEM_1 ...
std::optional<int> KeyCodeByName(const std::string& name);

// Every key name the scripts know, in key-code order.
std::vector<std::string> KeyNames();

// The key names closest in spelling to an unknown one (at most three).
std::vector<std::string> NearestKeyNames(const std::string& name);

}  // namespace sim
