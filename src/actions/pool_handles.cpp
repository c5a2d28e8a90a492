/*
 * Converts between the addresses of entities in the game's vehicle, ped and object pools and the
 * game's integer handles, both ways. Each public function reads the pool's record afresh through
 * its global pointer with ReadPool, then HandleOf or EntityAt does the slot arithmetic against the
 * pool's entity array and its flag bytes. No state is kept between calls.
 */
#include "actions/pool_handles.h"

#include "host/memory.h"
#include "host/records/pools.h"

namespace {

// The handle keeps the flag byte in its low 8 bits and the slot number above them: slot 3 with
// flag 0x05 gives 3 << 8 | 5 = 773.
constexpr std::uint32_t kSlotShift = 8;
constexpr std::uint32_t kFlagMask = 0xFF;

struct PoolView {
    GameAddr entities;
    GameAddr flags;
    std::uint32_t size;
    std::uint32_t stride;
};

PoolView ReadPool(GameAddr poolPtr, std::uint32_t stride) {
    const auto record = host::Read<GameAddr>(poolPtr);
    return {host::Read<GameAddr>(record + pools::kEntities), host::Read<GameAddr>(record + pools::kFlags),
            host::Read<std::uint32_t>(record + pools::kSize), stride};
}

std::int32_t HandleOf(const PoolView& pool, GameAddr entity) {
    // An address before the array or off a slot boundary names no entity: with stride 100, the
    // address first + 250 leaves remainder 50 and is rejected.
    if (entity < pool.entities || (entity - pool.entities) % pool.stride != 0) return kNoHandle;
    const std::uint32_t slot = (entity - pool.entities) / pool.stride;
    if (slot >= pool.size) return kNoHandle;
    const auto flag = host::Read<std::uint8_t>(pool.flags + slot);
    if ((flag & pools::kFreeBit) != 0) return kNoHandle;
    return static_cast<std::int32_t>((slot << kSlotShift) | flag);
}

GameAddr EntityAt(const PoolView& pool, std::int32_t handle) {
    if (handle < 0) return 0;
    const std::uint32_t slot = static_cast<std::uint32_t>(handle) >> kSlotShift;
    if (slot >= pool.size) return 0;
    const auto flag = host::Read<std::uint8_t>(pool.flags + slot);
    // The handle's low byte must equal the slot's current flag byte, so a handle taken before the
    // slot was freed and reused no longer matches.
    if ((flag & pools::kFreeBit) != 0 || flag != (static_cast<std::uint32_t>(handle) & kFlagMask)) return 0;
    return pool.entities + slot * pool.stride;
}

}  // namespace

std::int32_t VehicleHandleOf(GameAddr vehicle) {
    return HandleOf(ReadPool(pools::kVehiclePoolPtr, pools::kVehicleStride), vehicle);
}

GameAddr VehicleAtHandle(std::int32_t handle) {
    return EntityAt(ReadPool(pools::kVehiclePoolPtr, pools::kVehicleStride), handle);
}

std::int32_t PedHandleOf(GameAddr ped) { return HandleOf(ReadPool(pools::kPedPoolPtr, pools::kPedStride), ped); }

GameAddr PedAtHandle(std::int32_t handle) { return EntityAt(ReadPool(pools::kPedPoolPtr, pools::kPedStride), handle); }

std::int32_t ObjectHandleOf(GameAddr object) {
    return HandleOf(ReadPool(pools::kObjectPoolPtr, pools::kObjectStride), object);
}

GameAddr ObjectAtHandle(std::int32_t handle) {
    return EntityAt(ReadPool(pools::kObjectPoolPtr, pools::kObjectStride), handle);
}
