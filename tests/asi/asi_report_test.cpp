// orvex-sim's report under --asi: a --build beside it must name the file's
// build, and the library's stores into game memory are its writes.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "asi/asi_fixture.h"
#include "support/run_command.h"

namespace {

std::string Sim(const std::string& arguments) { return std::string(ORVEX_SIM_PATH) + " " + arguments; }

TEST(AsiReport, ABuildThatContradictsTheAsiFileIsAnError) {
    SKIP_WITHOUT_ASI_FILES();
    struct Case {
        const char* file;
        const char* build;
        bool contradicts;
    };
    const Case cases[] = {
        {"Orvex.asi", "hostfont", true},
        {"OrvexHostFont.asi", "orvex", true},
        {"Orvex.asi", "orvex", false},
        {"OrvexHostFont.asi", "hostfont", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " --build " + c.build);
        const CommandRun run = RunCommand(Sim("--asi " + AsiPath(c.file) + " --build " + c.build + " --keys . 2>&1 >/dev/null"));
        if (c.contradicts) {
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.out, "orvex-sim: --build " + std::string(c.build) + " contradicts --asi " + AsiPath(c.file) +
                                   ", which is the " + (std::string(c.build) == "orvex" ? "hostfont" : "orvex") + " build\n");
        } else {
            EXPECT_EQ(run.status, 0) << run.out;
            EXPECT_EQ(run.out, "");
        }
    }
}

TEST(AsiReport, ACarSpawnWritesTheSameGameMemoryAsTheLinuxBuild) {
    SKIP_WITHOUT_ASI_FILES();
    const std::string keys = " --json --keys 'F7 NUMPAD2 NUMPAD5 NUMPAD5 NUMPAD5'";
    const CommandRun linuxRun = RunCommand(Sim("--build orvex" + keys));
    const CommandRun emulated = RunCommand(Sim("--asi " + AsiPath("Orvex.asi") + keys));
    ASSERT_EQ(linuxRun.status, 0) << linuxRun.out;
    ASSERT_EQ(emulated.status, 0) << emulated.out;
    const nlohmann::json writes = nlohmann::json::parse(emulated.out)["writes"];
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(writes[0]["address"], "0x00B7CB84");
    EXPECT_EQ(writes, nlohmann::json::parse(linuxRun.out)["writes"]);
    EXPECT_TRUE(nlohmann::json::parse(emulated.out)["state"].is_null());
}

}  // namespace
