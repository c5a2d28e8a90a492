// Draws the last frame's screen into a PNG picture.
#include <string>

#include "host/sim/game.h"

bool WriteScreenPng(const sim::Game&, const std::string&, std::string& error) {
    error = "--png is not available yet";
    return false;
}
