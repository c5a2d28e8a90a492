// The plug-in's cost per frame, case by case: the menu closed; every page of
// every category, found by walking the menu itself (column 1's rows, then
// column 2's rows of each category, each opened with the select key); and
// every per-frame setting on with full pools, the world from a scenario. For
// each case: the plug-in's own instructions per frame (callgrind, by call
// arcs: see callgrind_arcs.h), the game calls (script commands and routines)
// per frame, the same call with the same arguments made twice in a frame,
// heap allocations from the plug-in's code and files opened. Then the sizes
// of the Windows libraries, where build/win32 holds them.
//
//   frame_cost_bench            runs itself under callgrind, prints the report
//   frame_cost_bench --measure RESULTS   the measuring run (under callgrind)
#include <sys/wait.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "callgrind_arcs.h"
#include "file_open_count.h"
#include "heap_count.h"
#include "host/records/game_globals.h"
#include "host/sim/effects_world.h"
#include "host/sim/game.h"
#include "plugin/plugin_view.h"
#include "scenario.h"
#include "switch_everything_on.h"

namespace {

constexpr int kMeasuredFrames = 4;
constexpr int kWarmUpFrames = 2;

// The budgets, per frame.
constexpr std::uint64_t kClosedBudget = 300;
constexpr std::uint64_t kPageBudget = 20000;
constexpr std::uint64_t kAllOnBudget = 300000;
constexpr double kCallsBudget = 30;
constexpr std::uint64_t kLibraryBudget = 600 * 1024;

// --- the measuring run ---

std::string ScenarioPath(const char* name) { return std::string(ORVEX_BENCH_DIR) + "/scenarios/" + name; }

// Fifty saved teleports in the settings file, so that the saved teleports
// pages show full lists.
std::string FiftyTeleports() {
    std::string text = "[Teleports]\r\n";
    for (int n = 1; n <= 50; ++n) {
        const std::string k = "TP" + std::to_string(n);
        text += k + "X=" + std::to_string(100 + n) + ".5\r\n" + k + "Y=" + std::to_string(-200 - n) + ".25\r\n" + k +
                "Z=13.0\r\n" + k + "Name=Place " + std::to_string(n) + "\r\n";
    }
    return text;
}

// A new game with the menu pages' world: the player driving, a ped he
// targets, another car, an object; fifty saved teleports.
std::unique_ptr<sim::Game> PagesGame() {
    static const nlohmann::json scenario = ReadScenarioFile(ScenarioPath("menu_pages.json"));
    auto game = std::make_unique<sim::Game>();
    ApplyScenario(*game, scenario);
    game->WriteFile("Orvex.ini", FiftyTeleports());
    const auto peds = game->Entities(sim::Pool::Ped);
    sim::Effects().targetedPed = peds.back();
    game->LoadPlugin(sim::Build::Orvex);
    game->StartGraphics();
    game->Frame();
    return game;
}

// The full pools of the scenario, with what a scenario does not say: every
// third object a pickup, the first one spawned by the plug-in, the car the
// player drives saved, the camera over the crowd and the last ped targeted.
std::unique_ptr<sim::Game> FullPoolsGame() {
    auto game = std::make_unique<sim::Game>();
    ApplyScenario(*game, ReadScenarioFile(ScenarioPath("full_pools.json")));
    game->LoadPlugin(sim::Build::Orvex);
    game->StartGraphics();
    game->Frame();
    const PluginView& view = game->View();
    const auto objects = game->Entities(sim::Pool::Object);
    for (std::size_t o = 0; o < objects.size(); o += 3) sim::AttachPickup(*game, objects[o], static_cast<std::int32_t>(o));
    view.spawner->SpawnedObjects[0] = game->HandleOf(objects.front());
    *view.savedCar = game->HandleOf(game->VehicleOfPed(game->PlayerPed()));
    sim::SetCamera(*game, {10.0f, 20.0f, 15.0f}, 0.0f, -10.0f);
    sim::Effects().targetedPed = game->Entities(sim::Pool::Ped).back();
    SwitchEverythingOn(view);
    return game;
}

struct DrawnText {
    std::string text;
    int x = 0, y = 0;
};

// The menu strings of the last frame: the Direct3D font draws each five
// times, four black outline copies first.
std::vector<DrawnText> DrawnTexts(const sim::Game& game) {
    std::vector<DrawnText> texts;
    const auto& draws = game.FrameDraws();
    for (std::size_t i = 4; i < draws.size(); i += 5) texts.push_back({draws[i].text, draws[i].x, draws[i].y});
    return texts;
}

// The rows drawn in a column (at a layout base) by row, from the last frame;
// the title line above row 0 left out.
std::map<int, std::string> ColumnRows(const sim::Game& game, int layoutBase) {
    const int menuSize = game.View().settings->MenuSize;
    const int x = static_cast<int>(static_cast<float>(layoutBase) / 35.0f * static_cast<float>(menuSize));
    std::map<int, std::string> rows;
    for (const DrawnText& t : DrawnTexts(game))
        if (std::abs(t.x - x) <= 1 && menuSize > 0 && t.y / menuSize >= 1) rows[t.y / menuSize - 1] = t.text;
    return rows;
}

std::string Repeat(const std::string& key, int times) {
    std::string keys;
    for (int i = 0; i < times; ++i) keys += key + " ";
    return keys;
}

std::string Hex(unsigned value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

struct CaseFigures {
    double calls = 0;        // commands and routines per frame
    double repeats = 0;      // calls per frame made again with the same arguments
    std::string mostRepeated;
    double allocations = 0;  // from the plug-in's code, per frame
    double fileOpens = 0;    // per frame
};

// One key per call: what it is and its arguments.
std::string CallKey(const std::string& what, const std::vector<sim::Value>& args) {
    std::string key = what + "(";
    for (std::size_t i = 0; i < args.size(); ++i) key += (i ? ", " : "") + args[i].ToString();
    return key + ")";
}

CaseFigures CallFigures(const sim::Game& game) {
    CaseFigures figures;
    std::map<int, std::map<std::string, int>> perFrame;
    for (const sim::ScriptLogEntry& e : game.ScriptLog()) ++perFrame[e.frame][CallKey(Hex(e.opcode, 4), e.args)];
    for (const sim::RoutineLogEntry& e : game.RoutineLog()) ++perFrame[e.frame][CallKey("0x" + Hex(e.address, 6), e.args)];
    figures.calls = static_cast<double>(game.ScriptLog().size() + game.RoutineLog().size()) / kMeasuredFrames;
    int worst = 1;
    long repeats = 0;
    for (const auto& [frame, calls] : perFrame)
        for (const auto& [key, count] : calls) {
            repeats += count - 1;
            if (count > worst) {
                worst = count;
                figures.mostRepeated = key + " x" + std::to_string(count);
            }
        }
    figures.repeats = static_cast<double>(repeats) / kMeasuredFrames;
    return figures;
}

class Measurer {
public:
    explicit Measurer(const std::string& resultsPath) : out_(resultsPath) {}

    // Runs the warm-up frames, then the measured ones under callgrind's count.
    void Measure(sim::Game& game, const std::string& name, const std::string& kind) {
        game.Frames(kWarmUpFrames);
        game.ClearLogs();
        const int lookups = game.FileLookups();
        g_pluginAllocations = 0;
        g_fileOpens = 0;
        const std::string trigger = "case " + std::to_string(cases_);
        CALLGRIND_START_INSTRUMENTATION;
        CALLGRIND_ZERO_STATS;
        g_countingAllocations = g_countingFileOpens = true;
        RunFrames(game);
        g_countingAllocations = g_countingFileOpens = false;
        CALLGRIND_DUMP_STATS_AT(trigger.c_str());
        CALLGRIND_STOP_INSTRUMENTATION;
        CaseFigures figures = CallFigures(game);
        figures.allocations = static_cast<double>(g_pluginAllocations) / kMeasuredFrames;
        figures.fileOpens = static_cast<double>(g_fileOpens + game.FileLookups() - lookups) / kMeasuredFrames;
        out_ << trigger << '\t' << kind << '\t' << name << '\t' << figures.calls << '\t' << figures.repeats << '\t'
             << figures.mostRepeated << '\t' << figures.allocations << '\t' << figures.fileOpens << '\n';
        out_.flush();
        ++cases_;
    }

private:
    __attribute__((noinline)) static void RunFrames(sim::Game& game) {
        for (int f = 0; f < kMeasuredFrames; ++f) game.Frame();
    }

    std::ofstream out_;
    int cases_ = 0;
};

// Each category with column 2 shown, then each of its rows opened with the
// select key; a row whose page sends the menu back to column 2 (an action,
// an information category) is the category's column 2 again, measured once.
void MeasurePages(Measurer& measurer) {
    constexpr int kTopBase = 10, kSubBase = 300;
    std::map<int, std::string> categories;
    {
        auto game = PagesGame();
        game->PlayKeys("F7 .");
        categories = ColumnRows(*game, kTopBase);
    }
    for (const auto& [category, categoryName] : categories) {
        const std::string toCategory = "F7 " + Repeat("NUMPAD2", category) + "NUMPAD5 . ";
        std::map<int, std::string> entries;
        {
            auto game = PagesGame();
            game->PlayKeys(toCategory);
            entries = ColumnRows(*game, kSubBase);
            measurer.Measure(*game, categoryName, "page");
        }
        for (const auto& [entry, entryName] : entries) {
            auto game = PagesGame();
            game->PlayKeys(toCategory + Repeat("NUMPAD2", entry) + "NUMPAD5 .");
            if (game->View().menu->MenuLevel == 2) measurer.Measure(*game, categoryName + " > " + entryName, "page");
        }
    }
}

int RunMeasuring(const std::string& resultsPath) {
    Measurer measurer(resultsPath);
    {
        auto game = PagesGame();
        measurer.Measure(*game, "menu closed", "closed");
    }
    {
        auto game = FullPoolsGame();
        measurer.Measure(*game, "every per-frame setting on, full pools", "all-on");
    }
    MeasurePages(measurer);
    return 0;
}

// --- the report ---

struct CaseRow {
    std::string kind, name, mostRepeated;
    double calls = 0, repeats = 0, allocations = 0, fileOpens = 0;
    std::uint64_t instructions = 0;
    bool measured = false;
};

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, '\t')) fields.push_back(field);
    return fields;
}

