// Draws the text of the simulated game's last frame onto a picture of its
// screen, so the menu can be looked at without the game.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "host/sim/game.h"

// The system's TrueType font that stands in for the game's fonts.
inline constexpr const char* kScreenFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Where nothing is drawn: dark, but not black, so black outlines show.
inline constexpr std::uint8_t kScreenBackground[3] = {24, 28, 36};

// A game-font line is this many 1080ths of the smaller screen side tall per
// unit of the print's height.
inline constexpr float kGameFontLineUnits = 15.0f;

struct ScreenPicture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;  // rows top to bottom, red, green, blue per pixel
};

// Draws the last frame's game-font prints and then its menu-font strings, in
// the order the game drew them, over the dark background. False, with a
// one-line error, when the font cannot be loaded or the screen size is not
// one a picture can have.
bool RenderScreen(const sim::Game& game, const std::string& fontPath, ScreenPicture& picture, std::string& error);
