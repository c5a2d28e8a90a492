// orvex-sim's report of one road through the Weapons and Time & Weather
// pages: the weapon given, the clock set and the weather forced show in "world".
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/run_command.h"

namespace {

std::string Keys(const std::string& keys, const char* key, int count) {
    std::string out = keys;
    for (int i = 0; i < count; ++i) out += std::string(" ") + key;
    return out;
}

TEST(WeaponsOrvexSimTool, WorldShowsTheWeaponGivenTheClockSetAndTheWeatherForced) {
    // Weapons > "Give Weapons" > "Desert Eagle"; back to the categories;
    // Time & Weather > "Preset" > "21:00"; then "Weather", six rows down from
    // the last weather to weather 5, and select.
    std::string keys = Keys("F7", "NUMPAD2", 4) + " NUMPAD5 NUMPAD5";
    keys = Keys(keys, "NUMPAD2", 24) + " NUMPAD5 NUMPAD0 NUMPAD0";
    keys = Keys(keys, "NUMPAD2", 2) + " NUMPAD5 NUMPAD5";
    keys = Keys(keys, "NUMPAD2", 3) + " NUMPAD5 NUMPAD0";
    keys = Keys(keys, "NUMPAD2", 3) + " NUMPAD5 .";
    keys = Keys(keys, "NUMPAD2", 6) + " . NUMPAD5";
    const CommandRun run = RunCommand(std::string(ORVEX_SIM_PATH) + " --json --keys '" + keys + "' 2>/dev/null");
    ASSERT_EQ(run.status, 0);
    const auto report = nlohmann::json::parse(run.out);
    const auto& world = report["world"];

    ASSERT_EQ(world["player"]["weapons"].size(), 1u);
    EXPECT_EQ(world["player"]["weapons"][0]["type"], 24);
    EXPECT_EQ(world["player"]["weapons"][0]["ammo"], 10000);
    EXPECT_EQ(world["clock"]["hour"], 21);
    EXPECT_EQ(world["clock"]["minute"], 0);
    EXPECT_EQ(world["weather"], 5);
    EXPECT_EQ(report["state"]["settings"]["Options"]["FreezeWeatherTo"], 5);
    EXPECT_EQ(world["timeScale"], 1.0);
    EXPECT_EQ(world["mission"]["started"], nullptr);
}

}  // namespace
