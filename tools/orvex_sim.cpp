// orvex-sim: loads a plug-in into the simulated game, plays a key script and
// prints what the game saw.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "asi_library.h"
#include "asi_pe_file.h"
#include "host/sim/game.h"
#include "host/sim/game_fault.h"
#include "host/sim/key_script.h"
#include "host/sim/radar_traces.h"
#include "scenario.h"
#include "sim_report.h"

namespace {

// Exit code for bad options and scenario errors, returned through UsageError; other run failures
// exit with 1 and game faults with 3.
constexpr int kUsageError = 2;
constexpr int kGameFault = 3;

const char* const kUsage =
    "usage: orvex-sim [--build orvex|hostfont] [--dir DIR] [--alt-draw] [--keys SCRIPT] [--keys-file FILE] [--json]\n"
    "                 [--png FILE] [--module NAME]... [--waypoint X,Y,Z] [--scenario FILE]\n"
    "                 [--asi FILE] [--asi-heap BYTES] [--unsupported-build]\n";

// The text ends on "Key names:" without a newline because --help prints the key labels on the same
// line and then ends the line itself.
const char* const kHelp =
    "Loads the plug-in into the simulated game, plays a key script and prints what the game saw.\n"
    "The settings come from Orvex.ini in --dir (a fresh directory without one when --dir is left out).\n"
    "\n"
    "  --build orvex|hostfont  the deliverable to load (orvex)\n"
    "  --dir DIR               the game's directory: Orvex.ini and the plug-in's files\n"
    "  --alt-draw              the game also runs the second drawing pass\n"
    "  --keys SCRIPT           the key script (below)\n"
    "  --keys-file FILE        the key script from a file (words separated by spaces or lines)\n"
    "  --json                  the report as JSON\n"
    "  --png FILE              the last frame's screen as a picture\n"
    "  --module NAME           a module loaded in the game before the plug-in (repeatable)\n"
    "  --waypoint X,Y,Z        a map waypoint\n"
    "  --scenario FILE         the world before the first frame, a JSON file (see README)\n"
    "  --asi FILE              run a real 32-bit plug-in library (.asi) under x86 emulation\n"
    "  --asi-heap BYTES        with --asi: the most the library's heap holds at once (512 MiB)\n"
    "  --unsupported-build     a game build the plug-in does not know\n"
    "Relative paths resolve against the caller's directory ($ORVEX_SIM_CWD when set).\n"
    "\n"
    "Key script: one frame per word. A+B keys down together; . a frame without keys;\n"
    "KEY*N held for N frames; KEYxN N separate presses; KEY_DOWN / KEY_UP hold and release a key\n"
    "across the following words (no frame of their own); DEVICE_RESET a loss and reset of the\n"
    "graphics device. Alt is MENU, Backspace BACK, Enter RETURN; LSHIFT/RSHIFT, LCONTROL/RCONTROL\n"
    "and LMENU/RMENU also count as SHIFT, CONTROL and MENU. The OEM keys also go by their characters\n"
    "(; = , - . / ` [ \\ ] '); a lone . stays a frame without keys, SHIFT+. presses the period key.\n"
    "Key names:";

// Filled by ParseOptions in argument order. The *Given flags tell an option that was left out from
// one given with its default value: buildGiven limits BuildContradiction to an explicit --build,
// and keysGiven and keysFileGiven catch repeats and the pair given together.
struct Options {
    sim::Build build = sim::Build::Orvex;
    bool buildGiven = false;
    std::string dir;
    bool altDraw = false;
    std::string keys;
    bool keysGiven = false;
    std::string keysFile;  // a script too long for the command line
    bool keysFileGiven = false;
    bool json = false;
    std::string png;
    std::vector<std::string> modules;  // loaded in the game before the plug-in
    std::optional<sim::Vec3> waypoint;
    std::string asi;
    // Set only by --asi-heap; ParseOptions rejects it when --asi is missing.
    std::optional<std::uint32_t> asiHeap;  // the emulated library's heap limit
    bool unsupportedBuild = false;
    std::string scenario;  // a JSON file: the world before the first frame
};

// "X,Y,Z": three finite numbers, nothing else.
sim::Vec3 ParsePoint(const std::string& text) {
    sim::Vec3 point;
    char rest = 0;
    // The trailing %c makes sscanf return 4 when anything follows the third number, so "1,2,3x"
    // and "1,2,3 " fail, as does "1,2", which returns 2. isfinite rejects the "inf" and "nan" that
    // %f would accept.
    if (std::sscanf(text.c_str(), "%f,%f,%f%c", &point.x, &point.y, &point.z, &rest) != 3 ||
        !std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z))
        throw std::invalid_argument("--waypoint needs three finite numbers X,Y,Z, not \"" + text + "\"");
    return point;
}

