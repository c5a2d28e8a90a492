#include "state/tag_ped.h"

GameAddr TagPed = 0;
