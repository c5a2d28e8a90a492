// "Vehicle Options" through orvex-sim: the player's car in the reported world
// with its colours and proofs, before and after the menu changed them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/run_command.h"

namespace {

nlohmann::json PlayersCar(const std::string& keys) {
    const CommandRun run = RunCommand(std::string(ORVEX_SIM_PATH) + " --json --keys '" + keys + "' 2>/dev/null");
    EXPECT_EQ(run.status, 0);
    const auto report = nlohmann::json::parse(run.out);
    const auto& world = report["world"];
    for (const auto& car : world["vehicles"])
        if (car["handle"] == world["player"]["vehicle"]) return car;
    ADD_FAILURE() << "the player sits in no car";
    return {};
}

std::string Repeat(const std::string& key, int times) {
    std::string keys;
    for (int i = 0; i < times; ++i) keys += " " + key;
    return keys;
}

TEST(VehicleOrvexSimTool, ColourAndGodModeChangesShowOnThePlayersCar) {
    // Spawn > "Story Cars" > "Tenpenny's Firetruck": a car proof against
    // everything, with the player inside.
    const std::string spawn = "F7 NUMPAD2 NUMPAD5" + Repeat("NUMPAD2", 8) + " NUMPAD5" + Repeat("NUMPAD2", 3) + " NUMPAD5";
    const auto before = PlayersCar(spawn);
    EXPECT_EQ(before["model"], 544);
    const nlohmann::json allProofs = {{"bullet", true}, {"fire", true}, {"explosion", true}, {"collision", true},
                                      {"melee", true}};
    EXPECT_EQ(before["proofs"], allProofs);
    EXPECT_NE(before["colors"][0], 3);

    // Back to the categories, "Vehicle Options" > "Color 1": the colour
    // window opens at -1 and four downs bring it to 3, "cherry red"; then
    // "Car God Mode" row 0, which clears the car's proofs.
    const std::string change = spawn + " NUMPAD0 NUMPAD0 NUMPAD2 NUMPAD5 NUMPAD2 NUMPAD5" + Repeat("NUMPAD2", 4) +
                               " . NUMPAD5 NUMPAD0 NUMPAD8 NUMPAD5 NUMPAD5";
    const auto after = PlayersCar(change);
    EXPECT_EQ(after["handle"], before["handle"]);
    nlohmann::json colors = before["colors"];
    colors[0] = 3;
    EXPECT_EQ(after["colors"], colors);
    // "Car God Mode" is now on: the frame gives the car every proof again.
    EXPECT_EQ(after["proofs"], allProofs);
    EXPECT_EQ(after["attachedTo"], nullptr);
    EXPECT_EQ(after["buoyancy"], 0.0);
    EXPECT_EQ(after["wrecked"], false);
    EXPECT_EQ(after["seats"][0], after["driver"]);
}

}  // namespace
