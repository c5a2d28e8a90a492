// The sweep: both real .asi libraries under emulation against the Linux builds
// of the same source, through every page of every category, every hotkey and
// every per-frame setting, in a world with the player in a car, other
// vehicles, peds, objects and a waypoint, on two screen sizes. The pages are
// walked from the menu's own tables: a page added to a category is swept
// without a change here.
//
// One test case per build, screen size and category (or hotkeys, settings), so
// that ctest runs them side by side.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "asi/asi_fixture.h"
#include "host/sim/key_script.h"
#include "menu/category_section.h"
#include "menu/hotkey_table.h"
#include "menu/list_window.h"
#include "menu/menu_categories.h"
#include "recorder/recording_rows.h"
#include "support/run_command.h"

namespace {

using nlohmann::json;

enum class SweepKind { Category, Hotkeys, Settings };

struct ScreenSize {
    int width, height;
};

constexpr ScreenSize kScreens[] = {{1920, 1080}, {1280, 720}};
constexpr const char* kBuilds[] = {"orvex", "hostfont"};

struct SweepCase {
    std::string name;
    const char* build;
    ScreenSize screen;
    SweepKind kind;
    int category = 0;
};

void PrintTo(const SweepCase& c, std::ostream* out) { *out << c.name; }

// --- the world every case starts from ---------------------------------------

json SweepScenario(ScreenSize screen) {
    return {
        {"screen", {{"width", screen.width}, {"height", screen.height}}},
        {"player",
         {{"position", {2495.0, -1670.0, 13.3}}, {"heading", 90}, {"health", 80}, {"armour", 20}, {"money", 5000},
          {"vehicle", {{"model", 411}, {"seat", "driver"}}}}},
        {"vehicles",
         {{{"model", 522}, {"position", {2500.0, -1660.0, 13.3}}, {"heading", 180}},
          {{"model", 560}, {"position", {2485.0, -1675.0, 13.3}}, {"heading", 45}},
          {{"model", 596}, {"position", {2510.0, -1672.0, 13.3}}}}},
        {"peds",
         {{{"model", 7}, {"position", {2490.0, -1665.0, 13.3}}},
          {{"model", 102}, {"position", {2498.0, -1668.0, 13.3}}},
          {{"model", 280}, {"position", {2505.0, -1680.0, 13.3}}}}},
        {"objects",
         {{{"model", 1225}, {"position", {2492.0, -1668.0, 13.3}}},
          {{"model", 1337}, {"position", {2502.0, -1666.0, 13.3}}}}},
        {"waypoints", {{1000.0, 2000.0, 10.0}}},
        // The multiplayer client shows the last teleport entry.
        {"modules", {"SAMP.dll"}},
    };
}

// Every flag of the sample settings file (a key whose sample value is 0 or 1)
// switched on.
std::string EveryFlagOn() {
    std::ifstream in(std::string(ORVEX_SOURCE_DIR) + "/docs/Orvex.ini", std::ios::binary);
    std::string line, text = "[Options]\r\n";
    bool options = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '[') {
            options = line == "[Options]";
            continue;
        }
        const std::size_t eq = line.find('=');
        if (!options || eq == std::string::npos) continue;
        const std::string value = line.substr(eq + 1);
        if (value == "0" || value == "1") text += line.substr(0, eq) + "=1\r\n";
    }
    return text;
}

// --- key scripts -------------------------------------------------------------

std::string KeyName(int code) {
    for (const std::string& name : sim::KeyNames())
        if (sim::KeyCodeByName(name) == code) return name;
    ADD_FAILURE() << "no key name for virtual key " << code;
    return ".";
}

struct Script {
    std::string words;

    Script& Add(const std::string& word) {
        words += word + " ";
        return *this;
    }
    Script& Press(const char* key, std::int64_t times) {
        if (times == 1) Add(key);
        else if (times > 1) Add(std::string(key) + "x" + std::to_string(times));
        return *this;
    }
};

