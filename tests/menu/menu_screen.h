// What the menu put on the simulated screen in the last frame: one entry per
// menu string. The Direct3D-font build draws each with five font draws (four
// black outline copies, then the text in its colour); the game-font build
// prints each once through the game's font routines, edged in black.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/sim/game.h"

struct MenuText {
    std::string text;
    int x = 0, y = 0;  // pixels
    std::uint32_t color = 0;
};

inline std::vector<MenuText> DirectFontTexts(const sim::Game& game) {
    constexpr std::uint32_t kOutline = 0xFF000000;
    struct Offset {
        int dx, dy;
    };
    constexpr Offset kOutlineOffsets[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    const auto& draws = game.FrameDraws();
    std::vector<MenuText> texts;
    if (draws.size() % 5 != 0) ADD_FAILURE() << "font draws do not come in fives: " << draws.size();
    for (std::size_t i = 0; i + 5 <= draws.size(); i += 5) {
        const sim::FontDrawEntry& top = draws[i + 4];
        for (int k = 0; k < 4; ++k) {
            const sim::FontDrawEntry& copy = draws[i + static_cast<std::size_t>(k)];
            if (copy.text != top.text || copy.argb != kOutline || copy.x != top.x + kOutlineOffsets[k].dx ||
                copy.y != top.y + kOutlineOffsets[k].dy)
                ADD_FAILURE() << "\"" << top.text << "\" lacks outline copy " << k;
        }
        texts.push_back({top.text, top.x, top.y, top.argb});
    }
    return texts;
}

inline std::vector<MenuText> GameFontTexts(const sim::Game& game) {
    std::vector<MenuText> texts;
    for (const sim::GamePrintEntry& print : game.FramePrints()) {
        if (!print.byFontRoutines) continue;
        if (print.font.edge != 1 || print.font.dropColor != 0xFF000000u)
            ADD_FAILURE() << "\"" << print.text << "\" lacks the black edge";
        if (print.pixelX != static_cast<float>(static_cast<int>(print.pixelX)) ||
            print.pixelY != static_cast<float>(static_cast<int>(print.pixelY)))
            ADD_FAILURE() << "\"" << print.text << "\" is not on a whole pixel";
        texts.push_back({print.text, static_cast<int>(print.pixelX), static_cast<int>(print.pixelY), print.font.color});
    }
    return texts;
}

inline std::vector<MenuText> MenuTexts(const sim::Game& game) {
    return game.PluginLoaded() && game.LoadedBuild() == sim::Build::HostFont ? GameFontTexts(game)
                                                                              : DirectFontTexts(game);
}

// The first string drawn with this text.
inline std::optional<MenuText> FindText(const std::vector<MenuText>& texts, const std::string& text) {
    for (const MenuText& shown : texts)
        if (shown.text == text) return shown;
    return std::nullopt;
}
