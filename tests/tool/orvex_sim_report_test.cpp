// orvex-sim's fuller report and options: frames on the logs, the plug-in's
// memory writes, one shape for screen entries, escaped bytes, key files,
// paths from the caller's directory and --help.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "support/run_command.h"

namespace {

using nlohmann::json;

// The env prefix is written before the binary on the same command line, so a caller can put "cd /
// && NAME=value" there. The 2>&1 joins error output with normal output in run.out, so a refusal
// line is counted in the same string the tests read.
CommandRun RunSim(const std::string& args, const std::string& env = "") {
    return RunCommand(env + " " + std::string(ORVEX_SIM_PATH) + " " + args + " 2>&1");
}

// On a nonzero status the test fails and an empty json comes back. Later lookups then meet null
// instead of json::parse throwing on an error line.
json RunJson(const std::string& args, const std::string& env = "") {
    const CommandRun run = RunSim("--json " + args, env);
    EXPECT_EQ(run.status, 0) << run.out;
    return run.status == 0 ? json::parse(run.out) : json{};
}

// A directory of the test's own, removed again at the end.
struct TempDir {
    // mkdtemp fills in the XXXXXX of name in place, so name already holds the made directory when
    // it is copied to path. If mkdtemp fails, path is left empty.
    TempDir() {
        char name[] = "/tmp/orvex-sim-report-XXXXXX";
        path = mkdtemp(name) ? name : "";
    }
    // The directory is removed together with everything Write put in it.
    ~TempDir() { std::filesystem::remove_all(path); }
    // Binary mode keeps "\r\n" and single raw bytes such as \xE9 exactly as given.
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(path + "/" + name, std::ios::binary) << text;
    }
    std::string path;
};

// The keys ". 0 ." put the hotkey in frame 2. The frame of every command, routine call and write
// must then point there.
TEST(OrvexSimReport, AHotkeysCommandsRoutinesAndWritesCarryItsFrame) {
    // The Always God Mode hotkey in the second frame: a message, the player's
    // information record looked up, its flag bit cleared.
    const json report = RunJson("--keys '. 0 .'");
    // Four frames: the script's three and the one after it.
    std::set<int> frames;
    // The set keeps each distinct frame once, so its first and last elements are the lowest and
    // highest frames seen.
    for (const json& command : report["commands"]) frames.insert(command["frame"].get<int>());
    ASSERT_FALSE(frames.empty());
    EXPECT_GE(*frames.begin(), 1);
    EXPECT_LE(*frames.rbegin(), 4);
    EXPECT_TRUE(frames.count(2)) << report["commands"];

    const json& routines = report["routines"];
    const auto info = std::find_if(routines.begin(), routines.end(),
                                   [](const json& r) { return r["name"] == "PlayerInfoOfPed"; });
    ASSERT_NE(info, routines.end()) << routines;
    EXPECT_EQ((*info)["frame"], 2);
    EXPECT_EQ((*info)["address"], "0x00609FF0");
    EXPECT_EQ((*info)["args"].size(), 1u);  // the player's ped
    EXPECT_EQ((*info)["result"], 0xB7CD98);

    // The whole writes array is compared, so an extra write in any frame also fails the test.
    EXPECT_EQ(report["writes"], json::parse(R"([{"frame": 2, "address": "0x00B7CDD0", "size": 4, "value": 0}])"));
}

