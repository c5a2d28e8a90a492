// orvex-sim's output and input as a modder meets them: the OEM keys by their
// characters, text mode's screen and commands, the names of commands and
// routines, bad input refused before the run, which waypoint counts, and
// when the final screen shows a second-column switch's new label.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_command.h"

namespace {

using nlohmann::json;

// The arguments go through the shell with stderr merged into the output, so quoted key scripts
// such as '. 0' arrive as one argument.
CommandRun RunSim(const std::string& args) { return RunCommand(std::string(ORVEX_SIM_PATH) + " " + args + " 2>&1"); }

// A failed run is recorded as a test failure with its output and gives json{} rather than parsing
// the error text.
json RunJson(const std::string& args) {
    const CommandRun run = RunSim("--json " + args);
    EXPECT_EQ(run.status, 0) << args << ": " << run.out;
    return run.status == 0 ? json::parse(run.out) : json{};
}

// A directory of the test's own, removed again at the end.
struct TempDir {
    // mkdtemp rewrites the XXXXXX in place; when it fails, path stays empty.
    TempDir() {
        char name[] = "/tmp/orvex-sim-output-XXXXXX";
        path = mkdtemp(name) ? name : "";
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    // The file is written in binary mode and its full path returned, ready to go on the command
    // line.
    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream(path + "/" + name, std::ios::binary) << text;
        return path + "/" + name;
    }
    std::string path;
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops each newline, so a final newline adds no empty line.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Each character hotkey must change its value from the run without it, and give the same value and
// the same list of commands as the OEM name does; the leading . puts the hotkey in the second
// frame.
TEST(OrvexSimKeys, AHotkeyNamedByItsCharacterActsAsTheOemKey) {
    // The guide's hotkeys ; [ = switch Unlimited Ammo, Never Wanted and collision.
    struct Case {
        const char* character;
        const char* name;
        json::json_pointer value;
    };
    const Case cases[] = {
        {";", "OEM_1", json::json_pointer("/state/settings/Options/UnlimitedAmmo")},
        {"[", "OEM_4", json::json_pointer("/state/settings/Options/NeverWanted")},
        {"=", "OEM_PLUS", json::json_pointer("/state/toggles/CollisionEnabled")},
    };
    // The baseline runs the same single empty frame with no hotkey pressed.
    const json before = RunJson("--keys .");
    for (const Case& c : cases) {
        const json byCharacter = RunJson(std::string("--keys '. ") + c.character + "'");
        const json byName = RunJson(std::string("--keys '. ") + c.name + "'");
        EXPECT_NE(byCharacter[c.value], before[c.value]) << c.character;
        EXPECT_EQ(byCharacter[c.value], byName[c.value]) << c.character;
        EXPECT_EQ(byCharacter["commands"], byName["commands"]) << c.character;
    }
}

TEST(OrvexSimKeys, HelpAndSuggestionsShowTheCharacters) {
    const CommandRun help = RunSim("--help");
    EXPECT_EQ(help.status, 0);
    // The help must list each OEM key by name followed by its character in parentheses.
    for (const char* text : {" OEM_1 (;)", " OEM_PLUS (=)", " OEM_5 (\\)", " OEM_7 (')", " OEM_PERIOD (.)"})
        EXPECT_NE(help.out.find(text), std::string::npos) << text;

    struct Case {
        const char* keys;
        const char* suggestion;
    };
    // Suggestions show an OEM key in both forms, its character first when a character was misspelt
    // and its name first when a name was.
    const Case cases[] = {
        {"ENTER", "(nearest: RETURN)"},
        {"NUM2", "(nearest: NUMPAD2)"},
        {"F7+:", "(nearest: ; (OEM_1))"},
        {"{", "(nearest: [ (OEM_4))"},
        {"OEM1", "(nearest: OEM_1 (;)"},
        {"w", "(nearest: W)"},
    };
    for (const Case& c : cases) {
        const CommandRun run = RunSim(std::string("--keys '") + c.keys + "'");
        EXPECT_EQ(run.status, 2) << c.keys;
        // Exactly one newline: the refusal fits on a single line.
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << c.keys << ": " << run.out;
        EXPECT_NE(run.out.find(c.suggestion), std::string::npos) << c.keys << ": " << run.out;
    }
}

// For both builds, text mode's lines between "screen:" and "messages:" must be the JSON screen
// entries in order, one line each and outline entries left out, each giving x, y, color, print
// when present, then text.
TEST(OrvexSimText, EachStringOnceWithItsPositionAndColour) {
    for (const char* build : {"orvex", "hostfont"}) {
        const std::string args = std::string("--build ") + build + " --keys 'F7 NUMPAD2'";
        const json screen = RunJson(args)["screen"];
        const CommandRun text = RunSim(args);
        ASSERT_EQ(text.status, 0) << text.out;
        std::vector<std::string> expected;
        for (const json& entry : screen) {
            if (entry["outline"] == true) continue;
            std::ostringstream position;
            // The JSON numbers are printed through ostream as doubles, so text mode must format
            // coordinates the same way, a whole 300 as 300.
            position << "  x=" << entry["x"].get<double>() << " y=" << entry["y"].get<double>();
            std::string line = position.str() + " color=" + entry["color"].get<std::string>();
            if (!entry["print"].is_null()) line += " print=" + entry["print"].get<std::string>();
            expected.push_back(line + " text=" + entry["text"].get<std::string>());
        }
        // Requiring more than five lines keeps an empty screen on both sides from passing.
        ASSERT_GT(expected.size(), 5u) << build;
        const std::vector<std::string> lines = Lines(text.out);
        const auto from = std::find(lines.begin(), lines.end(), "screen:");
        const auto to = std::find(lines.begin(), lines.end(), "messages:");
        ASSERT_TRUE(from != lines.end() && to != lines.end()) << text.out;
        EXPECT_EQ(std::vector<std::string>(from + 1, to), expected) << build;
    }
}

TEST(OrvexSimText, TheCommandsOfEveryFrameThatRanAnyWithTheirNames) {
    // A hotkey in the second frame and another in the fourth: commands in
    // several frames, each listed under its own frame.
    const std::string args = "--keys '. 0 . [ .'";
    const json commands = RunJson(args)["commands"];
    // Frame number mapped to its command lines: the opcode, then the name when the JSON gives one.
    std::map<int, std::vector<std::string>> expected;
    for (const json& c : commands) {
        std::string line = "  " + c["opcode"].get<std::string>();
        if (!c["name"].is_null()) line += " " + c["name"].get<std::string>();
        expected[c["frame"].get<int>()].push_back(line);
    }
    ASSERT_GE(expected.size(), 2u) << commands;

    const CommandRun text = RunSim(args);
    ASSERT_EQ(text.status, 0) << text.out;
    std::map<int, std::vector<std::string>> shown;
    std::vector<std::string>* frame = nullptr;
    // A header line starts a frame's list, two-space lines join it and any other line closes it;
    // 18 is the length of "commands of frame ".
    for (const std::string& line : Lines(text.out)) {
        if (line.rfind("commands of frame ", 0) == 0) frame = &shown[std::stoi(line.substr(18))];
        else if (frame && line.rfind("  ", 0) == 0) frame->push_back(line);
        else frame = nullptr;
    }
    // The same frames must be listed, so text mode gives no header to a frame that ran no command.
    ASSERT_EQ(shown.size(), expected.size()) << text.out;
    for (const auto& [number, lines] : expected) {
        // Only the start of each line is compared, up to the space after the name; the arguments
        // and result that follow go unchecked.
        ASSERT_EQ(shown[number].size(), lines.size()) << "frame " << number << "\n" << text.out;
        // Each line: the opcode, its name, the arguments and the result.
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(shown[number][i].substr(0, lines[i].size() + 1), lines[i] + " ") << "frame " << number;
    }
}

TEST(OrvexSimNames, CommandsAndRoutinesCarryTheNamesTheProjectGivesThem) {
    // The Always God hotkey: the player's ped looked up by script command and
    // his information record through a routine; the typed cheat code asked for.
    const json report = RunJson("--module cleo.asi --keys '. 0'");
    // Every command in the report must carry a name; the map keeps the last name seen for each
    // opcode.
    std::map<std::string, json> commandNames;
    for (const json& c : report["commands"]) {
        ASSERT_TRUE(c.contains("name")) << c;
        commandNames[c["opcode"].get<std::string>()] = c["name"];
    }
    EXPECT_EQ(commandNames["0x01F5"], "PlayerPed");
    EXPECT_EQ(commandNames["0x0ADC"], "TestCheatCommand");  // asked every frame with the script extension
    bool named = false;
    // The named routine may appear anywhere among the recorded calls.
    for (const json& r : report["routines"]) named = named || (r["address"] == "0x00609FF0" && r["name"] == "PlayerInfoOfPed");
    EXPECT_TRUE(named) << report["routines"];

    // The game-font build prints through the game's font routines.
    const json font = RunJson("--build hostfont --keys F7")["routines"];
    std::map<std::string, json> routineNames;
    for (const json& r : font) routineNames[r["address"].get<std::string>()] = r["name"];
    const std::map<std::string, std::string> expected = {
        {"0x0071A700", "PrintFontString"}, {"0x00719430", "SetFontColor"}, {"0x00719380", "SetFontScale"},
        {"0x00719490", "SetFontStyle"},
    };
    for (const auto& [address, name] : expected) EXPECT_EQ(routineNames[address], name) << address;
    // Every routine the run called must have a name, not only the four above; an address never
    // recorded reads as null through operator[] and fails the check above.
    for (const auto& [address, name] : routineNames) EXPECT_FALSE(name.is_null()) << address;
}

// Each argument must be refused with status 2 and a single line starting "orvex-sim: ": non-finite
// waypoints, an .asi that is missing, plain text, a two-byte MZ stub or a directory, the
// --asi-heap forms listed, and a --png path in a missing directory or naming a directory.
TEST(OrvexSimInput, BadInputIsRefusedBeforeTheRun) {
    const TempDir dir;
    const std::string text = dir.Write("notes.asi", "not a library at all, just some text\n");
    const std::string cut = dir.Write("cut.asi", "MZ");
    const std::string args[] = {
        "--waypoint nan,0,0",
        "--waypoint 1e999,0,0",
        "--waypoint 0,-inf,0",
        "--asi " + dir.path + "/missing.asi",
        "--asi " + text,
        "--asi " + cut,
        "--asi " + dir.path,
        "--asi-heap 1048576",
        "--asi-heap 1e6 --asi " + dir.path + "/missing.asi",
        "--asi-heap -5",
        "--asi-heap 536870913",
        "--asi-heap",
        "--png " + dir.path + "/no/such/dir/shot.png",
        "--png " + dir.path,
    };
    for (const std::string& arg : args) {
        const CommandRun run = RunSim("--keys F7 " + arg);
        EXPECT_EQ(run.status, 2) << arg << ": " << run.out;
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << arg << ": " << run.out;
        EXPECT_EQ(run.out.rfind("orvex-sim: ", 0), 0u) << arg << ": " << run.out;
    }
    // The check of a --png file leaves nothing behind when the run stops.
    const CommandRun stopped = RunSim("--png " + dir.path + "/shot.png --keys NOPE");
    EXPECT_EQ(stopped.status, 2);
    EXPECT_FALSE(std::filesystem::exists(dir.path + "/shot.png"));
}

// One key script a run: a second --keys or --keys-file, or both (an empty
// --keys counts), is refused with one line naming the option.
TEST(OrvexSimInput, TheKeyScriptIsGivenOnce) {
    const TempDir dir;
    // The key file exists, so each refusal below comes from the repeated or clashing option rather
    // than from a missing file.
    const std::string file = dir.Write("keys.txt", "F7 NUMPAD2\n");
    struct Case {
        std::string args;
        const char* named;
    };
    const Case cases[] = {
        {"--keys F7 --keys NUMPAD2", "--keys cannot be given twice"},
        {"--keys '' --keys F7", "--keys cannot be given twice"},
        {"--keys-file " + file + " --keys-file " + file, "--keys-file cannot be given twice"},
        {"--keys '' --keys-file " + file, "--keys and --keys-file"},
        {"--keys-file " + file + " --keys F7", "--keys and --keys-file"},
    };
    for (const Case& c : cases) {
        const CommandRun run = RunSim(c.args);
        EXPECT_EQ(run.status, 2) << c.args << ": " << run.out;
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << c.args << ": " << run.out;
        EXPECT_NE(run.out.find(c.named), std::string::npos) << c.args << ": " << run.out;
    }
}

TEST(OrvexSimInput, TheWaypointThatCountsWithAScenariosWaypoints) {
    // "Teleports" > "Player Teleports" > "Waypoint".
    const TempDir dir;
    const std::string keys = " --waypoint 12.5,-30,4 --keys 'F7 NUMPAD5 NUMPAD5 NUMPAD2 NUMPAD2 NUMPAD5'";
    const std::string one = dir.Write("one.json", R"({"waypoints": [[100, 200, 10]]})");
    const std::string two = dir.Write("two.json", R"({"waypoints": [[100, 200, 10], [300, 400, 20]]})");
    // With one waypoint in the scenario the --waypoint point is where the player ends; with two,
    // the scenario's second point is.
    EXPECT_EQ(RunJson("--scenario " + one + keys)["world"]["player"]["position"], json::array({12.5, -30.0, 4.0}));
    EXPECT_EQ(RunJson("--scenario " + two + keys)["world"]["player"]["position"], json::array({300.0, 400.0, 20.0}));
}

TEST(OrvexSimInput, ASecondColumnSwitchShowsItsNewLabelAsTheReadmeSays) {
    // "Time & Weather" > "Negative Time Off" chosen in the script's last frame.
    struct Case {
        const char* build;
        const char* end;
        const char* label;
    };
    // The orvex build run ending on the choice still shows Off; one more empty frame shows On, and
    // the hostfont build shows On without it.
    const Case cases[] = {
        {"orvex", "", "Negative Time Off"},  // acted in the frame after the script, after drawing
        {"orvex", " .", "Negative Time On"},
        {"hostfont", "", "Negative Time On"},
    };
    for (const Case& c : cases) {
        const json report =
            RunJson(std::string("--build ") + c.build + " --keys 'F7 NUMPAD2x6 NUMPAD5 NUMPAD2x4 NUMPAD5" + c.end + "'");
        // Whichever label shows, the switch itself is on in every case.
        EXPECT_EQ(report["state"]["toggles"]["NegativeTime"], 1) << c.build << c.end;
        std::vector<std::string> texts;
        for (const json& entry : report["screen"]) texts.push_back(entry["text"].get<std::string>());
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.label), texts.end()) << c.build << c.end;
    }
}

}  // namespace
