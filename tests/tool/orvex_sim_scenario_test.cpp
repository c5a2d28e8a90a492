// orvex-sim --scenario: each field of a scenario reaches the simulated game
// before the first frame, and a bad scenario stops with one line naming it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "asi/asi_fixture.h"
#include "support/run_command.h"
#include "support/temp_scenario.h"

namespace {

using nlohmann::json;

// Unlike RunScenario, no --json is added, so refusals can be checked as plain text.
CommandRun RunSim(const std::string& args) { return RunCommand(std::string(ORVEX_SIM_PATH) + " " + args + " 2>&1"); }

std::string Example(const char* name) { return std::string(ORVEX_SOURCE_DIR) + "/tools/scenarios/" + name; }

// On a failed run an empty json comes back after the test is marked failed, so later lookups read
// null instead of throwing.
json RunScenario(const std::string& path, const std::string& more = "") {
    const CommandRun run = RunSim("--json --scenario " + path + " " + more);
    EXPECT_EQ(run.status, 0) << run.out;
    return run.status == 0 ? json::parse(run.out) : json{};
}

// A scenario text orvex-sim must refuse, and the field its one line names.
struct BadScenario {
    // The scenario's full JSON text, which may be malformed on purpose.
    const char* text;
    // Text that must appear in the single refusal line, usually a dotted path with [index] parts.
    const char* named;
};

// The text is written to a temporary scenario file. Even with --json, a refusal must end with
// status 2, exactly one line, and that line must contain the named field.
void ExpectRefusedNaming(const BadScenario& c) {
    const TempScenario file(c.text);
    const CommandRun run = RunSim("--json --scenario " + file.path);
    EXPECT_EQ(run.status, 2) << c.text;
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << c.text << ": " << run.out;
    EXPECT_NE(run.out.find(c.named), std::string::npos) << c.text << ": " << run.out;
}

// The result is the first entry whose model matches, or nullptr if none does. It points into list,
// so it stays valid only while list does.
const json* FindModel(const json& list, int model) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const json& e) { return e["model"] == model; });
    return found == list.end() ? nullptr : &*found;
}

// Every field in driving.json has to show up in the world report: the player's position, heading,
// health, armour and money, his car with him as its driver, and one listed vehicle, ped and object
// each.
TEST(OrvexSimScenario, PlayerAndTheEntitiesAroundHimReachTheGame) {
    const json world = RunScenario(Example("driving.json"))["world"];
    const json& player = world["player"];
    EXPECT_FLOAT_EQ(player["position"][0].get<float>(), 2495.0f);
    EXPECT_FLOAT_EQ(player["position"][1].get<float>(), -1670.0f);
    EXPECT_NEAR(player["heading"].get<float>(), 90.0f, 0.01f);
    EXPECT_FLOAT_EQ(player["health"].get<float>(), 55.0f);
    EXPECT_FLOAT_EQ(player["armour"].get<float>(), 25.0f);
    EXPECT_EQ(world["money"], 12500);

    const json* car = FindModel(world["vehicles"], 411);
    ASSERT_NE(car, nullptr) << world["vehicles"];
    EXPECT_EQ(player["vehicle"], (*car)["handle"]);
    EXPECT_EQ((*car)["driver"], player["handle"]);
    // The player's car takes his position rather than one of its own.
    EXPECT_EQ((*car)["position"], player["position"]);  // the player's car stands where he does

    // Each row gives a world list, a model to find in it, and the x coordinate that model must
    // have.
    struct Listed {
        const char* list;
        int model;
        float x;
    };
    for (const Listed& listed : {Listed{"vehicles", 522, 2500.0f}, Listed{"peds", 7, 2490.0f},
                                 Listed{"objects", 1225, 2492.0f}}) {
        const json* entity = FindModel(world[listed.list], listed.model);
        ASSERT_NE(entity, nullptr) << listed.list;
        EXPECT_FLOAT_EQ((*entity)["position"][0].get<float>(), listed.x) << listed.list;
    }
    EXPECT_NEAR((*FindModel(world["vehicles"], 522))["heading"].get<float>(), 180.0f, 0.01f);
}

