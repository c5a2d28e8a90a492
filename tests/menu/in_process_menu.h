// Drives the menu code linked into the test binary, with a simulated game
// alive for the host calls. The test binary's own copies of the plug-in's
// state start fresh for each test, with the menu font made from no settings
// file.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "state/feature_toggles.h"
#include "state/settings.h"
#include "host/sim/game.h"
#include "menu/menu_font.h"
#include "menu/menu_screen.h"
#include "state/menu_state.h"

class InProcessMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        Settings = SettingsRecord{};
        GameMode = 0;
        VehicleListLast = 211;
        PedListLast = 274;
        SettingsLoaded = 0;
        MenuState = MenuStateRecord{};
        ListPositions = ListPositionsRecord{};
        TextInputs = TextInputsRecord{};
        FeatureToggles = FeatureTogglesRecord{};
        EditValues = EditValuesRecord{};
        SpawnOptions = SpawnOptionsRecord{};
        MenuFont = 0;
        CreateMenuFont();
    }
    void TearDown() override { ReleaseMenuFont(); }

    // Clears the screen for the next drawing run.
    void ClearScreen() { game.Frame(); }
    std::vector<MenuText> Screen() const { return MenuTexts(game); }

    sim::Game game;
};