// A number of bytes the emulated heap can hold: decimal digits only.
std::uint32_t ParseHeapBytes(const std::string& text) {
    std::uint64_t bytes = 0;
    // With at most 10 digits the value stays below 10^10, so the uint64 accumulator cannot
    // overflow before the range check; the empty text is refused here.
    bool fits = !text.empty() && text.size() <= 10;
    for (char c : text) {
        // Once a non-digit is seen, fits stays false and accumulation stops, so "12a" fails while
        // "1048576" gives 1048576.
        fits = fits && c >= '0' && c <= '9';
        if (fits) bytes = bytes * 10 + static_cast<std::uint64_t>(c - '0');
    }
    // Zero is accepted; the upper bound is the emulated heap's full size.
    if (!fits || bytes > asi::kHeapSize)
        throw std::invalid_argument("--asi-heap needs a number of bytes from 0 to " + std::to_string(asi::kHeapSize) +
                                    ", not \"" + text + "\"");
    return static_cast<std::uint32_t>(bytes);
}

// The library must be there and be a PE file the emulation loads.
std::string CheckAsiFile(const std::string& path) {
    // A directory or a missing path fails here before any read is tried.
    if (!std::filesystem::is_regular_file(path)) return "--asi " + path + " is no file";
    try {
        // The parsed file is thrown away: the call only checks that the load would accept it, and
        // its error text follows the "--asi: " prefix.
        asi::ReadPeFile(path);
    } catch (const std::exception& e) {
        return std::string("--asi: ") + e.what();
    }
    return {};
}

// The picture is written after the run: the file must be writable before it.
// A file the check creates is removed again.
std::string CheckPngPath(const std::string& path) {
    const bool existed = std::filesystem::exists(path);
    // Opened in append mode, so an existing file is not truncated by the check.
    std::FILE* file = std::fopen(path.c_str(), "ab");
    // strerror is called right after fopen fails, before any other call can change errno.
    if (!file) return "cannot write " + path + ": " + std::strerror(errno);
    std::fclose(file);
    // Only a file the check itself created is removed, so an existing picture is never deleted
    // here.
    if (!existed) std::remove(path.c_str());
    return {};
}

// A relative path means one in the caller's directory: the launcher script
// changes directory and passes the caller's in ORVEX_SIM_CWD.
std::string FromCaller(const std::string& path) {
    const char* caller = std::getenv("ORVEX_SIM_CWD");
    // An empty path stays empty because empty means the option was not given; absolute paths stay
    // as they are. When ORVEX_SIM_CWD is unset or empty, relative paths resolve against the
    // process's own directory. For example, "keys.txt" with ORVEX_SIM_CWD=/work becomes
    // "/work/keys.txt".
    if (path.empty() || path[0] == '/' || !caller || !*caller) return path;
    return std::string(caller) + "/" + path;
}