// The scenario puts the player in area 1 on foot, holding a vehicle of model 560. Its settings
// text must reach the state as OpenKey 120 and PageLength 10.
TEST(OrvexSimScenario, AreaHeldVehicleWaypointsAndSettingsReachTheGame) {
    const json report = RunScenario(Example("interior_holding_car.json"));
    const json& world = report["world"];
    EXPECT_EQ(world["player"]["area"], 1);
    EXPECT_EQ(world["interior"], 1);
    EXPECT_TRUE(world["player"]["vehicle"].is_null());
    const json* held = FindModel(world["vehicles"], 560);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(world["heldVehicle"], (*held)["handle"]);
    EXPECT_EQ(world["waypoint"], json::array({-2000.0, 150.0, 30.0}));
    EXPECT_EQ(report["state"]["settings"]["Options"]["OpenKey"], 120);
    EXPECT_EQ(report["state"]["settings"]["Options"]["PageLength"], 10);
}

// The scenario's module list is reported in order, and its build probe says unsupported. A bare
// run with --json is the opposite case: a supported build and no modules.
TEST(OrvexSimScenario, ModulesAndTheBuildProbeReachTheGame) {
    const json world = RunScenario(Example("samp_unsupported_build.json"))["world"];
    EXPECT_EQ(world["modules"], json::array({"cleo.asi", "samp.dll"}));
    EXPECT_EQ(world["supportedBuild"], false);
    // Without a scenario the build is supported and nothing is loaded.
    const CommandRun plain = RunSim("--json");
    ASSERT_EQ(plain.status, 0);
    EXPECT_EQ(json::parse(plain.out)["world"]["supportedBuild"], true);
    EXPECT_TRUE(json::parse(plain.out)["world"]["modules"].empty());
}

// With seat "passenger", the driver must be null and the player must be the car's only occupant.
TEST(OrvexSimScenario, APassengerSeatLeavesTheDriversSeatEmpty) {
    const TempScenario file(R"({"player": {"vehicle": {"model": 411, "seat": "passenger"}}})");
    const json world = RunScenario(file.path)["world"];
    const json* car = FindModel(world["vehicles"], 411);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(world["player"]["vehicle"], (*car)["handle"]);
    EXPECT_TRUE((*car)["driver"].is_null());
    EXPECT_EQ((*car)["occupants"], json::array({world["player"]["handle"]}));
}

// Field paths use dots for keys and [i] for array places. An unknown key is named as written
// ("helth"). A missing required key is named by where it belongs (player.vehicle.model,
// screen.height). The screen size needs both sides as positive whole numbers and no other keys.
// Text that does not parse is reported as "not valid JSON", and a top-level array as needing a
// "JSON object".
TEST(OrvexSimScenario, ABadScenarioGivesOneLineNamingTheFieldAndStatusTwo) {
    const BadScenario cases[] = {
        {R"({"player": {"position": [1, 2]}})", "player.position"},
        {R"({"player": {"health": "full"}})", "player.health"},
        {R"({"player": {"area": 300}})", "player.area"},
        {R"({"player": {"vehicle": {"seat": "driver"}}})", "player.vehicle.model"},
        {R"({"player": {"vehicle": {"model": 411, "seat": "roof"}}})", "player.vehicle.seat"},
        {R"({"player": {"helth": 5}})", "player.helth"},
        {R"({"vehicles": [{"model": 411}, {"model": 411, "position": [1, "a", 3]}]})", "vehicles[1].position[1]"},
        {R"({"peds": {"model": 7}})", "peds"},
        {R"({"modules": ["SAMP.dll", 3]})", "modules[1]"},
        {R"({"waypoints": [[1, 2, 3], 4]})", "waypoints[1]"},
        {R"({"supportedBuild": "no"})", "supportedBuild"},
        {R"({"settings": 5})", "settings"},
        {R"({"screen": {"width": 1280}})", "screen.height"},
        {R"({"screen": {"width": 0, "height": 720}})", "screen.width"},
        {R"({"screen": {"width": 1280, "height": 720.5}})", "screen.height"},
        {R"({"screen": {"width": 1280, "height": 720, "depth": 32}})", "screen.depth"},
        {R"({"screen": [1280, 720]})", "screen"},
        {R"({"player": )", "not valid JSON"},
        {R"([1, 2])", "JSON object"},
    };
    for (const BadScenario& c : cases) ExpectRefusedNaming(c);
    // A missing scenario file only has its status checked, not its line count.
    const CommandRun missing = RunSim("--scenario /nonexistent/scenario.json");
    EXPECT_EQ(missing.status, 2) << missing.out;
}

