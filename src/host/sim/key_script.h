// Key scripts: one frame per word; keys joined by "+" go down in the same
// frame; "." is a frame without keys; KEY*N holds the keys for N frames.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace sim {

struct KeyStep {
    std::vector<int> keys;
    int frames = 1;
};

// Throws std::invalid_argument naming the bad word.
std::vector<KeyStep> ParseKeyScript(const std::string& script);

// Virtual-key names without their prefix: F7, NUMPAD5, RCONTROL, A, 0, OEM_1 ...
std::optional<int> KeyCodeByName(const std::string& name);

}  // namespace sim
