// Keyboard state as the game's platform reports it: bit 15 while the key is
// held, bit 0 when it went down since the previous query of that key. Every
// query clears bit 0. Codes outside 0..255 read 0.
#pragma once
#include <cstdint>

#include "host/game_addr.h"

namespace host {

constexpr std::uint16_t kKeyHeldBit = 0x8000;
constexpr std::uint16_t kKeyPressedBit = 0x0001;

ORVEX_HOST_API std::uint16_t QueryKey(int virtualKey);

}  // namespace host
