// orvex-sim with a scenario reaches the plug-in's paths that need the game's
// side of things: the typed cheat code, a targeted ped, pad controls, the
// player's animations, pickups, a cutscene played to its end, passenger seats
// and the models of the scenario's vehicles.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "support/run_command.h"
#include "support/temp_scenario.h"

namespace {

using nlohmann::json;

// Menu roads, from a closed menu: the category, then the entry.
constexpr const char* kTargetedPedInfo = "F7 NUMPAD2x12 NUMPAD5 .";
constexpr const char* kControllerInfo = "F7 NUMPAD2x14 NUMPAD5 .";
constexpr const char* kCurrentAnimations = "F7 NUMPAD2x16 NUMPAD5 .";
constexpr const char* kCheatCode = "Q U I E T L A N T E R N M A K E S N O I S E";

json RunSim(const std::string& args) {
    const CommandRun run = RunCommand(std::string(ORVEX_SIM_PATH) + " --json " + args + " 2>&1");
    EXPECT_EQ(run.status, 0) << run.out;
    return run.status == 0 ? json::parse(run.out) : json{};
}

json RunScenario(const std::string& scenario, const std::string& more) {
    const TempScenario file(scenario);
    return RunSim("--scenario " + file.path + " " + more);
}

// The texts of the last frame's screen, without the outline copies.
std::vector<std::string> Texts(const json& report) {
    std::vector<std::string> texts;
    for (const json& entry : report["screen"])
        if (!entry["outline"].get<bool>()) texts.push_back(entry["text"]);
    return texts;
}

bool Shows(const json& report, const std::string& text) {
    const std::vector<std::string> texts = Texts(report);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::vector<json> Commands(const json& report, const std::string& opcode) {
    std::vector<json> found;
    for (const json& command : report["commands"])
        if (command["opcode"] == opcode) found.push_back(command);
    return found;
}

// The messages after the first frame, where F7 opens the menu with its title.
std::vector<std::string> Messages(const json& report) {
    std::vector<std::string> texts;
    for (const json& message : report["messages"])
        if (message["frame"].get<int>() > 1) texts.push_back(message["text"]);
    return texts;
}

TEST(OrvexSimPaths, TheTypedCheatCodeSpawnsTheTagPedWhileTheScriptModuleIsLoaded) {
    const json report = RunSim(std::string("--module cleo.asi --keys '") + kCheatCode + " .'");
    const json& peds = report["world"]["peds"];
    ASSERT_EQ(peds.size(), 2u) << peds;  // the player and the tag ped
    const json& tagPed = peds[0]["handle"] == report["world"]["player"]["handle"] ? peds[1] : peds[0];
    EXPECT_EQ(tagPed["model"], 0);
    EXPECT_EQ(tagPed["position"], report["world"]["player"]["position"]);
    const std::vector<json> tests = Commands(report, "0x0ADC");
    ASSERT_FALSE(tests.empty());
    EXPECT_EQ(std::count_if(tests.begin(), tests.end(), [](const json& c) { return c["result"].get<bool>(); }), 1);
    EXPECT_FALSE(Commands(report, "0x05E2").empty());  // it attacks the player
    EXPECT_TRUE(Shows(report, "MossyQuill427")) << json(Texts(report));

    // Keys typed before the code do not matter; a code short of its last
    // letter, or no script module, spawns nothing.
    struct Case {
        std::string args;
        std::size_t peds;
    };
    const Case cases[] = {
        {std::string("--module cleo.asi --keys 'A B 1 ") + kCheatCode + " .'", 2},
        {"--module cleo.asi --keys 'Q U I E T L A N T E R N M A K E S N O I S .'", 1},
        {std::string("--keys '") + kCheatCode + " .'", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(RunSim(c.args)["world"]["peds"].size(), c.peds) << c.args;
}

TEST(OrvexSimPaths, TargetedPedInfoShowsTheAimedAtPedsHealthAndWeapons) {
    const std::string scenario = R"({"peds": [
        {"model": 7, "health": 40},
        {"model": 9, "targeted": true, "health": 80, "armour": 25,
         "weapons": [{"type": 30, "ammo": 300}, {"type": 22, "ammo": 68}]}]})";
    const json report = RunScenario(scenario, std::string("--keys '") + kTargetedPedInfo + "'");
    for (const char* row : {"Health: 80", "Armor: 25", "Model: 9", "Current Weapon: AK47", "Slot 6: AK47 Ammo: 300"})
        EXPECT_TRUE(Shows(report, row)) << row << " in " << json(Texts(report));
    EXPECT_FALSE(Shows(report, "No targeted ped"));

    const json nobody = RunScenario(R"({"peds": [{"model": 9, "health": 80}]})",
                                    std::string("--keys '") + kTargetedPedInfo + "'");
    EXPECT_TRUE(Shows(nobody, "No targeted ped")) << json(Texts(nobody));
}

// Controller Info shows the pad's words: what the scenario holds, and what
// the plug-in's effects press.
TEST(OrvexSimPaths, PadControlsShowOnControllerInfoAndTheEffectsPressThem) {
    const json held = RunScenario(R"({"player": {"pad": {"cross": 255, "leftStickX": -100}}})",
                                  std::string("--keys '") + kControllerInfo + "'");
    for (const char* row : {"Cross: 255", "Left Stick X: -100", "Circle: 0"})
        EXPECT_TRUE(Shows(held, row)) << row << " in " << json(Texts(held));

    // Super Sprint on foot pulses the held Cross button: 128 and 0 on
    // alternate frames.
    std::set<std::string> cross;
    for (const char* more : {"", " ."}) {
        const json report = RunScenario(R"({"player": {"pad": {"cross": 255}},
                                            "settings": "[Options]\r\nSuperSprint=1\r\n"})",
                                        std::string("--keys '") + kControllerInfo + more + "'");
        for (const std::string& text : Texts(report))
            if (text.rfind("Cross: ", 0) == 0) cross.insert(text);
    }
    EXPECT_EQ(cross, (std::set<std::string>{"Cross: 0", "Cross: 128"}));

    // The Triggerbot presses Circle while the player aims at a living ped.
    const std::string triggerbot = R"(, "settings": "[Options]\r\nTriggerbot=1\r\n"})";
    const json aiming = RunScenario(R"({"peds": [{"model": 9, "targeted": true}])" + triggerbot,
                                    std::string("--keys '") + kControllerInfo + "'");
    EXPECT_TRUE(Shows(aiming, "Circle: 128")) << json(Texts(aiming));
    const json notAiming = RunScenario(R"({"peds": [{"model": 9}])" + triggerbot,
                                       std::string("--keys '") + kControllerInfo + "'");
    EXPECT_TRUE(Shows(notAiming, "Circle: 0")) << json(Texts(notAiming));
}

