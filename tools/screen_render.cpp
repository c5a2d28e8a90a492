// Draws the last frame's strings with the system's TrueType font (FreeType)
// at the pixels, sizes and colours the game was given.
#include "screen_render.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

namespace {

// Larger screens than this are no screen the game runs on.
constexpr int kMaxScreenSide = 8192;
constexpr float kReferenceHeight = 1080.0f;

// Windows-1252, the game's code page: the characters of bytes 0x80 to 0x9F.
// The bytes the code page leaves undefined keep their own value.
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t CharacterOf(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kCp1252High[byte - 0x80] : char32_t{byte};
}

struct LibraryCloser {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceCloser {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using LibraryPtr = std::unique_ptr<FT_LibraryRec_, LibraryCloser>;
using FacePtr = std::unique_ptr<FT_FaceRec_, FaceCloser>;

std::string FreeTypeErrorText(FT_Error code) {
    const char* text = FT_Error_String(code);
    return text ? text : "FreeType error " + std::to_string(code);
}

// A text size: the height of the character cell (ascent plus descent), or,
// negative, the height of the em square, as Direct3D fonts take it.
bool SetTextSize(FT_Face face, int height) {
    FT_Size_RequestRec request{};
    request.type = height > 0 ? FT_SIZE_REQUEST_TYPE_CELL : FT_SIZE_REQUEST_TYPE_NOMINAL;
    request.height = static_cast<FT_Long>(std::abs(height)) * 64;
    return FT_Request_Size(face, &request) == 0;
}

// A float screen coordinate as a whole pixel; false for one no screen holds.
bool ToPixel(float value, std::int64_t& pixel) {
    if (!std::isfinite(value) || std::fabs(value) > 1e9f) return false;
    pixel = static_cast<std::int64_t>(std::floor(value));
    return true;
}

void BlendPixel(ScreenPicture& picture, std::int64_t x, std::int64_t y, std::uint32_t argb, unsigned coverage) {
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return;
    const unsigned alpha = (coverage * (argb >> 24) + 127) / 255;
    if (alpha == 0) return;
    std::uint8_t* pixel = &picture.rgb[(static_cast<std::size_t>(y) * picture.width + x) * 3];
    const unsigned source[3] = {(argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF};
    for (int c = 0; c < 3; ++c)
        pixel[c] = static_cast<std::uint8_t>((source[c] * alpha + pixel[c] * (255 - alpha) + 127) / 255);
}

void BlendGlyph(ScreenPicture& picture, const FT_Bitmap& bitmap, std::int64_t left, std::int64_t top,
                std::uint32_t argb) {
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.num_grays != 256) return;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        const std::int64_t y = top + row;
        if (y < 0 || y >= picture.height) continue;
        const unsigned char* line = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        for (unsigned column = 0; column < bitmap.width; ++column)
            if (line[column]) BlendPixel(picture, left + column, y, argb, line[column]);
    }
}

std::int64_t CellHeight(FT_Face face) { return (face->size->metrics.ascender - face->size->metrics.descender) >> 6; }

// Width of the text at the face's current size, in pixels.
std::int64_t TextWidth(FT_Face face, const std::string& text) {
    std::int64_t width = 0;
    for (unsigned char byte : text)
        if (FT_Load_Char(face, CharacterOf(byte), FT_LOAD_DEFAULT) == 0) width += face->glyph->advance.x >> 6;
    return width;
}

// One string at the face's current size, its cell's top-left corner at (x, top).
void DrawString(ScreenPicture& picture, FT_Face face, const std::string& text, std::int64_t x, std::int64_t top,
                std::uint32_t argb) {
    const std::int64_t cell = CellHeight(face);
    if (top >= picture.height || top + cell < 0 || x >= picture.width) return;
    const std::int64_t baseline = top + (face->size->metrics.ascender >> 6);
    std::int64_t pen = x;
    for (unsigned char byte : text) {
        if (pen > picture.width) break;
        if (FT_Load_Char(face, CharacterOf(byte), FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot glyph = face->glyph;
        BlendGlyph(picture, glyph->bitmap, pen + glyph->bitmap_left, baseline - glyph->bitmap_top, argb);
        pen += glyph->advance.x >> 6;
    }
}

// The game font's one-pixel edge in the drop colour, then the text.
void DrawWithEdge(ScreenPicture& picture, FT_Face face, const std::string& text, std::int64_t x, std::int64_t top,
                  const host::GameTextStyle& style) {
    if (style.dropColor >> 24) {
        DrawString(picture, face, text, x - 1, top, style.dropColor);
        DrawString(picture, face, text, x + 1, top, style.dropColor);
        DrawString(picture, face, text, x, top - 1, style.dropColor);
        DrawString(picture, face, text, x, top + 1, style.dropColor);
    }
    DrawString(picture, face, text, x, top, style.color);
}

void DrawGamePrint(ScreenPicture& picture, FT_Face face, const sim::GamePrintEntry& print) {
    const float unit = static_cast<float>(std::min(picture.width, picture.height)) / kReferenceHeight;
    std::int64_t height = 0;
    if (!ToPixel(print.style.height * kGameFontLineUnits * unit + 0.5f, height) || height <= 0) return;
    if (!SetTextSize(face, static_cast<int>(std::min<std::int64_t>(height, picture.height)))) return;

    std::int64_t left = 0, top = 0;
    if (print.byFontRoutines) {
        // The pixel the game printed at: the text's left and top, or for
        // right-aligned text its right and bottom.
        if (!ToPixel(print.pixelX, left) || !ToPixel(print.pixelY, top)) return;
        if (print.kind == sim::GamePrintEntry::Kind::Corner) {
            left -= TextWidth(face, print.text);
            top -= CellHeight(face);
        }
    } else if (print.kind == sim::GamePrintEntry::Kind::Screen) {
        if (!ToPixel(print.x + print.offsetAcross * unit, left) || !ToPixel(print.y + print.offsetDown * unit, top))
            return;
    } else {
        std::int64_t right = 0, bottom = 0;
        if (!ToPixel(picture.width - print.x * unit, right) || !ToPixel(picture.height - print.y * unit, bottom))
            return;
        left = right - TextWidth(face, print.text);
        top = bottom - CellHeight(face);
    }
    DrawWithEdge(picture, face, print.text, left, top, print.style);
}

void DrawMenuFontString(ScreenPicture& picture, FT_Face face, const sim::Game& game, const sim::FontDrawEntry& draw) {
    const sim::FontRecord* font = game.Font(draw.font);
    if (!font || font->height == 0) return;
    const int height = std::clamp(font->height, -picture.height, picture.height);
    if (!SetTextSize(face, height)) return;
    DrawString(picture, face, draw.text, draw.x, draw.y, draw.argb);
}

}  // namespace

bool RenderScreen(const sim::Game& game, const std::string& fontPath, ScreenPicture& picture, std::string& error) {
    const int width = game.ScreenWidth(), height = game.ScreenHeight();
    if (width <= 0 || height <= 0 || width > kMaxScreenSide || height > kMaxScreenSide) {
        error = "cannot draw a screen of " + std::to_string(width) + "x" + std::to_string(height) + " pixels";
        return false;
    }

    FT_Library rawLibrary = nullptr;
    if (const FT_Error code = FT_Init_FreeType(&rawLibrary)) {
        error = "cannot start FreeType: " + FreeTypeErrorText(code);
        return false;
    }
    const LibraryPtr library(rawLibrary);
    FT_Face rawFace = nullptr;
    if (const FT_Error code = FT_New_Face(library.get(), fontPath.c_str(), 0, &rawFace)) {
        error = "cannot load the font " + fontPath + ": " + FreeTypeErrorText(code);
        return false;
    }
    const FacePtr face(rawFace);
    if (!FT_IS_SCALABLE(face.get())) {
        error = "the font " + fontPath + " cannot be scaled";
        return false;
    }

    picture.width = width;
    picture.height = height;
    picture.rgb.resize(static_cast<std::size_t>(width) * height * 3);
    for (std::size_t i = 0; i < picture.rgb.size(); i += 3)
        std::copy(std::begin(kScreenBackground), std::end(kScreenBackground), picture.rgb.begin() + i);

    // The game draws its own prints with its HUD, before the plug-in's drawing points.
    for (const sim::GamePrintEntry& print : game.FramePrints()) DrawGamePrint(picture, face.get(), print);
    for (const sim::FontDrawEntry& draw : game.FrameDraws()) DrawMenuFontString(picture, face.get(), game, draw);
    return true;
}