std::string ReadKeysFile(const std::string& path) {
    // Binary mode keeps the bytes as they are; the key script parser splits on spaces and line
    // breaks itself.
    std::ifstream in(path, std::ios::binary);
    // Thrown as invalid_argument so that main reports an unreadable keys file as a usage error.
    if (!in) throw std::invalid_argument("cannot read the keys file " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int UsageError(const std::string& message) {
    std::fprintf(stderr, "orvex-sim: %s\n", message.c_str());
    return kUsageError;
}

// A --build beside --asi names the build of the .asi file, or it is an error.
// The Direct3D-font build is the one that needs the Direct3D extension
// library. A file that cannot be read is left to the load, which says why.
std::string BuildContradiction(const Options& options) {
    // Checks only when both --asi and an explicit --build are given; a default build never
    // contradicts the file.
    if (options.asi.empty() || !options.buildGiven) return {};
    asi::PeFile pe;
    try {
        pe = asi::ReadPeFile(options.asi);
    } catch (const std::runtime_error&) {
        // An unreadable file yields no contradiction here, so CheckAsiFile, which ParseOptions
        // runs afterwards, reports the real reason.
        return {};
    }
    const bool direct3d = std::any_of(pe.imports.begin(), pe.imports.end(),
                                      [](const asi::PeImport& i) { return i.name == "D3DXCreateFontA"; });
    // The build is judged only by whether the file imports D3DXCreateFontA: --build hostfont with
    // a file that imports it gives "... which is the orvex build".
    const sim::Build fileBuild = direct3d ? sim::Build::Orvex : sim::Build::HostFont;
    if (fileBuild == options.build) return {};
    return std::string("--build ") + (options.build == sim::Build::Orvex ? "orvex" : "hostfont") + " contradicts --asi " +
           options.asi + ", which is the " + (direct3d ? "orvex" : "hostfont") + " build";
}

// Returns an error text, or empty on success.
std::string ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Consumes the next argument by advancing i, so the loop does not read a value again as an
        // option. A missing value throws, and main turns that into a usage error.
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) throw std::invalid_argument(std::string(name) + " needs a value");
            return argv[++i];
        };
        // A repeated --build, --dir, --png, --asi, --asi-heap, --scenario or --waypoint keeps its
        // last value, while --module accumulates; only --keys and --keys-file reject a second use.
        if (arg == "--build") {
            const std::string build = value("--build");
            options.buildGiven = true;
            if (build == "orvex") options.build = sim::Build::Orvex;
            else if (build == "hostfont") options.build = sim::Build::HostFont;
            else return "unknown build \"" + build + "\" (orvex or hostfont)";
        } else if (arg == "--dir") {
            options.dir = value("--dir");
        } else if (arg == "--alt-draw") {
            options.altDraw = true;
        } else if (arg == "--keys") {
            if (options.keysGiven) return "--keys cannot be given twice";
            options.keys = value("--keys");
            options.keysGiven = true;
        } else if (arg == "--keys-file") {
            if (options.keysFileGiven) return "--keys-file cannot be given twice";
            options.keysFile = value("--keys-file");
            options.keysFileGiven = true;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--png") {
            options.png = value("--png");
        } else if (arg == "--module") {
            options.modules.push_back(value("--module"));
        } else if (arg == "--waypoint") {
            options.waypoint = ParsePoint(value("--waypoint"));
        } else if (arg == "--asi") {
            options.asi = value("--asi");
        } else if (arg == "--asi-heap") {
            options.asiHeap = ParseHeapBytes(value("--asi-heap"));
        } else if (arg == "--unsupported-build") {
            options.unsupportedBuild = true;
        } else if (arg == "--scenario") {
            options.scenario = value("--scenario");
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            std::fputs(kHelp, stdout);
            for (const std::string& name : sim::KeyNames()) std::printf(" %s", sim::KeyLabel(name).c_str());
            std::fputs("\n", stdout);
            std::exit(0);
        } else {
            return "unknown option \"" + arg + "\"";
        }
    }
    // Relative paths are resolved after the loop and before every filesystem check below, so each
    // check sees the same path the run will use.
    for (std::string* path : {&options.dir, &options.png, &options.keysFile, &options.scenario, &options.asi})
        *path = FromCaller(*path);
    if (!options.dir.empty() && !std::filesystem::is_directory(options.dir))
        return "--dir " + options.dir + " is no directory";
    // Runs before CheckAsiFile; for a file that cannot be read it stays silent and lets that check
    // give the error.
    if (std::string contradiction = BuildContradiction(options); !contradiction.empty()) return contradiction;
    // The pair check comes before the read, so a clash is reported even when the keys file would
    // also fail to read.
    if (options.keysFileGiven) {
        if (options.keysGiven) return "--keys and --keys-file cannot both be given";
        options.keys = ReadKeysFile(options.keysFile);
    }
    if (!options.asi.empty())
        if (std::string error = CheckAsiFile(options.asi); !error.empty()) return error;
    // Judged after the loop, so the order of --asi-heap and --asi on the command line does not
    // matter.
    if (options.asiHeap && options.asi.empty()) return "--asi-heap needs --asi";
    // Checked before the run so that an unwritable picture path fails at once instead of after the
    // whole key script has played.
    if (!options.png.empty())
        if (std::string error = CheckPngPath(options.png); !error.empty()) return error;
    return {};
}

}  // namespace

