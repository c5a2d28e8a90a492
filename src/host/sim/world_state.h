// What the simulated game keeps of its world outside the records in its
// memory: the forced weather, the time scale, the float stats, the missions,
// the player's clothes and rebuilds, and the jetpacks the cheat gave. Each
// new game starts from the values below.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "host/game_addr.h"

namespace sim {

class Game;

constexpr std::int32_t kNoWeather = -1;
constexpr std::int32_t kNoMission = -1;

struct WorldState {
    std::int32_t forcedWeather = kNoWeather;
    float timeScale = 1.0f;
    std::map<std::int32_t, float> floatStats;  // by stat number, the stats set so far
    std::int32_t startedMission = kNoMission;
    int missionsFailed = 0;
    struct Clothing {
        std::string texture;
        std::string model;
    };
    std::map<std::int32_t, Clothing> clothes;  // by body part
    int playerRebuilds = 0;
    int jetpacksGiven = 0;
};

WorldState& World();

// A weapon type the game has a record for.
bool WeaponTypeKnown(std::int32_t weaponType);
// The game's model of a weapon type; -1 for types without one (unarmed, the
// unused type, armour).
std::int32_t WeaponModel(std::int32_t weaponType);
// The ped's weapon slot that holds a weapon type; -1 for types no ped holds.
std::int32_t WeaponSlotOf(std::int32_t weaponType);

// The ped of a player number while the game holds one for him, else 0:
// player 0 is the game's own player ped, player 1 the ped of the second
// player-information record.
GameAddr PlayerPedOf(const Game& game, std::int32_t player);

}  // namespace sim
