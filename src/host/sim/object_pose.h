// The simulated game's objects beyond the common entity record: their
// orientation as a quaternion, the ped an object is attached to, and the
// ground under a point.
#pragma once
#include "host/game_addr.h"
#include "host/sim/game.h"

namespace sim {

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
};

// The orientation of an object's matrix. The quaternion an object was last
// given comes back unchanged as long as nothing else turned the object.
Quaternion ObjectQuaternion(const Game& game, GameAddr object);

struct Attachment {
    GameAddr ped = 0;  // 0: the object stands on its own
    Vec3 offset;
    Vec3 angles;
};
Attachment ObjectAttachment(const Game& game, GameAddr object);

// The world's ground: one flat plane under the whole map.
constexpr float kGroundLevel = 0.0f;

}  // namespace sim
