// orvex-sim from the outside: its options, exit codes and JSON.
#include <gtest/gtest.h>

#include "support/run_command.h"
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

namespace {

// Folds stderr into stdout so errors and JSON land in one stream. The arguments are pasted in
// unquoted, so callers must quote key lists themselves.
CommandRun RunSim(const std::string& args) {
    return RunCommand(std::string(ORVEX_SIM_PATH) + " " + args + " 2>&1");
}

TEST(OrvexSimTool, BadKeysAndOptionsGiveOneLineAndStatusTwo) {
    // The cases are an unknown key name, an unknown build, an unknown option, `--keys` with no
    // value, and a repeat count of zero.
    const char* bad[] = {"--keys 'F7 NOPE'", "--build other", "--frobnicate", "--keys", "--keys 'W*0'"};
    for (const char* args : bad) {
        const CommandRun run = RunSim(args);
        EXPECT_EQ(run.status, 2) << args;
        // Exactly one newline means the whole error fits on a single line.
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << args << ": " << run.out;
    }
}

TEST(OrvexSimTool, JsonHoldsTheFiveParts) {
    for (const char* build : {"orvex", "hostfont"}) {
        // Runs each of the two builds with the same keys. The `state.build` field must then echo
        // the name that was passed.
        const CommandRun run = RunSim(std::string("--json --build ") + build + " --keys 'F7 . NUMPAD2*2'");
        ASSERT_EQ(run.status, 0) << run.out;
        const auto json = nlohmann::json::parse(run.out);
        for (const char* part : {"screen", "messages", "world", "state", "commands"})
            EXPECT_TRUE(json.contains(part)) << part;
        EXPECT_EQ(json["state"]["build"], build);
        EXPECT_EQ(json["state"]["settingsLoaded"], 1);
        const auto& player = json["world"]["player"];
        EXPECT_EQ(player["model"], 0);
        EXPECT_EQ(player["position"].size(), 3u);
        EXPECT_TRUE(player["vehicle"].is_null());
        EXPECT_TRUE(json["world"]["vehicles"].is_array());
    }
}

TEST(OrvexSimTool, SettingsFromTheWorkingDirectoryShowInTheState) {
    // mkdtemp rewrites the trailing XXXXXX in place, so dir then names the directory it created.
    char dir[] = "/tmp/orvex-sim-test-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string ini = std::string(dir) + "/Orvex.ini";
    FILE* file = std::fopen(ini.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    // Written with CRLF line ends. OpenKey and PageLength must come back as JSON numbers, and Game
    // must also show as `state.game`.
    std::fputs("[Options]\r\nOpenKey=120\r\nGame=VCS\r\nPageLength=10\r\n", file);
    std::fclose(file);

    const CommandRun json = RunSim(std::string("--json --dir ") + dir);
    ASSERT_EQ(json.status, 0) << json.out;
    const auto state = nlohmann::json::parse(json.out)["state"];
    EXPECT_EQ(state["settings"]["Options"]["OpenKey"], 120);
    EXPECT_EQ(state["settings"]["Options"]["PageLength"], 10);
    EXPECT_EQ(state["game"], "VCS");

    // The text form prints LF-ended lines and lists AITraction=1, which the file never set,
    // alongside the file's OpenKey.
    const CommandRun text = RunSim(std::string("--dir ") + dir);
    EXPECT_NE(text.out.find("[Options]\nAITraction=1\n"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("\nOpenKey=120\n"), std::string::npos);
    std::remove(ini.c_str());
    rmdir(dir);
}

}  // namespace
