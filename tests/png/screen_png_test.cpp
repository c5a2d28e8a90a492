// orvex-sim's screen picture: the last frame's strings drawn at their pixels,
// in their colours, on the dark screen, written as a PNG file.
#include <gtest/gtest.h>

#include "support/run_command.h"
#include <png.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>

#include "host/sim/game.h"
#include "screen_png.h"
#include "screen_render.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kBlack = 0xFF000000;
// The menu font height used throughout; it also sizes the cells the text tests search in.
constexpr int kMenuFontHeight = 35;

// A pixel's channels as ints, so comparisons and blends need no casts; the defaulted == compares
// all three.
struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// The renderer's own background, taken from the first three values of kScreenBackground.
const Rgb kBackground{kScreenBackground[0], kScreenBackground[1], kScreenBackground[2]};

// Rows are width pixels of three bytes each, top row first; the index is widened to size_t before
// multiplying. x and y must lie inside the picture.
Rgb At(const ScreenPicture& picture, int x, int y) {
    const std::uint8_t* p = &picture.rgb[(static_cast<std::size_t>(y) * picture.width + x) * 3];
    return {p[0], p[1], p[2]};
}

// Bright means all three channels above 200 and Dark means every channel below 16; antialiased
// edge pixels between the two count as neither.
bool Bright(const Rgb& c) { return c.r > 200 && c.g > 200 && c.b > 200; }

bool Dark(const Rgb& c) { return std::max({c.r, c.g, c.b}) < 16; }

