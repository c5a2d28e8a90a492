// Scenario files: the simulated world as it stands before the first frame,
// read from a JSON file and set up in the game before the plug-in loads.
#pragma once
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "host/sim/game.h"

// A scenario that cannot be set up; the text names the field first.
struct ScenarioError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Whether the scenario brings its own settings file text.
bool ScenarioHasSettings(const nlohmann::json& scenario);

// Sets the scenario up in a game that has no plug-in loaded yet. The game's
// data directory must be in place: the settings text is written there.
// Throws ScenarioError.
void ApplyScenario(sim::Game& game, const nlohmann::json& scenario);

// Reads a scenario file. Throws ScenarioError.
nlohmann::json ReadScenarioFile(const std::string& path);
