// Keys and the Direct3D font: GetAsyncKeyState reads the simulated game's
// keys; D3DXCreateFontA makes a small font object whose DrawTextA and Release
// land in the simulated game's screen log and font list.
#include "asi_process.h"

namespace asi {

namespace {

constexpr std::uint32_t kOk = 0;
constexpr std::uint32_t kFailed = 0x80004005;

// ID3DXFont's methods by their place in its method table.
constexpr std::uint32_t kFontMethods = 18;
constexpr std::uint32_t kAddRef = 1;
constexpr std::uint32_t kRelease = 2;
constexpr std::uint32_t kDrawTextA = 14;
constexpr std::uint32_t kFontObjectSize = 8;  // method table, the game's font handle

std::uint32_t Arg(Process& p, int i) { return p.machine.Arg(i); }

std::uint32_t FontHandleOf(Process& p, std::uint32_t font) { return p.machine.Get32(font + 4); }

void ServeMethod(Process& p, std::uint32_t slot, std::uint32_t popBytes, std::uint32_t (*serve)(Process&)) {
    const std::uint32_t table = p.dataCells["ID3DXFont"];
    const std::uint32_t stub = p.machine.NewStub();
    p.machine.Set32(table + 4 * slot, stub);
    p.machine.SetHandler(stub, [&p, popBytes, serve](Machine& m) { m.Return(serve(p), popBytes); });
}

std::uint32_t FontMethods(Process& p) {
    std::uint32_t& table = p.dataCells["ID3DXFont"];
    if (table) return table;
    table = p.machine.Allocate(4 * kFontMethods);
    for (std::uint32_t slot = 0; slot < kFontMethods; ++slot) {
        const std::uint32_t stub = p.machine.NewStub();
        p.machine.Set32(table + 4 * slot, stub);
        p.machine.SetHandler(stub, [slot](Machine&) {
            throw AsiFault("the library called ID3DXFont method " + std::to_string(slot) +
                           ", which the emulator does not serve");
        });
    }
    ServeMethod(p, kAddRef, 4, [](Process&) { return 2u; });
    ServeMethod(p, kRelease, 4, [](Process& p) {
        p.game.ReleaseFont(FontHandleOf(p, Arg(p, 0)));
        return 0u;
    });
    // DrawTextA(font, sprite, text, count, rect, format, colour): the text at
    // the rectangle's left and top.
    ServeMethod(p, kDrawTextA, 28, [](Process& p) {
        const std::uint32_t rect = Arg(p, 4);
        const auto count = static_cast<std::int32_t>(Arg(p, 3));
        std::string text = p.machine.ReadText(Arg(p, 2));
        if (count >= 0 && static_cast<std::size_t>(count) < text.size()) text.resize(static_cast<std::size_t>(count));
        p.game.DrawFontText(FontHandleOf(p, Arg(p, 0)), text, static_cast<std::int32_t>(p.machine.Get32(rect)),
                            static_cast<std::int32_t>(p.machine.Get32(rect + 4)), Arg(p, 6));
        return 1u;
    });
    return table;
}

// D3DXCreateFontA(device, height, width, weight, mip levels, italic, charset,
// precision, quality, pitch and family, face, result).
std::uint32_t CreateFont(Process& p) {
    if (!Arg(p, 0)) return kFailed;
    const host::FontHandle handle =
        p.game.CreateFont(static_cast<std::int32_t>(Arg(p, 1)), static_cast<std::int32_t>(Arg(p, 3)),
                          p.machine.ReadText(Arg(p, 10)));
    const std::uint32_t font = p.machine.Allocate(kFontObjectSize);
    p.machine.Set32(font, FontMethods(p));
    p.machine.Set32(font + 4, static_cast<std::uint32_t>(handle));
    p.machine.Set32(Arg(p, 11), font);
    return kOk;
}

const ImportModel kGraphics[] = {
    {"GetAsyncKeyState", 4, [](Process& p) { return std::uint32_t{p.game.QueryKey(static_cast<int>(Arg(p, 0)))}; }},
    {"D3DXCreateFontA", 48, CreateFont},
};

const ImportTableRegistration kGraphicsTable(kGraphics, sizeof kGraphics / sizeof kGraphics[0]);

}  // namespace

}  // namespace asi
