// The game's font routines: the setters keep the font state, the print puts
// one entry into the simulated game's screen log, with its point and sizes
// turned back from pixels into 1080ths of the screen's shorter side.
#include <algorithm>
#include <memory>

#include "asi_game_image.h"

namespace asi {

namespace {

// The game routine addresses this file serves; ServeGameFont gives each one a routine, either a
// setter or the print.
constexpr std::uint32_t kSetFontStyle = 0x719490;
constexpr std::uint32_t kSetScale = 0x719380;
constexpr std::uint32_t kSetColor = 0x719430;
constexpr std::uint32_t kSetFade = 0x719500;
constexpr std::uint32_t kSetSlant = 0x719420;
constexpr std::uint32_t kSetDropColor = 0x719510;
constexpr std::uint32_t kSetAlignment = 0x719610;
constexpr std::uint32_t kSetWrapX = 0x7194D0;
constexpr std::uint32_t kSetProportional = 0x7195B0;
constexpr std::uint32_t kSetBackground = 0x7195C0;
constexpr std::uint32_t kSetJustify = 0x719600;
constexpr std::uint32_t kSetEdge = 0x719590;
constexpr std::uint32_t kPrintString = 0x71A700;
constexpr std::uint32_t kFlushPrints = 0x71A210;

// Positions and sizes are reported in units where the screen's shorter side is 1080: on 1280x720,
// units = 1080 / 720 = 1.5, so x = 100 px is reported as 150.
constexpr float kReferenceSize = 1080.0f;
// The alignment value that turns a print into a corner entry measured from the bottom-right.
constexpr std::uint32_t kAlignRight = 2;

// Shared by every setter and by the print routine. The initial alignment of 1 is not kAlignRight,
// so prints are placed from the top-left until the alignment setter changes it.
struct FontState {
    std::uint32_t style = 0;
    float scaleX = 0, scaleY = 0;
    std::uint32_t color = 0, dropColor = 0;  // ARGB
    std::uint32_t alignment = 1;
    float wrapX = 0;
};

// The game's colour record (r, g, b, a in one slot) as ARGB.
std::uint32_t Argb(std::uint32_t rgba) {
    // Worked example: rgba 0x80FF2010 gives r = 0x10, g = 0x20, b = 0xFF and a = 0x80, so the
    // result is 0x801020FF.
    const std::uint32_t r = rgba & 0xFF, g = (rgba >> 8) & 0xFF, b = (rgba >> 16) & 0xFF, a = rgba >> 24;
    return (a << 24) | (r << 16) | (g << 8) | b;
}

}  // namespace

void ServeGameFont(Process& process, GameImage& image) {
    // A shared_ptr, so each routine's lambda keeps the state alive after this function returns.
    auto font = std::make_shared<FontState>();
    auto setter = [&image](std::uint32_t address, auto set) {
        image.SetRoutine(address, [set](Machine& m) {
            set(m);
            m.Return(0);
        });
    };
    // Only the low byte of the style argument is kept.
    setter(kSetFontStyle, [font](Machine& m) { font->style = m.Arg(0) & 0xFF; });
    setter(kSetScale, [font](Machine& m) {
        font->scaleX = m.FloatArg(0);
        font->scaleY = m.FloatArg(1);
    });
    setter(kSetColor, [font](Machine& m) { font->color = Argb(m.Arg(0)); });
    setter(kSetDropColor, [font](Machine& m) { font->dropColor = Argb(m.Arg(0)); });
    setter(kSetAlignment, [font](Machine& m) { font->alignment = m.Arg(0); });
    setter(kSetWrapX, [font](Machine& m) { font->wrapX = m.FloatArg(0); });
    // These routines return 0 and change nothing, so fade, slant and the like leave the printed
    // entries as they are.
    for (std::uint32_t ignored : {kSetFade, kSetSlant, kSetProportional, kSetBackground, kSetJustify, kSetEdge, kFlushPrints})
        setter(ignored, [](Machine&) {});
    // Process is captured by reference, so it must outlive the image's routine table.
    image.SetRoutine(kPrintString, [&process, font](Machine& m) {
        sim::Game& game = process.game;
        const float width = static_cast<float>(game.ScreenWidth()), height = static_cast<float>(game.ScreenHeight());
        const float units = kReferenceSize / std::min(width, height);
        const float x = m.FloatArg(0), y = m.FloatArg(1);
        sim::GamePrintEntry entry;
        entry.text = m.ReadText(m.Arg(2));
        // Right-aligned text becomes a corner entry measured from the right and bottom edges: on
        // 1920x1080 a print at (1800, 1000) is reported as (120, 80).
        if (font->alignment == kAlignRight) {
            entry.kind = sim::GamePrintEntry::Kind::Corner;
            entry.x = (width - x) * units;
            entry.y = (height - y) * units;
        } else {
            entry.x = x * units;
            entry.y = y * units;
        }
        // Scales are converted like positions. The wrap field holds the wrap edge's distance from
        // x: with wrapX 640 and x 40 on a 720-high screen it is 600 * 1.5 = 900.
        entry.style = {static_cast<int>(font->style), font->scaleX * units, font->scaleY * units, font->color,
                       font->dropColor, (font->wrapX - x) * units};
        game.AddGamePrint(std::move(entry));
        m.Return(0);
    });
}

}  // namespace asi
