// The teleports through orvex-sim: a settings file with saved teleports in
// the game's directory, the names on the page, a load and a save; modules
// and a waypoint given on the command line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_command.h"

namespace {

// Each test gets its own directory from mkdtemp, handed to orvex-sim with --dir; the settings file
// is written there before a run and read back after it, and TearDown removes the directory.
class TeleportToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp fills in the trailing XXXXXX in place, so the name must be a writable array; a
        // null return stops the test before dir_ is set.
        char dir[] = "/tmp/orvex-teleport-tool-XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        dir_ = dir;
    }
    void TearDown() override {
        // The error_code overload reports a failed removal there instead of throwing out of
        // TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    // Binary mode keeps the CRLF line ends exactly as given, so the later comparison of the file's
    // text is byte for byte.
    void WriteSettings(const std::string& text) const { std::ofstream(dir_ + "/Orvex.ini", std::ios::binary) << text; }
    std::string Settings() const {
        std::ifstream in(dir_ + "/Orvex.ini", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Both output streams are merged; a nonzero exit fails the expectation with the output shown
    // and returns an empty json instead of parsing the error text.
    nlohmann::json RunSim(const std::string& args) const {
        const CommandRun run =
            RunCommand(std::string(ORVEX_SIM_PATH) + " --json --dir " + dir_ + " " + args + " 2>&1");
        EXPECT_EQ(run.status, 0) << run.out;
        return run.status == 0 ? nlohmann::json::parse(run.out) : nlohmann::json();
    }

    std::string dir_;
};

// Only entries drawn exactly at column x count, and entries coloured FF000000 are left out.
std::vector<std::string> ScreenTexts(const nlohmann::json& report, int x) {
    std::vector<std::string> texts;
    for (const auto& text : report["screen"])
        if (text["x"] == x && text["color"] != "FF000000") texts.push_back(text["text"]);
    return texts;
}

void ExpectPosition(const nlohmann::json& position, float x, float y, float z) {
    EXPECT_FLOAT_EQ(position[0].get<float>(), x);
    EXPECT_FLOAT_EQ(position[1].get<float>(), y);
    EXPECT_FLOAT_EQ(position[2].get<float>(), z);
}

TEST_F(TeleportToolTest, SavedTeleportsShowTheirNamesMoveThePlayerAndSaveANewSlot) {
    WriteSettings(
        "[Options]\r\nHotkeys=1\r\n"
        "[Teleports]\r\nTP1Name=Grove\r\nTP1X=2494.98\r\nTP1Y=-1685.97\r\nTP1Z=13.51\r\n"
        "TP2Name=Pier\r\nTP2X=836.5\r\nTP2Y=-2049.25\r\nTP2Z=12.875\r\n");

    // "Saved Teleports", the second row.
    const auto loaded = RunSim("--keys 'F7 NUMPAD5 NUMPAD2 NUMPAD2 NUMPAD5 NUMPAD2 NUMPAD5'");
    const std::vector<std::string> rows = ScreenTexts(loaded, 600);
    ASSERT_EQ(rows.size(), 25u);  // the first sub-column of fifty rows
    EXPECT_EQ(rows[0], "Grove");
    EXPECT_EQ(rows[1], "Pier");
    EXPECT_EQ(rows[2], "");
    // With the second row chosen, the player ends at Pier's TP2 coordinates.
    ExpectPosition(loaded["world"]["player"]["position"], 836.5f, -2049.25f, 12.875f);

    // "Save Coords to Slot", "Save to 3", with the player where the game starts him.
    const auto saved = RunSim("--keys 'F7 NUMPAD5 NUMPAD2 NUMPAD2 NUMPAD2 NUMPAD5 NUMPAD2 NUMPAD2 NUMPAD5'");
    ASSERT_FALSE(saved["messages"].empty());
    EXPECT_EQ(saved["messages"].back()["text"], "Saved");
    // The save appends TP3X, TP3Y and TP3Z with six decimals after the TP2 lines and writes no
    // TP3Name; the lines already in the file stay as written.
    EXPECT_EQ(Settings(),
              "[Options]\r\nHotkeys=1\r\n"
              "[Teleports]\r\nTP1Name=Grove\r\nTP1X=2494.98\r\nTP1Y=-1685.97\r\nTP1Z=13.51\r\n"
              "TP2Name=Pier\r\nTP2X=836.5\r\nTP2Y=-2049.25\r\nTP2Z=12.875\r\n"
              "TP3X=2488.560059\r\nTP3Y=-1666.839966\r\nTP3Z=13.340000\r\n");
}

TEST_F(TeleportToolTest, ModulesAndTheWaypointComeFromTheCommandLine) {
    // With SAMP.dll loaded, "Player Teleports" is the last column-2 entry; the keys open the first
    // entry, World Teleports, and choose its third row, Waypoint, which moves the player to the
    // --waypoint point.
    const auto report = RunSim("--module SAMP.dll --module other.asi --waypoint 12.5,-30,4 "
                               "--keys 'F7 NUMPAD5 NUMPAD5 NUMPAD2 NUMPAD2 NUMPAD5'");
    const std::vector<std::string> entries = ScreenTexts(report, 300);
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back(), "Player Teleports");
    ExpectPosition(report["world"]["waypoint"], 12.5f, -30.0f, 4.0f);
    ExpectPosition(report["world"]["player"]["position"], 12.5f, -30.0f, 4.0f);
    EXPECT_EQ(report["world"]["interior"], 0);
    EXPECT_EQ(report["world"]["player"]["area"], 0);
}

TEST_F(TeleportToolTest, ABadWaypointIsAUsageError) {
    // Two or four coordinates, non-numbers, and a --module with no value must each end with exit
    // status 2.
    for (const char* bad : {"--waypoint 1,2", "--waypoint 1,2,3,4", "--waypoint x,y,z", "--module"}) {
        const CommandRun run = RunCommand(std::string(ORVEX_SIM_PATH) + " " + bad + " 2>&1");
        EXPECT_EQ(run.status, 2) << bad << ": " << run.out;
    }
}

}  // namespace