// Both builds must give each entry the same seven keys, with pass always "draw" or "alt-draw".
// Only the orvex build adds outline copies.
TEST(OrvexSimReport, ScreenEntriesHaveOneShapeInBothBuildsWithPassAndOutlineMarks) {
    for (const char* build : {"orvex", "hostfont"}) {
        const json screen = RunJson(std::string("--alt-draw --keys F7 --build ") + build)["screen"];
        ASSERT_FALSE(screen.empty()) << build;
        int outlines = 0, texts = 0;
        for (const json& entry : screen) {
            for (const char* key : {"text", "x", "y", "color", "print", "pass", "outline"})
                EXPECT_TRUE(entry.contains(key)) << build << " " << key << " " << entry;
            EXPECT_TRUE(entry["pass"] == "draw" || entry["pass"] == "alt-draw") << entry;
            (entry["outline"] == true ? outlines : texts)++;
        }
        // The four black outline copies come before their text. Entries 0 to 3 are copies and
        // entry 4 is the text itself, so three texts give twelve copies.
        if (std::string(build) == "orvex") {
            EXPECT_EQ(outlines, 4 * texts) << screen;  // four black copies of each text
            const json& first = screen[0];
            EXPECT_EQ(first["outline"], true);
            EXPECT_EQ(first["color"], "FF000000");
            EXPECT_EQ(screen[4]["outline"], false);
            EXPECT_EQ(screen[4]["text"], first["text"]);
        } else {
            EXPECT_EQ(outlines, 0);
        }
    }
}

// The single byte \xE9 followed by \r is not valid UTF-8. The JSON report and the text report must
// both show it as the four characters \xE9.
TEST(OrvexSimReport, InvalidUtf8IsReportedEscaped) {
    const TempDir dir;
    dir.Write("Orvex.ini", "[Options]\r\nTextFont=Caf\xE9\r\n");
    const json report = RunJson("--dir " + dir.path);
    EXPECT_EQ(report["state"]["settings"]["Options"]["TextFont"], "Caf\\xE9");
    const CommandRun text = RunSim("--dir " + dir.path);
    EXPECT_EQ(text.status, 0);
    EXPECT_NE(text.out.find("\nTextFont=Caf\\xE9\n"), std::string::npos) << text.out;
}

// The 200 KiB of blanks and the line breaks only separate keys, so the file must leave the same
// menu state as F7 followed by three NUMPAD2 presses. This also shows that NUMPAD2x3 means three
// presses.
TEST(OrvexSimReport, AKeysFileLongerThanTheArgumentLimitPlays) {
    const TempDir dir;
    // Past the 128 KiB one argument may hold, across lines.
    const std::string script = "F7\n" + std::string(200 * 1024, ' ') + "\nNUMPAD2x3 .";
    dir.Write("keys.txt", script);
    const json report = RunJson("--keys-file " + dir.path + "/keys.txt");
    const CommandRun same = RunSim("--json --keys 'F7 NUMPAD2 NUMPAD2 NUMPAD2 .'");
    ASSERT_EQ(same.status, 0);
    EXPECT_EQ(report["state"]["menu"], json::parse(same.out)["state"]["menu"]);
}

// The shell moves the process to / before it starts. Only ORVEX_SIM_CWD can then make ".",
// keys.txt and shot.png resolve into the temporary directory, and the settings, the opened menu
// and the written picture show that they did.
TEST(OrvexSimReport, RelativePathsResolveAgainstTheCallersDirectory) {
    const TempDir dir;
    dir.Write("Orvex.ini", "[Options]\r\nPageLength=7\r\n");
    dir.Write("keys.txt", "F7");
    const std::string env = "cd / && ORVEX_SIM_CWD=" + dir.path;
    const json report = RunJson("--dir . --keys-file keys.txt --png shot.png", env);
    EXPECT_EQ(report["state"]["settings"]["Options"]["PageLength"], 7);
    EXPECT_EQ(report["state"]["menu"]["MenuOpen"], 1);
    EXPECT_TRUE(std::filesystem::exists(dir.path + "/shot.png"));
}

// A missing directory, a missing keys file, and --keys given together with --keys-file must each
// end with status 2 and exactly one line of output.
TEST(OrvexSimReport, BadDirectoriesAndFilesGiveOneLineAndStatusTwo) {
    const char* bad[] = {"--dir /nonexistent/orvex", "--keys-file /nonexistent/keys.txt", "--keys F7 --keys-file /etc/hostname"};
    for (const char* args : bad) {
        const CommandRun run = RunSim(args);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << args << ": " << run.out;
    }
}

