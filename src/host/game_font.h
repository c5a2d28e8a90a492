// The game's own font: the state it prints with, set routine by routine, and
// the print of one string at a screen point. The game keeps the state
// between prints and draws what was printed at the end of its 2-D drawing.
#pragma once
#include <cstdint>

#include "host/game_addr.h"

namespace host {

// A colour as the game's font takes it: four bytes, passed by value.
struct FontColor {
    std::uint8_t red, green, blue, alpha;
};

// The record of a colour kept as ARGB (alpha in the top byte).
constexpr FontColor FontColorOf(std::uint32_t argb) {
    return {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
            static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24)};
}

constexpr GameAddr kFontStyleRoutine = 0x719490;
constexpr GameAddr kFontScaleRoutine = 0x719380;
constexpr GameAddr kFontColorRoutine = 0x719430;
constexpr GameAddr kFontFadeRoutine = 0x719500;
constexpr GameAddr kFontSlantRoutine = 0x719420;
constexpr GameAddr kFontDropColorRoutine = 0x719510;
constexpr GameAddr kFontAlignmentRoutine = 0x719610;
constexpr GameAddr kFontWrapRoutine = 0x7194D0;
constexpr GameAddr kFontProportionalRoutine = 0x7195B0;
constexpr GameAddr kFontBackgroundRoutine = 0x7195C0;
constexpr GameAddr kFontJustifyRoutine = 0x719600;
constexpr GameAddr kFontEdgeRoutine = 0x719590;
constexpr GameAddr kFontPrintRoutine = 0x71A700;

// Alignment 1: text starts at the print's x.
constexpr std::int32_t kFontAlignLeft = 1;

ORVEX_HOST_API void SetFontStyle(std::uint8_t style);
// Glyph scale across and up.
ORVEX_HOST_API void SetFontScale(float width, float height);
ORVEX_HOST_API void SetFontColor(FontColor color);
ORVEX_HOST_API void SetFontFade(float level);
ORVEX_HOST_API void SetFontSlant(float slant);
ORVEX_HOST_API void SetFontDropColor(FontColor color);
ORVEX_HOST_API void SetFontAlignment(std::int32_t alignment);
// The pixel x where left-aligned text wraps.
ORVEX_HOST_API void SetFontWrap(float x);
ORVEX_HOST_API void SetFontProportional(bool on);
ORVEX_HOST_API void SetFontBackground(bool on, bool second);
ORVEX_HOST_API void SetFontJustify(bool on);
ORVEX_HOST_API void SetFontEdge(std::int32_t edge);
// Prints a string with the current state, its top-left corner at pixel (x, y).
ORVEX_HOST_API void PrintFontString(float x, float y, const char* text);

}  // namespace host
