// Messages, held keys and text formatting.
#include <gtest/gtest.h>

#include <string>

#include "common/messages.h"
#include "host/keys.h"
#include "host/sim/game.h"
#include "host/sim/key_script.h"

namespace {

TEST(KeyModel, PressIsReportedOnceToTheFirstQueryAndHeldWhileDown) {
    sim::Game game;
    const int key = 0x41;
    EXPECT_EQ(game.QueryKey(key), 0);
    game.Press(key);
    EXPECT_EQ(game.QueryKey(key), 0x8001);
    EXPECT_EQ(game.QueryKey(key), 0x8000);  // the query used up the press
    game.Release(key);
    EXPECT_EQ(game.QueryKey(key), 0);

    // Pressed and released between two queries: a press, but not held.
    game.Press(key);
    game.Release(key);
    EXPECT_EQ(game.QueryKey(key), 0x0001);
    EXPECT_EQ(game.QueryKey(key), 0);

    // A press stays pending until the key is queried, even frames later.
    game.Press(key);
    game.Frames(3);
    EXPECT_EQ(game.QueryKey(key) & 1, 1);

    for (int outside : {-1, 256, 1000}) {
        game.Press(outside);
        EXPECT_EQ(game.QueryKey(outside), 0) << outside;
    }
}

TEST(KeyModel, IsKeyDownReportsHeldKeysOnlyAndStillUsesUpThePress) {
    sim::Game game;
    const int key = 0x75;
    game.Press(key);
    game.Release(key);
    EXPECT_FALSE(IsKeyDown(key));  // pressed and released: never reported
    game.Press(key);
    EXPECT_TRUE(IsKeyDown(key));
    EXPECT_TRUE(IsKeyDown(key));
    EXPECT_EQ(host::QueryKey(key) & host::kKeyPressedBit, 0);  // the held test cleared the press
}

TEST(KeyScript, ParsesFramesChordsAndHolds) {
    const auto steps = sim::ParseKeyScript("F7 NUMPAD2 RCONTROL+NUMPAD1 . W*30 OEM_1 0");
    ASSERT_EQ(steps.size(), 7u);
    EXPECT_EQ(steps[0].keys, std::vector<int>{0x76});
    EXPECT_EQ(steps[2].keys, (std::vector<int>{0xA3, 0x61}));
    EXPECT_TRUE(steps[3].keys.empty());
    EXPECT_EQ(steps[4].keys, std::vector<int>{'W'});
    EXPECT_EQ(steps[4].frames, 30);
    EXPECT_EQ(steps[5].keys, std::vector<int>{0xBA});
    EXPECT_EQ(steps[6].keys, std::vector<int>{'0'});
    for (const char* bad : {"F77", "NUMPAD", "W*0", "W*x", "+", "a", "RCONTROL+"})
        EXPECT_THROW(sim::ParseKeyScript(bad), std::invalid_argument) << bad;
}

TEST(Messages, ShowMessageGoesThroughTheGameRoutineForOneSecond) {
    sim::Game game;
    char text[] = "Car is Fixed";
    ShowMessage(text);
    text[0] = 'X';  // the caller's text may change while the game still shows it
    ASSERT_EQ(game.RoutineLog().size(), 1u);
    const auto& call = game.RoutineLog()[0];
    EXPECT_EQ(call.address, 0x69F1E0u);
    EXPECT_EQ(call.args.at(1).i, 1000);
    EXPECT_EQ(call.args.at(2).i, 0);
    EXPECT_EQ(call.args.at(3).i, 0);
    ASSERT_EQ(game.Messages().size(), 1u);
    EXPECT_EQ(game.Messages()[0].text, "Car is Fixed");
}

TEST(FormatText, FormsFormatTheirValues) {
    EXPECT_STREQ(FormatText("modelId: %d", 445).c_str(), "modelId: 445");
    EXPECT_STREQ(FormatText("mass: %g", 1500.0f).c_str(), "mass: 1500");
    EXPECT_STREQ(FormatText("%.2f %.2f", 1.5f, -2.25f).c_str(), "1.50 -2.25");
    // A format without a conversion gives the format itself.
    EXPECT_STREQ(FormatText("MossyQuill427", 7).c_str(), "MossyQuill427");
    EXPECT_STREQ(FormatText("MossyQuill427", 1.0f, 2.0f).c_str(), "MossyQuill427");
}

TEST(FormatText, LongOutputIsCutTo4095Characters) {
    const std::string format = std::string(5000, 'x') + "%d";
    const FormattedText text = FormatText(format.c_str(), 1);
    EXPECT_EQ(std::string(text.c_str()), std::string(4095, 'x'));
}

TEST(FormatText, EachFormKeepsItsOwnBufferAndResultsAreCopies) {
    const FormattedText first = FormatText("%d", 1);
    const char* twoFloats = FormatTextBuffer("%g/%g", 1.0f, 2.0f);
    const FormattedText second = FormatText("%d", 2);
    FormatText("%g", 3.0f);
    EXPECT_STREQ(first.c_str(), "1");
    EXPECT_STREQ(second.c_str(), "2");
    EXPECT_STREQ(twoFloats, "1/2");  // other forms leave this buffer alone
    FormatText("%g+%g", 4.0f, 5.0f);
    EXPECT_STREQ(twoFloats, "4+5");  // its own form's next call replaces it
}

}  // namespace
