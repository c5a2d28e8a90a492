// What orvex-sim prints about a run: the last frame's screen, the messages,
// the world, the plug-in's state and the script-command log.
#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace sim {
class Game;
}

nlohmann::json ScreenJson(const sim::Game& game);
nlohmann::json MessagesJson(const sim::Game& game);
nlohmann::json WorldJson(const sim::Game& game);
nlohmann::json StateJson(const sim::Game& game);
nlohmann::json CommandsJson(const sim::Game& game);

nlohmann::json RunReportJson(const sim::Game& game);
std::string RunReportText(const sim::Game& game);
