/*
 * Holds the tag ped's handle, starting with no ped.
 */
#include "state/tag_ped.h"

std::int32_t TagPed = kNoHandle;