// The shorter way to a place `steps` down a column of `count` rows whose
// cursor wraps at both ends.
void MoveTo(Script& s, std::int64_t steps, std::int64_t count) {
    if (steps <= count - steps) s.Press("NUMPAD2", steps);
    else s.Press("NUMPAD8", count - steps);
}

// A middle row of a long list lies this far from the first at most: one
// press of a cursor key is one frame.
constexpr std::int64_t kFarthestMiddleRow = 60;

// The rows of a list: the first, a middle one and the last.
std::vector<std::int64_t> RowsToVisit(std::int64_t count) {
    std::vector<std::int64_t> rows{0, std::min(count / 2, kFarthestMiddleRow), count - 1};
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](std::int64_t r) { return r < 0; }), rows.end());
    return rows;
}

// A walk through the pages of one category, starting and ending in the
// categories column on the category. Back there is two presses of Num0 from
// anywhere, and the entries' and items' cursors go back to 0 there.
struct Walk {
    Script s;
    std::int64_t entryCount = 0;
    std::size_t pages = 0;
    std::size_t acts = 0;
    // Where each list window stands: it keeps its place between visits.
    std::map<const std::int32_t*, std::int64_t> places;

    void OpenPage(std::size_t entry) {
        s.Add("NUMPAD5");
        MoveTo(s, static_cast<std::int64_t>(entry), entryCount);
        s.Add("NUMPAD5");
    }
    // Acts on the row and goes back; the frames of the way back run with
    // what it did.
    void ActAndLeave() {
        s.Add("NUMPAD5 NUMPAD0 NUMPAD0");
        ++acts;
    }

    void FixedList(std::size_t entry, const FixedListPage& page) {
        const std::int64_t count = page.numberFormat ? page.count : static_cast<std::int64_t>(page.rows.size());
        for (std::int64_t row : RowsToVisit(count)) {
            OpenPage(entry);
            // A wrapping cursor reaches the last row from the first in one
            // step up, once a run has wrapped it.
            if (row == count - 1 && row > 1 && page.cursor != ItemCursor::Free) s.Add("NUMPAD8 .");
            else s.Press("NUMPAD2", row);
            ActAndLeave();
        }
    }

    // The list's position moves one step per press of the cursor keys; the
    // first run of the page moves it up one (the items' cursor comes in on
    // the first row, above the middle one).
    void ListWindow(std::size_t entry, const ListWindowPage& page) {
        const std::int64_t count = static_cast<std::int64_t>(*page.last) + 1;
        std::int64_t& at = places.try_emplace(page.position, *page.position).first->second;
        for (std::int64_t target : RowsToVisit(count)) {
            OpenPage(entry);
            at = (at - 1 + count) % count;
            MoveTo(s, ((target - at) % count + count) % count, count);
            at = target;
            ActAndLeave();
        }
    }

    // A page of one value or none: acted on as it opens, after a step of the
    // items' cursor down and after one up; a text field also with a text
    // typed.
    void Single(std::size_t entry, const char* typed = "") {
        for (const char* before : {"", "NUMPAD2", "NUMPAD8"}) {
            OpenPage(entry);
            if (*before) s.Add(before);
            ActAndLeave();
        }
        if (*typed) {
            OpenPage(entry);
            s.Add(typed);
            ActAndLeave();
        }
    }
};

struct CategoryWalk {
    std::string keys;
    std::size_t pages = 0;
    std::size_t acts = 0;
};

