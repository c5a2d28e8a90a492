/*
 * Reads an entity's position as three consecutive floats: from its matrix when one exists, else
 * from its placement.
 */
#include "actions/entity_position.h"

#include "host/memory.h"
#include "host/records/entity.h"

WorldPoint EntityPosition(GameAddr entity) {
    const auto matrix = host::Read<GameAddr>(entity + entity::kMatrixPtr);
    const GameAddr at = matrix ? matrix + entity::kMatrixPos : entity + entity::kPlacementPos;
    return {host::Read<float>(at), host::Read<float>(at + 4), host::Read<float>(at + 8)};
}