TEST(OrvexSimReport, HelpNamesTheKeysTheOptionsAndTheSettingsFile) {
    const CommandRun run = RunSim("--help");
    EXPECT_EQ(run.status, 0);
    for (const char* text : {"Orvex.ini", "--scenario", "--keys-file", " MENU", " BACK", " NUMPAD2", " F12", "KEYxN",
                             "_DOWN", "DEVICE_RESET"})
        EXPECT_NE(run.out.find(text), std::string::npos) << text;
}

// A script that starts with "." holds the hotkey down before frame 2, and "0 ." reaches frame 3.
// In the text report, the part between that frame's header and "state:" must have one line for
// each command of the frame.
TEST(OrvexSimReport, TextModeShowsTheWorldAndTheLastFramesCommands) {
    // The hotkey goes down before the one frame orvex-sim runs after the script.
    for (const char* keys : {". 0_DOWN", "0 ."}) {
        const CommandRun run = RunSim(std::string("--keys '") + keys + "'");
        ASSERT_EQ(run.status, 0) << run.out;
        EXPECT_NE(run.out.find("world:\n  player 1 at "), std::string::npos) << run.out;
        const json commands = RunJson(std::string("--keys '") + keys + "'")["commands"];
        // The last frame is 2 when the script opens with ".", and 3 otherwise.
        const int last = keys[0] == '.' ? 2 : 3;
        const auto inLast = std::count_if(commands.begin(), commands.end(),
                                          [&](const json& c) { return c["frame"] == last; });
        const std::string header = "commands of frame " + std::to_string(last) + ":\n";
        const std::size_t from = run.out.find(header), to = run.out.find("state:\n");
        ASSERT_NE(from, std::string::npos) << keys << run.out;
        ASSERT_NE(to, std::string::npos);
        // The slice starts just after the header and stops at "state:", so it holds only the
        // command lines of that frame.
        const std::string lines = run.out.substr(from + header.size(), to - from - header.size());
        EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), inLast) << keys << run.out;
        EXPECT_GT(inLast, 0) << keys;
    }
}

// A DEVICE_RESET between opening the menu and the next frame must still leave entries on the
// screen, in both builds.
TEST(OrvexSimReport, ADeviceLossAndResetKeepsTheMenuDrawing) {
    for (const char* build : {"orvex", "hostfont"}) {
        const json report = RunJson(std::string("--keys 'F7 DEVICE_RESET .' --build ") + build);
        EXPECT_FALSE(report["screen"].empty()) << build;
    }
}

}  // namespace

namespace {

// The shipped driving scenario is used, with the menu open. Every vehicle must name its pool,
// carry the listed keys and stand still. The state must report the handling name and the empty
// cutscene input. Only the orvex build reports a font, whose height equals the FontSize setting;
// hostfont reports null.
TEST(OrvexSimReport, EntitiesNameTheirPoolVehiclesShowFlagsSpeedAndDirtStateTheEditsAndFont) {
    const std::string scenario = std::string("--scenario ") + ORVEX_SOURCE_DIR + "/tools/scenarios/driving.json";
    for (const char* build : {"orvex", "hostfont"}) {
        const json report = RunJson(scenario + " --keys F7 --build " + build);
        const json& world = report["world"];
        EXPECT_EQ(world["player"]["pool"], "ped");
        EXPECT_EQ(world["objects"][0]["pool"], "object");
        for (const json& car : world["vehicles"]) {
            EXPECT_EQ(car["pool"], "vehicle");
            for (const char* key : {"flags", "speed", "moveSpeed", "dirt", "colors", "proofs"})
                EXPECT_TRUE(car.contains(key)) << key;
            EXPECT_EQ(car["speed"], 0.0);
        }
        const json& state = report["state"];
        EXPECT_EQ(state["editValues"]["HandlingCarName"], "ADMIRAL");
        EXPECT_EQ(state["textInputs"]["CutsceneInput"], "");
        EXPECT_TRUE(state["savedCar"].is_number());
        if (std::string(build) == "orvex") {
            EXPECT_TRUE(state["font"]["face"].is_string()) << state["font"];
            EXPECT_EQ(state["font"]["height"], state["settings"]["Options"]["FontSize"]);
        } else {
            EXPECT_TRUE(state["font"].is_null()) << state["font"];
        }
    }
}

}  // namespace
