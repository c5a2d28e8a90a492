// Addresses inside the game process. They are always 32-bit game addresses,
// never host pointers, so the same plug-in code runs against the real game and
// against the simulated one in a 64-bit test process.
#pragma once
#include <cstdint>

using GameAddr = std::uint32_t;

#ifndef ORVEX_HOST_API
#define ORVEX_HOST_API
#endif
