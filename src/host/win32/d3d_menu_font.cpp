// The menu font on Windows: a Direct3D font object made on the game's own
// graphics device. Linked only into the Direct3D-font build.
#include <windows.h>

#include <d3dx9.h>

#include "host/routines.h"
#include "host/text.h"

namespace host {

namespace {

ID3DXFont* FontOf(FontHandle font) { return reinterpret_cast<ID3DXFont*>(font); }

// The game's own device, from its routine.
IDirect3DDevice9* GraphicsDevice() {
    using Routine = IDirect3DDevice9*(__cdecl*)();
    return reinterpret_cast<Routine>(static_cast<std::uintptr_t>(kGraphicsDeviceRoutine))();
}

}  // namespace

FontHandle CreateMenuFont(int height, int weight, const char* face) {
    IDirect3DDevice9* device = GraphicsDevice();
    if (!device) return 0;
    ID3DXFont* font = nullptr;
    const HRESULT result = D3DXCreateFontA(device, height, 0, static_cast<UINT>(weight), 1, FALSE, DEFAULT_CHARSET,
                                           OUT_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face, &font);
    if (FAILED(result)) return 0;
    return reinterpret_cast<FontHandle>(font);
}

void DrawMenuFontText(FontHandle font, const char* text, int x, int y, std::uint32_t argb) {
    if (!font) return;
    RECT area{x, y, x, y};
    FontOf(font)->DrawTextA(nullptr, text, -1, &area, DT_NOCLIP, argb);
}

void ReleaseMenuFont(FontHandle font) {
    if (font) FontOf(font)->Release();
}

}  // namespace host
