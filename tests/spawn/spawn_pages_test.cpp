// The "Spawn" category's column 2 and the page each entry draws in column 3
// with the code it writes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "spawn/spawn_fixture.h"

namespace {

using SpawnPagesTest = SpawnFixture;

// The seventeen labels column 2 draws in SA mode, top down; entries 12 to 15 are "Special Model 6"
// to "9" here, and the last one reads "On" because a fresh game starts with the warp option on.
const std::vector<std::string> kSaEntries = {
    "Car Spawning", "Change Car Model", "Player Model", "Populated",       "Walkstyles",      "Ped Spawning",
    "Load IPL",     "Remove IPL",       "Story Cars",   "Custom Car",      "Custom Player",   "Custom Ped",
    "Special Model 6", "Special Model 7", "Special Model 8", "Special Model 9", "Warp into Car On",
};

// Keeps the texts drawn at x 300 in the last frame, which is column 2, just as ItemColumn keeps x
// 600 for column 3.
std::vector<std::string> EntryColumn(const sim::Game& game) {
    std::vector<std::string> texts;
    for (const MenuText& text : MenuTexts(game))
        if (text.x == 300) texts.push_back(text.text);
    return texts;
}

TEST_F(SpawnPagesTest, SeventeenEntriesWithTheSpecialModelsOfTheGameMode) {
    game->PlayKeys("F7 NUMPAD2 NUMPAD5 .");
    EXPECT_EQ(EntryColumn(*game), kSaEntries);

    Start("[Options]\r\nGame=VCS\r\n");
    game->PlayKeys("F7 NUMPAD2 NUMPAD5 .");
    std::vector<std::string> vcs = kSaEntries;
    // VCS mode renames only positions 12 to 15: i = 0 writes "Special Model 1" at index 12, up to
    // i = 3 writing "Special Model 4" at index 15.
    for (int i = 0; i < 4; ++i) vcs[12 + static_cast<std::size_t>(i)] = "Special Model " + std::to_string(i + 1);
    EXPECT_EQ(EntryColumn(*game), vcs);
}

// entry is the position in column 2, code the value ActivePage must hold once the page is open,
// rows the column-3 texts of that first frame.
struct PageCase {
    int entry;
    int code;
    std::vector<std::string> rows;
};

// Eleven rows around the cursor, which sits at row 5 ("zr350", the list's last name) after the
// entry step; the rows after it wrap to the list's start at "admiral".
const std::vector<std::string> kVehicleWindow = {"wayfarer", "willard", "windsor",  "yankee", "yosemite", "zr350",
                                                 "admiral",  "alpha",   "ambulan", "androm", "artict1"};
// The ped list drawn the same way: "PLAYER" is the highlighted last name at row 5 and "BFORI",
// position 0, follows it.
const std::vector<std::string> kPedWindow = {"SPECIAL06", "SPECIAL07", "SPECIAL08", "SPECIAL09", "SPECIAL10", "PLAYER",
                                             "BFORI",     "BFOST",     "VBFYCRP",   "BFYRI",     "BFYST"};

TEST_F(SpawnPagesTest, EachEntryDrawsItsPageAndWritesItsCode) {
    // Entering a list page steps its window once up from 0, to the list's last entry.
    const PageCase cases[] = {
        {0, 1, kVehicleWindow},
        {1, 2, kVehicleWindow},
        {2, 3, kPedWindow},
        {3, 28, {"LS Police Car", "SF Police Car", "LV Police Car", "Police Ranger", "Ambulance", "Fire Truck"}},
        {4, 29, {"Man",       "Shuffle",   "Old Man",  "Gang 1",   "Gang 2",    "Old Fat Man",   "Fat Man",
                 "Jogger",    "Drunk Man", "Blind Man", "SWAT",    "Woman",     "Shopping",      "Busy Woman",
                 "Sexy Woman", "Pro",      "Old Woman", "Fat Woman", "Jog Woman", "Old Fat Woman", "Skate"}},
        {5, 30, kPedWindow},
        {6, 31, {"IPLNAME", "Press NUM5 to spawn"}},
        {7, 31, {"IPLNAME", "Press NUM5 to spawn"}},
        {8, 45, {"Ryder's Picador", "Sweet's Greenwood", "Smoke's Perennial", "Tenpenny's Firetruck",
                 "End of the Line Feltzer"}},
        {9, 41, {"CUSTOMCAR", "Press NUM5 to spawn"}},
        {10, 41, {"CUSTOMCAR", "Press NUM5 to spawn"}},
        {11, 42, {"CUSTOMPED", "Press NUM5 to spawn"}},
        {12, 42, {"SPECIALNAME", "Press NUM5 to load"}},
        {13, 42, {"SPECIALNAME", "Press NUM5 to load"}},
        {14, 42, {"SPECIALNAME", "Press NUM5 to load"}},
        {15, 42, {"SPECIALNAME", "Press NUM5 to load"}},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.entry));
        Start();
        // The inputs are filled before the page opens, so each text page shows its own buffer;
        // entries 9 and 10 both read CustomModelInput, and 12 to 15 all read SpecialModelInput.
        TextInputsRecord& inputs = *View().textInputs;
        std::strcpy(inputs.IplNameInput, "IPLNAME");
        std::strcpy(inputs.CustomModelInput, "CUSTOMCAR");
        std::strcpy(inputs.CustomPedInput, "CUSTOMPED");
        std::strcpy(inputs.SpecialModelInput, "SPECIALNAME");

