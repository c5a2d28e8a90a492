/*
 * Reads the game's ped pool record: the entity array, one flag byte per slot and the slot count.
 * It lists the address of each slot whose free bit is clear, stopping at the pool size or at
 * kPedListCapacity, whichever comes first.
 */
#include "actions/ped_list.h"

#include "host/memory.h"
#include "host/records/pools.h"

PedList ListGamePeds() {
    PedList list;
    const auto record = host::Read<GameAddr>(pools::kPedPoolPtr);
    if (record == 0) return list;  // the game has no pool yet
    const auto entities = host::Read<GameAddr>(record + pools::kEntities);
    const auto flags = host::Read<GameAddr>(record + pools::kFlags);
    const auto size = host::Read<std::uint32_t>(record + pools::kSize);
    for (std::uint32_t slot = 0; slot < size && list.count < kPedListCapacity; ++slot) {
        if ((host::Read<std::uint8_t>(flags + slot) & pools::kFreeBit) != 0) continue;
        list.peds[static_cast<std::size_t>(list.count++)] = entities + slot * pools::kPedStride;
    }
    return list;
}
