// The plug-in loaded into the simulated game with its first frame run, the
// player on foot at (100, 200, 10) facing north, a second ped beside him and
// a car ahead of him; helpers read what the game saw.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/records/entity.h"
#include "host/records/game_globals.h"
#include "host/sim/effects_world.h"
#include "host/sim/game.h"
#include "host/sim/spawn_models.h"
#include "plugin/plugin_view.h"
#include "support/fresh_game.h"

constexpr sim::Vec3 kPlayerSpot{100.0f, 200.0f, 10.0f};
constexpr sim::Vec3 kOtherPedSpot{104.0f, 210.0f, 10.0f};
constexpr sim::Vec3 kCarSpot{100.0f, 220.0f, 10.0f};
constexpr int kAdmiral = 445;
constexpr int kBmx = 481;
constexpr int kPcj600 = 461;
constexpr int kQuad = 471;

// Handles: slot number * 256 + generation.
constexpr int kPlayerHandle = 1;
constexpr int kOtherPedHandle = 257;
constexpr int kCarHandle = 1;

class EffectsFixture : public ::testing::Test {
protected:
    void SetUp() override { Start(); }

    void Start(const std::string& settings = "", sim::Build build = sim::Build::Orvex) {
        StartFreshGame(game, settings, {}, build);
        game->SetPosition(Player(), kPlayerSpot);
        game->SetHeadingDegrees(Player(), 0.0f);
        otherPed = game->CreateEntity(sim::Pool::Ped, 7, kOtherPedSpot, 0.0f);
        car = game->CreateEntity(sim::Pool::Vehicle, kAdmiral, kCarSpot, 0.0f);
        game->ClearLogs();
    }

    const PluginView& View() const { return game->View(); }
    GameAddr Player() const { return game->PlayerPed(); }
    sim::Memory& Mem() { return game->Mem(); }

    // Puts the player into a new vehicle of a model, as its driver, and makes
    // it the vehicle his player record holds.
    GameAddr Drive(int model) {
        const GameAddr vehicle = game->CreateEntity(sim::Pool::Vehicle, model, kCarSpot, 0.0f);
        game->PutPedIntoVehicle(Player(), vehicle);
        Mem().Set<GameAddr>(game::kPlayerInfo + game::kPlayerInfoVehicle, vehicle);
        return vehicle;
    }

    GameAddr LocalPad() const { return sim::Effects().pads[0]; }

    // The script commands since the logs were cleared, one line each
    // ("0457 0 257": opcode and inputs, entities by handle), leaving out the
    // questions many steps ask: the player's ped, whether he is in a vehicle,
    // which vehicle, whether it exists, and his position.
    std::vector<std::string> Commands() const {
        static const std::set<std::uint16_t> kQuestions = {0x01F5, 0x00DF, 0x0811, 0x056E};
        std::vector<std::string> lines;
        for (const sim::ScriptLogEntry& entry : game->ScriptLog()) {
            if (kQuestions.count(entry.opcode)) continue;
            char opcode[8];
            std::snprintf(opcode, sizeof opcode, "%04X", entry.opcode);
            std::string line = opcode;
            for (const sim::Value& arg : entry.args) line += " " + arg.ToString();
            lines.push_back(line);
        }
        return lines;
    }

    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const sim::MessageLogEntry& m : game->Messages()) texts.push_back(m.text);
        return texts;
    }

    std::unique_ptr<sim::Game> game;
    GameAddr otherPed = 0;
    GameAddr car = 0;
};

using Lines = std::vector<std::string>;

inline void ExpectPosition(sim::Vec3 got, sim::Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}
