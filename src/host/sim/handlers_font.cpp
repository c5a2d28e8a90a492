// The game's font: its routines set the font state, which lasts from one
// print to the next; a print puts the string on the screen with that state.
#include <algorithm>

#include "host/game_font.h"
#include "host/sim/game.h"
#include "host/sim/handler_groups.h"

namespace sim {

namespace {

constexpr float kReferenceSize = 1080.0f;
constexpr int kAlignRight = 2;

GameFontState g_font;

std::uint32_t ArgbOf(const Value& color) {
    const auto bytes = static_cast<std::uint32_t>(color.i);
    const std::uint32_t red = bytes & 0xFF, green = (bytes >> 8) & 0xFF, blue = (bytes >> 16) & 0xFF;
    return (bytes & 0xFF000000u) | red << 16 | green << 8 | blue;
}

bool Flag(const Value& v) { return (v.i & 0xFF) != 0; }

// A routine that sets one part of the state from its arguments.
void OnSet(Game& game, GameAddr routine, void (*set)(GameFontState&, const std::vector<Value>&)) {
    game.SetRoutineHandler(routine, [set](Game&, const std::vector<Value>& args) {
        set(g_font, args);
        return Value{};
    });
}

void RegisterFontRoutines(Game& game) {
    g_font = GameFontState{};
    OnSet(game, host::kFontStyleRoutine, [](GameFontState& f, const auto& a) { f.style = static_cast<int>(a.at(0).i & 0xFF); });
    OnSet(game, host::kFontScaleRoutine, [](GameFontState& f, const auto& a) {
        f.scaleX = a.at(0).f;
        f.scaleY = a.at(1).f;
    });
    OnSet(game, host::kFontColorRoutine, [](GameFontState& f, const auto& a) { f.color = ArgbOf(a.at(0)); });
    OnSet(game, host::kFontFadeRoutine, [](GameFontState& f, const auto& a) { f.fade = a.at(0).f; });
    OnSet(game, host::kFontSlantRoutine, [](GameFontState& f, const auto& a) { f.slant = a.at(0).f; });
    OnSet(game, host::kFontDropColorRoutine, [](GameFontState& f, const auto& a) { f.dropColor = ArgbOf(a.at(0)); });
    OnSet(game, host::kFontAlignmentRoutine, [](GameFontState& f, const auto& a) { f.alignment = static_cast<int>(a.at(0).i); });
    OnSet(game, host::kFontWrapRoutine, [](GameFontState& f, const auto& a) { f.wrapX = a.at(0).f; });
    OnSet(game, host::kFontProportionalRoutine, [](GameFontState& f, const auto& a) { f.proportional = Flag(a.at(0)); });
    OnSet(game, host::kFontBackgroundRoutine, [](GameFontState& f, const auto& a) {
        f.background = Flag(a.at(0));
        f.backgroundSecond = Flag(a.at(1));
    });
    OnSet(game, host::kFontJustifyRoutine, [](GameFontState& f, const auto& a) { f.justify = Flag(a.at(0)); });
    OnSet(game, host::kFontEdgeRoutine, [](GameFontState& f, const auto& a) { f.edge = static_cast<int>(a.at(0).i); });
    // The screen log counts in 1080ths of the screen's shorter side, as the
    // printers that scale with the screen do; right-aligned text stands from
    // the right and bottom edges.
    game.SetRoutineHandler(host::kFontPrintRoutine, [](Game& g, const std::vector<Value>& args) {
        const float width = static_cast<float>(g.ScreenWidth()), height = static_cast<float>(g.ScreenHeight());
        const float units = kReferenceSize / std::min(width, height);
        GamePrintEntry print;
        print.text = args.at(2).text;
        print.byFontRoutines = true;
        print.pixelX = args.at(0).f;
        print.pixelY = args.at(1).f;
        if (g_font.alignment == kAlignRight) {
            print.kind = GamePrintEntry::Kind::Corner;
            print.x = (width - print.pixelX) * units;
            print.y = (height - print.pixelY) * units;
        } else {
            print.x = print.pixelX * units;
            print.y = print.pixelY * units;
        }
        print.style = {g_font.style,     g_font.scaleX * units,    g_font.scaleY * units,
                       g_font.color,     g_font.dropColor,         (g_font.wrapX - print.pixelX) * units};
        print.font = g_font;
        g.AddGamePrint(std::move(print));
        return Value{};
    });
}

const HandlerGroupRegistration kFontRoutines(RegisterFontRoutines);

}  // namespace

}  // namespace sim