// Pad controls, animations, weapons and cutscenes show through the plug-in's
// pages (orvex_sim_paths_test); the rest shows in the world report.
TEST(OrvexSimScenario, PedsPassengersAndPickupsReachTheGame) {
    // The player drives, since no seat is given. Model 9 takes passenger seat 3, ped 12 is the one
    // aimed at, and the pickup must appear among the world's objects at its given position.
    const TempScenario file(R"({
        "player": {"vehicle": {"model": 411, "passengers": [{"model": 7}, {"model": 9, "seat": 3}]}},
        "peds": [{"model": 12, "health": 80, "armour": 25, "targeted": true}],
        "pickups": [{"model": 1212, "position": [1, 2, 3], "amount": 500}]})");
    const json world = RunScenario(file.path)["world"];
    const json* car = FindModel(world["vehicles"], 411);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ((*car)["driver"], world["player"]["handle"]);
    for (int model : {7, 9}) {
        const json* passenger = FindModel(world["peds"], model);
        ASSERT_NE(passenger, nullptr) << model;
        EXPECT_EQ((*passenger)["vehicle"], (*car)["handle"]) << model;
    }
    const json* aimedAt = FindModel(world["peds"], 12);
    ASSERT_NE(aimedAt, nullptr);
    EXPECT_FLOAT_EQ((*aimedAt)["health"].get<float>(), 80.0f);
    EXPECT_FLOAT_EQ((*aimedAt)["armour"].get<float>(), 25.0f);
    // The ped marked targeted becomes the effects' targeted ped.
    EXPECT_EQ(world["effects"]["targetedPed"], (*aimedAt)["handle"]);
    const json* pickup = FindModel(world["objects"], 1212);
    ASSERT_NE(pickup, nullptr);
    EXPECT_EQ((*pickup)["position"], json::array({1.0, 2.0, 3.0}));
}

// The two seat-0 cases differ. Seat 8 is out of range, and seat 0 clashes with the player, who
// holds passenger 0 when his seat is "passenger". With two targeted peds, the second one is named.
// A weapon without a type and a weapon with an unknown type both name weapons[0].type, and
// cutscenes need loadFrames to be present and not negative.
TEST(OrvexSimScenario, ABadNewFieldIsNamed) {
    const BadScenario cases[] = {
        {R"({"player": {"pad": {"crosss": 1}}})", "player.pad.crosss"},
        {R"({"player": {"pad": {"cross": 40000}}})", "player.pad.cross"},
        {R"({"player": {"animations": {"WALK_PLAYER": "slow"}}})", "player.animations.WALK_PLAYER"},
        {R"({"player": {"vehicle": {"model": 411, "passengers": [{"model": 7, "seat": 8}]}}})",
         "player.vehicle.passengers[0].seat"},
        {R"({"player": {"vehicle": {"model": 411, "seat": "passenger", "passengers": [{"model": 7, "seat": 0}]}}})",
         "player.vehicle.passengers[0].seat"},
        {R"({"peds": [{"model": 7, "targeted": true}, {"model": 8, "targeted": true}]})", "peds[1].targeted"},
        {R"({"peds": [{"model": 7, "weapons": [{"type": 99}]}]})", "peds[0].weapons[0].type"},
        {R"({"peds": [{"model": 7, "weapons": [{"ammo": 5}]}]})", "peds[0].weapons[0].type"},
        {R"({"pickups": [{"model": 1212, "amount": "lots"}]})", "pickups[0].amount"},
        {R"({"cutscenes": {"playFrames": 5}})", "cutscenes.loadFrames"},
        {R"({"cutscenes": {"loadFrames": -1}})", "cutscenes.loadFrames"},
    };
    for (const BadScenario& c : cases) ExpectRefusedNaming(c);
}

