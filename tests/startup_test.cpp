// Loading the plug-in: the load order, the callbacks on each event, and
// silence on a game build the hooks do not know.
#include <gtest/gtest.h>

#include "host/sim/game_fault.h"
#include "support/plugin_test.h"

using host::EventList;
using host::GameEvent;

namespace {

// Expected value of EditedWeaponInfo after Load: 0xC8AAB8 plus 47 strides of 0x70 bytes, that is
// 0xC8AAB8 + 0x1490 = 0xC8BF48.
constexpr GameAddr kWeapon22Skill0Info = 0xC8AAB8 + 0x70 * 47;

using StartupTest = PluginTest;

// With the Orvex build, Load adds three After entries to Draw, two to AltDraw, one to Frame and
// one to each graphics event, and the position in each list fixes the order the game calls them
// in.
TEST_F(StartupTest, DirectFontBuildBindsEachEventAsTheGameRunsThem) {
    Load(sim::Build::Orvex);
    const PluginView& v = View();

    const auto& draw = game.EventEntries(GameEvent::Draw, EventList::After);
    ASSERT_EQ(draw.size(), 3u);
    EXPECT_EQ(draw[0].plain, nullptr);  // the world labels, through an adaptor
    EXPECT_EQ(draw[1].plain, v.runMenuFrame);
    EXPECT_EQ(draw[2].plain, v.pollKeys);

    const auto& alt = game.EventEntries(GameEvent::AltDraw, EventList::After);
    ASSERT_EQ(alt.size(), 2u);
    EXPECT_EQ(alt[0].plain, v.runMenuFrame);
    EXPECT_EQ(alt[1].plain, v.pollKeys);

    // Settings are loaded by the Frame callback and not by Load, so the flag reads 0 until that
    // callback is invoked here by hand.
    const auto& frame = game.EventEntries(GameEvent::Frame, EventList::After);
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(*v.settingsLoaded, 0);
    frame[0].callable();  // the frame callback loads the settings
    EXPECT_EQ(*v.settingsLoaded, 1);

    // Each font event is expected in exactly one list: the font is created after GraphicsInit and
    // DeviceReset, and released before GraphicsShutdown and after DeviceLost.
    struct Bound {
        GameEvent event;
        EventList list;
        void (*callback)();
    };
    const Bound fonts[] = {
        {GameEvent::GraphicsInit, EventList::After, v.createMenuFont},
        {GameEvent::GraphicsShutdown, EventList::Before, v.releaseMenuFont},
        {GameEvent::DeviceLost, EventList::After, v.releaseMenuFont},
        {GameEvent::DeviceReset, EventList::After, v.createMenuFont},
    };
    for (const Bound& b : fonts) {
        const auto& entries = game.EventEntries(b.event, b.list);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].plain, b.callback);
        // The list the table does not name, such as Before for GraphicsInit, must stay empty, so a
        // callback registered on both lists fails here.
        const EventList other = b.list == EventList::After ? EventList::Before : EventList::After;
        EXPECT_TRUE(game.EventEntries(b.event, other).empty());
    }
    EXPECT_TRUE(game.EventEntries(GameEvent::Draw, EventList::Before).empty());
    EXPECT_TRUE(game.EventEntries(GameEvent::Frame, EventList::Before).empty());
}

// The HostFont build registers no font callbacks and no AltDraw entry, only one Frame and one Draw
// entry, and EventHooked stays false for the other five events.
TEST_F(StartupTest, GameFontBuildHooksOnlyTheFrameAndDrawingPoints) {
    Load(sim::Build::HostFont);
    EXPECT_EQ(game.EventEntries(GameEvent::Frame, EventList::After).size(), 1u);
    EXPECT_EQ(game.EventEntries(GameEvent::Draw, EventList::After).size(), 1u);
    for (GameEvent e : {GameEvent::AltDraw, GameEvent::GraphicsInit, GameEvent::GraphicsShutdown,
                        GameEvent::DeviceLost, GameEvent::DeviceReset})
        EXPECT_FALSE(game.EventHooked(e));
}

// Load stores the record address, while the other fields checked keep their initial values, such
// as WeaponSlotChoice -1 and HandlingCarName ADMIRAL.
TEST_F(StartupTest, LoadFetchesTheEditedWeaponRecordAndResetsNothingElse) {
    Load();
    EXPECT_EQ(View().editValues->EditedWeaponInfo, kWeapon22Skill0Info);
    EXPECT_EQ(View().menu->ShowTitle, 1);
    EXPECT_EQ(View().toggles->CollisionEnabled, 1);
    EXPECT_EQ(View().spawnOptions->WarpIntoSpawnedCar, 1);
    EXPECT_EQ(View().editValues->WeaponSlotChoice, -1);
    EXPECT_STREQ(View().editValues->HandlingCarName, "ADMIRAL");
}

