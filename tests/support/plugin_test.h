// A simulated game with a freshly loaded plug-in for each test.
#pragma once
#include <gtest/gtest.h>

#include "host/sim/game.h"
#include "plugin/plugin_view.h"

class PluginTest : public ::testing::Test {
protected:
    void Load(sim::Build build = sim::Build::Orvex) { game.LoadPlugin(build); }
    const PluginView& View() const { return game.View(); }

    sim::Game game;
};
