// The simulated game's handling table, for tests and the report.
#pragma once
#include <cstdint>
#include <string>

#include "host/game_addr.h"

namespace sim {

// The address of a handling entry by its index in the table.
GameAddr HandlingEntry(std::int32_t index);
// The index of the entry an identifier names, -1 for none.
std::int32_t HandlingIndexOf(const std::string& identifier);

}  // namespace sim
