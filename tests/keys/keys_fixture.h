// The plug-in loaded into the simulated game, its first frame run (the
// settings are loaded with their defaults), and helpers to put the menu on a
// page, the player into vehicles and to read what the game saw.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/records/entity.h"
#include "host/records/game_globals.h"
#include "host/sim/game.h"
#include "host/virtual_keys.h"
#include "plugin/plugin_view.h"
#include "support/plugin_test.h"

constexpr std::int32_t kSavedCarPage = 23;
constexpr int kVehicleModel = 411;

class KeysFixture : public PluginTest {
protected:
    void SetUp() override {
        Load();
        game.Frame();
        game.ClearLogs();
    }

    MenuStateRecord& Menu() const { return *View().menu; }

    // The menu open on a column and cursors, the title message already used.
    void OpenMenuAt(int level, int top = 0, int sub = 0, int item = 0) {
        Menu().MenuOpen = 1;
        Menu().ShowTitle = 0;
        Menu().MenuLevel = level;
        Menu().SelTop = top;
        Menu().SelSub = sub;
        Menu().SelItem = item;
    }

    // Selects a row of "Vehicle Options" > "Saved Car Options".
    void RunSavedCarRow(int row) {
        OpenMenuAt(2, 2, 6, row);
        Menu().ActivePage = kSavedCarPage;
        game.Tap({vk::Numpad5});
    }

    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const sim::MessageLogEntry& m : game.Messages()) texts.push_back(m.text);
        return texts;
    }

    GameAddr Player() const { return game.PlayerPed(); }

    GameAddr NewVehicle(sim::Vec3 pos = {100.0f, 200.0f, 10.0f}, float heading = 0.0f) {
        return game.CreateEntity(sim::Pool::Vehicle, kVehicleModel, pos, heading);
    }

    GameAddr PlayerInNewVehicle() {
        const GameAddr vehicle = NewVehicle();
        game.PutPedIntoVehicle(Player(), vehicle);
        return vehicle;
    }

    std::string Handle(GameAddr entity) const { return std::to_string(game.HandleOf(entity)); }

    // A command's inputs as text, "a, b, c", entities as their handles.
    static std::string ArgsText(const sim::ScriptLogEntry& entry) {
        std::string text;
        for (const sim::Value& v : entry.args) text += (text.empty() ? "" : ", ") + v.ToString();
        return text;
    }

    // The inputs of the last command with the opcode since the logs were
    // cleared; "none" when there was none.
    std::string LastArgs(std::uint16_t opcode) const {
        const auto found = game.CommandsWithOpcode(opcode);
        return found.empty() ? "none" : ArgsText(found.back());
    }

    float Health(GameAddr car) const { return game.Mem().Get<float>(car + vehicle::kHealth); }
    void SetHealth(GameAddr car, float health) { game.Mem().Set<float>(car + vehicle::kHealth, health); }

    // The first player-information record's vehicle.
    void HoldVehicle(GameAddr car) { game.Mem().Set<GameAddr>(game::kPlayerInfo + game::kPlayerInfoVehicle, car); }
};
