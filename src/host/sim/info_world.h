// What the simulated game keeps for the information pages: the mission-audio
// slots (the sound each one loads and the sounds played), and the animations
// the player's ped plays with their times. Each new game starts empty.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "host/game_addr.h"

namespace sim {

// Sound numbers the game knows; any other number never loads.
constexpr std::int32_t kLastKnownSound = 99999;

struct SoundSlot {
    std::int32_t sound = -1;
    int requestFrame = -1;  // the sound is loaded from the next frame on
};

struct InfoWorld {
    std::map<std::int32_t, SoundSlot> soundSlots;  // by slot number
    std::vector<std::int32_t> soundsPlayed;
    std::map<GameAddr, std::map<std::string, float>> animations;  // ped -> name -> time
};

InfoWorld& Info();

}  // namespace sim
