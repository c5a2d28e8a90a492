// orvex-sim shows the records the editors change: a weapon-information field
// stepped in the Weapon Info Editor and a handling value stepped in the
// Handling Editor, driven by keys on the command line.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/run_command.h"

namespace {

std::string Downs(int count) {
    std::string keys;
    for (int i = 0; i < count; ++i) keys += " NUMPAD2";
    return keys;
}

nlohmann::json RunSim(const std::string& keys) {
    const CommandRun run = RunCommand(std::string(ORVEX_SIM_PATH) + " --json --keys \"" + keys + "\" 2>&1");
    EXPECT_EQ(run.status, 0) << run.out;
    return run.status == 0 ? nlohmann::json::parse(run.out) : nlohmann::json();
}

TEST(EditsToolTest, UntouchedRecordsAreNotListed) {
    const nlohmann::json report = RunSim("F7 .");
    EXPECT_EQ(report["world"]["weaponInfo"], nlohmann::json::array());
    EXPECT_EQ(report["world"]["handling"], nlohmann::json::array());
}

TEST(EditsToolTest, WorldShowsTheEditedWeaponFieldAndHandlingValue) {
    // Weapon Info Editor > "Anim Group" up twice; Handling Editor > "Mass" down once.
    const std::string keys = "F7" + Downs(17) + " NUMPAD5" + Downs(2) + " NUMPAD5 NUMPAD2 NUMPAD2 . NUMPAD0 NUMPAD0" +
                             Downs(1) + " NUMPAD5" + Downs(3) + " NUMPAD5 NUMPAD8 .";
    const nlohmann::json report = RunSim(keys);
    const nlohmann::json& weapons = report["world"]["weaponInfo"];
    ASSERT_EQ(weapons.size(), 1u);
    EXPECT_EQ(weapons[0]["type"], 22);
    EXPECT_EQ(weapons[0]["skill"], 0);
    EXPECT_EQ(weapons[0]["animGroup"], 2);
    EXPECT_EQ(weapons[0]["accuracy"], 0.0);

    const nlohmann::json& handling = report["world"]["handling"];
    ASSERT_EQ(handling.size(), 1u);
    EXPECT_EQ(handling[0]["identifier"], "ADMIRAL");
    EXPECT_EQ(handling[0]["index"], 42);
    EXPECT_EQ(handling[0]["mass"], 1499.0);
    EXPECT_EQ(handling[0]["vehicleId"], 42);
}

}  // namespace