// Returns false and fills error when the picture cannot be written.
bool WriteScreenPng(const sim::Game& game, const std::string& path, std::string& error);

int main(int argc, char** argv) {
    Options options;
    try {
        if (std::string error = ParseOptions(argc, argv, options); !error.empty()) return UsageError(error);
        // The key script is parsed here only to validate it before any game is built; a key script
        // error thrown as invalid_argument ends as exit code 2 like the other option errors.
        sim::ParseKeyScript(options.keys);
    } catch (const std::invalid_argument& e) {
        return UsageError(e.what());
    }

    try {
        sim::Game game;
        if (!options.dir.empty()) game.SetDataDirectory(options.dir);
        game.SetAltDraw(options.altDraw);
        // The scenario is applied before modules, the waypoint and the plug-in, so it shapes the
        // world they load into.
        if (!options.scenario.empty()) {
            try {
                const nlohmann::json scenario = ReadScenarioFile(options.scenario);
                // The settings text goes into the data directory: never over a file of the caller's.
                if (ScenarioHasSettings(scenario) && !options.dir.empty())
                    throw ScenarioError("settings: cannot be used with --dir (it would overwrite Orvex.ini there)");
                ApplyScenario(game, scenario);
            } catch (const ScenarioError& e) {
                // Scenario errors count as usage errors (exit 2), not as game faults.
                return UsageError("scenario " + options.scenario + ": " + e.what());
            }
        }
        for (const std::string& module : options.modules) game.LoadModule(module);
        if (options.waypoint) sim::PlaceWaypoint(game, *options.waypoint);
        // Set before the load, so the plug-in, and the choice of kProbeUs10 below, both see the
        // unsupported build.
        if (options.unsupportedBuild) game.SetSupportedBuild(false);
        std::unique_ptr<asi::AsiLibrary> library;
        if (options.asi.empty()) {
            game.LoadPlugin(options.build);
        } else {
            // The probe value is passed only when the game reports a supported build, and 0
            // otherwise.
            library = std::make_unique<asi::AsiLibrary>(game, options.asi,
                                                        game.SupportedBuild() ? asi::kProbeUs10 : 0u);
            // The limit is set before Load, so allocations made while loading already count
            // against it.
            if (options.asiHeap) library->Engine().SetHeapLimit(*options.asiHeap);
            library->Load();
        }
        game.StartGraphics();
        game.PlayKeys(options.keys);
        // One more frame runs after the key script ends.
        game.Frame();
        // The game's report is built before Unload; the emulation's own report is taken after it.
        nlohmann::json report = RunReportJson(game);
        if (library) {
            library->Unload();
            report["emulation"] = library->Report();
        }
        if (options.json) std::cout << report.dump(2) << "\n";
        else std::cout << RunReportText(game);
        if (!options.png.empty()) {
            std::string error;
            // The picture is written after the report has been printed, so a failure here still
            // exits with 1 even though the report has already gone to stdout.
            if (!WriteScreenPng(game, options.png, error)) {
                std::fprintf(stderr, "orvex-sim: %s\n", error.c_str());
                return 1;
            }
        }
    } catch (const sim::GameFault& fault) {
        std::fprintf(stderr, "orvex-sim: game fault: %s\n", fault.what());
        return kGameFault;
    } catch (const asi::AsiFault& fault) {
        std::fprintf(stderr, "orvex-sim: emulation: %s\n", fault.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvex-sim: %s\n", e.what());
        return 1;
    }
    return 0;
}
