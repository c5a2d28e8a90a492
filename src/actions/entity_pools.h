// Walks over the used slots of one of the game's entity pools, in slot order.
// Each slot's flag byte is read when the walk reaches it, so a visit may free
// or move the entity it is given and the walk goes on from the next slot.
#pragma once
#include <cstdint>

#include "host/game_addr.h"
#include "host/memory.h"
#include "host/records/pools.h"

template <class Visit>
void ForEachPoolEntity(GameAddr poolPtr, std::uint32_t stride, Visit visit) {
    const auto record = host::Read<GameAddr>(poolPtr);
    if (record == 0) return;
    const auto entities = host::Read<GameAddr>(record + pools::kEntities);
    const auto flags = host::Read<GameAddr>(record + pools::kFlags);
    const auto size = host::Read<std::uint32_t>(record + pools::kSize);
    for (std::uint32_t slot = 0; slot < size; ++slot) {
        if ((host::Read<std::uint8_t>(flags + slot) & pools::kFreeBit) != 0) continue;
        visit(entities + slot * stride);
    }
}
