// What the simulated game keeps of a vehicle besides its record: the proofs
// script command 0x02AC sets, the vehicle it is attached to (0x0683) and
// whether its damage record was wrecked; and the colour variations of the
// vehicle models, which new vehicles take their colours from.
#pragma once
#include <cstdint>

#include "host/game_addr.h"
#include "host/sim/game.h"

namespace sim {

struct VehicleProofs {
    bool bullet = false, fire = false, explosion = false, collision = false, melee = false;
};

struct VehicleAttachment {
    GameAddr target = 0;  // 0: not attached
    Vec3 offset;
    Vec3 rotation;  // degrees about x, y and z
};

struct VehicleExtras {
    VehicleProofs proofs;
    VehicleAttachment attachment;
    bool wrecked = false;
};

// The vehicle's extras (all clear for a vehicle nothing has touched).
VehicleExtras ExtrasOf(const Game& game, GameAddr vehicle);

// Each vehicle model has this many colour variations.
constexpr int kColorVariations = 8;
// Colour `colour` (0..3) of a model's variation, as its model information
// holds it.
std::uint8_t NaturalColor(int model, int colour, int variation);
// The variation a vehicle created in a pool slot takes.
int VariationOfSlot(std::uint32_t slot);
// Gives a new vehicle its model's colours, by the slot it was created in.
void GiveNaturalColors(Game& game, GameAddr vehicle);

}  // namespace sim
