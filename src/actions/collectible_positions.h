// The fifty horseshoes, snapshots and oysters of the game, by row of their
// teleport page.
#pragma once
#include <array>
#include <cstdint>

#include "actions/spawners.h"

constexpr std::int32_t kCollectibleCount = 50;

using CollectibleTable = std::array<WorldPoint, kCollectibleCount>;

extern const CollectibleTable kHorseshoePositions;
extern const CollectibleTable kSnapshotPositions;
extern const CollectibleTable kOysterPositions;
