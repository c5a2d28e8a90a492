// orvex-sim shows the spawned objects in "world" and the object table in
// "state".
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/run_command.h"

namespace {

std::string Keys(const char* key, int times) {
    std::string keys;
    for (int i = 0; i < times; ++i) keys += std::string(" ") + key;
    return keys;
}

TEST(ObjectsOrvexSimTool, ASpawnedAttachedHiddenObjectShowsInTheWorld) {
    // Spawn from the prop list, then "Attach to Self" and "Set Invisible".
    const std::string keys = "F7" + Keys("NUMPAD2", 9) + " NUMPAD5 NUMPAD5 NUMPAD5 NUMPAD0" + Keys("NUMPAD2", 3) +
                             " NUMPAD5" + Keys("NUMPAD8", 10) + " NUMPAD5 NUMPAD8 NUMPAD5";
    const CommandRun run = RunCommand(std::string(ORVEX_SIM_PATH) + " --json --keys '" + keys + "' 2>/dev/null");
    ASSERT_EQ(run.status, 0);
    const auto report = nlohmann::json::parse(run.out);

    const auto& objects = report["world"]["objects"];
    ASSERT_EQ(objects.size(), 1u);
    const auto& object = objects[0];
    EXPECT_EQ(object["model"], 16440);  // the catalogue's last entry: the window stood one before the first
    EXPECT_EQ(object["attachedTo"], report["world"]["player"]["handle"]);
    EXPECT_EQ(object["visible"], false);
    EXPECT_EQ(object["static"], true);
    EXPECT_EQ(object["collision"], true);
    EXPECT_EQ(object["rotation"], nlohmann::json::array({0.0, 0.0, 0.0, 1.0}));
    EXPECT_EQ(object["position"], report["world"]["player"]["position"]);

    const auto& table = report["state"]["objects"];
    EXPECT_EQ(table["SpawnedObjects"], nlohmann::json({{"0", object["handle"]}}));
    EXPECT_EQ(table["NextObjectSlot"], 1);
    EXPECT_EQ(table["SelectedObject"], 0);
}

}  // namespace
