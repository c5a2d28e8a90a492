// The road of one request through orvex-sim: the car of the highlighted
// model stands beside the player in the reported world, with him inside.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

namespace {

std::string RunSimJson(const std::string& keys) {
    const std::string command = std::string(ORVEX_SIM_PATH) + " --json --keys '" + keys + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string out;
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
    pclose(pipe);
    return out;
}

TEST(SpawnOrvexSimTool, CarSpawningShowsTheSelectedCarBesideThePlayerWithHimInside) {
    const auto report = nlohmann::json::parse(RunSimJson("F7 NUMPAD2 NUMPAD5 NUMPAD5 NUMPAD5"));

    // The page's first run steps the window from "admiral" to "zr350", the
    // highlighted row when select is pressed.
    bool highlighted = false;
    for (const auto& text : report["screen"])
        if (text["text"] == "zr350" && text["x"] == 600 && text["color"] == "FFFFFFFF") highlighted = true;
    EXPECT_TRUE(highlighted);

    const auto& world = report["world"];
    ASSERT_EQ(world["vehicles"].size(), 1u);
    const auto& car = world["vehicles"][0];
    const auto& player = world["player"];
    EXPECT_EQ(car["model"], 477);
    EXPECT_EQ(car["driver"], player["handle"]);
    EXPECT_EQ(player["vehicle"], car["handle"]);
    // The player starts facing north: the car stands three units east of where he stood.
    EXPECT_FLOAT_EQ(car["heading"].get<float>(), 0.0f);
    EXPECT_NEAR(car["position"][0].get<float>(), 2488.56f + 3.0f, 1e-3);
    EXPECT_NEAR(car["position"][1].get<float>(), -1666.84f, 1e-3);
}

}  // namespace
