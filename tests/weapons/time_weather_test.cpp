// "Time & Weather": the presets and the freeze, the minute editor, the time
// scale, the weather list, the two switches and the clock fields, as the game
// sees them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/records/game_clock.h"
#include "weapons/trainer_pages_fixture.h"

namespace {

using Texts = std::vector<std::string>;

// Each looped case below calls Start() again, so every case runs on a new game and plug-in, and no
// held time, switch or list position carries over from the case before.
class TimeWeatherTest : public TrainerPagesFixture {
protected:
    // The weathers forced since the logs were cleared, as "01B6 n".
    Texts ForcedWeathers() const {
        // Only the 01B6 commands are kept, so other commands logged on the same frames do not
        // disturb the comparison. Each entry's first integer argument follows the opcode: an
        // argument of 9 gives "01B6 9".
        Texts forced;
        for (const sim::ScriptLogEntry& entry : game->CommandsWithOpcode(0x01B6))
            forced.push_back("01B6 " + std::to_string(entry.args.at(0).i));
        return forced;
    }
};

TEST_F(TimeWeatherTest, PresetsSetTheHourAndTheFreezeRowsHoldTheFullHour) {
    // freezeHourAfter and freezeTimeAfter are the FreezeHour and FreezeTime the row must leave.
    // effects are the commands it sends to the game, and messages are the texts it shows.
    struct Case {
        int row;
        int freezeHourAfter;
        int freezeTimeAfter;
        Texts effects;
        Texts messages;
    };
    // Each case starts from a held time of 13:45 with the freeze off.
    const Case cases[] = {
        {0, 12, 0, {"00C0 12 0"}, {}},
        {1, 7, 0, {"00C0 7 0"}, {}},
        {2, 0, 0, {"00C0 0 0"}, {}},
        {3, 21, 0, {"00C0 21 0"}, {}},
        {4, 13, 1, {}, {"Time Freezed"}},
        {5, 13, 0, {}, {"Time Unfreezed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        Start();
        // The held time is written straight into the plug-in's settings before the page opens, so
        // every row starts from 13:45 and not from the default time.
        View().settings->FreezeHour = 13;
        View().settings->FreezeMin = 45;
        Open(kTimeWeatherCategory, kPresetEntry);
        SelectRow(c.row);
        EXPECT_EQ(View().settings->FreezeHour, c.freezeHourAfter);
        // Every row leaves the minute at 0, the freeze rows too. Freezing at 13:45 holds 13:00,
        // which is why rows 4 and 5 expect the hour to stay 13.
        EXPECT_EQ(View().settings->FreezeMin, 0);
        EXPECT_EQ(View().settings->FreezeTime, c.freezeTimeAfter);
        // The freeze rows send no 00C0 command at all. They only set or clear FreezeTime and
        // report it with a message.
        EXPECT_EQ(Effects(), c.effects);
        EXPECT_EQ(MessageTexts(), c.messages);
    }
}

TEST_F(TimeWeatherTest, ManualThenFreezeHoldsTheFullHourOfTheManualTime) {
    View().settings->FreezeHour = 13;
    View().settings->FreezeMin = 44;
    Open(kTimeWeatherCategory, kManualEntry);
    // NUMPAD2 steps the minute up by one, so 13:44 becomes 13:45, and that time shows alone in
    // column 3.
    game->PlayKeys("NUMPAD2 .");
    EXPECT_EQ(PageTexts(), Texts{"13:45"});
    // NUMPAD0 backs out to column 2 on Manual. NUMPAD8 moves up to Preset and NUMPAD5 opens it.
    // Four NUMPAD2 presses move from row 0 to row 4, Freeze Time, which NUMPAD5 then selects.
    game->PlayKeys("NUMPAD0 NUMPAD8 NUMPAD5 NUMPAD2 NUMPAD2 NUMPAD2 NUMPAD2 NUMPAD5 .");
    EXPECT_EQ(View().settings->FreezeTime, 1);
    // The freeze keeps the hour of the edited 13:45 but drops its minutes, as the preset rows do.
    EXPECT_EQ(View().settings->FreezeHour, 13);
    EXPECT_EQ(View().settings->FreezeMin, 0);
    EXPECT_EQ(MessageTexts(), Texts{"Time Freezed"});
}

TEST_F(TimeWeatherTest, ManualStepsMinutesWithCarry) {
    struct Case {
        bool negativeTime;
        int hour, minute;
        const char* keys;
        const char* shown;
        Texts effects;  // the times given to the game, in order
    };
    // Without Negative Time, the minute wraps with a carry into the hour: 12:59 up gives 13:0, and
    // 0:0 down gives 23:59. With Negative Time at hour 0, the minute goes below zero instead:
    // three downs from 0:0 send -1, -2 and -3. From 1:00, down still borrows to 0:59, and 23:59 up
    // still wraps to 0:0. A lone "." steps nothing and sends nothing.
    const Case cases[] = {
        {false, 23, 59, "NUMPAD2 .", "0:0", {"00C0 0 0"}},
        {false, 0, 0, "NUMPAD8 .", "23:59", {"00C0 23 59"}},
        {false, 12, 59, "NUMPAD2 .", "13:0", {"00C0 13 0"}},
        {false, 13, 0, "NUMPAD8 .", "12:59", {"00C0 12 59"}},
        {false, 7, 5, ".", "7:5", {}},
        {true, 0, 0, "NUMPAD8 NUMPAD8 NUMPAD8 .", "0:-3", {"00C0 0 -1", "00C0 0 -2", "00C0 0 -3"}},
        {true, 0, -2, "NUMPAD2 NUMPAD2 NUMPAD2 .", "0:1", {"00C0 0 -1", "00C0 0 0", "00C0 0 1"}},
        {true, 1, 0, "NUMPAD8 .", "0:59", {"00C0 0 59"}},
        {true, 23, 59, "NUMPAD2 .", "0:0", {"00C0 0 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute) + " " + c.keys);
        Start();
        View().settings->FreezeHour = c.hour;
        View().settings->FreezeMin = c.minute;
        // The switch is stored as a byte, so the bool case is turned into 1 or 0.
        View().toggles->NegativeTime = c.negativeTime ? 1 : 0;
        Open(kTimeWeatherCategory, kManualEntry);
        game->PlayKeys(c.keys);
        // The editor prints hour and minute without padding ("13:0", "0:-3"), unlike the preset
        // labels such as "12:00".
        EXPECT_EQ(PageTexts(), Texts{c.shown});
        EXPECT_EQ(Effects(), c.effects);
        // The held time follows each step.
        EXPECT_EQ(std::to_string(View().settings->FreezeHour) + ":" + std::to_string(View().settings->FreezeMin),
                  c.shown);
        // Manual has no page code, as the entries table also expects. Stepping it leaves
        // ActivePage at -1.
        EXPECT_EQ(View().menu->ActivePage, -1);
    }
}

TEST_F(TimeWeatherTest, TimescaleClimbsItsLadderAndStaysAtTheEnds) {
    struct Case {
        const char* key;
        Texts shown;
    };
    // NUMPAD8 walks down the ladder 1.0, 0.75, 0.5, 0.1, 0.01, 0.001 and stays at 0.001. NUMPAD2
    // climbs by 0.25 up to 2.0 and stays there. Each case ends with one extra press at its end.
    const Case cases[] = {
        {"NUMPAD8", {"0.750000", "0.500000", "0.100000", "0.010000", "0.001000", "0.001000"}},
        {"NUMPAD2", {"1.250000", "1.500000", "1.750000", "2.000000", "2.000000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Start();
        Open(kTimeWeatherCategory, kTimescaleEntry);
        Texts shown, given;
        // There is one press and one frame per expected text, and the first page text after each
        // press is recorded, so the last press tests that the end holds.
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            game->PlayKeys(std::string(c.key) + " .");
            shown.push_back(PageTexts().at(0));
        }
        EXPECT_EQ(shown, c.shown);
        // The command runs on every step, at the ends too.
        for (const sim::ScriptLogEntry& entry : game->CommandsWithOpcode(0x015D)) given.push_back(entry.args.at(0).ToString());
        // There are as many 015D commands as presses, which shows the command is sent even when a
        // press at an end leaves the value unchanged.
        EXPECT_EQ(given.size(), c.shown.size());
        // The world's time scale equals the last shown text read back with stof. EXPECT_FLOAT_EQ
        // lets a value such as 0.001, printed with six decimals, compare despite float rounding.
        EXPECT_FLOAT_EQ(World().timeScale, std::stof(c.shown.back()));
    }
}

TEST_F(TimeWeatherTest, WeatherIsForcedAndKeptForTheFreeze) {
    struct Case {
        int position;
        const char* keys;  // after opening the list
        int forced;
    };
    // The list runs from 0 to 255 and wraps at both ends. NUMPAD8 from position 0 highlights 255,
    // and NUMPAD2 from 255 highlights 0. The select key then forces the highlighted number.
    const Case cases[] = {
        {5, "NUMPAD5", 5},
        {0, "NUMPAD5", 0},
        // Select right after the window stepped past an end acts on the
        // highlighted weather, not on a position outside the list.
        {0, "NUMPAD8 NUMPAD5", 255},
        {255, "NUMPAD2 NUMPAD5", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.position) + " " + c.keys);
        Start();
        Open(kTimeWeatherCategory, kWeatherEntry);
        // The position is written after Open, so the one step that entering the list makes has
        // already run and does not move it.
        View().lists->WeatherSel = c.position;
        // The leading "." runs one frame so the page draws at the new position before the keys act
        // on it.
        game->PlayKeys(". " + std::string(c.keys));
        EXPECT_EQ(Effects(), Texts{"01B6 " + std::to_string(c.forced)});
        // The forced weather is also stored as FreezeWeatherTo, the value the Keep Set Weather
        // switch holds later. The list selection stays on it.
        EXPECT_EQ(View().settings->FreezeWeatherTo, c.forced);
        EXPECT_EQ(View().lists->WeatherSel, c.forced);
        EXPECT_EQ(MessageTexts(), Texts{"Weather " + std::to_string(c.forced) + " set"});
        EXPECT_EQ(World().forcedWeather, c.forced);
    }
}

// The held weather is forced on every frame only once it names a weather of
// the list: the default -1, or a number past the list from the file, is never
// sent to the game.
TEST_F(TimeWeatherTest, KeepSetWeatherHoldsOnlyAWeatherOfTheList) {
    struct Case {
        const char* name;
        std::string settings;  // empty: switched on with the keys
        int held;              // -1: nothing forced
    };
    // settings is the text given to Start() as the settings file. FreezeWeatherTo values -2 and
    // 256 fall outside 0 to 255 and force nothing, while 7 and 255 are forced on each frame.
    const Case cases[] = {
        {"switched on before any weather", "", -1},
        {"on in the file without a weather", "[Options]\r\nFreezeWeather=1\r\n", -1},
        {"on in the file below the list", "[Options]\r\nFreezeWeather=1\r\nFreezeWeatherTo=-2\r\n", -1},
        {"on in the file past the list", "[Options]\r\nFreezeWeather=1\r\nFreezeWeatherTo=256\r\n", -1},
        {"on in the file with a weather", "[Options]\r\nFreezeWeather=1\r\nFreezeWeatherTo=7\r\n", 7},
        {"on in the file with the list's last", "[Options]\r\nFreezeWeather=1\r\nFreezeWeatherTo=255\r\n", 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.settings);
        // With no file text, the switch is turned on with the keys. The ASSERT stops the case if
        // it did not turn on, since an empty log would otherwise pass for the wrong reason.
        if (c.settings.empty()) {
            OpenImmediate(kTimeWeatherCategory, kKeepWeatherEntry);
            ASSERT_EQ(View().settings->FreezeWeather, 1);
        }
        // Clearing the logs drops what the opening frames sent, so only the three played frames
        // are counted.
        game->ClearLogs();
        game->PlayKeys(". . .");
        // Each of the three frames must force the held weather once, for example "01B6 7" three
        // times. None may be forced when held is below 0.
        const Texts forced = c.held < 0 ? Texts{} : Texts(3, "01B6 " + std::to_string(c.held));
        EXPECT_EQ(ForcedWeathers(), forced);
    }

    // Once a weather is chosen, the switch holds it on every frame.
    Start();
    OpenImmediate(kTimeWeatherCategory, kKeepWeatherEntry);
    // Opening the switch leaves column 2 on Keep Set Weather (entry 5). Two NUMPAD8 presses move
    // up to Weather (entry 3), and NUMPAD5 opens its list.
    game->PlayKeys("NUMPAD8 NUMPAD8 NUMPAD5 .");
    // Written after the list opened, so the opening step of the list does not move it. The
    // following NUMPAD5 then forces 9 and stores it as the held weather.
    View().lists->WeatherSel = 9;
    game->PlayKeys(". NUMPAD5");
    game->ClearLogs();
    game->PlayKeys(". .");
    EXPECT_EQ(ForcedWeathers(), (Texts{"01B6 9", "01B6 9"}));
}

TEST_F(TimeWeatherTest, SwitchesFlipWhenOpenedAndNameTheirState) {
    struct Case {
        int entry;
        const char* onLabel;
        const char* offLabel;
        // Read from each fresh game's plug-in: a pointer taken before Start() would
        // point into the plug-in that Start() unloads.
        std::uint8_t (*flag)(const PluginView& view);
    };
    const Case cases[] = {
        {kNegativeTimeEntry, "Negative Time On", "Negative Time Off",
         [](const PluginView& v) { return v.toggles->NegativeTime; }},
        {kKeepWeatherEntry, "Keep Set Weather On", "Keep Set Weather Off",
         [](const PluginView& v) { return v.settings->FreezeWeather; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.onLabel);
        Start();
        OpenImmediate(kTimeWeatherCategory, c.entry);
        // One more frame is needed so column 2 is redrawn with the new state before its label is
        // read. The switch has already returned to column 2 (MenuLevel 1).
        game->Frame();
        EXPECT_EQ(c.flag(View()), 1);
        EXPECT_EQ(View().menu->MenuLevel, 1);
        EXPECT_EQ(EntryTexts().at(static_cast<std::size_t>(c.entry)), c.onLabel);
        // The entry is still highlighted, so NUMPAD5 opens it again and flips it off. The two
        // frames let the action run and the label redraw.
        game->PlayKeys("NUMPAD5 . .");
        EXPECT_EQ(c.flag(View()), 0);
        EXPECT_EQ(EntryTexts().at(static_cast<std::size_t>(c.entry)), c.offLabel);
        // The switches report their state only through their labels, never with a message.
        EXPECT_TRUE(game->Messages().empty());
    }
}

TEST_F(TimeWeatherTest, ClockRowsStepTheGamesFieldsInTheirWidth) {
    struct Case {
        int entry;
        GameAddr address;
        int width;  // bytes
        std::int64_t start;
        const char* key;
        std::int64_t after;
        const char* label;
    };
    // NUMPAD8 lowers a field by one and NUMPAD2 raises it, wrapping within the field's width and
    // nothing else. For example, a 1-byte 0 minus one gives 255, hour 255 plus one gives 0, and
    // month 1 minus one gives 0. For Clock Speed, 2147483647 plus one gives -2147483648.
    const Case cases[] = {
        {6, game_clock::kCurrentDay, 1, 0, "NUMPAD8", 255, "Current Day: 255"},
        {7, game_clock::kSecond, 2, 0, "NUMPAD8", 65535, "Second: 65535"},
        {8, game_clock::kMinute, 1, 12, "NUMPAD2", 13, "Minute: 13"},
        {9, game_clock::kHour, 1, 255, "NUMPAD2", 0, "Hours: 0"},
        {10, game_clock::kDay, 1, 30, "NUMPAD2", 31, "Day: 31"},
        {11, game_clock::kMonth, 1, 1, "NUMPAD8", 0, "Month: 0"},
        {12, game_clock::kClockSpeed, 4, 1, "NUMPAD8", 0, "Clock Speed: 0"},
        {12, game_clock::kClockSpeed, 4, 0, "NUMPAD8", -1, "Clock Speed: -1"},
        {12, game_clock::kClockSpeed, 4, 2147483647, "NUMPAD2", -2147483648LL, "Clock Speed: -2147483648"},
    };
    // Widths 1 and 2 are read unsigned and width 4 signed, which is why the cases expect 255 and
    // 65535 but -1 and -2147483648.
    auto read = [&](const Case& c) -> std::int64_t {
        switch (c.width) {
        case 1: return game->Mem().Get<std::uint8_t>(c.address);
        case 2: return game->Mem().Get<std::uint16_t>(c.address);
        default: return game->Mem().Get<std::int32_t>(c.address);
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Start();
        switch (c.width) {
        // The start value is written with the field's own width, so the bytes beside the field
        // keep their values.
        case 1: game->Mem().Set<std::uint8_t>(c.address, static_cast<std::uint8_t>(c.start)); break;
        case 2: game->Mem().Set<std::uint16_t>(c.address, static_cast<std::uint16_t>(c.start)); break;
        default: game->Mem().Set<std::int32_t>(c.address, static_cast<std::int32_t>(c.start)); break;
        }
        Open(kTimeWeatherCategory, c.entry);
        game->PlayKeys(std::string(c.key) + " .");
        EXPECT_EQ(read(c), c.after);
        // The row's label is printed from the game's memory, so one more frame is needed before
        // the new value shows in column 2.
        game->Frame();
        EXPECT_EQ(EntryTexts().at(static_cast<std::size_t>(c.entry)), c.label);
        // Nothing in column 3, and select carries out nothing.
        EXPECT_TRUE(PageTexts().empty());
        // The value read back must still be the stepped one. Select and a frame leave the field,
        // the page, the commands and the messages unchanged.
        game->PlayKeys("NUMPAD5 .");
        EXPECT_EQ(read(c), c.after);
        EXPECT_EQ(View().menu->ActivePage, -1);
        EXPECT_TRUE(Effects().empty());
        EXPECT_TRUE(game->Messages().empty());
    }
}

// The editors send commands only when their value is stepped. Select alone sends nothing and shows
// nothing on either editor.
TEST_F(TimeWeatherTest, SelectOnTheEditorsCarriesOutNothing) {
    for (int entry : {kManualEntry, kTimescaleEntry}) {
        SCOPED_TRACE(entry);
        Start();
        Open(kTimeWeatherCategory, entry);
        game->PlayKeys("NUMPAD5 .");
        EXPECT_TRUE(Effects().empty());
        EXPECT_TRUE(game->Messages().empty());
    }
}

}  // namespace
