// The "Vehicle Options" category's column 2, the page each entry draws in
// column 3 with the code it writes (by row where the rows carry codes), the
// switch labels and the colour window shared by the four colour entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vehicle/vehicle_fixture.h"

namespace {

using VehiclePagesTest = VehicleFixture;
using Texts = std::vector<std::string>;

const Texts kEntries = {"Car God Mode",  "Color 1",           "Color 2", "Color 3",        "Color 4",
                        "Color Options", "Saved Car Options", "Other",   "Carcols Entries"};

Texts CarcolsRows() {
    Texts rows;
    for (int i = 1; i <= 24; ++i) rows.push_back("Color " + std::to_string(i));
    return rows;
}

TEST_F(VehiclePagesTest, NineEntriesAndNoThirdColumnBeforeAnEntryIsOpened) {
    game->PlayKeys("F7 NUMPAD2 NUMPAD2 NUMPAD5 .");
    Texts entries;
    for (const MenuText& text : MenuTexts(*game))
        if (text.x == 300) entries.push_back(text.text);
    EXPECT_EQ(entries, kEntries);
    EXPECT_TRUE(ItemTexts().empty());
    EXPECT_EQ(View().menu->ActivePage, -1);

    // Up from the first entry wraps to the last.
    game->PlayKeys("NUMPAD8 .");
    EXPECT_EQ(View().menu->SelSub, 8);
}

struct PageCase {
    int entry;
    int downs;  // item rows moved down (negative: up) after the page opened
    int code;
    int row;    // SelItem afterwards
    Texts rows;
};

TEST_F(VehiclePagesTest, EachEntryDrawsItsPageAndWritesTheCodeOfTheRow) {
    const Texts godRows = {"Special Car Godmode Off", "Fix Loop Off", "Never Dirty Off"};
    const Texts colorOptions = {"Random Car Color", "Random Natural Color"};
    const Texts savedCarRows = {"Save Current Car", "Warp into Car", "Fix Loop Godmode Off", "Mod affects: Player Car"};
    const Texts otherRows = {"Fuck Up Car",   "Fuck Up Mode",  "Cycle Through Passenger Seats", "Buoyancy 1",
                             "Buoyancy 10",   "Buoyancy 100",  "Buoyancy 1000", "Fuck Car Completely",
                             "Bouncy Car",    "Speedometer"};
    const PageCase cases[] = {
        {0, 0, 4, 0, godRows},
        {0, 1, 5, 1, godRows},
        {0, -1, 6, 2, godRows},  // up from row 0 wraps to row 2
        {5, 0, 8, 0, colorOptions},
        {5, 1, 9, 1, colorOptions},
        {6, 3, 23, 3, savedCarRows},
        {7, 0, 24, 0, otherRows},
        {7, 1, 24, 1, otherRows},
        {7, 2, 40, 2, otherRows},
        {7, -1, 40, 9, otherRows},  // up from row 0 wraps to "Speedometer"
        {7, 10, 24, 0, otherRows},  // down from row 9 wraps to row 0
        {8, 23, 52, 23, CarcolsRows()},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.entry) + ", " + std::to_string(c.downs) + " rows");
        Start();
        OpenVehicleEntry(c.entry);
        std::string keys;
        for (int i = 0; i < c.downs; ++i) keys += "NUMPAD2 ";
        for (int i = 0; i > c.downs; --i) keys += "NUMPAD8 ";
        game->PlayKeys(keys + ".");
        EXPECT_EQ(View().menu->ActivePage, c.code);
        EXPECT_EQ(View().menu->SelItem, c.row);
        EXPECT_EQ(ItemTexts(), c.rows);
        EXPECT_TRUE(game->Messages().empty());
    }
}

TEST_F(VehiclePagesTest, SwitchRowsFollowTheirFieldsWhoeverSetsThem) {
    Start("[Options]\r\nCarGod=1\r\nSavedCarGod=1\r\n");
    OpenVehicleEntry(0);
    EXPECT_EQ(ItemTexts(), (Texts{"Special Car Godmode On", "Fix Loop Off", "Never Dirty Off"}));
    View().settings->CarFixLoop = 1;
    View().settings->NeverDirty = 1;
    game->Frame();
    EXPECT_EQ(ItemTexts(), (Texts{"Special Car Godmode On", "Fix Loop On", "Never Dirty On"}));

    game->PlayKeys("NUMPAD0 NUMPAD2 NUMPAD2 NUMPAD2 NUMPAD2 NUMPAD2 NUMPAD2 NUMPAD5 .");
    View().toggles->ModAffectsSavedCar = 1;
    game->Frame();
    EXPECT_EQ(ItemTexts(), (Texts{"Save Current Car", "Warp into Car", "Fix Loop Godmode On", "Mod affects: Saved Car"}));
}

// The four colour entries share one position over 256 colours, of which
// only 0 to 126 have names.
TEST_F(VehiclePagesTest, ColourWindowWrapsOverTwoHundredFiftySixPositions) {
    struct WindowCase {
        int entry;
        int before;  // CarColorSel before the page opens, which steps it one up
        std::string keys;
        int after;
        Texts rows;
    };
    const Texts unknown5(5, "unknown");
    const WindowCase cases[] = {
        {1, 1, "", 0,
         {"unknown", "unknown", "unknown", "unknown", "unknown", "black", "white", "police car blue", "cherry red",
          "midnight blue", "temple curtain purple"}},
        // One up from 0 stands at -1 for the rest of the frame that moves it,
        // at 255 from the next.
        {2, 1, "NUMPAD8 .", -1,
         {"unknown", "unknown", "unknown", "unknown", "unknown", "unknown", "black", "white", "police car blue",
          "cherry red", "midnight blue"}},
        {2, 1, "NUMPAD8 . .", 255, Texts(11, "unknown")},
        {3, 127, "", 126,
         {"brilliant red poly", "gun metal poly", "med.beechwood poly", "brilliant red poly", "bright blue poly", "pink",
          "unknown", "unknown", "unknown", "unknown", "unknown"}},
        // 0 steps to -1 on entry, 255 a frame later, then one down past the end to 0.
        {4, 0, "NUMPAD2 . .", 0,
         {"unknown", "unknown", "unknown", "unknown", "unknown", "black", "white", "police car blue", "cherry red",
          "midnight blue", "temple curtain purple"}},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.entry) + " from " + std::to_string(c.before) + " " + c.keys);
        Start();
        View().lists->CarColorSel = c.before;
        OpenVehicleEntry(c.entry);
        if (!c.keys.empty()) game->PlayKeys(c.keys);
        EXPECT_EQ(View().menu->ActivePage, 7);
        EXPECT_EQ(View().lists->CarColorSel, c.after);
        EXPECT_EQ(ItemTexts(), c.rows);
    }

    // The position stays when the player goes over to another colour entry:
    // the window opens one entry up from it.
    Start();
    View().lists->CarColorSel = 11;
    OpenVehicleEntry(1);
    game->PlayKeys("NUMPAD0 NUMPAD2 NUMPAD2 NUMPAD5 .");
    EXPECT_EQ(View().menu->SelSub, 3);
    EXPECT_EQ(View().lists->CarColorSel, 9);
}

TEST_F(VehiclePagesTest, ValueKeysDoNothingOnTheseEntries) {
    View().lists->CarColorSel = 40;
    OpenVehicleEntry(1);
    game->PlayKeys("NUMPAD4 NUMPAD6 NUMPAD4 .");
    EXPECT_EQ(View().lists->CarColorSel, 39);
    EXPECT_EQ(View().menu->SelSub, 1);
}

}  // namespace