// The key script through every page of one category, from the tables. The
// rows of a page that draws its own come from `customRows`: the index of the
// row its cursor wraps to above the first, after the given keys.
CategoryWalk WalkCategory(int category, const std::function<std::int64_t(const std::string&)>& customRows) {
    const CategorySection& section = *MenuCategories[category].section;
    Walk walk;
    walk.entryCount = static_cast<std::int64_t>(section.entries.size());
    walk.s.Add("F7 .");
    MoveTo(walk.s, category, kCategoryCount);
    if (section.entries.empty()) {
        // Rows drawn by the category itself, live: selected as it opens, on
        // the row above the first and three rows down, without leaving it.
        walk.pages = 1;
        walk.s.Add("NUMPAD5 . NUMPAD5 NUMPAD8 . NUMPAD5 NUMPAD2x3");
        walk.acts += 2;
        walk.ActAndLeave();
    }
    for (std::size_t e = 0; e < section.entries.size(); ++e) {
        ++walk.pages;
        std::visit(
            [&](const auto& page) {
                using Kind = std::decay_t<decltype(page)>;
                if constexpr (std::is_same_v<Kind, FixedListPage>) {
                    walk.FixedList(e, page);
                } else if constexpr (std::is_same_v<Kind, ListWindowPage>) {
                    walk.ListWindow(e, page);
                } else if constexpr (std::is_same_v<Kind, TextFieldPage>) {
                    // A name the game does not know.
                    walk.Single(e, "BACK Q Z X 5 0 0");
                } else if constexpr (std::is_same_v<Kind, CustomPage>) {
                    Walk probe = walk;
                    probe.OpenPage(e);
                    probe.s.Add("NUMPAD8 .");
                    const std::int64_t count = customRows(probe.s.words) + 1;
                    for (std::int64_t row : RowsToVisit(count)) {
                        walk.OpenPage(e);
                        walk.s.Press("NUMPAD2", row);
                        walk.ActAndLeave();
                    }
                } else {
                    walk.Single(e);
                }
            },
            section.entries[e].page);
    }
    return {walk.s.words, walk.pages, walk.acts};
}

// Every hotkey of the poller's tables, each pressed on and again off, then
// the two keys polled with the menu keys (airbreak and the flip).
std::string HotkeyScript() {
    Script s;
    for (int round = 0; round < 2; ++round) {
        for (const Hotkey& hotkey : ControlHotkeys()) s.Add("RCONTROL+" + KeyName(hotkey.key)).Add(".");
        for (const Hotkey& hotkey : PlainHotkeys())
            s.Add(KeyName(hotkey.key) + (hotkey.whileHeld ? "*5" : "")).Add(".");
        s.Add("F6 . W*3 S*3 A D SPACE*2 F6 .");
        s.Add("RCONTROL+NUMPAD2 .");
    }
    return s.words;
}

// With every flag on: the frame effects run with the menu closed and open.
std::string SettingsScript() {
    const std::string tenFrames = ". . . . . . . . . . ";
    return tenFrames + "F7 . NUMPAD2x3 NUMPAD5 . NUMPAD0 NUMPAD0 F7 " + tenFrames;
}

// --- running and comparing ---------------------------------------------------

