// What the simulated game keeps of the world beyond its memory: traffic
// density, the player's control, the save screen, the interiors, pickups, the
// cutscene asked for, the cheats run and the entities
// taken out of the world. Every new game starts it afresh.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "host/game_addr.h"
#include "host/sim/game.h"

namespace sim {

struct Pickup {
    int model = 0;
    int type = 0;
    Vec3 position;
};

struct MiscWorld {
    float vehicleDensity = 1.0f;
    float pedDensity = 1.0f;
    int saveScreens = 0;
    bool interiorsOpen = false;
    std::set<std::string> openEntryExits;
    std::vector<Pickup> pickups;
    std::string cutsceneName;     // named before loading
    std::string cutsceneLoading;  // asked to load
    int cameraResets = 0;
    std::vector<GameAddr> cheatsRun;
};

MiscWorld& CurrentMiscWorld();

// An object the game will not let go: made by a mission.
constexpr std::uint32_t kObjectCreatedBy = 0x13C;  // byte
constexpr std::uint8_t kMissionObject = 2;

// The gravity a new game starts with.
constexpr float kDefaultGravity = 0.008f;

}  // namespace sim
