// The HUD colour file's text ("Orvex_HUDColor.ini"): one section per entry of
// the game's HUD colour table ("Color0" to "Color14") with the keys r, g, b
// and a in decimal.
#pragma once
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>

#include "host/records/game_globals.h"

class IniFile;

constexpr std::size_t kHudColorBytes = static_cast<std::size_t>(game::kHudColorCount) * game::kHudColorSize;
using HudColorTable = std::array<std::uint8_t, kHudColorBytes>;

// What a load takes from the file: each byte it gives a value for (in the
// table's order), and how many values it has that cannot be read as a number.
// Entries without a section give nothing.
struct HudColorRead {
    HudColorTable bytes{};
    std::bitset<kHudColorBytes> given;
    int skipped = 0;
};

HudColorRead ReadHudColors(IniFile& ini);
// Writes every entry of the table into its section.
void WriteHudColors(IniFile& ini, const HudColorTable& table);
