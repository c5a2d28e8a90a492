// The plug-in loaded into the simulated game with its first frame run, and
// helpers that walk the menu with the keys to a category of the first column
// and an entry of the second, and read the three columns the last frame drew.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/sim/game.h"
#include "menu/menu_screen.h"
#include "plugin/plugin_view.h"
#include "support/fresh_game.h"

// Categories of the first column.
enum Category : int {
    kTrainerSettings = 7,
    kTargetedPedInfo = 12,
    kCurrentWeaponInfo = 13,
    kControllerInfo = 14,
    kPlaySounds = 15,
    kCurrentAnimations = 16,
    kWeaponInfoEditor = 17,
    kHandlingEditor = 18,
};

class CategoryFixture : public ::testing::Test {
protected:
    void SetUp() override { Start(); }

    // A new game (with a settings file when given) with the plug-in loaded,
    // its graphics started and its first frame run.
    void Start(const std::string& settings = "", sim::Build build = sim::Build::Orvex) {
        StartFreshGame(game, settings, {}, build);
        game->ClearLogs();
    }

    const PluginView& View() const { return game->View(); }
    MenuStateRecord& Menu() const { return *View().menu; }
    GameAddr Player() const { return game->PlayerPed(); }

    // From the closed menu: opens the category and lets column 2 draw once.
    void OpenCategory(int category) {
        std::string keys = "F7";
        for (int i = 0; i < category; ++i) keys += " NUMPAD2";
        game->PlayKeys(keys + " NUMPAD5 .");
        game->ClearLogs();
    }

    // From the closed menu: opens the category, moves to the entry, opens its
    // page and lets it draw once.
    void OpenEntry(int category, int entry) {
        OpenCategory(category);
        std::string keys;
        for (int i = 0; i < entry; ++i) keys += "NUMPAD2 ";
        game->PlayKeys(keys + "NUMPAD5 .");
        game->ClearLogs();
    }

    // Presses a key `count` times, one frame each, then draws once more.
    void Press(const std::string& key, int count) {
        std::string keys;
        for (int i = 0; i < count; ++i) keys += key + " ";
        game->PlayKeys(keys + ".");
    }

    std::vector<std::string> TextsAt(bool (*column)(int x)) const {
        std::vector<std::string> texts;
        for (const MenuText& text : MenuTexts(*game))
            if (column(text.x)) texts.push_back(text.text);
        return texts;
    }
    std::vector<std::string> EntryTexts() const { return TextsAt([](int x) { return x == 300; }); }
    std::vector<std::string> ItemTexts() const { return TextsAt([](int x) { return x >= 600; }); }

    // The text drawn in column 2 at a row, if any (the last one drawn there).
    std::optional<std::string> EntryAt(int row) const {
        std::optional<std::string> found;
        const int y = (row + 1) * View().settings->MenuSize;
        for (const MenuText& text : MenuTexts(*game))
            if (text.x == 300 && text.y == y) found = text.text;
        return found;
    }

    std::string Highlighted(bool (*column)(int x)) const {
        for (const MenuText& text : MenuTexts(*game))
            if (column(text.x) && text.color == View().settings->TextColor1) return text.text;
        return {};
    }
    std::string HighlightedEntry() const { return Highlighted([](int x) { return x == 300; }); }
    std::string HighlightedItem() const { return Highlighted([](int x) { return x >= 600; }); }

    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const sim::MessageLogEntry& m : game->Messages()) texts.push_back(m.text);
        return texts;
    }

    std::unique_ptr<sim::Game> game;
};