TEST(OrvexSimPaths, CurrentAnimationsListsThePlayersAnimations) {
    const json report = RunScenario(R"({"player": {"animations": {"IDLE_STANCE": 0.25, "WALK_PLAYER": 1.5}}})",
                                    std::string("--keys '") + kCurrentAnimations + "'");
    EXPECT_TRUE(Shows(report, "IDLE_STANCE, Time: 0.25")) << json(Texts(report));
    EXPECT_TRUE(Shows(report, "WALK_PLAYER, Time: 1.5")) << json(Texts(report));
}

TEST(OrvexSimPaths, APickupInSightCarriesItsLabel) {
    // In front of the camera, which starts behind the player looking north.
    const json report = RunScenario(R"({"pickups": [{"model": 1212, "position": [2488.5, -1660.0, 13.3], "amount": 500},
                                                    {"model": 355, "position": [2490.0, -1658.0, 13.3], "amount": 90}],
                                        "settings": "[Options]\r\nObjectWallhack=1\r\n"})",
                                    "--keys '.'");
    EXPECT_TRUE(Shows(report, "500$")) << json(Texts(report));
    EXPECT_TRUE(Shows(report, "AK-47 Ammo: 90")) << json(Texts(report));
}

TEST(OrvexSimPaths, ACutsceneFromTheListPlaysToItsEndAndGivesThePlayerHisAreaBack) {
    // Misc > Cutscene List, one row down to "Intro 1" (area 14), selected;
    // then enough frames for the game to load and play it.
    const std::string keys = "--keys 'F7 NUMPAD2x3 NUMPAD5 NUMPAD2x5 NUMPAD5 . NUMPAD2 . NUMPAD5 .*12'";
    const json report =
        RunScenario(R"({"player": {"area": 3}, "cutscenes": {"loadFrames": 2, "playFrames": 5}})", keys);
    const std::vector<json> load = Commands(report, "0x02E4");
    const std::vector<json> start = Commands(report, "0x02E7");
    const std::vector<json> clear = Commands(report, "0x02EA");
    ASSERT_EQ(load.size(), 1u);
    EXPECT_EQ(load[0]["args"][0], "PROLOG1");
    ASSERT_EQ(start.size(), 1u);
    ASSERT_EQ(clear.size(), 1u);
    EXPECT_EQ(start[0]["frame"].get<int>(), load[0]["frame"].get<int>() + 2);
    EXPECT_EQ(clear[0]["frame"].get<int>(), start[0]["frame"].get<int>() + 5);
    EXPECT_EQ(report["world"]["player"]["area"], 3);
    EXPECT_EQ(report["world"]["interior"], 3);
    EXPECT_EQ(report["world"]["effects"]["cutscene"]["running"], false);
    EXPECT_EQ(report["state"]["toggles"]["CutsceneRequested"], 0);

    // A game that takes no cutscenes never loads the one asked for.
    const json never = RunScenario(R"({"player": {"area": 3}})", keys);
    EXPECT_TRUE(Commands(never, "0x02E7").empty());
    EXPECT_EQ(never["state"]["toggles"]["CutsceneRequested"], 1);
    EXPECT_EQ(never["world"]["player"]["area"], 14);
}

