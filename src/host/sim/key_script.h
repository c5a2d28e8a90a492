// Key scripts: one frame per word; keys joined by "+" go down in the same
// frame; "." is a frame without keys; KEY*N holds the keys for N frames;
// KEYxN gives N separate presses, one frame each. KEY_DOWN and KEY_UP press
// and release a key that stays held across the following words; a word made
// only of those takes no frame of its own. DEVICE_RESET plays the loss and
// reset of the graphics device, without a frame. The OEM keys also go by
// their characters; "." joined to other keys is the period key.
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
// and the OEM keys' characters: ; = , - . / ` [ \ ] '
std::optional<int> KeyCodeByName(const std::string& name);

// The character on an OEM key (; for OEM_1); none for other keys.
std::optional<char> KeyCharacter(int code);

// The name of a named (not a letter, digit, keypad or F) key, empty otherwise.
std::string KeyNameOf(int code);

// A key name with its character beside it for an OEM key: "OEM_1 (;)",
// "; (OEM_1)"; other names as they are.
std::string KeyLabel(const std::string& name);

// Every key name the scripts know, in key-code order.
std::vector<std::string> KeyNames();

// The key names closest to an unknown one (at most three): in spelling, the
// key a shifted character is on, the name here of a name other programs use.
std::vector<std::string> NearestKeyNames(const std::string& name);

}  // namespace sim
