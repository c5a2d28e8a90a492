// The plug-in loaded into the simulated game with the menu open on the "Car
// Recording" page and the player sitting in a car; helpers that press the
// page's rows with the keys, drive the car along a path and read the slots.
//
// Every key press runs one frame, and every frame runs the recorder's step
// before the keys act: a row pressed in frame f takes effect from frame f + 1.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/records/entity.h"
#include "host/sim/game.h"
#include "menu/menu_screen.h"
#include "plugin/plugin_view.h"
#include "recorder/recording_rows.h"
#include "support/fresh_game.h"

constexpr int kRecordingCategory = 11;
constexpr int kRecordedModel = 411;

// Where the driven car stands at path step k: a straight line east, rising.
inline sim::Vec3 PathPoint(int k) {
    return {100.0f + static_cast<float>(k), 200.0f + 0.5f * static_cast<float>(k), 10.0f + 0.25f * static_cast<float>(k)};
}

class RecorderFixture : public ::testing::Test {
protected:
    void SetUp() override { Start(); }

    // A new game, the plug-in loaded, the player in a car at PathPoint(0) and
    // the menu open on the page with the cursor on row 0.
    void Start() {
        StartFreshGame(game);
        car = game->CreateEntity(sim::Pool::Vehicle, kRecordedModel, PathPoint(0), 0.0f);
        game->PutPedIntoVehicle(Player(), car);
        std::string keys = "F7";
        for (int i = 0; i < kRecordingCategory; ++i) keys += " NUMPAD2";
        game->PlayKeys(keys + " NUMPAD5 NUMPAD5 .");
        game->ClearLogs();
    }

    const PluginView& View() const { return game->View(); }
    RecorderStateRecord& Rec() const { return *View().recorder; }
    CarRecSlot& Slot(int i) const { return Rec().CarRecSlots[i]; }
    GameAddr Player() const { return game->PlayerPed(); }

    // Moves the item cursor to the row and selects it: one frame per key.
    void Press(int row) {
        std::string keys;
        for (int at = View().menu->SelItem; at < row; ++at) keys += "NUMPAD2 ";
        for (int at = View().menu->SelItem; at > row; --at) keys += "NUMPAD8 ";
        game->PlayKeys(keys + "NUMPAD5");
    }

    // Frames in which the driven car stands at the next points of its path
    // (the recorder samples it at the start of each frame).
    void Drive(int frames) {
        for (int i = 0; i < frames; ++i) {
            game->SetPosition(car, PathPoint(driven++));
            game->Frame();
        }
    }

    // Presses "Start Recording" with the car at the path's start, then drives
    // it for `frames` frames: the slot ends with recordedFrames = frames - 1.
    void Record(int frames) {
        driven = 0;
        game->SetPosition(car, PathPoint(0));
        Press(kRowStartRecording);
        Drive(frames);
    }

    // The cars the game holds besides the driven one.
    std::vector<GameAddr> PlaybackCars() const {
        std::vector<GameAddr> cars;
        for (GameAddr vehicle : game->Entities(sim::Pool::Vehicle))
            if (vehicle != car) cars.push_back(vehicle);
        return cars;
    }

    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const sim::MessageLogEntry& m : game->Messages()) texts.push_back(m.text);
        return texts;
    }

    // The page's rows as drawn in the last frame, top down.
    std::vector<MenuText> PageRows() const {
        std::vector<MenuText> rows;
        for (const MenuText& text : MenuTexts(*game))
            if (text.x == 600) rows.push_back(text);
        return rows;
    }

    // Script commands of one opcode since the logs were cleared, one line each
    // ("0519 1 1": opcode and inputs, entities by handle).
    std::vector<std::string> Commands(std::uint16_t opcode) const {
        std::vector<std::string> lines;
        for (const sim::ScriptLogEntry& entry : game->CommandsWithOpcode(opcode)) {
            char text[8];
            std::snprintf(text, sizeof text, "%04X", entry.opcode);
            std::string line = text;
            for (const sim::Value& arg : entry.args) line += " " + arg.ToString();
            lines.push_back(line);
        }
        return lines;
    }

    // Gives a slot frames without recording them, the way a load would.
    CarRecFrame* FillSlot(int i, int frames, int model = kRecordedModel) {
        CarRecSlot& slot = Slot(i);
        if (!slot.frames) slot.frames.reset((*View().recFrameAllocator)());
        for (int k = 0; k < frames; ++k) {
            const sim::Vec3 at = PathPoint(k + 1000 * i);
            float* v = slot.frames[k].values;
            v[kRecPositionX] = at.x;
            v[kRecPositionY] = at.y;
            v[kRecPositionZ] = at.z;
            v[kRecQuaternionW] = 1.0f;
            v[kRecHealth] = 1000.0f - static_cast<float>(k);
            v[kRecDirt] = 0.5f;
        }
        slot.recordedFrames = frames;
        slot.modelIndex = model;
        return slot.frames.get();
    }

    std::unique_ptr<sim::Game> game;
    GameAddr car = 0;
    int driven = 0;
};
