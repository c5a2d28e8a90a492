// Game-font text over the game picture: white with a black drop shadow, in
// the game's font style 1, at screen points or at projected world points.
#pragma once
#include <cstddef>
#include <cstdint>

#include "host/game_addr.h"
#include "host/text.h"

// The style of a label text at a size (1.0 before distance scaling).
inline host::GameTextStyle LabelStyle(float size) {
    constexpr int kLabelFontStyle = 1;
    constexpr std::uint32_t kWhite = 0xFFFFFFFF;
    constexpr std::uint32_t kBlack = 0xFF000000;
    constexpr float kLineWidth = 9999.0f;
    return {kLabelFontStyle, size, size, kWhite, kBlack, kLineWidth};
}

// Projects a world point and gives its screen point and distance factor;
// false when the point is hidden (behind the camera or too far away).
bool ProjectLabelPoint(const float point[3], float screen[3], float& factor);

// Prints a text at a world point, scaled by its distance; nothing where the
// point is hidden.
void PrintWorldText(const char* text, const float point[3]);

// An entity's position: its matrix position when it has a matrix, else its
// placement.
void EntityPosition(GameAddr entity, float out[3]);

// The name of a model, read with a bound, into a buffer of at least
// kModelNameSize bytes; false when the game gives no model information.
constexpr std::size_t kModelNameSize = 16;
bool ModelName(std::uint16_t model, char* out);
