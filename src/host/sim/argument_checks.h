// What the simulated game takes as arguments, checked before any handler runs:
// the game would crash or corrupt its world on anything else, so it refuses
// with a fault. Every float must be a finite number, and every entity passed
// must still exist in the pool its kind names. Tables add, once per command or
// routine, the arguments that must be a model or weapon type of the game, the
// entity arguments of routines, and the existence tests, which are asked about
// entities that may be gone.
#pragma once
#include <cstdint>
#include <vector>

#include "host/game_addr.h"
#include "host/sim/value.h"

namespace sim {

class Game;
class ScriptCall;

void CheckCommandArguments(const Game& game, const ScriptCall& call);
void CheckRoutineArguments(const Game& game, GameAddr routine, const std::vector<Value>& args);

// Whether the command tests an entity for existence, so a handle of one that
// is gone is a fair question rather than a fault.
bool CommandTestsExistence(std::uint16_t opcode);

}  // namespace sim
