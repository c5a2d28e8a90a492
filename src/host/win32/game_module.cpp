/*
 * Rebases an address given for a module at 0x400000 onto the running one: a base of 0x1000000
 * turns 0x401000 into 0x1001000.
 */
#include "host/win32/game_module.h"

#include <windows.h>

#include <cstdint>

namespace host::win32 {

namespace {

constexpr GameAddr kTableBase = 0x400000;

}  // namespace

GameAddr GameModuleAddress(GameAddr tableAddress) {
    const auto base = static_cast<GameAddr>(reinterpret_cast<std::uintptr_t>(GetModuleHandleA(nullptr)));
    return base - kTableBase + tableAddress;
}

}  // namespace host::win32
