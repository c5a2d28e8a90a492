// Heap figures for the benchmarks: every operator new and delete of the
// program is counted, so a benchmark can report what an operation held.
#pragma once
#include <cstddef>

// Heap bytes requested and not yet freed, and the highest that count reached
// (which a benchmark may set back to the live count before it measures).
extern std::size_t g_liveBytes;
extern std::size_t g_peakBytes;
