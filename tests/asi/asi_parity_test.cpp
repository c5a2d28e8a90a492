// The real .asi libraries under emulation against the Linux build of the same
// source: for key scripts through every category, the same screen, messages,
// world, script commands and files.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stdlib.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "asi/asi_fixture.h"
#include "support/run_command.h"

namespace {

// One key script run twice, once natively and once under emulation: `build` picks the .asi file or
// the --build value, a non-empty `settings` is written as Orvex.ini before the run, and `extra` is
// added to the command line as it stands, as with "--alt-draw".
struct ParityCase {
    std::string name;
    const char* build;  // orvex or hostfont
    std::string keys;
    std::string settings;  // Orvex.ini before the run; empty for none
    const char* extra = "";
};

// Googletest calls this to print a parameter, so a failing case is shown by its name instead of
// its raw bytes.
void PrintTo(const ParityCase& c, std::ostream* out) { *out << c.name; }

struct SimRun {
    nlohmann::json report;
    std::string files;
};

// Joins every file in the directory, in the order the iterator yields them, as "name:\n" followed
// by the contents and a newline, so one string comparison checks both names and bytes.
std::string FilesOf(const std::string& dir) {
    std::string all;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        all += entry.path().filename().string() + ":\n" + text.str() + "\n";
    }
    return all;
}

// Each run gets its own fresh temporary directory, which is removed at the end, so the native and
// emulated runs never see each other's files.
SimRun RunSim(const ParityCase& c, bool emulated) {
    char dir[] = "/tmp/orvex-asi-parity-XXXXXX";
    EXPECT_NE(mkdtemp(dir), nullptr);
    if (!c.settings.empty()) std::ofstream(std::string(dir) + "/Orvex.ini", std::ios::binary) << c.settings;
    // Any build other than "hostfont" selects Orvex.asi under emulation.
    const bool hostFont = std::string(c.build) == "hostfont";
    const std::string target = emulated ? "--asi " + AsiPath(hostFont ? "OrvexHostFont.asi" : "Orvex.asi")
                                        : std::string("--build ") + c.build;
    // The keys are single-quoted so the shell passes the whole script as one argument, and stderr
    // is merged into the captured output.
    const CommandRun run = RunCommand(std::string(ORVEX_SIM_PATH) + " --json " + target + " --dir " + dir + " " +
                                      c.extra + " --keys '" + c.keys + "' 2>&1");
    EXPECT_EQ(run.status, 0) << c.name << (emulated ? " (emulated): " : ": ") << run.out;
    SimRun result;
    // The JSON is parsed only after a zero exit status; a failed run leaves `report` null, and the
    // comparisons in the test then fail one key at a time.
    if (run.status == 0) result.report = nlohmann::json::parse(run.out);
    result.files = FilesOf(dir);
    std::filesystem::remove_all(dir);
    return result;
}

// Each key is followed by a space, so Times("NUMPAD2", 2) gives "NUMPAD2 NUMPAD2 " and the next
// key can be appended directly.
std::string Times(const char* key, int count) {
    std::string keys;
    for (int i = 0; i < count; ++i) keys += std::string(key) + " ";
    return keys;
}

std::vector<ParityCase> Cases() {
    const std::string teleports =
        "[Options]\r\nHotkeys=1\r\n[Teleports]\r\nTP1Name=Grove\r\nTP1X=2494.98\r\nTP1Y=-1685.97\r\nTP1Z=13.51\r\n"
        "TP2Name=Pier\r\nTP2X=836.5\r\nTP2Y=-2049.25\r\nTP2Z=12.875\r\n";
    // The text starts with a UTF-8 byte-order mark and holds values that are not numbers,
    // negative, or far out of range, so both builds must read bad settings the same way.
    const std::string odd =
        "\xEF\xBB\xBF[Options]\r\nOpenKey=abc\r\nFontSize=-5\r\nMenuSize=1e+06\r\nTextColor1=zz\r\n"
        "PageLength=99999999999\r\nQZFontSize=nan\r\nQZTextFont=257\r\n[Teleports]\r\nTP1X=1e999\r\n";
    std::vector<ParityCase> cases = {
        {"open menu and move", "orvex", "F7 . NUMPAD2 NUMPAD6 .", ""},
        {"open menu at the second drawing point", "orvex", "F7 . NUMPAD2 .", "", "--alt-draw"},
        {"spawn a car", "orvex", "F7 NUMPAD2 NUMPAD5 NUMPAD5 NUMPAD5", ""},
        {"spawn a ped", "orvex", "F7 NUMPAD2 NUMPAD5 " + Times("NUMPAD2", 5) + "NUMPAD5 NUMPAD5", ""},
        {"saved teleport", "orvex", "F7 NUMPAD5 NUMPAD2 NUMPAD2 NUMPAD5 NUMPAD2 NUMPAD5", teleports},
        {"save coordinates to a slot", "orvex", "F7 NUMPAD5 NUMPAD2 NUMPAD2 NUMPAD2 NUMPAD5 NUMPAD2 NUMPAD2 NUMPAD5",
         teleports},
        {"odd settings", "orvex", "F7 . NUMPAD2 .", odd},
        {"game font open menu", "hostfont", "F7 . NUMPAD2 NUMPAD6 .", ""},
        {"game font spawn a ped", "hostfont", "F7 NUMPAD2 NUMPAD5 " + Times("NUMPAD2", 5) + "NUMPAD5 NUMPAD5", ""},
        {"game font odd settings", "hostfont", "F7 . NUMPAD2 .", odd},
    };
    // Every category: its page, then its first entry run.
    for (int category = 0; category < 13; ++category) {
        // For category 3 this gives "F7 NUMPAD2 NUMPAD2 NUMPAD2 NUMPAD5 . NUMPAD5 .", and for
        // category 0 the first page is entered directly.
        cases.push_back({"category " + std::to_string(category), "orvex", "F7 " + Times("NUMPAD2", category) + "NUMPAD5 . NUMPAD5 .", ""});
    }
    return cases;
}

class AsiParity : public ::testing::TestWithParam<ParityCase> {};

TEST_P(AsiParity, TheEmulatedLibraryDoesWhatTheLinuxBuildDoes) {
    SKIP_WITHOUT_ASI_FILES();
    const ParityCase& c = GetParam();
    const SimRun linuxRun = RunSim(c, false);
    const SimRun emulated = RunSim(c, true);
    // Only these report keys are compared, so any other key in the report may differ between the
    // two runs.
    for (const char* key : {"screen", "messages", "world", "commands", "routines", "writes"})
        EXPECT_EQ(linuxRun.report[key], emulated.report[key]) << key;
    EXPECT_EQ(linuxRun.files, emulated.files);
}

INSTANTIATE_TEST_SUITE_P(KeyScripts, AsiParity, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<ParityCase>& info) {
                             std::string name;
                             // Googletest names may hold only letters, digits and underscores, so
                             // "spawn a car" becomes "spawn_a_car".
                             for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

}  // namespace
