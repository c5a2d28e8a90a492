// The game-font build's menu text: every string sets the game's whole font
// state and prints once, at the menu position scaled to the screen's shorter
// side, in the style and size of its two font settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/game_font.h"
#include "host/sim/game_fault.h"
#include "menu/menu_screen.h"
#include "support/plugin_test.h"

namespace {

// The first string each menu frame prints; the tests compare the first text and the last argument
// of the first print call against it.
constexpr const char* kTitle = "velmar2086's MENU";

// The order in which every string sets the font state: twelve state routines, then the print
// routine last, so each string's calls form one block of thirteen.
constexpr GameAddr kFontRoutines[13] = {
    host::kFontStyleRoutine,   host::kFontScaleRoutine,        host::kFontColorRoutine,
    host::kFontFadeRoutine,    host::kFontSlantRoutine,        host::kFontDropColorRoutine,
    host::kFontAlignmentRoutine, host::kFontWrapRoutine,       host::kFontProportionalRoutine,
    host::kFontBackgroundRoutine, host::kFontJustifyRoutine,   host::kFontEdgeRoutine,
    host::kFontPrintRoutine,
};

// Filters the routine log down to font calls; a linear scan over the thirteen addresses.
bool IsFontRoutine(GameAddr address) {
    for (GameAddr routine : kFontRoutines)
        if (routine == address) return true;
    return false;
}

// Joins the arguments' text forms with ", ", so a scale call with 0.8 and 1.6 gives "0.8, 1.6",
// the form the expected table uses.
std::string ArgsText(const std::vector<sim::Value>& args) {
    std::string text;
    for (const sim::Value& v : args) text += (text.empty() ? "" : ", ") + v.ToString();
    return text;
}

class GameFontTextTest : public PluginTest {
protected:
    // Loads the game-font build on a screen and runs the first frame, which
    // reads the settings file.
    void Start(const std::string& settingsFile = "", int width = 1920, int height = 1080) {
        // The file has to exist before loading and the first frame, because that frame reads it;
        // an empty text writes no file, so the initial values apply.
        if (!settingsFile.empty()) game.WriteFile("Orvex.ini", settingsFile);
        game.SetScreenSize(width, height);
        Load(sim::Build::HostFont);
        game.Frame();
    }
    MenuStateRecord& Menu() { return *View().menu; }

