// Prints in the game's own font: each string sets the game's whole font state
// through its routines and queues the print; the game draws the queue at the
// end of its 2-D drawing. Layout units (offsets, distances from the edges,
// sizes) scale with the screen's shorter side, 1080 units to it; a point the
// game projected onto the screen is in pixels already. Both backends print
// through here, so the simulated game sees the same routine calls as the game.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "host/game_font.h"
#include "host/memory.h"
#include "host/records/game_globals.h"
#include "host/text.h"

namespace host {

namespace {

constexpr float kReferenceSize = 1080.0f;
constexpr float kFadeLevel = 255.0f;
constexpr float kSlant = 0.0f;
constexpr std::int32_t kAlignRight = 2;
constexpr std::int32_t kEdge = 1;

float ShorterSide() {
    return static_cast<float>(std::min(Read<std::int32_t>(game::kScreenWidth), Read<std::int32_t>(game::kScreenHeight)));
}

float Pixels(float side, float units) { return std::trunc((side * units) / kReferenceSize); }

// Sets the whole font state for one string and prints it at (x, y) pixels.
void Print(const char* text, float x, float y, std::int32_t alignment, float side, const GameTextStyle& style) {
    SetFontStyle(static_cast<std::uint8_t>(style.fontStyle));
    SetFontScale(side * style.width / kReferenceSize, side * style.height / kReferenceSize);
    SetFontColor(FontColorOf(style.color));
    SetFontFade(kFadeLevel);
    SetFontSlant(kSlant);
    SetFontDropColor(FontColorOf(style.dropColor));
    SetFontAlignment(alignment);
    if (alignment == kFontAlignLeft) SetFontWrap(std::trunc(x + Pixels(side, style.lineWidth)));
    SetFontProportional(true);
    SetFontBackground(false, false);
    SetFontJustify(false);
    SetFontEdge(kEdge);
    PrintFontString(x, y, text);
}

}  // namespace

void PrintScreenText(const char* text, float x, float y, float offsetAcross, float offsetDown,
                     const GameTextStyle& style) {
    const float side = ShorterSide();
    Print(text, std::trunc(x + side * offsetAcross / kReferenceSize), std::trunc(y + side * offsetDown / kReferenceSize),
          kFontAlignLeft, side, style);
}

void PrintCornerText(const char* text, float fromRight, float fromBottom, const GameTextStyle& style) {
    const float side = ShorterSide();
    const float right = static_cast<float>(Read<std::int32_t>(game::kScreenWidth)) - Pixels(side, fromRight);
    const float bottom = static_cast<float>(Read<std::int32_t>(game::kScreenHeight)) - Pixels(side, fromBottom);
    Print(text, right, bottom, kAlignRight, side, style);
}

}  // namespace host