struct TempDir {
    TempDir() {
        char name[] = "/tmp/orvex-asi-sweep-XXXXXX";
        path = mkdtemp(name) ? name : "";
        EXPECT_FALSE(path.empty());
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

struct SimRun {
    int status = -1;
    json report;
    std::map<std::string, std::string> files;
    std::string out;
    double seconds = 0;
};

std::map<std::string, std::string> FilesOf(const std::string& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        files[entry.path().filename().string()] = text.str();
    }
    return files;
}

// One run of orvex-sim in a game directory of its own: the Linux build of
// `build`, or the .asi file of it under emulation.
SimRun RunSim(const char* build, bool emulated, const std::string& scenarioFile, const std::string& keysFile,
              const std::string& settings) {
    const TempDir dir;
    if (!settings.empty()) std::ofstream(dir.path + "/Orvex.ini", std::ios::binary) << settings;
    const bool hostFont = std::string(build) == "hostfont";
    const std::string target = emulated ? "--asi " + AsiPath(hostFont ? "OrvexHostFont.asi" : "Orvex.asi")
                                        : std::string("--build ") + build;
    const auto start = std::chrono::steady_clock::now();
    const CommandRun run = RunCommand(std::string(ORVEX_SIM_PATH) + " --json " + target + " --dir " + dir.path +
                                      " --scenario " + scenarioFile + " --keys-file " + keysFile + " 2>&1");
    SimRun result;
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.status = run.status;
    if (run.status == 0) {
        try {
            result.report = json::parse(run.out);
        } catch (const json::parse_error&) {
            result.out = run.out;
        }
    } else {
        result.out = run.out;
    }
    result.files = FilesOf(dir.path);
    return result;
}

// Where two reports first part, shortly: the index and both entries.
std::string FirstDifference(const json& linuxSide, const json& emulated) {
    if (linuxSide.is_array() && emulated.is_array()) {
        const std::size_t n = std::min(linuxSide.size(), emulated.size());
        for (std::size_t i = 0; i < n; ++i)
            if (linuxSide[i] != emulated[i])
                return "first difference at [" + std::to_string(i) + "] of " + std::to_string(linuxSide.size()) +
                       " (Linux) and " + std::to_string(emulated.size()) + " (emulated):\n  Linux:    " +
                       linuxSide[i].dump() + "\n  emulated: " + emulated[i].dump();
        return "Linux has " + std::to_string(linuxSide.size()) + " entries, emulated " +
               std::to_string(emulated.size()) + "; the first extra: " +
               (linuxSide.size() > n ? linuxSide[n] : emulated[n]).dump();
    }
    if (linuxSide.is_object() && emulated.is_object()) {
        for (const auto& [key, value] : linuxSide.items())
            if (!emulated.contains(key) || emulated[key] != value)
                return "." + key + ": " + FirstDifference(value, emulated.contains(key) ? emulated[key] : json());
        for (const auto& [key, value] : emulated.items())
            if (!linuxSide.contains(key)) return "." + key + " only emulated: " + value.dump();
    }
    return "Linux: " + linuxSide.dump().substr(0, 400) + "\n  emulated: " + emulated.dump().substr(0, 400);
}

std::string KeysFor(const SweepCase& c, const std::string& scenarioFile, const std::string& workDir) {
    switch (c.kind) {
    case SweepKind::Hotkeys: return HotkeyScript();
    case SweepKind::Settings: return SettingsScript();
    case SweepKind::Category: break;
    }
    int probe = 0;
    const auto customRows = [&](const std::string& keys) -> std::int64_t {
        const std::string keysFile = workDir + "/probe" + std::to_string(probe++) + ".keys";
        std::ofstream(keysFile, std::ios::binary) << keys;
        const SimRun run = RunSim(c.build, false, scenarioFile, keysFile, "");
        EXPECT_EQ(run.status, 0) << "probe: " << run.out;
        if (run.status != 0) return 0;
        return run.report["state"]["menu"]["SelItem"].get<std::int64_t>();
    };
    return WalkCategory(c.category, customRows).keys;
}

class AsiSweep : public ::testing::TestWithParam<SweepCase> {};

TEST_P(AsiSweep, TheEmulatedLibraryDoesWhatTheLinuxBuildDoes) {
    SKIP_WITHOUT_ASI_FILES();
    const SweepCase& c = GetParam();
    const TempDir work;
    const std::string scenarioFile = work.path + "/scenario.json";
    std::ofstream(scenarioFile, std::ios::binary) << SweepScenario(c.screen).dump();
    const std::string keysFile = work.path + "/sweep.keys";
    std::ofstream(keysFile, std::ios::binary) << KeysFor(c, scenarioFile, work.path);
    const std::string settings = c.kind == SweepKind::Settings ? EveryFlagOn() : "";

    auto linuxRun = std::async(std::launch::async, RunSim, c.build, false, scenarioFile, keysFile, settings);
    const SimRun emulated = RunSim(c.build, true, scenarioFile, keysFile, settings);
    const SimRun linux = linuxRun.get();
    RecordProperty("linux_seconds", std::to_string(linux.seconds));
    RecordProperty("emulated_seconds", std::to_string(emulated.seconds));

    ASSERT_EQ(linux.status, emulated.status) << "Linux: " << linux.out << "\nemulated: " << emulated.out;
    ASSERT_EQ(linux.status, 0) << linux.out;
    for (const char* key : {"commands", "routines", "writes", "messages", "screen", "world"})
        EXPECT_TRUE(linux.report[key] == emulated.report[key])
            << key << " " << FirstDifference(linux.report[key], emulated.report[key]);
    EXPECT_TRUE(linux.files == emulated.files) << "files " << FirstDifference(json(linux.files), json(emulated.files));
}

std::vector<SweepCase> SweepCases() {
    std::vector<SweepCase> cases;
    for (const char* build : kBuilds) {
        for (const ScreenSize screen : kScreens) {
            const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
            for (int category = 0; category < kCategoryCount; ++category)
                cases.push_back({std::string(build) + "_" + size + "_" + MenuCategories[category].label, build, screen,
                                 SweepKind::Category, category});
            cases.push_back({std::string(build) + "_" + size + "_hotkeys", build, screen, SweepKind::Hotkeys});
            cases.push_back({std::string(build) + "_" + size + "_settings", build, screen, SweepKind::Settings});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Sweep, AsiSweep, ::testing::ValuesIn(SweepCases()),
                         [](const ::testing::TestParamInfo<SweepCase>& info) {
                             std::string name;
                             for (char ch : info.param.name) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });


// --- saves over targets with permissions of their own -------------------------
//
// Each kind of save over targets the host keeps from being written (the save
// is refused and the file stays), over targets with permissions of their own
// (the saved file keeps them) and over links that lead nowhere (the save is
// refused and the link stays): the settings file through "Save Coords to
// Slot", the HUD colours, every objects file and the recordings, each saved
// and loaded back. Compared as above, and the files' permissions as well.

struct SaveTarget {
    const char* name;
    unsigned mode;  // a file's permissions
    bool link;      // a link that leads nowhere instead
};

constexpr SaveTarget kSaveTargets[] = {
    {"read_only", 0444, false}, {"own_permissions", 0660, false}, {"dangling_link", 0, true}};

struct SaveTargetCase {
    std::string name;
    const char* build;
    std::vector<std::string> targets;  // there before the run
    SaveTarget target;
    std::string keys;
};

void PrintTo(const SaveTargetCase& c, std::ostream* out) { *out << c.name; }

struct SaveKindKeys {
    const char* name;
    std::vector<std::string> targets;
    std::string keys;
};

std::vector<SaveKindKeys> SaveKindsWithKeys() {
    std::vector<std::string> objectsFiles{"objects.ini"};
    std::string objectsKeys = "F7 NUMPAD2x9 NUMPAD5 NUMPAD2x5 NUMPAD5 NUMPAD5 ";
    for (int n = 1; n <= 10; ++n) {
        objectsFiles.push_back("objects" + std::to_string(n) + ".ini");
        objectsKeys += "NUMPAD2 NUMPAD5 ";
    }
    objectsKeys += "NUMPAD0 NUMPAD2 NUMPAD5 NUMPAD5 NUMPAD2x10 NUMPAD5 .";
    return {
        {"settings", {"Orvex.ini"}, "F7 NUMPAD5 NUMPAD2x3 NUMPAD5 NUMPAD5 NUMPAD2x9 NUMPAD5 NUMPAD0 NUMPAD8 NUMPAD5 NUMPAD5 ."},
        {"hud_colors", {"Orvex_HUDColor.ini"}, "F7 NUMPAD2x3 NUMPAD5 NUMPAD2x4 NUMPAD5 NUMPAD2x5 NUMPAD5 NUMPAD2 NUMPAD5 ."},
        {"objects_files", objectsFiles, objectsKeys},
        {"recordings", {"Orvex_CarRec.ini"},
         "F7 NUMPAD2x11 NUMPAD5 NUMPAD5 NUMPAD5 . . . . NUMPAD2 NUMPAD5 NUMPAD2x7 NUMPAD5 NUMPAD2 NUMPAD5 ."},
    };
}

std::vector<SaveTargetCase> SaveTargetCases() {
    std::vector<SaveTargetCase> cases;
    for (const char* build : kBuilds)
        for (const SaveKindKeys& kind : SaveKindsWithKeys())
            for (const SaveTarget& target : kSaveTargets)
                cases.push_back({std::string(build) + "_" + kind.name + "_" + target.name, build, kind.targets, target,
                                 kind.keys});
    return cases;
}

// What stands at each name: a link and where it leads, or a file's
// permissions in octal.
std::map<std::string, std::string> ModesOf(const std::string& dir) {
    std::map<std::string, std::string> modes;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::string& mode = modes[entry.path().filename().string()];
        if (entry.is_symlink()) {
            mode = "link to " + std::filesystem::read_symlink(entry.path()).string();
            continue;
        }
        char octal[8];
        std::snprintf(octal, sizeof octal, "0%03o", static_cast<unsigned>(entry.symlink_status().permissions()));
        mode = octal;
    }
    return modes;
}

struct SaveTargetRun {
    SimRun sim;
    std::map<std::string, std::string> modes;
};

// One run of orvex-sim over the case's targets, in a game directory of its own.
SaveTargetRun RunOverTargets(const SaveTargetCase& c, bool emulated, const std::string& scenarioFile,
                             const std::string& keysFile) {
    const TempDir dir;
    for (const std::string& name : c.targets) {
        const std::string path = dir.path + "/" + name;
        if (c.target.link) {
            std::filesystem::create_symlink("gone/" + name, path);
            continue;
        }
        std::ofstream(path, std::ios::binary) << "[Old]\r\nkept=1\r\n";
        std::filesystem::permissions(path, static_cast<std::filesystem::perms>(c.target.mode));
    }
    const bool hostFont = std::string(c.build) == "hostfont";
    const std::string target = emulated ? "--asi " + AsiPath(hostFont ? "OrvexHostFont.asi" : "Orvex.asi")
                                        : std::string("--build ") + c.build;
    const CommandRun run = RunCommand(std::string(ORVEX_SIM_PATH) + " --json " + target + " --dir " + dir.path +
                                      " --scenario " + scenarioFile + " --keys-file " + keysFile + " 2>&1");
    SaveTargetRun result;
    result.sim.status = run.status;
    result.sim.out = run.out;
    if (run.status == 0) {
        try {
            result.sim.report = json::parse(run.out);
        } catch (const json::parse_error&) {
        }
    }
    result.sim.files = FilesOf(dir.path);
    result.modes = ModesOf(dir.path);
    return result;
}

class AsiSweepSaveTargets : public ::testing::TestWithParam<SaveTargetCase> {};

TEST_P(AsiSweepSaveTargets, TheEmulatedLibrarySavesWhatTheLinuxBuildSaves) {
    SKIP_WITHOUT_ASI_FILES();
    const SaveTargetCase& c = GetParam();
    const TempDir work;
    const std::string scenarioFile = work.path + "/scenario.json";
    std::ofstream(scenarioFile, std::ios::binary) << SweepScenario(kScreens[0]).dump();
    const std::string keysFile = work.path + "/save.keys";
    std::ofstream(keysFile, std::ios::binary) << c.keys;

    const SaveTargetRun linux = RunOverTargets(c, false, scenarioFile, keysFile);
    const SaveTargetRun emulated = RunOverTargets(c, true, scenarioFile, keysFile);
    ASSERT_EQ(linux.sim.status, emulated.sim.status) << "Linux: " << linux.sim.out << "\nemulated: " << emulated.sim.out;
    ASSERT_EQ(linux.sim.status, 0) << linux.sim.out;
    for (const char* key : {"commands", "routines", "writes", "messages", "screen", "world"})
        EXPECT_TRUE(linux.sim.report[key] == emulated.sim.report[key])
            << key << " " << FirstDifference(linux.sim.report[key], emulated.sim.report[key]);
    EXPECT_TRUE(linux.sim.files == emulated.sim.files)
        << "files " << FirstDifference(json(linux.sim.files), json(emulated.sim.files));
    EXPECT_TRUE(linux.modes == emulated.modes) << "modes " << FirstDifference(json(linux.modes), json(emulated.modes));
}

INSTANTIATE_TEST_SUITE_P(SaveTargets, AsiSweepSaveTargets, ::testing::ValuesIn(SaveTargetCases()),
                         [](const ::testing::TestParamInfo<SaveTargetCase>& info) { return info.param.name; });

// --- a full recorder -----------------------------------------------------------
//
// Every slot of the vehicle path recorder recorded (each slot's frames are
// allocated whole on its first frame: 240 MiB in all), the last one to the
// recorder's frame limit; then saved, played, paused, cleared and loaded back
// and played again. A slot at its limit takes about two and a half minutes
// under emulation (recorded with the menu closed, saved and loaded): all 64 so
// would take hours a build and a report of gigabytes.

constexpr int kRecorderSlots = 64;
constexpr int kRecorderLimitFrames = 65535;  // beyond the frame index at which recording stops

std::string FullRecorderScript() {
    int category = 0;
    while (category < kCategoryCount && std::string(MenuCategories[category].label) != "Recording") ++category;
    EXPECT_LT(category, kCategoryCount);
    Script s;
    s.Add("F7 .");
    MoveTo(s, category, kCategoryCount);
    s.Add("NUMPAD5 NUMPAD5");  // "Car Recording", its first row
    int at = 0;
    const auto press = [&](int row) {
        if (row > at) s.Press("NUMPAD2", row - at);
        else s.Press("NUMPAD8", at - row);
        at = row;
        s.Add("NUMPAD5");
    };
    for (int slot = 0; slot + 1 < kRecorderSlots; ++slot) {
        press(kRowStartRecording);
        s.Add(". .");
        press(kRowStopRecording);
        press(kRowSlot);
    }
    press(kRowStartRecording);
    s.Add("F7 .*" + std::to_string(kRecorderLimitFrames) + " F7");
    press(kRowSave);
    press(kRowStartPlayback);
    s.Add(".*100");
    press(kRowPause);
    s.Add(". .");
    press(kRowPause);
    s.Add(".*20");
    press(kRowStopPlayback);
    press(kRowClearAll);
    press(kRowLoad);
    press(kRowStartPlayback);
    s.Add(".*30");
    return s.words;
}

// A run whose report is too large to hold parsed twice: its text, whose
// top-level members the same printer wrote for both sides.
struct TextRun {
    int status = -1;
    std::string out;
    std::map<std::string, std::string> files;
};

TextRun RunSimText(const char* build, bool emulated, const std::string& scenarioFile, const std::string& keysFile) {
    const TempDir dir;
    const bool hostFont = std::string(build) == "hostfont";
    const std::string target = emulated ? "--asi " + AsiPath(hostFont ? "OrvexHostFont.asi" : "Orvex.asi")
                                        : std::string("--build ") + build;
    const CommandRun run = RunCommand(std::string(ORVEX_SIM_PATH) + " --json " + target + " --dir " + dir.path +
                                      " --scenario " + scenarioFile + " --keys-file " + keysFile + " 2>&1");
    return {run.status, run.out, FilesOf(dir.path)};
}

// The report's top-level members as printed, by name: each starts on a line
// of its own, indented by two spaces.
std::map<std::string, std::string_view> ReportMembers(const std::string& report) {
    std::map<std::string, std::string_view> members;
    std::string name;
    std::size_t start = 0;
    for (std::size_t line = 0; line < report.size();) {
        std::size_t end = report.find('\n', line);
        if (end == std::string::npos) end = report.size();
        if (report.compare(line, 3, "  \"") == 0) {
            if (!name.empty()) members[name] = std::string_view(report).substr(start, line - start);
            name = report.substr(line + 3, report.find('"', line + 3) - line - 3);
            start = line;
        }
        line = end + 1;
    }
    if (!name.empty()) members[name] = std::string_view(report).substr(start);
    return members;
}

// Where two texts first part, by line.
std::string FirstDifferentLine(std::string_view linuxSide, std::string_view emulated) {
    std::size_t line = 1, at = 0;
    while (at < linuxSide.size() && at < emulated.size()) {
        const std::size_t a = std::min(linuxSide.find('\n', at), linuxSide.size());
        const std::size_t b = std::min(emulated.find('\n', at), emulated.size());
        if (linuxSide.substr(at, a - at) != emulated.substr(at, b - at))
            return "line " + std::to_string(line) + ":\n  Linux:    " + std::string(linuxSide.substr(at, a - at)) +
                   "\n  emulated: " + std::string(emulated.substr(at, b - at));
        at = a + 1;
        ++line;
    }
    return "one ends at line " + std::to_string(line) + " (Linux " + std::to_string(linuxSide.size()) +
           " bytes, emulated " + std::to_string(emulated.size()) + ")";
}

class AsiSweepFullRecorder : public ::testing::TestWithParam<const char*> {};

TEST_P(AsiSweepFullRecorder, TheEmulatedLibraryDoesWhatTheLinuxBuildDoes) {
    SKIP_WITHOUT_ASI_FILES();
    const char* build = GetParam();
    const TempDir work;
    const std::string scenarioFile = work.path + "/scenario.json";
    std::ofstream(scenarioFile, std::ios::binary) << SweepScenario(kScreens[0]).dump();
    const std::string keysFile = work.path + "/recorder.keys";
    std::ofstream(keysFile, std::ios::binary) << FullRecorderScript();

    // One after the other: each run holds the recorder's 240 MiB and a large
    // report, and the Linux run takes seconds.
    const TextRun linux = RunSimText(build, false, scenarioFile, keysFile);
    const TextRun emulated = RunSimText(build, true, scenarioFile, keysFile);
    ASSERT_EQ(linux.status, emulated.status) << "Linux: " << linux.out.substr(0, 2000)
                                             << "\nemulated: " << emulated.out.substr(0, 2000);
    ASSERT_EQ(linux.status, 0) << linux.out.substr(0, 2000);

    const auto linuxReport = ReportMembers(linux.out), emulatedReport = ReportMembers(emulated.out);
    for (const char* key : {"commands", "routines", "writes", "messages", "screen", "world"}) {
        ASSERT_TRUE(linuxReport.count(key) && emulatedReport.count(key)) << key;
        EXPECT_TRUE(linuxReport.at(key) == emulatedReport.at(key))
            << key << " " << FirstDifferentLine(linuxReport.at(key), emulatedReport.at(key));
    }
    // Every slot was recorded, the last one to the limit, and nothing was
    // refused for want of memory.
    const std::string_view messages = linuxReport.at("messages");
    const auto count = [&messages](const std::string& text) {
        std::size_t n = 0;
        for (std::size_t at = messages.find(text); at != std::string_view::npos; at = messages.find(text, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("\"Recording Started\""), static_cast<std::size_t>(kRecorderSlots));
    EXPECT_EQ(count("\"Recording limit reached, stopping...\""), 1u);
    EXPECT_EQ(count("Not enough memory"), 0u);

    ASSERT_EQ(linux.files.size(), 1u);
    const std::string& saved = linux.files.begin()->second;
    EXPECT_EQ(linux.files.begin()->first, "Orvex_CarRec.ini");
    for (int slot = 0; slot < kRecorderSlots; ++slot)
        EXPECT_NE(saved.find("[Car" + std::to_string(slot) + "]"), std::string::npos) << slot;
    EXPECT_NE(saved.find("dirt65529="), std::string::npos);
    ASSERT_EQ(emulated.files.size(), 1u);
    EXPECT_TRUE(saved == emulated.files.begin()->second)
        << "Orvex_CarRec.ini " << FirstDifferentLine(saved, emulated.files.begin()->second);
}

INSTANTIATE_TEST_SUITE_P(Sweep, AsiSweepFullRecorder, ::testing::ValuesIn(kBuilds),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
