// The game font's routines, answered by the simulated game: each call goes to
// the routine's handler at its address, which keeps the font state.
#include "host/game_font.h"
#include "host/sim/game.h"

namespace host {

namespace {

using sim::Game;
using sim::Value;

// The four bytes of a colour in one stack slot: red lowest, alpha highest.
Value ColorValue(FontColor color) {
    return Value::OfInt(static_cast<std::int64_t>(color.red) | static_cast<std::int64_t>(color.green) << 8 |
                        static_cast<std::int64_t>(color.blue) << 16 | static_cast<std::int64_t>(color.alpha) << 24);
}

void Call(GameAddr routine, std::vector<Value> args) { Game::Current().CallRoutine(routine, std::move(args)); }

}  // namespace

void SetFontStyle(std::uint8_t style) { Call(kFontStyleRoutine, {Value::OfInt(style)}); }
void SetFontScale(float width, float height) {
    Call(kFontScaleRoutine, {Value::OfFloat(width), Value::OfFloat(height)});
}
void SetFontColor(FontColor color) { Call(kFontColorRoutine, {ColorValue(color)}); }
void SetFontFade(float level) { Call(kFontFadeRoutine, {Value::OfFloat(level)}); }
void SetFontSlant(float slant) { Call(kFontSlantRoutine, {Value::OfFloat(slant)}); }
void SetFontDropColor(FontColor color) { Call(kFontDropColorRoutine, {ColorValue(color)}); }
void SetFontAlignment(std::int32_t alignment) { Call(kFontAlignmentRoutine, {Value::OfInt(alignment)}); }
void SetFontWrap(float x) { Call(kFontWrapRoutine, {Value::OfFloat(x)}); }
void SetFontProportional(bool on) { Call(kFontProportionalRoutine, {Value::OfInt(on)}); }
void SetFontBackground(bool on, bool second) {
    Call(kFontBackgroundRoutine, {Value::OfInt(on), Value::OfInt(second)});
}
void SetFontJustify(bool on) { Call(kFontJustifyRoutine, {Value::OfInt(on)}); }
void SetFontEdge(std::int32_t edge) { Call(kFontEdgeRoutine, {Value::OfInt(edge)}); }
void PrintFontString(float x, float y, const char* text) {
    Call(kFontPrintRoutine, {Value::OfFloat(x), Value::OfFloat(y), Value::OfText(text)});
}

}  // namespace host
