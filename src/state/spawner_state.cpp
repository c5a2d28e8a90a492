/*
 * Defines the spawner table; constinit fills every slot with kNoHandle at compile time.
 */
#include "state/spawner_state.h"

constinit SpawnerStateRecord SpawnerState;
