// A fresh simulated game as the tests start it: the settings file written
// (when given) and the modules loaded before the plug-in, the plug-in loaded,
// the game's graphics started and the first frame run.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "host/sim/game.h"

// Ends the game held in `game` first, so that the new one is the only game.
inline void StartFreshGame(std::unique_ptr<sim::Game>& game, const std::string& settings = "",
                           const std::vector<std::string>& modules = {}, sim::Build build = sim::Build::Orvex) {
    game.reset();
    game = std::make_unique<sim::Game>();
    if (!settings.empty()) game->WriteFile("Orvex.ini", settings);
    for (const std::string& module : modules) game->LoadModule(module);
    game->LoadPlugin(build);
    game->StartGraphics();
    game->Frame();
}
