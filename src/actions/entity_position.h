// Where the game keeps an entity: the position of its matrix, or its simple
// placement while it has no matrix.
#pragma once
#include "actions/spawners.h"
#include "host/game_addr.h"

WorldPoint EntityPosition(GameAddr entity);