// Vehicle Options > Other > "Cycle Through Passenger Seats", pressed twice.
TEST(OrvexSimPaths, SeatCyclingPassesOverTheSeatsOthersHold) {
    const std::string keys = "--keys 'F7 NUMPAD2x2 NUMPAD5 NUMPAD2x7 NUMPAD5 NUMPAD2x2 NUMPAD5 . NUMPAD5'";
    struct Case {
        const char* vehicle;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        // Passenger 0, a ped in passenger 1: on to 2, then 3.
        {R"({"model": 411, "seat": "passenger", "passengers": [{"model": 7}]})", {"Passenger 2", "Passenger 3"}},
        // The driver, peds in passengers 0 and 2.
        {R"({"model": 411, "passengers": [{"model": 7}, {"model": 9, "seat": 2}]})", {"Passenger 1", "Passenger 3"}},
    };
    for (const Case& c : cases) {
        const json report = RunScenario(std::string(R"({"player": {"vehicle": )") + c.vehicle + "}}", keys);
        EXPECT_EQ(Messages(report), c.messages) << c.vehicle;
    }
}

// Color Options > "Random Natural Color", and Other > "Fuck Up Car", on the
// car of the shipped scenario.
TEST(OrvexSimPaths, TheScenariosCarTakesARandomColourAndCopiesOfItsModel) {
    const std::string scenario = std::string(ORVEX_SOURCE_DIR) + "/tools/scenarios/driving.json";
    const json colour = RunSim("--scenario " + scenario + " --keys 'F7 NUMPAD2x2 NUMPAD5 NUMPAD2x5 NUMPAD5 NUMPAD2 . NUMPAD5'");
    const std::vector<json> created = Commands(colour, "0x00A5");
    ASSERT_EQ(created.size(), 1u) << colour["commands"];
    EXPECT_EQ(created[0]["args"][0], 411);
    EXPECT_EQ(Commands(colour, "0x00A6").size(), 1u);
    EXPECT_TRUE(Messages(colour).empty()) << json(Messages(colour));

    const json copies = RunSim("--scenario " + scenario + " --keys 'F7 NUMPAD2x2 NUMPAD5 NUMPAD2x7 NUMPAD5 NUMPAD5'");
    const json& vehicles = copies["world"]["vehicles"];
    EXPECT_EQ(std::count_if(vehicles.begin(), vehicles.end(), [](const json& v) { return v["model"] == 411; }), 35);
}

}  // namespace