// Right and bottom exclusive.
struct Box {
    int left, top, right, bottom;
    bool Holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// Pixels of a kind: how many lie in a box and their bounds there, how many outside.
struct Found {
    // The bounds start inverted (INT_MAX, INT_MIN) so the first hit sets them; with count 0 they
    // stay inverted and any width or height taken from them is meaningless.
    int count = 0, outside = 0;
    Box bounds{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
};

// Scans every pixel once, row by row. A match outside the box only adds to outside; one inside
// adds to count and grows the bounds, with right and bottom one past the last hit. The default box
// reaches INT_MAX, so with it every match is inside.
template <typename Pred>
Found Find(const ScreenPicture& picture, Pred pred, const Box& box = {0, 0, INT_MAX, INT_MAX}) {
    Found found;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            if (!pred(At(picture, x, y))) continue;
            if (!box.Holds(x, y)) {
                ++found.outside;
                continue;
            }
            ++found.count;
            found.bounds = {std::min(found.bounds.left, x), std::min(found.bounds.top, y),
                            std::max(found.bounds.right, x + 1), std::max(found.bounds.bottom, y + 1)};
        }
    return found;
}

bool NotBackground(const Rgb& c) { return !(c == kBackground); }

// A render failure is reported through EXPECT, but the picture is still returned, so the checks
// that follow fail too instead of the test stopping.
ScreenPicture Render(const sim::Game& game) {
    ScreenPicture picture;
    std::string error;
    EXPECT_TRUE(RenderScreen(game, kScreenFontPath, picture, error)) << error;
    return picture;
}

// Uses libpng's simplified API and asks for 8-bit RGB, the byte layout ScreenPicture holds;
// PNG_IMAGE_SIZE sizes the buffer for the default row stride. Returns false when either the header
// read or the pixel read fails.
bool ReadPng(const std::string& path, ScreenPicture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGB;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgb.resize(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) != 0;
}

// The menu font's outline as the Direct3D build draws it: four black copies
// one pixel left, right, up and down, then the text in its colour.
void DrawOutlined(sim::Game& game, host::FontHandle font, const std::string& text, int x, int y, std::uint32_t argb) {
    game.DrawFontText(font, text, x - 1, y, kBlack);
    game.DrawFontText(font, text, x + 1, y, kBlack);
    game.DrawFontText(font, text, x, y - 1, kBlack);
    game.DrawFontText(font, text, x, y + 1, kBlack);
    game.DrawFontText(font, text, x, y, argb);
}

// Builds a host::GameTextStyle from a height and a colour, with half the height as its second size
// and black as its second colour.
host::GameTextStyle PrintStyle(float height, std::uint32_t color) {
    return {1, height * 0.5f, height, color, kBlack, 9999.0f};
}

// A size of 0 keeps the game's default screen, which must come out as 1920x1080, and 1x1 checks
// the smallest picture. Nothing is drawn, so no pixel may differ from the background.
TEST(ScreenPngFile, PictureHasTheScreenSizeAndTheBackgroundWhereNothingIsDrawn) {
    struct Case {
        int width, height;  // 0: the game's default
    };
    for (const Case c : {Case{0, 0}, Case{800, 600}, Case{1, 1}}) {
        sim::Game game;
        if (c.width) game.SetScreenSize(c.width, c.height);
        const std::string path = game.DataDirectory() + "/screen.png";
        std::string error;
        ASSERT_TRUE(WriteScreenPng(game, path, error)) << error;

        ScreenPicture picture;
        ASSERT_TRUE(ReadPng(path, picture)) << path;
        EXPECT_EQ(picture.width, c.width ? c.width : 1920);
        EXPECT_EQ(picture.height, c.height ? c.height : 1080);
        EXPECT_EQ(Find(picture, NotBackground).count, 0);
    }
}

// The PNG must decode to exactly the bytes RenderScreen draws, so writing the file loses nothing.
TEST(ScreenPngFile, WrittenFileHoldsTheDrawnText) {
    sim::Game game;
    const host::FontHandle font = game.CreateFont(kMenuFontHeight, 400, "Arial");
    game.DrawFontText(font, "Spawn", 100, 70, kWhite);
    const std::string path = game.DataDirectory() + "/screen.png";
    std::string error;
    ASSERT_TRUE(WriteScreenPng(game, path, error)) << error;

    ScreenPicture picture;
    ASSERT_TRUE(ReadPng(path, picture));
    EXPECT_EQ(picture.rgb, Render(game).rgb);
}

// Three paths that cannot be written: a file in a missing directory, the data directory itself,
// and an empty path. Each error must name the path on a single line, and the missing directory
// must not be created.
TEST(ScreenPngFile, UnwritablePathGivesOneLineErrorAndNoFile) {
    sim::Game game;
    const std::string dir = game.DataDirectory();
    for (const std::string& path : {dir + "/missing/screen.png", dir, std::string()}) {
        std::string error;
        EXPECT_FALSE(WriteScreenPng(game, path, error)) << path;
        EXPECT_NE(error.find("cannot write " + path), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    EXPECT_FALSE(std::filesystem::exists(dir + "/missing"));
}

TEST(ScreenPngFile, MissingFontOrImpossibleScreenGivesOneLineError) {
    sim::Game game;
    const std::string font = game.DataDirectory() + "/NoSuchFont.ttf";
    ScreenPicture picture;
    std::string error;
    EXPECT_FALSE(RenderScreen(game, font, picture, error));
    EXPECT_NE(error.find("cannot load the font " + font), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;

    // The same game is reused with only its size changed; zero or negative sides and oversized
    // screens must each fail with the "cannot draw a screen of" message.
    for (const auto& [w, h] : {std::pair{0, 1080}, std::pair{1920, -1}, std::pair{100000, 1080}, std::pair{8193, 8193}}) {
        game.SetScreenSize(w, h);
        error.clear();
        EXPECT_FALSE(RenderScreen(game, kScreenFontPath, picture, error)) << w << "x" << h;
        EXPECT_NE(error.find("cannot draw a screen of"), std::string::npos) << error;
    }
}

// Text on a small screen (fewer pixels to look through); each case a fresh frame.
class ScreenPngText : public ::testing::Test {
protected:
    // 640x400 keeps Find's full scans short; the constructor sets the size before any test draws.
    static constexpr int kWidth = 640, kHeight = 400;
    ScreenPngText() { game.SetScreenSize(kWidth, kHeight); }
    // Each call creates a new font of the given height at weight 400.
    host::FontHandle MenuFont(int height = kMenuFontHeight) { return game.CreateFont(height, 400, "Arial"); }

    sim::Game game;
};

TEST_F(ScreenPngText, WhiteStringLiesRightAndBelowItsTopLeftPixel) {
    game.DrawFontText(MenuFont(), "Spawn", 100, 70, kWhite);
    const ScreenPicture picture = Render(game);

    // "Spawn" is about three cell heights wide; its descender stays in the cell.
    const Box cell{100, 70, 100 + 3 * kMenuFontHeight, 70 + kMenuFontHeight};
    const Found bright = Find(picture, Bright, cell);
    EXPECT_GT(bright.count, 200);
    // The box is widened by one pixel to the left and downward, the only room allowed for
    // antialiasing outside the cell; no non-background pixel may lie beyond it.
    EXPECT_EQ(Find(picture, NotBackground, {cell.left - 1, cell.top, cell.right, cell.bottom + 1}).outside, 0);
    // The capital's top a little below the cell's top, the "p" reaching down.
    EXPECT_LE(bright.bounds.left, 100 + 5);
    EXPECT_GE(bright.bounds.top, 70 + 2);
    EXPECT_LE(bright.bounds.top, 70 + 10);
    EXPECT_GE(bright.bounds.bottom, 70 + kMenuFontHeight - 8);
    EXPECT_GE(bright.bounds.right, 100 + 2 * kMenuFontHeight);
}

TEST_F(ScreenPngText, FontHeightSetsTheTextSize) {
    // Heights 20 and 60 are drawn either side of y = 150, so each Find below sees one string; the
    // inked height must grow about threefold, within 6 pixels, and stay inside the 60-pixel cell.
    game.DrawFontText(MenuFont(20), "Spawn", 100, 50, kWhite);
    game.DrawFontText(MenuFont(60), "Spawn", 100, 200, kWhite);
    const ScreenPicture picture = Render(game);

    const Found small = Find(picture, Bright, {0, 0, kWidth, 150});
    const Found large = Find(picture, Bright, {0, 150, kWidth, kHeight});
    const int smallHeight = small.bounds.bottom - small.bounds.top;
    const int largeHeight = large.bounds.bottom - large.bounds.top;
    EXPECT_NEAR(largeHeight, smallHeight * 3, 6);
    EXPECT_LE(largeHeight, 60);
}

TEST_F(ScreenPngText, StringsTakeTheirColourAndAlphaBlendsOverTheBackground) {
    // Alpha over the background, rounded: for white at alpha 128 over a channel of 0, (255 * 128 +
    // 0 + 127) / 255 = 32767 / 255 = 128.
    auto blend = [](int source, int back, int alpha) { return (source * alpha + back * (255 - alpha) + 127) / 255; };
    struct Case {
        std::uint32_t argb;
        Rgb full;  // a fully covered pixel
    };
    const Case cases[] = {
        {0xFFFFFFFF, {255, 255, 255}},
        {0xFFFF0000, {255, 0, 0}},
        {0xFF3080C0, {0x30, 0x80, 0xC0}},
        {0x80FFFFFF, {blend(255, kBackground.r, 128), blend(255, kBackground.g, 128), blend(255, kBackground.b, 128)}},
        {0x7F7F7F7F, {blend(127, kBackground.r, 127), blend(127, kBackground.g, 127), blend(127, kBackground.b, 127)}},
    };
    const host::FontHandle font = MenuFont();
    for (const Case& c : cases) {
        // A new frame before each draw, so only this case's string is rendered.
        game.Frame();
        game.DrawFontText(font, "HELL", 300, 300, c.argb);
        const ScreenPicture picture = Render(game);
        // exact counts fully covered pixels; beyond catches any pixel that has overshot the target
        // colour, moving further from the background than the colour itself, which blending must
        // never produce.
        auto exact = [&](const Rgb& p) { return p == c.full; };
        auto beyond = [&](const Rgb& p) {  // further from the background than the colour itself
            auto past = [](int v, int back, int full) { return full >= back ? v > full : v < full; };
            return past(p.r, kBackground.r, c.full.r) || past(p.g, kBackground.g, c.full.g) ||
                   past(p.b, kBackground.b, c.full.b);
        };
        EXPECT_GT(Find(picture, exact).count, 50) << std::hex << c.argb;
        EXPECT_EQ(Find(picture, beyond).count, 0) << std::hex << c.argb;
    }
}

TEST_F(ScreenPngText, BlackOutlineCopiesFrameTheColouredText) {
    const host::FontHandle font = MenuFont();
    game.DrawFontText(font, "Spawn", 100, 70, 0xFFFF0000);
    const ScreenPicture plain = Render(game);
    // The plain red text must hold no dark pixel at all, so every dark pixel found later comes
    // from the black copies.
    EXPECT_EQ(Find(plain, Dark).count, 0);

    game.Frame();
    DrawOutlined(game, font, "Spawn", 100, 70, 0xFFFF0000);
    const ScreenPicture outlined = Render(game);
    // The coloured copy lies on top: every pixel the plain text filled is as red.
    auto red = [](const Rgb& p) { return p == Rgb{255, 0, 0}; };
    EXPECT_EQ(Find(outlined, red).count, Find(plain, red).count);
    EXPECT_GT(Find(outlined, red).count, 100);

    // Dark pixels, one step beside the text and nowhere else.
    int dark = 0, stray = 0;
    // The border rows and columns are skipped so all four neighbours lie inside the picture; a
    // dark pixel is stray unless one of its neighbours was inked in the plain render.
    for (int y = 1; y + 1 < kHeight; ++y)
        for (int x = 1; x + 1 < kWidth; ++x) {
            if (!Dark(At(outlined, x, y))) continue;
            ++dark;
            const bool beside = NotBackground(At(plain, x - 1, y)) || NotBackground(At(plain, x + 1, y)) ||
                                NotBackground(At(plain, x, y - 1)) || NotBackground(At(plain, x, y + 1));
            if (!beside) ++stray;
        }
    EXPECT_GT(dark, 100);
    EXPECT_EQ(stray, 0);
}

TEST(ScreenPngPrints, GameFontPrintsStandAtTheirPointAndCorner) {
    struct Case {
        int width, height;
    };
    auto green = [](const Rgb& p) { return p.g > 150 && p.r < 80 && p.b < 80; };
    for (const Case c : {Case{1920, 1080}, Case{1280, 720}}) {
        sim::Game game;
        game.SetScreenSize(c.width, c.height);
        // Sizes scale by the shorter side over 1080: unit is 1 at 1920x1080 and 720 / 1080 ≈ 0.667
        // at 1280x720, and a line of the game font is 1.6 * kGameFontLineUnits * unit pixels,
        // rounded.
        const float unit = std::min(c.width, c.height) / 1080.0f;
        const int line = static_cast<int>(1.6f * kGameFontLineUnits * unit + 0.5f);
        game.AddGamePrint({sim::GamePrintEntry::Kind::Screen, "Pistol", 300, 200, 0, 50, PrintStyle(1.6f, 0xFF00FF00)});
        game.AddGamePrint({sim::GamePrintEntry::Kind::Corner, "35", 50, 100, 0, 0, PrintStyle(1.6f, kWhite)});
        const ScreenPicture picture = Render(game);

        // The screen point in pixels, moved down by the offset in 1080ths.
        const int top = 200 + static_cast<int>(50 * unit);
        const Found text = Find(picture, green, {300, top, 300 + 5 * line, top + line});
        EXPECT_GT(text.count, 20) << c.width;
        EXPECT_EQ(text.outside, 0) << c.width;

        // The corner print ends at its distances from the right and bottom edges.
        const int right = c.width - static_cast<int>(50 * unit);
        const int bottom = c.height - static_cast<int>(100 * unit);
        const Found corner = Find(picture, Bright, {right - 2 * line, bottom - line, right + 1, bottom + 1});
        EXPECT_GT(corner.count, 20) << c.width;
        EXPECT_EQ(corner.outside, 0) << c.width;
        EXPECT_GE(corner.bounds.right, right - 4) << c.width;
        EXPECT_GE(corner.bounds.bottom, bottom - line / 2) << c.width;

        // Both with the black edge of the game's font.
        EXPECT_GT(Find(picture, Dark).count, 20) << c.width;
    }
}

TEST_F(ScreenPngText, TextBeyondTheScreenIsCutAtItsEdges) {
    struct Case {
        int x, y, fontHeight;
        bool seen;
    };
    // Strings partly off the screen still show their visible part; strings that start at or past
    // the right or bottom edge, at the int extremes, or at font height 0 show nothing, while a
    // negative or very large height still draws something.
    const Case cases[] = {
        {-40, 10, kMenuFontHeight, true},
        {kWidth - 20, kHeight - 20, kMenuFontHeight, true},
        {10, -20, kMenuFontHeight, true},
        {kWidth, 10, kMenuFontHeight, false},
        {10, kHeight, kMenuFontHeight, false},
        {INT_MIN, INT_MIN, kMenuFontHeight, false},
        {INT_MAX, INT_MAX, kMenuFontHeight, false},
        {INT_MAX - 1, 0, kMenuFontHeight, false},
        {10, 10, 0, false},
        {10, 10, -30, true},
        {10, 10, 100000, true},
    };
    for (const Case& c : cases) {
        game.Frame();
        game.DrawFontText(MenuFont(c.fontHeight), "Spawn Car", c.x, c.y, kWhite);
        EXPECT_EQ(Find(Render(game), Bright).count > 0, c.seen) << c.x << "," << c.y << " height " << c.fontHeight;
    }

    game.Frame();
    // Extreme and non-finite positions, offsets and heights are pushed into one frame, and the
    // render must still place no bright pixel outside the picture.
    for (float v : {1e30f, -1e30f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        game.AddGamePrint({sim::GamePrintEntry::Kind::Screen, "Pistol", v, v, 0, 0, PrintStyle(1.0f, kWhite)});
        game.AddGamePrint({sim::GamePrintEntry::Kind::Corner, "35", v, v, 0, 0, PrintStyle(1.0f, kWhite)});
        game.AddGamePrint({sim::GamePrintEntry::Kind::Screen, "Pistol", 10, 10, v, v, PrintStyle(1.0f, kWhite)});
        game.AddGamePrint({sim::GamePrintEntry::Kind::Screen, "Pistol", 10, 10, 0, 0, PrintStyle(v, kWhite)});
    }
    const ScreenPicture picture = Render(game);
    // Only the print of height 1e30 shows, cut to the screen's height.
    EXPECT_EQ(Find(picture, Bright, {0, 0, kWidth, kHeight}).outside, 0);
}

TEST_F(ScreenPngText, BytesAboveAsciiDrawAsTheGamesCodePage) {
    const host::FontHandle font = MenuFont();
    game.DrawFontText(font, "e", 100, 100, kWhite);
    // The plain "e" is the reference: the accented glyph must share its bottom and reach at least
    // 5 pixels higher, and the euro sign drawn in the lower half must ink more than 30 pixels.
    const Found plain = Find(Render(game), Bright);

    game.Frame();
    // "é" and a euro sign, in Windows-1252.
    game.DrawFontText(font, "\xE9", 100, 100, kWhite);
    game.DrawFontText(font, "\x80", 100, 250, kWhite);
    const ScreenPicture picture = Render(game);
    const Found accented = Find(picture, Bright, {0, 0, kWidth, 200});
    EXPECT_EQ(accented.bounds.bottom, plain.bounds.bottom);
    EXPECT_LT(accented.bounds.top, plain.bounds.top - 4);  // the accent stands above the "e"
    EXPECT_GT(Find(picture, Bright, {0, 200, kWidth, kHeight}).count, 30);
}

CommandRun RunSim(const std::string& args) {
    // 2>&1 points stderr at the pipe before >/dev/null redirects stdout, so out holds only the
    // tool's error lines.
    return RunCommand(std::string(ORVEX_SIM_PATH) + " " + args + " 2>&1 >/dev/null");
}

TEST(ScreenPngTool, OrvexSimWritesThePictureOrFailsWithOneLine) {
    // mkdtemp replaces the XXXXXX in place, so the template has to be a writable array.
    char dir[] = "/tmp/orvex-png-test-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string path = std::string(dir) + "/menu.png";

    const CommandRun written = RunSim("--keys F7 --png '" + path + "'");
    EXPECT_EQ(written.status, 0) << written.out;
    ScreenPicture picture;
    ASSERT_TRUE(ReadPng(path, picture));
    EXPECT_EQ(picture.width, 1920);
    EXPECT_EQ(picture.height, 1080);

    // A path inside a missing directory must give a nonzero status and exactly one line starting
    // with the tool's name and "cannot write".
    const CommandRun failed = RunSim("--keys F7 --png '" + std::string(dir) + "/missing/menu.png'");
    EXPECT_NE(failed.status, 0);
    EXPECT_EQ(failed.out.rfind("orvex-sim: cannot write ", 0), 0u) << failed.out;
    EXPECT_EQ(std::count(failed.out.begin(), failed.out.end(), '\n'), 1) << failed.out;
    // Removes the temporary directory and the picture written into it.
    std::filesystem::remove_all(dir);
}

}  // namespace
