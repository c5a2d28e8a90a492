// The simulated game's records that the menu's editors change in place: the
// weapon-information table and the handling table, for tests and the report.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "host/game_addr.h"
#include "host/sim/game.h"

namespace sim {

// One weapon-information record with the weapon type and skill it belongs
// to (1 for the standard records, 0, 2 and 3 for the skilled weapons' own).
struct WeaponInfoSlot {
    GameAddr record;
    std::int32_t type;
    std::int32_t skill;
};
const std::vector<WeaponInfoSlot>& WeaponInfoSlots();
// Whether the record holds any value (every record starts zeroed).
bool WeaponInfoHoldsValues(const Game& game, GameAddr record);

// The address of a handling entry by its index in the table.
GameAddr HandlingEntry(std::int32_t index);
// The index of the entry an identifier names, -1 for none.
std::int32_t HandlingIndexOf(const std::string& identifier);
std::string HandlingIdentifier(std::int32_t index);
// Whether an entry differs from the values the game started with.
bool HandlingEntryChanged(const Game& game, std::int32_t index);

}  // namespace sim
