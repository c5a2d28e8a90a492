// orvex-sim's report of what the "Misc" entries change in the world.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "support/run_command.h"

namespace {

std::string Repeat(const std::string& key, int times) {
    std::string keys;
    for (int i = 0; i < times; ++i) keys += " " + key;
    return keys;
}

TEST(MiscOrvexSimTool, JsonShowsMoneyAndMaximumHealthChangeAfterTheirEntries) {
    char dir[] = "/tmp/orvex-misc-tool-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string sim = std::string(ORVEX_SIM_PATH) + " --json --dir " + dir;

    const CommandRun before = RunCommand(sim + " 2>&1");
    ASSERT_EQ(before.status, 0) << before.out;
    const auto start = nlohmann::json::parse(before.out)["world"];

    // "Misc" > "Money": two steps up; then "Helpful" > "Double Max Health".
    const std::string keys = "F7" + Repeat("NUMPAD2", 3) + " NUMPAD5" + Repeat("NUMPAD2", 2) +
                             " NUMPAD5 NUMPAD2 . NUMPAD2 . NUMPAD0" + Repeat("NUMPAD8", 2) + " NUMPAD5" +
                             Repeat("NUMPAD2", 17) + " NUMPAD5 .";
    const CommandRun after = RunCommand(sim + " --keys '" + keys + "' 2>&1");
    ASSERT_EQ(after.status, 0) << after.out;
    const auto json = nlohmann::json::parse(after.out);
    const auto& world = json["world"];
    EXPECT_EQ(world["money"], start["money"].get<int>() + 2000);
    EXPECT_EQ(world["maxHealth"], 2 * start["maxHealth"].get<int>());
    EXPECT_EQ(json["messages"].back()["text"], "Set");
    for (const char* field : {"gravity", "hudColors", "cutscene", "camera", "pedsKilled", "cheatFlag"})
        EXPECT_TRUE(world.contains(field)) << field;
    std::filesystem::remove_all(dir);
}

}  // namespace
