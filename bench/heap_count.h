// Heap figures for the benchmarks: every operator new and delete of the
// program is counted, so a benchmark can report what an operation held and
// how often the plug-in's own code asked for memory.
#pragma once
#include <cstddef>

// Heap bytes requested and not yet freed, and the highest that count reached
// (which a benchmark may set back to the live count before it measures).
extern std::size_t g_liveBytes;
extern std::size_t g_peakBytes;

// While g_countingAllocations is set: every allocation, and those called
// from the plug-in's library (a loaded object whose file name holds "Orvex").
extern bool g_countingAllocations;
extern long g_allocations;
extern long g_pluginAllocations;