    // The font routines the last frame called, in order.
    std::vector<sim::RoutineLogEntry> FontCalls() {
        std::vector<sim::RoutineLogEntry> calls;
        for (const sim::RoutineLogEntry& call : game.RoutineLog())
            if (IsFontRoutine(call.address)) calls.push_back(call);
        return calls;
    }
    // The first frame with the menu open, its font calls alone in the log.
    void DrawOpenMenu() {
        Menu().MenuOpen = 1;
        // Clearing just before the frame leaves only this frame's routine calls and prints in the
        // logs.
        game.ClearLogs();
        game.Frame();
    }
    // Returns the first print of this frame whose text matches exactly, or null, so callers assert
    // non-null before reading it.
    const sim::GamePrintEntry* Print(const std::string& text) {
        for (const sim::GamePrintEntry& print : game.FramePrints())
            if (print.text == text) return &print;
        return nullptr;
    }
};

TEST_F(GameFontTextTest, EachStringSetsTheWholeFontStateInTheGamesOrderAndPrintsOnce) {
    Start();
    DrawOpenMenu();
    const auto calls = FontCalls();
    // Twenty strings of thirteen calls each make 260 entries.
    ASSERT_EQ(calls.size(), 20u * 13u);  // the title and nineteen categories
    // The i % 13 check makes call 13 the style routine again, so every string starts the whole
    // sequence over rather than only changing what differs.
    for (std::size_t i = 0; i < calls.size(); ++i) ASSERT_EQ(calls[i].address, kFontRoutines[i % 13]) << i;

    // The title, with the built-in settings: style 0, scale 1.0, on a
    // 1920 x 1080 screen; colours as the game's (red, green, blue, alpha) record.
    const char* const expected[13] = {
        "0",     "0.8, 1.6", "4294967295", "255", "0", "4278190080", "1",
        "10009",      "1",        "0, 0", "0", "1", "10, 0, \"velmar2086's MENU\"",
    };
    // The first thirteen calls belong to the title, the frame's first string.
    for (std::size_t i = 0; i < 13; ++i) EXPECT_EQ(ArgsText(calls[i].args), expected[i]) << sim::Hex(calls[i].address);
    // One print per string, and nothing through the draw path.
    EXPECT_EQ(game.FramePrints().size(), 20u);
    EXPECT_TRUE(game.FrameDraws().empty());
}

struct ScreenCase {
    const char* name;
    int width, height;
    const char* file;
    int menuX;
    // titleX is the pixel column of both the title and the first row, since the test checks both
    // against it.
    int titleX;    // pixel
    int firstRowY;  // pixel of "Teleporting"
    float scaleX, scaleY;
    float wrap;
};

// Pixels scale by the shorter side over 1080: on 720 lines the title's 10 becomes 10 * 720 / 1080
// = 6.67, cut to 6, the row's 35 becomes 23.33, cut to 23, and scale 0.8 becomes 0.5333334.
TEST(GameFontScreens, PositionsAndScaleFollowTheShorterSideOfTheScreen) {
    const ScreenCase cases[] = {
        {"1920 x 1080: the first build's pixels", 1920, 1080, "", 0, 10, 35, 0.8f, 1.6f, 10009.0f},
        {"1280 x 720", 1280, 720, "", 0, 6, 23, 0.5333334f, 1.0666667f, 6672.0f},
        {"720 x 1280: the width is the shorter side", 720, 1280, "", 0, 6, 23, 0.5333334f, 1.0666667f, 6672.0f},
        {"scale 2 doubles the glyphs only", 1920, 1080, "[Options]\r\nQZFontSize=2.0\r\n", 0, 10, 35, 1.6f, 3.2f,
         10009.0f},
        {"scale 0.5", 1920, 1080, "[Options]\r\nQZFontSize=0.5\r\n", 0, 10, 35, 0.4f, 0.8f, 10009.0f},
        {"negative x cut toward zero on 720 lines", 1280, 720, "[Options]\r\nMenuSize=36\r\n", -11, 0, 24, 0.5333334f,
         1.0666667f, 6666.0f},
        {"negative x on 1080 lines", 1920, 1080, "[Options]\r\nMenuSize=36\r\n", -11, -1, 36, 0.8f, 1.6f, 9998.0f},
        {"3840 x 2160, MenuSize 36: the unrounded 10.285715 units", 3840, 2160, "[Options]\r\nMenuSize=36\r\n", 0, 20,
         72, 1.6f, 3.2f, 20018.0f},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.name);
        sim::Game game;
        if (*c.file) game.WriteFile("Orvex.ini", c.file);
        game.SetScreenSize(c.width, c.height);
        game.LoadPlugin(sim::Build::HostFont);
        game.Frame();
        // The menu is opened and moved only after the first frame has read the settings; the
        // second frame draws it.
        game.View().menu->MenuOpen = 1;
        game.View().menu->MenuX = c.menuX;
        game.Frame();
        const auto texts = MenuTexts(game);
        ASSERT_EQ(texts.size(), 20u);
        EXPECT_EQ(texts[0].text, kTitle);
        EXPECT_EQ(texts[0].x, c.titleX);
        EXPECT_EQ(texts[0].y, 0);
        EXPECT_EQ(texts[1].x, c.titleX);
        EXPECT_EQ(texts[1].y, c.firstRowY);
        // The title's print carries the font state every string of this frame used for scale and
        // wrap.
        const sim::GameFontState& font = game.FramePrints()[0].font;
        EXPECT_FLOAT_EQ(font.scaleX, c.scaleX);
        EXPECT_FLOAT_EQ(font.scaleY, c.scaleY);
        EXPECT_EQ(font.wrapX, c.wrap);
    }
}

TEST_F(GameFontTextTest, ColumnTwoStandsAtItsUnroundedPositionScaledUp) {
    // 300 / 35 * 36 = 308.57143 units: 617 pixels on 2160 lines, where a
    // position cut to 308 first would give 616.
    Start("[Options]\r\nMenuSize=36\r\n", 3840, 2160);
    Menu().MenuLevel = 1;
    DrawOpenMenu();
    const sim::GamePrintEntry* entry = Print("World Teleports");
    ASSERT_NE(entry, nullptr);
    // Pixel column of column two on 2160 lines: 308.57143 units doubled to 617.14, cut only after
    // scaling.
    EXPECT_EQ(entry->pixelX, 617.0f);
    EXPECT_EQ(entry->pixelY, 72.0f);
}

TEST_F(GameFontTextTest, ColoursGoToTheGameAsRecordsAndTheEdgeStaysBlack) {
    Start("[Options]\r\nTextColor1=FFF44242\r\nTextColor2=7F7F7F7F\r\n");
    DrawOpenMenu();
    const auto calls = FontCalls();
    // Three strings of thirteen calls are needed for string two's colour index below.
    ASSERT_GE(calls.size(), 3u * 13u);
    // The title, and "Spawn" off the cursor: (244, 66, 66, 255) and (127,
    // 127, 127, 127), red in the lowest byte.
    EXPECT_EQ(calls[2].args.at(0).i, 0xFF4242F4);
    EXPECT_EQ(calls[2 * 13 + 2].args.at(0).i, 0x7F7F7F7F);
    // The drop colour is 0xFF000000 for both strings whatever the text colours are.
    EXPECT_EQ(calls[5].args.at(0).i, 0xFF000000);
    EXPECT_EQ(calls[2 * 13 + 5].args.at(0).i, 0xFF000000);
    const auto texts = MenuTexts(game);
    // MenuTexts reports colours back in the file's form, not the record's.
    EXPECT_EQ(texts[0].color, 0xFFF44242u);
    EXPECT_EQ(texts[2].color, 0x7F7F7F7Fu);
}

