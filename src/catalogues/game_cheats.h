// The game's own cheats in the order of the "Cheats" page: each one's label
// and the routine (no arguments, no result) that carries it out.
#pragma once
#include <cstddef>

#include "host/game_addr.h"

// Pairs each label of the "Cheats" page with the game routine, held as a GameAddr, that carries
// that cheat out. The table's order is the page's row order, so one row index picks both the text
// shown and the routine called. Each routine is called with no arguments, and its result is not
// used.
struct GameCheat {
    const char* label;
    GameAddr routine;
};

// Rows follow the page, not the alphabet ("Great Cars" is second, "Apache" fourth). Inserting or
// moving an entry shifts the row of every entry after it.
inline constexpr GameCheat kGameCheats[] = {
    {"Adrenaline", 0x439880},
    {"Great Cars", 0x4394E0},
    {"Bad Cars", 0x4394B0},
    {"Apache", 0x43A550},
    {"Beach Party", 0x439230},
    {"Black Cars", 0x4390F0},
    {"Blow Up All Cars", 0x439D80},
    {"Cloudy Weather", 0x438F60},
    {"Countryside Invasion", 0x439F60},
    {"Dozer", 0x43A660},
    {"Drive-by", 0x4398D0},
    {"Dusk", 0x439540},
    {"Elvis Lives", 0x4391D0},
    {"Peds Attack Player", 0x439C70},
    {"Extra Sunny", 0x438F50},
    {"Fast Time", 0x438F90},
    {"Fat", 0x439110},
    {"Flyboy", 0x43A530},
    {"Foggy", 0x438F80},
    {"Funhouse", 0x439720},
    {"Gang Land", 0x4393D0},
    {"Gangs", 0x439360},
    {"Golfcart", 0x43A520},
    {"Health", 0x438D60},
    {"Hearse", 0x43A4F0},
    {"Jetpack", 0x439600},
    {"Pussy Magnet", 0x4393F0},
    {"Stretch", 0x43A500},
    {"Mayhem", 0x439B20},
    {"Midnight", 0x439510},
    {"Money,Armor,Health", 0x438E40},
    {"Monster Truck", 0x43A680},
    {"Muscle", 0x439150},
    {"Ninja", 0x439E50},
    {"Never Wanted", 0x4396C0},
    {"Parachute", 0x4395B0},
    {"Pink Cars", 0x4390D0},
    {"Predator", 0x4395A0},
    {"Quad", 0x43A560},
    {"Rainy", 0x438F70},
    {"Riot", 0x439710},
    {"Sandstorm", 0x439590},
    {"Skinny", 0x439190},
    {"Slow Time", 0x438FC0},
    {"Stamina", 0x439930},
    {"Rancher", 0x43A4C0},
    {"Hotring", 0x43A4D0},
    {"Hotring 2", 0x43A4E0},
    {"Bloodring", 0x43A4B0},
    {"Storm", 0x439570},
    {"Stunt Plane", 0x43A670},
    {"Suicide", 0x438FF0},
    {"Sunny", 0x438F40},
    {"Tank", 0x43A4A0},
    {"Tanker", 0x43A570},
    {"Trashmaster", 0x43A510},
    {"Vehicle Skills", 0x4399D0},
    {"Village People", 0x439DD0},
    {"Vortex", 0x43A540},
    {"Wanted", 0x4396F0},
    {"Wanted Level Down", 0x438F20},
    {"Wanted Level Up", 0x438E90},
    {"Weapons Pack 1", 0x4385B0},
    {"Weapons Pack 2", 0x438890},
    {"Weapons Pack 3", 0x438B30},
    {"Weapon Skills", 0x439940},
};

// Derived from the array's size, so it always matches the table: 66 entries with those shown, rows
// 0 to 65.
inline constexpr std::size_t kGameCheatCount = sizeof kGameCheats / sizeof kGameCheats[0];
