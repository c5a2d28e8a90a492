// Prints in the game's own font: each string sets the game's whole font state
// through its routines and queues the print; the game draws the queue at the
// end of its 2-D drawing. Positions and sizes scale with the screen's shorter
// side, 1080 units to it.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "host/memory.h"
#include "host/records/game_globals.h"
#include "host/text.h"

namespace host {

namespace {

constexpr GameAddr kSetFontStyle = 0x719490;
constexpr GameAddr kSetScale = 0x719380;
constexpr GameAddr kSetColor = 0x719430;
constexpr GameAddr kSetFade = 0x719500;
constexpr GameAddr kSetSlant = 0x719420;
constexpr GameAddr kSetDropColor = 0x719510;
constexpr GameAddr kSetAlignment = 0x719610;
constexpr GameAddr kSetWrapX = 0x7194D0;
constexpr GameAddr kSetProportional = 0x7195B0;
constexpr GameAddr kSetBackground = 0x7195C0;
constexpr GameAddr kSetJustify = 0x719600;
constexpr GameAddr kSetEdge = 0x719590;
constexpr GameAddr kPrintString = 0x71A700;

constexpr float kReferenceSize = 1080.0f;
constexpr float kFadeLevel = 255.0f;
constexpr float kSlant = 0.0f;
constexpr std::int32_t kAlignLeft = 1;
constexpr std::int32_t kAlignRight = 2;
constexpr std::int32_t kEdge = 1;

// The game's colour record, passed by value in one stack slot.
struct Rgba {
    std::uint8_t r, g, b, a;
};

Rgba RgbaOf(std::uint32_t argb) {
    return {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
            static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24)};
}

template <class Routine>
Routine RoutineAt(GameAddr addr) {
    return reinterpret_cast<Routine>(static_cast<std::uintptr_t>(addr));
}

void Call(GameAddr addr, float value) { RoutineAt<void(__cdecl*)(float)>(addr)(value); }
void Call(GameAddr addr, std::int32_t value) { RoutineAt<void(__cdecl*)(std::int32_t)>(addr)(value); }
void Call(GameAddr addr, Rgba value) { RoutineAt<void(__cdecl*)(Rgba)>(addr)(value); }

float ShorterSide() {
    return static_cast<float>(std::min(Read<std::int32_t>(game::kScreenWidth), Read<std::int32_t>(game::kScreenHeight)));
}

float Pixels(float side, float units) { return std::trunc((side * units) / kReferenceSize); }

// Sets the whole font state for one string and prints it at (x, y) pixels.
void Print(const char* text, float x, float y, std::int32_t alignment, float side, const GameTextStyle& style) {
    Call(kSetFontStyle, static_cast<std::int32_t>(static_cast<std::uint8_t>(style.fontStyle)));
    RoutineAt<void(__cdecl*)(float, float)>(kSetScale)(side * style.width / kReferenceSize,
                                                       side * style.height / kReferenceSize);
    Call(kSetColor, RgbaOf(style.color));
    Call(kSetFade, kFadeLevel);
    Call(kSetSlant, kSlant);
    Call(kSetDropColor, RgbaOf(style.dropColor));
    Call(kSetAlignment, alignment);
    if (alignment == kAlignLeft) Call(kSetWrapX, std::trunc(x + Pixels(side, style.lineWidth)));
    Call(kSetProportional, 1);
    RoutineAt<void(__cdecl*)(std::int32_t, std::int32_t)>(kSetBackground)(0, 0);
    Call(kSetJustify, 0);
    Call(kSetEdge, kEdge);
    RoutineAt<void(__cdecl*)(float, float, const char*)>(kPrintString)(x, y, text);
}

}  // namespace

void PrintScreenText(const char* text, float x, float y, float offsetAcross, float offsetDown,
                     const GameTextStyle& style) {
    const float side = ShorterSide();
    Print(text, Pixels(side, x + offsetAcross), Pixels(side, y + offsetDown), kAlignLeft, side, style);
}

void PrintCornerText(const char* text, float fromRight, float fromBottom, const GameTextStyle& style) {
    const float side = ShorterSide();
    const float right = static_cast<float>(Read<std::int32_t>(game::kScreenWidth)) - Pixels(side, fromRight);
    const float bottom = static_cast<float>(Read<std::int32_t>(game::kScreenHeight)) - Pixels(side, fromBottom);
    Print(text, right, bottom, kAlignRight, side, style);
}

}  // namespace host
