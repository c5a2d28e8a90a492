// orvex-sim: loads a plug-in into the simulated game, plays a key script and
// prints what the game saw.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <optional>
#include <string>
#include <vector>

#include "asi_library.h"
#include "host/sim/game.h"
#include "host/sim/game_fault.h"
#include "host/sim/key_script.h"
#include "host/sim/radar_traces.h"
#include "sim_report.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kGameFault = 3;

const char* const kUsage =
    "usage: orvex-sim [--build orvex|hostfont] [--dir DIR] [--alt-draw] [--keys SCRIPT] [--json] [--png FILE]\n"
    "                 [--module NAME]... [--waypoint X,Y,Z]\n"
    "                 [--asi FILE] [--unsupported-build]\n"
    "  --asi FILE           run a real 32-bit plug-in library (.asi) under x86 emulation\n"
    "  --unsupported-build  a game build the plug-in does not know\n";

struct Options {
    sim::Build build = sim::Build::Orvex;
    std::string dir;
    bool altDraw = false;
    std::string keys;
    bool json = false;
    std::string png;
    std::vector<std::string> modules;  // loaded in the game before the plug-in
    std::optional<sim::Vec3> waypoint;
    std::string asi;
    bool unsupportedBuild = false;
};

// "X,Y,Z": three numbers, nothing else.
sim::Vec3 ParsePoint(const std::string& text) {
    sim::Vec3 point;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%f,%f,%f%c", &point.x, &point.y, &point.z, &rest) != 3)
        throw std::invalid_argument("--waypoint needs X,Y,Z, not \"" + text + "\"");
    return point;
}

int UsageError(const std::string& message) {
    std::fprintf(stderr, "orvex-sim: %s\n", message.c_str());
    return kUsageError;
}

// Returns an error text, or empty on success.
std::string ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) throw std::invalid_argument(std::string(name) + " needs a value");
            return argv[++i];
        };
        if (arg == "--build") {
            const std::string build = value("--build");
            if (build == "orvex") options.build = sim::Build::Orvex;
            else if (build == "hostfont") options.build = sim::Build::HostFont;
            else return "unknown build \"" + build + "\" (orvex or hostfont)";
        } else if (arg == "--dir") {
            options.dir = value("--dir");
        } else if (arg == "--alt-draw") {
            options.altDraw = true;
        } else if (arg == "--keys") {
            options.keys = value("--keys");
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
        } else if (arg == "--unsupported-build") {
            options.unsupportedBuild = true;
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        } else {
            return "unknown option \"" + arg + "\"";
        }
    }
    return {};
}

}  // namespace

bool WriteScreenPng(const sim::Game& game, const std::string& path, std::string& error);

int main(int argc, char** argv) {
    Options options;
    try {
        if (std::string error = ParseOptions(argc, argv, options); !error.empty()) return UsageError(error);
        sim::ParseKeyScript(options.keys);
    } catch (const std::invalid_argument& e) {
        return UsageError(e.what());
    }

    try {
        sim::Game game;
        if (!options.dir.empty()) game.SetDataDirectory(options.dir);
        game.SetAltDraw(options.altDraw);
        for (const std::string& module : options.modules) game.LoadModule(module);
        if (options.waypoint) sim::PlaceWaypoint(game, *options.waypoint);
        game.SetSupportedBuild(!options.unsupportedBuild);
        std::unique_ptr<asi::AsiLibrary> library;
        if (options.asi.empty()) {
            game.LoadPlugin(options.build);
        } else {
            library = std::make_unique<asi::AsiLibrary>(game, options.asi,
                                                        options.unsupportedBuild ? 0u : asi::kProbeUs10);
            library->Load();
        }
        game.StartGraphics();
        game.PlayKeys(options.keys);
        game.Frame();
        nlohmann::json report = RunReportJson(game);
        if (library) {
            library->Unload();
            report["emulation"] = library->Report();
        }
        if (options.json) std::cout << report.dump(2) << "\n";
        else std::cout << RunReportText(game);
        if (!options.png.empty()) {
            std::string error;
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
