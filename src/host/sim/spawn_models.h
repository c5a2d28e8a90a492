// The simulated game's models: their names and numbers (from the game's own
// data files in data/game/: every vehicle and object of object-models.tsv,
// every ped of ped-models.tsv), which of them are loaded or requested, and the
// special-character slots. Each new game starts with only the player's model
// loaded and nothing requested.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "host/game_addr.h"

namespace sim {

constexpr int kNoModel = -1;

// The model number of a name, without regard to case; kNoModel when the game
// knows no model of that name.
int ModelNumber(const std::string& name);
// Every model the game knows, by number, with its (lower-case) name.
const std::map<int, std::string>& ModelNamesByNumber();
// A model the game has an entry for.
bool ModelKnown(int model);
bool VehicleModel(int model);  // 400..611
bool PedModel(int model);
// A four-wheeled road vehicle (not a bike, boat, aircraft, train or trailer).
bool CarModel(int model);

bool ModelLoaded(int model);
bool ModelRequested(int model);
// As if the game had streamed the model in already.
void SetModelLoaded(int model);

// Slots 1..10 of the special characters are the ped models 290..299; loading a
// special character gives its slot's model the loaded name.
constexpr int kFirstSpecialModel = 289;  // + slot

// Entity methods have no addresses in the simulated game: the handler of an
// entity's method is the routine handler under this key.
constexpr GameAddr EntityMethodKey(std::uint32_t slot) { return 0xFFFFFF00u | slot; }

}  // namespace sim
