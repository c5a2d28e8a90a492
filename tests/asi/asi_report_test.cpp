// orvex-sim's report under --asi: a --build beside it must name the file's
// build, the library's stores into game memory are its writes, and a heap
// limit is what the library's allocations meet.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "asi/asi_fixture.h"
#include "support/run_command.h"

namespace {

// Every command starts with the simulator's path, followed by the caller's arguments as given.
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
        // Stderr is pointed at the pipe before stdout is sent to /dev/null, so `run.out` holds
        // only what the simulator writes to stderr.
        const CommandRun run = RunCommand(Sim("--asi " + AsiPath(c.file) + " --build " + c.build + " --keys . 2>&1 >/dev/null"));
        if (c.contradicts) {
            // A contradiction ends the run with status 2 and a single line naming the build that
            // the file really is.
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.out, "orvex-sim: --build " + std::string(c.build) + " contradicts --asi " + AsiPath(c.file) +
                                   ", which is the " + (std::string(c.build) == "orvex" ? "hostfont" : "orvex") + " build\n");
        } else {
            EXPECT_EQ(run.status, 0) << run.out;
            // When the file and the build agree, nothing at all is written to stderr.
            EXPECT_EQ(run.out, "");
        }
    }
}

TEST(AsiReport, ACarSpawnWritesTheSameGameMemoryAsTheLinuxBuild) {
    SKIP_WITHOUT_ASI_FILES();
    // The leading space lets this string be appended directly after either target argument.
    const std::string keys = " --json --keys 'F7 NUMPAD2 NUMPAD5 NUMPAD5 NUMPAD5'";
    const CommandRun linuxRun = RunCommand(Sim("--build orvex" + keys));
    const CommandRun emulated = RunCommand(Sim("--asi " + AsiPath("Orvex.asi") + keys));
    ASSERT_EQ(linuxRun.status, 0) << linuxRun.out;
    ASSERT_EQ(emulated.status, 0) << emulated.out;
    const nlohmann::json writes = nlohmann::json::parse(emulated.out)["writes"];
    ASSERT_FALSE(writes.empty());
    // The first store has a fixed address, and the whole list of stores must equal the native
    // build's list.
    EXPECT_EQ(writes[0]["address"], "0x00B7CB84");
    EXPECT_EQ(writes, nlohmann::json::parse(linuxRun.out)["writes"]);
    // Under --asi, "state" is either absent or null; operator[] on the parsed value reads a
    // missing key as null.
    EXPECT_TRUE(nlohmann::json::parse(emulated.out)["state"].is_null());
}

TEST(AsiReport, AHeapLimitRefusesTheRecorderASlotAndTheRunGoesOn) {
    SKIP_WITHOUT_ASI_FILES();
    char made[] = "/tmp/orvex-asi-heap-XXXXXX";
    ASSERT_NE(mkdtemp(made), nullptr);
    const std::string scenario = std::string(made) + "/in-a-car.json";
    // The player starts as the driver of a model 411 vehicle, so the recording can start.
    std::ofstream(scenario) << R"({"player": {"vehicle": {"model": 411, "seat": "driver"}}})";
    // "Start Recording", a few frames, then the slot row: the menu still
    // answers.
    const std::string keys = " --json --scenario " + scenario +
                             " --keys 'F7 NUMPAD2x11 NUMPAD5 NUMPAD5 NUMPAD5 . . NUMPAD2x7 NUMPAD5 .'";
    struct HeapCase {
        const char* file;
        const char* heap;
        std::vector<std::string> messages;
    };
    const std::string welcome = "Velmar2086's SA Trainer 16.0";
    // With no limit, the recording starts and no further message follows. With a 2097152-byte
    // limit, both builds add "Not enough memory to record" after it starts.
    const HeapCase cases[] = {
        {"Orvex.asi", "", {welcome, "Recording Started"}},
        {"Orvex.asi", " --asi-heap 2097152", {welcome, "Recording Started", "Not enough memory to record"}},
        {"OrvexHostFont.asi", " --asi-heap 2097152", {welcome, "Recording Started", "Not enough memory to record"}},
    };
    for (const HeapCase& c : cases) {
        SCOPED_TRACE(std::string(c.file) + c.heap);
        const CommandRun run = RunCommand(Sim("--asi " + AsiPath(c.file) + c.heap + keys + " 2>&1"));
        ASSERT_EQ(run.status, 0) << run.out;
        const nlohmann::json report = nlohmann::json::parse(run.out);
        std::vector<std::string> messages;
        for (const nlohmann::json& m : report["messages"]) messages.push_back(m["text"]);
        EXPECT_EQ(messages, c.messages);
        bool slotTwo = false;
        // The screen must still show "Slot: 2", so the menu kept moving to the slot row after the
        // refused allocation.
        for (const nlohmann::json& entry : report["screen"]) slotTwo = slotTwo || entry["text"] == "Slot: 2";
        EXPECT_TRUE(slotTwo) << report["screen"];
    }
    std::filesystem::remove_all(made);
}

}  // namespace
