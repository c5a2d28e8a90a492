// The game font's routines, called at their addresses; all are __cdecl, and a
// colour goes by value in one stack slot.
#include <cstdint>

#include "host/game_font.h"

namespace host {

namespace {

// Args is given explicitly at each call so every argument is pushed with the type the routine
// takes, not the type the caller happens to hold.
template <class... Args>
void CallAt(GameAddr addr, Args... args) {
    reinterpret_cast<void(__cdecl*)(Args...)>(static_cast<std::uintptr_t>(addr))(args...);
}

}  // namespace

// The one-byte style is widened to a 32-bit argument so it fills its stack slot.
void SetFontStyle(std::uint8_t style) { CallAt<std::int32_t>(kFontStyleRoutine, style); }
void SetFontScale(float width, float height) { CallAt<float, float>(kFontScaleRoutine, width, height); }
// FontColor goes by value, not by pointer.
void SetFontColor(FontColor color) { CallAt<FontColor>(kFontColorRoutine, color); }
void SetFontFade(float level) { CallAt<float>(kFontFadeRoutine, level); }
void SetFontSlant(float slant) { CallAt<float>(kFontSlantRoutine, slant); }
void SetFontDropColor(FontColor color) { CallAt<FontColor>(kFontDropColorRoutine, color); }
void SetFontAlignment(std::int32_t alignment) { CallAt<std::int32_t>(kFontAlignmentRoutine, alignment); }
void SetFontWrap(float x) { CallAt<float>(kFontWrapRoutine, x); }
// Booleans go to the game as a 32-bit 1 or 0, here and in the background and justify calls.
void SetFontProportional(bool on) { CallAt<std::int32_t>(kFontProportionalRoutine, on ? 1 : 0); }
void SetFontBackground(bool on, bool second) {
    CallAt<std::int32_t, std::int32_t>(kFontBackgroundRoutine, on ? 1 : 0, second ? 1 : 0);
}
void SetFontJustify(bool on) { CallAt<std::int32_t>(kFontJustifyRoutine, on ? 1 : 0); }
void SetFontEdge(std::int32_t edge) { CallAt<std::int32_t>(kFontEdgeRoutine, edge); }
// Passes only the position and the string; every other part of the look comes from the setters
// called before it.
void PrintFontString(float x, float y, const char* text) {
    CallAt<float, float, const char*>(kFontPrintRoutine, x, y, text);
}

}  // namespace host