// Every number the game keeps as a 32-bit float must stay finite as one, and
// a pad word must lie in its control's range: otherwise the scenario is
// refused before the run, not taken into the game.
TEST(OrvexSimScenario, ANumberTheGameCannotHoldIsRefusedNamingTheField) {
    // Values such as 1e40 and 4e38 fit a double but lie above the largest 32-bit float, about
    // 3.4028e38, so they are refused with their path. The pad cases mark the ranges: Cross takes 0
    // to 255, and the sticks take -128 to 128, so 256, -1, 129 and -129 all fail.
    const BadScenario cases[] = {
        {R"({"player": {"position": [1e40, 0, 0]}})", "player.position[0]"},
        {R"({"player": {"heading": -1e39}})", "player.heading"},
        {R"({"player": {"health": 1e40}})", "player.health"},
        {R"({"player": {"armour": 1e400}})", "1e400"},  // beyond a double: the parse names the number
        {R"({"player": {"animations": {"IDLE_STANCE": 1e40}}})", "player.animations.IDLE_STANCE"},
        {R"({"player": {"vehicle": {"model": 411, "heading": 1e40}}})", "player.vehicle.heading"},
        {R"({"player": {"vehicle": {"model": 411, "passengers": [{"model": 7, "position": [0, 0, -1e40]}]}}})",
         "player.vehicle.passengers[0].position[2]"},
        {R"({"player": {"heldVehicle": {"model": 560, "position": [0, 1e40, 0]}}})", "player.heldVehicle.position[1]"},
        {R"({"vehicles": [{"model": 522, "heading": 4e38}]})", "vehicles[0].heading"},
        {R"({"peds": [{"model": 7, "health": 1e40}]})", "peds[0].health"},
        {R"({"peds": [{"model": 7, "armour": -1e40}]})", "peds[0].armour"},
        {R"({"objects": [{"model": 1225, "position": [1e40, 0, 0]}]})", "objects[0].position[0]"},
        {R"({"pickups": [{"model": 1212, "heading": 1e40}]})", "pickups[0].heading"},
        {R"({"waypoints": [[0, 1e40, 0]]})", "waypoints[0][1]"},
        {R"({"player": {"pad": {"cross": 256}}})", "player.pad.cross"},
        {R"({"player": {"pad": {"leftShoulder2": -1}}})", "player.pad.leftShoulder2"},
        {R"({"player": {"pad": {"leftStickX": 129}}})", "player.pad.leftStickX"},
        {R"({"player": {"pad": {"rightStickY": -129}}})", "player.pad.rightStickY"},
        // Above the signed 64-bit range: must not wrap round to -1.
        {R"({"player": {"money": 18446744073709551615}})", "player.money"},
        {R"({"peds": [{"model": 18446744073709551615}]})", "peds[0].model"},
    };
    for (const BadScenario& c : cases) ExpectRefusedNaming(c);

    // The ends of each range are taken.
    const TempScenario edges(R"({"player": {"health": 3.4e38, "armour": -3.4e38,
        "pad": {"cross": 255, "circle": 0, "leftStickX": -128, "leftStickY": 128}}})");
    const json world = RunScenario(edges.path)["world"];
    EXPECT_FLOAT_EQ(world["player"]["health"].get<float>(), 3.4e38f);
    EXPECT_FLOAT_EQ(world["player"]["armour"].get<float>(), -3.4e38f);
}

