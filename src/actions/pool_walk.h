// Walks over the used slots of the game's entity pools, in slot order.
#pragma once
#include <cstdint>

#include "host/game_addr.h"
#include "host/memory.h"
#include "host/records/pools.h"

// Calls visit with first + slot * stride for each slot whose flag byte lacks pools::kFreeBit, in
// rising slot order.
template <class Visit>
void ForEachPoolEntity(GameAddr poolPtr, std::uint32_t stride, Visit&& visit) {
    const auto record = host::Read<GameAddr>(poolPtr);
    // A null record pointer ends the walk with no visits, before any read through it.
    if (record == 0) return;
    const auto first = host::Read<GameAddr>(record + pools::kEntities);
    const auto flags = host::Read<GameAddr>(record + pools::kFlags);
    const auto size = host::Read<std::uint32_t>(record + pools::kSize);
    for (std::uint32_t slot = 0; slot < size; ++slot)
        if ((host::Read<std::uint8_t>(flags + slot) & pools::kFreeBit) == 0) visit(first + slot * stride);
}

// The wrappers pass visit on as an lvalue, so the same callable object is used for every slot.
template <class Visit>
void ForEachPed(Visit&& visit) {
    ForEachPoolEntity(pools::kPedPoolPtr, pools::kPedStride, visit);
}

template <class Visit>
void ForEachVehicle(Visit&& visit) {
    ForEachPoolEntity(pools::kVehiclePoolPtr, pools::kVehicleStride, visit);
}

template <class Visit>
void ForEachObject(Visit&& visit) {
    ForEachPoolEntity(pools::kObjectPoolPtr, pools::kObjectStride, visit);
}
