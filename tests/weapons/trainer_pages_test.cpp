// The column-2 entries of the Weapons, Clothes, Time & Weather, Missions and
// Player Stats categories, the page each entry draws with the code it writes,
// and the value editors of these pages.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "weapons/trainer_pages_fixture.h"

namespace {

using Texts = std::vector<std::string>;
using TrainerPagesTest = TrainerPagesFixture;

// OpenCategory only reaches entry 0 without opening it, so ActivePage stays -1. The Time & Weather
// clock rows print the game's clock fields, and a new game shows them as Current Day 1, Second 0,
// Minute 0, Hours 12, Day 1, Month 1 and Clock Speed 1000.
TEST_F(TrainerPagesTest, EachCategoryShowsItsEntries) {
    struct Case {
        int category;
        Texts entries;
    };
    const Case cases[] = {
        {kWeaponsCategory,
         {"Give Weapons", "Remove All", "Max Weapon Skill", "Min Weapon Skill", "Set Weapon Skill", "Set Weapon Type",
          "Give Jetpack"}},
        {kClothesCategory, {"Texture Name", "Model Name", "Body Part", "Set"}},
        {kTimeWeatherCategory,
         {"Preset", "Manual", "Set Timescale", "Weather", "Negative Time Off", "Keep Set Weather Off",
          "Current Day: 1", "Second: 0", "Minute: 0", "Hours: 12", "Day: 1", "Month: 1", "Clock Speed: 1000"}},
        {kMissionsCategory, {"Start Missions", "Cancel Current Mission"}},
        {kPlayerStatsCategory,
         {"Fat", "Stamina", "Muscle", "Max Health", "Sex appeal", "Respect", "Driving skill"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("category " + std::to_string(c.category));
        Start();
        OpenCategory(c.category);
        EXPECT_EQ(EntryTexts(), c.entries);
        EXPECT_EQ(View().menu->ActivePage, -1);
    }
}

TEST_F(TrainerPagesTest, EachEntryDrawsItsPageAndWritesItsCode) {
    // There are 49 names, one per weapon type from 0 to 48, so a row of the list is the weapon
    // type it gives. Give Weapons and Set Weapon Type both draw it under page code 19.
    Texts weapons = {"Unarmed", "Brass Knuckle", "Golf Club", "Nightstick", "Knife", "Baseball Bat", "Shovel",
                     "Poolcue", "Katana", "Chainsaw", "Dildo 1", "Dildo 2", "Vibe 1", "Vibe 2", "Flowers", "Cane",
                     "Grenade", "Tear Gas", "Molotov", "Rocket", "Heatseeking Rocket", "Freefall Bomb", "Pistol",
                     "Silenced Pistol", "Desert Eagle", "Shotgun", "Sawn-off", "Spas-12", "Micro Uzi", "MP5",
                     "AK-47", "M4", "Tec-9", "Country rifle", "Sniper rifle", "Rocket launcher",
                     "HS Rocket launcher", "Flamethrower", "Minigun", "Satchel Charge", "Detonator", "Spraycan",
                     "Extinguisher", "Camera", "Nightvision", "Infrared", "Parachute", "Unused", "Armour"};
    struct Case {
        int category;
        int entry;
        int code;
        // code is the ActivePage expected after opening. It is -1 for entries that draw without a
        // page code: Body Part, Manual, Timescale and the clock rows.
        Texts page;  // column 3, or the value column for Clothes
    };
    const Case cases[] = {
        {kWeaponsCategory, 0, 19, weapons},
        {kWeaponsCategory, 4, 20, {"0"}},
        {kWeaponsCategory, 5, 19, weapons},
        {kClothesCategory, 0, 9999992, {"SHIRT", "TORSO", "3"}},
        {kClothesCategory, 1, 9999992, {"SHIRT", "TORSO", "3"}},
        {kClothesCategory, 2, -1, {"SHIRT", "TORSO", "3"}},
        {kTimeWeatherCategory, 0, 21, {"12:00", "7:00", "0:00", "21:00", "Freeze Time", "Unfreeze Time"}},
        {kTimeWeatherCategory, 1, -1, {"0:0"}},
        {kTimeWeatherCategory, 2, -1, {"1.000000"}},
        // Entering the list steps its window once up from 0, to the last weather.
        {kTimeWeatherCategory, 3, 22,
         {"Unused", "Unused", "Unused", "Unused", "Unused", "Unused", "Extrasunny LA", "Sunny LA",
          "Extrasunny Smog LA", "Sunny Smog LA", "Cloudy LA"}},
        {kTimeWeatherCategory, 8, -1, {}},
        {kMissionsCategory, 0, 25, {"Mission #0"}},
        {kPlayerStatsCategory, 0, 32, {"0"}},
        {kPlayerStatsCategory, 6, 32, {"0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("category " + std::to_string(c.category) + " entry " + std::to_string(c.entry));
        Start();
        // strcpy fills the plug-in's fixed text buffers before Open, so the Clothes value column
        // shows "SHIRT", "TORSO" and "3" for each of its entries alike.
        std::strcpy(View().textInputs->ClothesTextureInput, "SHIRT");
        std::strcpy(View().textInputs->ClothesModelInput, "TORSO");
        View().editValues->ClothesBodyPart = 3;
        Open(c.category, c.entry);
        // MenuLevel 2 puts the opened page in column 3. Opening only draws it: no message is shown
        // and no command is sent.
        EXPECT_EQ(View().menu->MenuLevel, 2);
        EXPECT_EQ(View().menu->ActivePage, c.code);
        EXPECT_EQ(PageTexts(), c.page);
        EXPECT_TRUE(game->Messages().empty());
        EXPECT_TRUE(Effects().empty());
    }
}

// One value editor stepped by the keys: the value it starts from, the keys,
// then the text of its row and the value it holds.
struct StepCase {
    // category and entry name the editor's row. start is written into the edited field before
    // opening, and value is the field expected after the keys, compared exactly.
    int category;
    int entry;
    float start;
    const char* keys;
    const char* shown;
    float value;
};

TEST_F(TrainerPagesTest, WholeNumberEditorsWrapAtBothEnds) {
    enum Field { kSkill, kStat };
    struct Case {
        Field field;
        StepCase step;
    };
    // The skill editor wraps between 0 and 1000. Fat (entry 0) wraps at 1000, but Respect (entry
    // 5) reaches 10000, so from 1000 it steps up to 1001. 12.75 shows as "12" while the field
    // keeps 12.75.
    const Case cases[] = {
        {kSkill, {kWeaponsCategory, 4, 0.0f, "NUMPAD8 .", "1000", 1000.0f}},
        {kSkill, {kWeaponsCategory, 4, 1000.0f, "NUMPAD2 .", "0", 0.0f}},
        {kSkill, {kWeaponsCategory, 4, 41.0f, "NUMPAD2 NUMPAD2 NUMPAD8 .", "42", 42.0f}},
        {kStat, {kPlayerStatsCategory, 5, 0.0f, "NUMPAD8 .", "10000", 10000.0f}},
        {kStat, {kPlayerStatsCategory, 0, 0.0f, "NUMPAD8 .", "1000", 1000.0f}},
        {kStat, {kPlayerStatsCategory, 0, 1000.0f, "NUMPAD2 .", "0", 0.0f}},
        {kStat, {kPlayerStatsCategory, 5, 1000.0f, "NUMPAD2 .", "1001", 1001.0f}},
        {kStat, {kPlayerStatsCategory, 6, 12.75f, ".", "12", 12.75f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.step.keys) + " from " + std::to_string(c.step.start));
        Start();
        // The reference binds to a field of the plug-in loaded by this case's Start(), so writing
        // start and reading the result both reach the current plug-in.
        float& value = c.field == kSkill ? View().editValues->SkillValue : View().editValues->StatValue;
        value = c.step.start;
        Open(c.step.category, c.step.entry);
        game->PlayKeys(c.step.keys);
        EXPECT_EQ(PageTexts(), Texts{c.step.shown});
        EXPECT_EQ(value, c.step.value);
        // Stepping changes the value only. The row highlight SelItem stays on 0.
        EXPECT_EQ(View().menu->SelItem, 0);
        EXPECT_TRUE(Effects().empty());
    }
}

TEST_F(TrainerPagesTest, OneStatValueServesEveryStat) {
    View().editValues->StatValue = 700.0f;
    Open(kPlayerStatsCategory, 5);
    // NUMPAD0 backs out of Respect. Two NUMPAD2 presses pass Driving skill and wrap to Fat, and
    // NUMPAD5 opens it. One step up from 700 shows 701, so Fat edits the same StatValue that
    // Respect set.
    game->PlayKeys("NUMPAD0 NUMPAD2 NUMPAD2 NUMPAD5 . NUMPAD2 .");
    EXPECT_EQ(View().menu->SelSub, 0);  // "Fat", wrapped round from "Respect"
    EXPECT_EQ(PageTexts(), Texts{"701"});
}

TEST_F(TrainerPagesTest, MissionNumberWrapsAndShowsTheTitleOfTheGameMode) {
    struct Case {
        const char* settings;
        int start;
        const char* keys;
        const char* shown;
    };
    // The number wraps between 0 and 255. Only some numbers carry a title, and the title list
    // depends on the Game option: 2 has a title by default but none with Game=VCS.
    const Case cases[] = {
        {"", 2, ".", "Mission #2 - Intro"},
        {"", 134, ".", "Mission #134 - Property Bought"},
        {"", 0, ".", "Mission #0"},
        {"", 1, ".", "Mission #1"},
        {"", 134, "NUMPAD2 .", "Mission #135"},
        {"", 255, "NUMPAD2 .", "Mission #0"},
        {"", 0, "NUMPAD8 .", "Mission #255"},
        {"", 6, ".", "Mission #6 - Let's Get Ready To Bumble"},
        {"[Options]\r\nGame=VCS\r\n", 8, ".", "Mission #8 - Racing"},
        {"[Options]\r\nGame=VCS\r\n", 8, "NUMPAD2 .", "Mission #9"},
        {"[Options]\r\nGame=VCS\r\n", 11, "NUMPAD8 .", "Mission #10"},
        {"[Options]\r\nGame=VCS\r\n", 26, ".", "Mission #26 - D.I.V.O.R.C.E."},
        {"[Options]\r\nGame=VCS\r\n", 26, "NUMPAD2 .", "Mission #27"},
        {"[Options]\r\nGame=VCS\r\n", 2, ".", "Mission #2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Start(c.settings);
        View().editValues->MissionNumber = c.start;
        Open(kMissionsCategory, 0);
        game->PlayKeys(c.keys);
        EXPECT_EQ(PageTexts(), Texts{c.shown});
        // The mission started is always the number shown.
        game->ClearLogs();
        game->PlayKeys("NUMPAD5");
        ASSERT_EQ(game->CommandsWithOpcode(0x0417).size(), 1u);
        // The started number is compared with the shown text up to " - ". Where there is no title,
        // find returns npos and substr keeps the whole text.
        EXPECT_EQ("Mission #" + std::to_string(game->CommandsWithOpcode(0x0417)[0].args.at(0).i),
                  std::string(c.shown).substr(0, std::string(c.shown).find(" - ")));
    }
}

TEST_F(TrainerPagesTest, BodyPartWrapsAndShowsInTheValueColumn) {
    // The body part wraps between 0 and 17: 0 down gives 17, 17 up gives 0, and 5 up twice gives
    // 7.
    const StepCase cases[] = {
        {kClothesCategory, 2, 0, "NUMPAD8 .", "17", 17},
        {kClothesCategory, 2, 17, "NUMPAD2 .", "0", 0},
        {kClothesCategory, 2, 5, "NUMPAD2 NUMPAD2 .", "7", 7},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.keys);
        Start();
        View().editValues->ClothesBodyPart = static_cast<std::int32_t>(c.start);
        Open(c.category, c.entry);
        game->PlayKeys(c.keys);
        EXPECT_EQ(View().editValues->ClothesBodyPart, static_cast<std::int32_t>(c.value));
        // The text fields are not filled in this test, so the first two rows of the value column
        // are empty strings. Body Part has no page code, so ActivePage stays -1.
        EXPECT_EQ(PageTexts(), (Texts{"", "", c.shown}));
        EXPECT_EQ(View().menu->ActivePage, -1);
    }
}

TEST_F(TrainerPagesTest, ClothesNamesAreTypedAndStayInTheValueColumn) {
    Open(kClothesCategory, 0);
    // SHIRT is typed into Texture Name and confirmed. NUMPAD0, NUMPAD2 and NUMPAD5 then open Model
    // Name. There, T is typed and erased with BACK before JEANS, OEM_2 and 1 make the expected
    // "JEANS-1".
    game->PlayKeys("S H I R T . NUMPAD5 . NUMPAD0 NUMPAD2 NUMPAD5 T BACK J E A N S OEM_2 1 .");
    EXPECT_STREQ(View().textInputs->ClothesTextureInput, "SHIRT");
    EXPECT_STREQ(View().textInputs->ClothesModelInput, "JEANS-1");
    // Back in column 2 the typed names still show beside their entries.
    game->PlayKeys("NUMPAD0 NUMPAD2 .");
    EXPECT_EQ(View().menu->MenuLevel, 1);
    EXPECT_EQ(PageTexts(), (Texts{"SHIRT", "JEANS-1", "0"}));
    // The select key on a text field carries out nothing.
    EXPECT_TRUE(Effects().empty());
    EXPECT_TRUE(game->Messages().empty());
}

}  // namespace
