// Typed access to the game's memory at game addresses.
#pragma once
#include <cstdint>
#include <type_traits>

#include "host/game_addr.h"

namespace host {

ORVEX_HOST_API void ReadMemory(GameAddr addr, void* out, std::uint32_t size);
ORVEX_HOST_API void WriteMemory(GameAddr addr, const void* in, std::uint32_t size);

// Copies sizeof(T) bytes from the game address into a value-initialized T; the static_assert
// limits T to types that a byte copy can fill.
template <class T>
T Read(GameAddr addr) {
    static_assert(std::is_trivially_copyable_v<T>);
    T value{};
    ReadMemory(addr, &value, sizeof(T));
    return value;
}

// The value's bytes, taken from the local copy, go to WriteMemory.
template <class T>
void Write(GameAddr addr, T value) {
    static_assert(std::is_trivially_copyable_v<T>);
    WriteMemory(addr, &value, sizeof(T));
}

}  // namespace host