        OpenEntry(c.entry);
        EXPECT_EQ(View().menu->ActivePage, c.code);
        EXPECT_EQ(ItemTexts(), c.rows);
        // Opening a page only draws it, so nothing may be spawned or reported yet.
        EXPECT_TRUE(game->Messages().empty());
        EXPECT_TRUE(NewEntities(sim::Pool::Vehicle).empty());
    }
}

TEST_F(SpawnPagesTest, PlayerModelAndPedSpawningShareTheirPosition) {
    View().lists->PedSel = 40;
    OpenEntry(2);
    // NUMPAD0 leaves the page for column 2, and the three downs move from entry 2 to entry 5
    // before it is opened.
    game->PlayKeys("NUMPAD2 NUMPAD2 NUMPAD0 NUMPAD2 NUMPAD2 NUMPAD2 NUMPAD5 .");
    // 40, 39 on entry, 41 after two downs; "Ped Spawning" opens on it and steps to 40.
    EXPECT_EQ(View().menu->SelSub, 5);
    EXPECT_EQ(View().lists->PedSel, 40);
    // Row 5 is the highlighted row, so it shows the name at PedSel 40.
    EXPECT_EQ(ItemTexts().at(5), "WMYMECH");
}

TEST_F(SpawnPagesTest, TypedTextOfLoadIplShowsOnRemoveIpl) {
    OpenEntry(6);
    // The letters come out upper case, OEM_2 types "-" and with shift "_"; going back and opening
    // entry 7 shows the same buffer, as Remove IPL reads IplNameInput too.
    game->PlayKeys("L A OEM_2 I RSHIFT+OEM_2 . NUMPAD0 NUMPAD2 NUMPAD5 .");
    EXPECT_STREQ(View().textInputs->IplNameInput, "LA-I_");
    EXPECT_EQ(View().menu->SelSub, 7);
    EXPECT_EQ(ItemTexts(), (std::vector<std::string>{"LA-I_", "Press NUM5 to spawn"}));
}

TEST_F(SpawnPagesTest, ChangeCarModelDrawsModelsTheGameHasNotLoadedInRed) {
    sim::SetModelLoaded(445);  // admiral
    OpenEntry(1);
    game->Frame();
    const auto column = ItemColumn();
    ASSERT_EQ(column.size(), 11u);
    for (std::size_t row = 0; row < column.size(); ++row) {
        SCOPED_TRACE(column[row].text);
        // The loaded model keeps one colour on every row; an unloaded model gets 0xFFF44242 on the
        // highlighted row 5 and 0x7FF44242 elsewhere.
        const std::uint32_t expected = column[row].text == "admiral" ? 0x7F7F7F7Fu
                                       : row == 5                    ? 0xFFF44242u
                                                                     : 0x7FF44242u;
        EXPECT_EQ(column[row].color, expected);
    }
    // The test asks the game about each row's model.
    EXPECT_EQ(game->CommandsWithOpcode(0x0248).size(), 11u);

    // Once the game has loaded the highlighted model, it shows in the normal colour.
    sim::SetModelLoaded(477);  // zr350
    game->Frame();
    // Loading zr350 changes only the colour of the highlighted row, in the next frame.
    EXPECT_EQ(ItemColumn().at(5).color, 0xFFFFFFFFu);
}

TEST_F(SpawnPagesTest, ChangeCarModelDrawsNamesTheGameDoesNotKnowInRed) {
    Start("[Options]\r\nGame=VCS\r\n");
    OpenEntry(1);
    game->Frame();
    const auto column = ItemColumn();
    ASSERT_EQ(column.size(), 11u);
    // Position 0 of the VCS vehicle list is a name the game does not know, and it shows at row 6,
    // just below the highlighted last name.
    EXPECT_EQ(column[6].text, "6ATV");
    EXPECT_EQ(column[6].color, 0x7FF44242u);
    // Only names the game knows are asked about.
    const auto asked = game->CommandsWithOpcode(0x0248);
    EXPECT_FALSE(asked.empty());
    // Every question about a model carries a number of at least 400, so the unknown name at row 6
    // was never asked about.
    for (const sim::ScriptLogEntry& entry : asked) EXPECT_GE(entry.args.at(0).i, 400);
}

}  // namespace
