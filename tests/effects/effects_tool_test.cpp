// orvex-sim shows the coordinates line and a vehicle label on its screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "support/run_command.h"

namespace {

// The ini is written into a fresh temporary directory and passed with --dir; both are removed
// right after the run and before the status check, so a failing run still leaves nothing behind.
TEST(EffectsTool, ScreenShowsTheCoordinatesLineAndAVehicleLabel) {
    char dir[] = "/tmp/orvex-effects-tool-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string ini = std::string(dir) + "/Orvex.ini";
    FILE* file = std::fopen(ini.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    // CoordsDisplay turns on the coordinates line checked below at (300, 0), and VehicleWallhack
    // the vehicle label carrying the car's HP; the lines end in CRLF.
    std::fputs("[Options]\r\nCoordsDisplay=1\r\nVehicleWallhack=1\r\n", file);
    std::fclose(file);

    // Opens "Spawn", "Car Spawning" and spawns the first car, then closes the menu.
    const CommandRun run = RunCommand(std::string(ORVEX_SIM_PATH) + " --json --dir " + dir +
                                      " --keys 'F7 NUMPAD2 NUMPAD5 NUMPAD5 NUMPAD5 F7 .' 2>&1");
    std::remove(ini.c_str());
    std::remove(dir);
    ASSERT_EQ(run.status, 0) << run.out;
    const auto json = nlohmann::json::parse(run.out);
    bool coordinates = false, label = false;
    for (const auto& text : json["screen"]) {
        const std::string t = text["text"];
        // An entry counts as the coordinates line only if it holds " SPEED: " and sits at exactly
        // x 300, y 0; the label needs " HP: 1000" and a print of "screen", and value() yields an
        // empty string when "print" is absent, so such entries never match.
        if (t.find(" SPEED: ") != std::string::npos && text["x"] == 300 && text["y"] == 0) coordinates = true;
        if (t.find(" HP: 1000") != std::string::npos && text.value("print", "") == "screen") label = true;
    }
    EXPECT_TRUE(coordinates) << json["screen"].dump();
    EXPECT_TRUE(label) << json["screen"].dump();
    // After the menu closes, player control must read true for both players.
    EXPECT_EQ(json["world"]["effects"]["playerControl"], nlohmann::json::array({true, true}));
}

}  // namespace