// The game-font build prints the open menu's title through the game's print
// routine at screen pixels: its place in 1080ths of the shorter side stays,
// its pixels follow the screen. The picture is as large as the screen.
TEST(OrvexSimScenario, TheScreenSizeReachesTheGameForTheLinuxBuildAndTheEmulatedLibrary) {
    struct Run {
        const char* what;
        std::string target;
    };
    // The emulated library is run only once the .asi files exist. Without them the test fails, but
    // the Linux build is still checked.
    std::vector<Run> runs = {{"Linux build", "--build hostfont"}};
    if (AsiFilesBuilt()) runs.push_back({"emulated library", "--asi " + AsiPath("OrvexHostFont.asi")});
    else ADD_FAILURE() << "the win32 build has not made the .asi files in " ORVEX_ASI_DIR;
    for (const Run& run : runs) {
        struct Seen {
            json firstPrint, printCall;
            int pictureWidth = 0, pictureHeight = 0;
        };
        // A scenario is made for the given screen size and run with F7 and a PNG. The lambda keeps
        // the first screen entry printed at screen pixels and the first routine call at that
        // address, then reads the picture size and deletes the PNG.
        auto seenAt = [&](int width, int height) {
            const TempScenario file(R"({"screen": {"width": )" + std::to_string(width) + R"(, "height": )" +
                                    std::to_string(height) + "}}");
            const std::string png = file.path + ".png";
            const json report = RunScenario(file.path, run.target + " --keys F7 --png " + png);
            Seen seen;
            for (const json& entry : report["screen"])
                if (entry["print"] == "screen") {
                    seen.firstPrint = entry;
                    break;
                }
            for (const json& call : report["routines"])
                if (call["address"] == "0x0071A700") {
                    seen.printCall = call;
                    break;
                }
            std::ifstream in(png, std::ios::binary);
            unsigned char header[24] = {};
            in.read(reinterpret_cast<char*>(header), sizeof header);
            // A PNG stores its width and height as big-endian 32-bit numbers at bytes 16 and 20,
            // inside the IHDR chunk that follows the 8-byte signature.
            auto bigEndian = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
            seen.pictureWidth = bigEndian(16);
            seen.pictureHeight = bigEndian(20);
            std::remove(png.c_str());
            return seen;
        };
        const Seen full = seenAt(1920, 1080), small = seenAt(1280, 720);
        EXPECT_EQ(full.pictureWidth, 1920) << run.what;
        EXPECT_EQ(full.pictureHeight, 1080) << run.what;
        EXPECT_EQ(small.pictureWidth, 1280) << run.what;
        EXPECT_EQ(small.pictureHeight, 720) << run.what;
        // The menu's place is cut to whole pixels of the screen the library read.
        auto onSmallScreen = [](float fullPixels) { return std::trunc(fullPixels * 720.0f / 1080.0f); };
        ASSERT_TRUE(full.firstPrint.is_object()) << run.what;
        EXPECT_EQ(small.firstPrint["text"], full.firstPrint["text"]) << run.what;
        for (const char* axis : {"x", "y"})
            EXPECT_NEAR(small.firstPrint[axis].get<float>(),
                        onSmallScreen(full.firstPrint[axis].get<float>()) * 1080.0f / 720.0f, 0.01f)
                << run.what << " " << axis;
        ASSERT_TRUE(full.printCall.is_object()) << run.what;
        ASSERT_TRUE(small.printCall.is_object()) << run.what;
        for (int axis : {0, 1})
            EXPECT_EQ(small.printCall["args"][axis].get<float>(), onSmallScreen(full.printCall["args"][axis].get<float>()))
                << run.what << " axis " << axis;
    }
}

// The camera follows the player: moved far from where the game starts him and
// turned west, he sees the health tag of a ped standing in front of him, on
// the screen's middle column, in both builds and both emulated libraries.
TEST(OrvexSimScenario, APedsLabelNearAMovedPlayerIsOnTheScreen) {
    // Heading 90 turns the player west, and the ped stands 5 units further along x. That puts it
    // straight ahead, so with Wallhack on its tag must sit at x 960 ± 1 on a 1920-wide screen,
    // with y inside the height. The tag's "0 AR" comes from the armour the scenario leaves out.
    const TempScenario file(R"({"player": {"position": [-2000, 150, 30], "heading": 90},
        "peds": [{"model": 7, "position": [-2005, 150, 30], "health": 80}],
        "settings": "[Options]\r\nWallhack=1\r\n"})");
    // Both Linux builds always run, and each emulated library is added once the .asi files are
    // built.
    std::vector<std::string> targets = {"--build orvex", "--build hostfont"};
    if (AsiFilesBuilt())
        for (const char* asi : {"Orvex.asi", "OrvexHostFont.asi"}) targets.push_back("--asi " + AsiPath(asi));
    else ADD_FAILURE() << "the win32 build has not made the .asi files in " ORVEX_ASI_DIR;
    for (const std::string& target : targets) {
        const json report = RunScenario(file.path, target + " --keys .");
        const json* tag = nullptr;
        for (const json& entry : report["screen"])
            if (entry["text"] == "80 HP 0 AR") tag = &entry;
        ASSERT_NE(tag, nullptr) << target << ": " << report["screen"];
        EXPECT_NEAR((*tag)["x"].get<float>(), 960.0f, 1.0f) << target;
        EXPECT_GT((*tag)["y"].get<float>(), 0.0f) << target;
        EXPECT_LT((*tag)["y"].get<float>(), 1080.0f) << target;
    }
}

// The interior scenario carries its own settings text, so giving --dir as well must be refused
// with status 2 and a line that mentions settings.
TEST(OrvexSimScenario, SettingsTextIsRefusedBesideADirectoryOfTheCallers) {
    const CommandRun run = RunSim("--scenario " + Example("interior_holding_car.json") + " --dir /tmp");
    EXPECT_EQ(run.status, 2) << run.out;
    EXPECT_NE(run.out.find("settings"), std::string::npos) << run.out;
}

}  // namespace