std::string Grouped(std::uint64_t n) {
    std::string digits = std::to_string(n), text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

std::uint64_t Budget(const std::string& kind) {
    return kind == "closed" ? kClosedBudget : kind == "all-on" ? kAllOnBudget : kPageBudget;
}

std::string SelfPath() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).string();
}

int RunUnderCallgrind(const std::string& dir, const std::string& results) {
    const std::string self = SelfPath();
    const std::string outFile = "--callgrind-out-file=" + dir + "/cg.out";
    std::vector<std::string> args = {"valgrind", "--tool=callgrind", "--quiet", outFile, "--instr-atstart=no",
                                     "--dump-instr=no", "--dump-line=no", "--compress-strings=no",
                                     "--compress-pos=no", self, "--measure", results};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        execvp("valgrind", argv.data());
        std::perror("valgrind");
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

void ReportLibraries() {
    std::printf("\nWindows libraries (budget %s bytes each):\n", Grouped(kLibraryBudget).c_str());
    const std::string dir = std::string(ORVEX_SOURCE_DIR) + "/build/win32/";
    for (const char* name : {"Orvex.asi", "OrvexHostFont.asi"}) {
        const std::string path = dir + name;
        std::error_code error;
        const auto bytes = std::filesystem::file_size(path, error);
        if (error) {
            std::printf("  %-18s not built (build/win32 holds none)\n", name);
            continue;
        }
        // The stripped size, as the release zip holds it, where the
        // cross toolchain's strip is at hand.
        const std::string stripped = std::filesystem::temp_directory_path().string() + "/frame-cost-" + name;
        const std::string command = "i686-w64-mingw32-strip -o '" + stripped + "' '" + path + "' 2>/dev/null";
        std::uintmax_t strippedBytes = 0;
        if (std::system(command.c_str()) == 0) {
            strippedBytes = std::filesystem::file_size(stripped, error);
            std::filesystem::remove(stripped, error);
        }
        const std::uintmax_t measured = strippedBytes ? strippedBytes : bytes;
        std::printf("  %-18s %s bytes as built, %s stripped  %s\n", name, Grouped(bytes).c_str(),
                    strippedBytes ? Grouped(strippedBytes).c_str() : "?", measured <= kLibraryBudget ? "ok" : "OVER");
    }
}

int RunReport() {
    char dirTemplate[] = "/tmp/orvex-frame-cost-XXXXXX";
    if (!mkdtemp(dirTemplate)) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string dir = dirTemplate;
    const std::string results = dir + "/cases.tsv";
    if (RunUnderCallgrind(dir, results) != 0) {
        std::fprintf(stderr, "frame_cost_bench: the measuring run under callgrind failed\n");
        return 1;
    }

    std::map<std::string, CaseRow> rows;
    std::vector<std::string> order;
    std::ifstream in(results);
    for (std::string line; std::getline(in, line);) {
        const auto f = SplitTabs(line);
        if (f.size() < 8) continue;
        CaseRow row{f[1], f[2], f[5], std::stod(f[3]), std::stod(f[4]), std::stod(f[6]), std::stod(f[7])};
        rows[f[0]] = row;
        order.push_back(f[0]);
    }
    const std::string plugin = std::filesystem::canonical(ORVEX_PLUGIN_ORVEX).string();
    const std::string self = SelfPath();
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string path = entry.path().string();
        if (path.find("/cg.out") == std::string::npos) continue;
        const std::string trigger = DumpTrigger(path);
        const auto found = rows.find(trigger);
        if (found == rows.end()) continue;
        found->second.instructions = ReadArcCosts(path, plugin, self).PluginOwn() / kMeasuredFrames;
        found->second.measured = true;
    }
    std::filesystem::remove_all(dir);

    std::printf("Plug-in instructions per frame (callgrind, host calls subtracted), game calls per frame,\n"
                "calls repeated with the same arguments in a frame, plug-in heap allocations and files opened\n"
                "per frame; %d frames measured after %d.\n\n",
                kMeasuredFrames, kWarmUpFrames);
    std::printf("%-62s %10s %8s %4s %6s %6s %5s %5s  %s\n", "case", "instr", "budget", "", "calls", "repeat", "alloc",
                "files", "most repeated");
    int over = 0, pages = 0, pagesOver = 0, callsOver = 0, repeating = 0, allocating = 0, reading = 0;
    std::uint64_t heaviest = 0;
    std::string heaviestName;
    for (const std::string& key : order) {
        const CaseRow& row = rows[key];
        const std::uint64_t budget = Budget(row.kind);
        const bool ok = row.measured && row.instructions <= budget;
        if (!ok) ++over;
        if (row.kind == "page") {
            ++pages;
            if (!ok) ++pagesOver;
            if (row.instructions > heaviest) {
                heaviest = row.instructions;
                heaviestName = row.name;
            }
        }
        if (row.calls > kCallsBudget) ++callsOver;
        if (row.repeats > 0) ++repeating;
        if (row.allocations > 0) ++allocating;
        if (row.fileOpens > 0) ++reading;
        std::printf("%-62s %10s %8s %4s %6.1f %6.1f %5.1f %5.1f  %s\n", row.name.c_str(),
                    row.measured ? Grouped(row.instructions).c_str() : "?", Grouped(budget).c_str(), ok ? "ok" : "OVER",
                    row.calls, row.repeats, row.allocations, row.fileOpens, row.mostRepeated.c_str());
    }
    std::printf("\n%d pages; %d over %s instructions (heaviest: %s, %s)\n", pages, pagesOver,
                Grouped(kPageBudget).c_str(), heaviestName.c_str(), Grouped(heaviest).c_str());
    std::printf("cases over their instruction budget: %d\n", over);
    std::printf("cases with more than %.0f game calls per frame: %d\n", kCallsBudget, callsOver);
    std::printf("cases that repeat a call with the same arguments in a frame: %d\n", repeating);
    std::printf("cases with heap allocations from the plug-in: %d; with files opened: %d\n", allocating, reading);
    ReportLibraries();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 3 && std::strcmp(argv[1], "--measure") == 0) return RunMeasuring(argv[2]);
        if (argc != 1) {
            std::fprintf(stderr, "usage: frame_cost_bench\n");
            return 2;
        }
        return RunReport();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "frame_cost_bench: %s\n", e.what());
        return 1;
    }
}