// The build is marked unsupported before Load, and a settings file exists so that any read of it
// would show in settingsLoaded.
TEST_F(StartupTest, UnsupportedBuildStaysSilentAndNeverCallsIntoTheGame) {
    game.SetSupportedBuild(false);
    game.WriteFile("Orvex.ini", "[Options]\r\nOpenKey=120\r\n");
    Load();
    EXPECT_EQ(View().editValues->EditedWeaponInfo, 0u);
    EXPECT_TRUE(game.RoutineLog().empty());
    // The additions are recorded, but no hook is in.
    EXPECT_EQ(game.EventEntries(GameEvent::Draw, EventList::After).size(), 3u);
    // 0x76 is 118, the initial OpenKey; the file's OpenKey=120 never applies because settings
    // never load, and even this key leaves the menu closed across three frames.
    game.Press(0x76);
    game.Frames(3);
    EXPECT_EQ(*View().settingsLoaded, 0);
    EXPECT_EQ(View().menu->MenuOpen, 0);
    EXPECT_TRUE(game.ScriptLog().empty());
    EXPECT_TRUE(game.Messages().empty());
}

// State changed in one load, including a Frame that loads settings, must not survive UnloadPlugin:
// the next Load starts with SelTop 0, OpenKey 118 and settings not loaded.
TEST_F(StartupTest, AFreshLoadStartsFromTheInitialValues) {
    Load();
    View().menu->SelTop = 7;
    View().settings->OpenKey = 1;
    game.Frame();
    game.UnloadPlugin();
    Load();
    EXPECT_EQ(View().menu->SelTop, 0);
    EXPECT_EQ(View().settings->OpenKey, 118);
    EXPECT_EQ(*View().settingsLoaded, 0);
}

TEST(SimulatedEvents, APlainFunctionIsKeptOnceAndCallablesAlways) {
    sim::Game game;
    // calls is static so the lambda captures nothing and converts to a PlainCallback; it is reset
    // because a static keeps its value across repeated runs.
    static int calls = 0;
    calls = 0;
    auto count = [] { ++calls; };
    host::PlainCallback plain = count;
    game.AddEventEntry(GameEvent::Frame, EventList::After, {plain, {}});
    game.AddEventEntry(GameEvent::Frame, EventList::After, {plain, {}});
    game.AddEventEntry(GameEvent::Frame, EventList::After, {nullptr, [] { calls += 10; }});
    game.AddEventEntry(GameEvent::Frame, EventList::After, {nullptr, [] { calls += 10; }});
    game.FireEvent(GameEvent::Frame);
    // The plain function is added twice but runs once, while both callables run: 1 + 10 + 10 = 21.
    EXPECT_EQ(calls, 21);
}

TEST(SimulatedEvents, BeforeListRunsFirstThenAfterListInRegistrationOrder) {
    sim::Game game;
    static std::string order;
    order.clear();
    game.AddEventEntry(GameEvent::GraphicsShutdown, EventList::After, {nullptr, [] { order += "a1 "; }});
    game.AddEventEntry(GameEvent::GraphicsShutdown, EventList::Before, {nullptr, [] { order += "b1 "; }});
    game.AddEventEntry(GameEvent::GraphicsShutdown, EventList::After, {nullptr, [] { order += "a2 "; }});
    game.AddEventEntry(GameEvent::GraphicsShutdown, EventList::Before, {nullptr, [] { order += "b2 "; }});
    game.FireEvent(GameEvent::GraphicsShutdown);
    // Before entries run first although b1 was added after a1, and each list keeps its order of
    // addition.
    EXPECT_EQ(order, "b1 b2 a1 a2 ");
}

TEST(SimulatedMemory, UnmappedAccessFailsLoudlyWithTheAddress) {
    sim::Game game;
    try {
        game.Mem().Get<int>(0x00400000);
        FAIL() << "no fault";
    } catch (const sim::GameFault& fault) {
        EXPECT_NE(std::string(fault.what()).find("0x00400000"), std::string::npos);
    }
    EXPECT_THROW(game.Mem().Set<int>(0x00400000, 1), sim::GameFault);
}

}  // namespace
