// The game's handle of a pool entity: slot number times 256 plus the slot's
// flag byte (its generation). State that keeps a game entity across frames
// keeps its handle, never its address.
#pragma once
#include <cstdint>

constexpr std::int32_t kNoHandle = -1;