struct CoordinatesCase {
    const char* name;
    int width, height;
    const char* file;
    float pixelX;
    float scaleX, scaleY;
    int style;
};

TEST(GameFontCoordinates, TheCoordinatesLineGoesThroughTheGameFontScaledWithTheScreen) {
    const CoordinatesCase cases[] = {
        {"1280 x 720", 1280, 720, "", 200.0f, 0.5333334f, 1.0666667f, 1},
        {"1920 x 1080: where the first build prints it", 1920, 1080, "", 300.0f, 0.8f, 1.6f, 1},
        {"the menu's style and scale", 1280, 720, "QZTextFont=3\r\nQZFontSize=1.5\r\n", 200.0f, 0.8f, 1.6f, 3},
    };
    for (const CoordinatesCase& c : cases) {
        SCOPED_TRACE(c.name);
        sim::Game game;
        // The case's keys follow the Options header, so they land in that section.
        game.WriteFile("Orvex.ini", std::string("[Options]\r\nCoordsDisplay=1\r\nTextColor1=FF112233\r\n") + c.file);
        game.SetScreenSize(c.width, c.height);
        game.LoadPlugin(sim::Build::HostFont);
        game.Frame();
        // Only the second frame's prints are counted, after the first frame has read the file.
        game.ClearLogs();
        game.Frame();
        // The menu is closed: the line is the frame's one print.
        ASSERT_EQ(game.FramePrints().size(), 1u);
        const sim::GamePrintEntry& line = game.FramePrints()[0];
        EXPECT_TRUE(line.byFontRoutines);
        EXPECT_NE(line.text.find(" SPEED: "), std::string::npos) << line.text;
        EXPECT_EQ(line.pixelX, c.pixelX);
        EXPECT_EQ(line.pixelY, 0.0f);
        EXPECT_FLOAT_EQ(line.font.scaleX, c.scaleX);
        EXPECT_FLOAT_EQ(line.font.scaleY, c.scaleY);
        EXPECT_EQ(line.font.style, c.style);
        EXPECT_EQ(line.font.color, 0xFF112233u);
        EXPECT_EQ(line.font.edge, 1);
        EXPECT_TRUE(game.FrameDraws().empty());
    }
}

struct StyleCase {
    const char* file;  // empty: no settings file
    int stored;
    int printed;
};

// Stored values keep what was read, truncated (2.9 to 2); the game gets the low byte if it is 0 to
// 3 and 1 otherwise: 256 has low byte 0, 257 low byte 1, and -1 low byte 255, which gives 1.
TEST(GameFontStyles, TheGameGetsStylesZeroToThreeAndStyleOneForAnyOther) {
    const StyleCase cases[] = {
        {"", 0, 0},
        {"[Options]\r\nMenuSize=35\r\n", 1, 1},  // the key's default
        {"[Options]\r\nQZTextFont=3\r\n", 3, 3},
        {"[Options]\r\nQZTextFont=2.9\r\n", 2, 2},
        {"[Options]\r\nQZTextFont=7\r\n", 7, 1},
        {"[Options]\r\nQZTextFont=256\r\n", 256, 0},  // its low byte is 0
        {"[Options]\r\nQZTextFont=257\r\n", 257, 1},
        {"[Options]\r\nQZTextFont=-1\r\n", -1, 1},
    };
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(c.file);
        sim::Game game;
        // An empty case writes no file: the stored style is then the initial 0, while a file
        // without the key gives the key's default 1.
        if (*c.file) game.WriteFile("Orvex.ini", c.file);
        game.LoadPlugin(sim::Build::HostFont);
        game.Frame();
        game.View().menu->MenuOpen = 1;
        game.Frame();
        EXPECT_EQ(game.View().settings->QZTextFont, c.stored);
        ASSERT_FALSE(game.FramePrints().empty());
        // Every print of the frame is checked, not just the title.
        for (const sim::GamePrintEntry& print : game.FramePrints()) ASSERT_EQ(print.font.style, c.printed);
    }
}

TEST_F(GameFontTextTest, TheSecondDrawingPointAndTheGraphicsEventsRunNoPluginCode) {
    Start();
    Menu().MenuOpen = 1;
    // The alternate drawing point is enabled for this frame, yet the menu is still printed only
    // once.
    game.SetAltDraw(true);
    game.Frame();
    EXPECT_EQ(MenuTexts(game).size(), 20u);  // once, at the drawing point

    game.ClearLogs();
    // With the logs cleared, firing each event must log no routine or script call and create no
    // font.
    for (host::GameEvent event : {host::GameEvent::AltDraw, host::GameEvent::GraphicsInit, host::GameEvent::DeviceLost,
                                  host::GameEvent::DeviceReset, host::GameEvent::GraphicsShutdown})
        game.FireEvent(event);
    EXPECT_TRUE(game.RoutineLog().empty());
    EXPECT_TRUE(game.ScriptLog().empty());
    EXPECT_TRUE(game.Fonts().empty());
}

}  // namespace
