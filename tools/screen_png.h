// Writes a picture of the simulated screen as a PNG file.
#pragma once
#include <string>

#include "host/sim/game.h"
#include "screen_render.h"

// False, with a one-line error, when the file cannot be written; a file left
// half-written is removed.
bool WritePng(const ScreenPicture& picture, const std::string& path, std::string& error);

// The last frame's screen (RenderScreen with the system's font) as a PNG file.
bool WriteScreenPng(const sim::Game& game, const std::string& path, std::string& error);
