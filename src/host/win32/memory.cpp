// Game memory, read and written in place: the plug-in lives in the game's
// process, so a game address is a pointer.
#include <cstdint>
#include <cstring>

#include "host/memory.h"

namespace host {

namespace {

void* AtAddress(GameAddr addr) { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(addr)); }

}  // namespace

void ReadMemory(GameAddr addr, void* out, std::uint32_t size) { std::memcpy(out, AtAddress(addr), size); }

void WriteMemory(GameAddr addr, const void* in, std::uint32_t size) { std::memcpy(AtAddress(addr), in, size); }

}  // namespace host
