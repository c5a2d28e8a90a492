// Loading and saving a large ini file shaped like a recordings file: 40
// sections of 1,100 recorded frames, fifteen keys per frame, about 660,000
// keys in all (about 13 MB, under the settings reader's size limit). Reports MB/s of file text and the heap the loaded
// object holds per byte of file.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <filesystem>
#include <new>
#include <string>

#include "files/ini_file.h"
#include "heap_count.h"
#include "host/paths.h"

namespace {

constexpr const char* kFileName = "Orvex_CarRec.ini";
constexpr int kSections = 40;
constexpr int kFrames = 1100;
// These fifteen key stems get the frame number appended, from "qx0" up to "dirt1099".
constexpr const char* kFrameKeys[] = {"qx",    "qy",    "qz",    "qw",    "x",      "y",     "z",   "movex",
                                      "movey", "movez", "turnx", "turny", "turnz", "health", "dirt"};

// Writes the file through IniFile itself: 40 sections × (6 header keys + 1,100 × 15 frame keys) =
// 660,240 keys. It then returns the path that Save wrote to.
std::string WriteBenchFile() {
    IniFile ini(false, kFileName);
    char value[32];
    for (int s = 0; s < kSections; ++s) {
        ini.UseSection("Car" + std::to_string(s));
        ini.Set("recordedFrames", std::to_string(kFrames));
        ini.Set("modelIndex", "411");
        for (int c = 1; c <= 4; ++c) ini.Set("color" + std::to_string(c), std::to_string(c * 3));
        for (int k = 0; k < kFrames; ++k) {
            for (int i = 0; i < 15; ++i) {
                // %f prints six decimals. Adding s makes each section's values differ from the
                // others'.
                std::snprintf(value, sizeof value, "%f", (k * 15 + i) * 0.731f - 2000.0f + s);
                ini.Set(kFrameKeys[i] + std::to_string(k), value);
            }
        }
    }
    ini.Save();
    return host::ResolvePath(kFileName);
}

const std::string& BenchFile() {
    // The file is written once, on first use. Both benchmarks share it, and it is built before any
    // timed loop starts.
    static const std::string path = WriteBenchFile();
    return path;
}

void BM_LoadRecordingsFile(benchmark::State& state) {
    const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(BenchFile()));
    std::size_t keys = 0;
    for (auto _ : state) {
        IniFile ini(true, kFileName);
        // TooLarge means the reader refused the file, so the timing would not be of a real load.
        if (ini.TooLarge()) {
            state.SkipWithError("the bench file is over the reader's size limit");
            return;
        }
        keys = 0;
        // Summing the keys of every section keeps the load from being optimized away. The reported
        // count is the last iteration's.
        for (const auto& section : ini.Sections()) keys += section.second.size();
        benchmark::DoNotOptimize(keys);
    }
    state.SetBytesProcessed(bytes * state.iterations());
    state.counters["keys"] = static_cast<double>(keys);
    state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;

    // Memory: what one loaded object holds, and the most held while loading.
    const std::size_t before = g_liveBytes;
    // Setting the peak back to the live count makes the peak measure only the load that follows.
    g_peakBytes = before;
    // mallinfo2's uordblks is malloc's own in-use total. It also covers direct malloc calls, which
    // the operator new counters never see.
    const std::size_t mallocBefore = mallinfo2().uordblks;
    {
        IniFile ini(true, kFileName);
        // This is taken while ini is still alive, so it shows what the loaded object holds. For
        // example, 26 MB held for a 13 MB file gives 2.0.
        state.counters["held_per_file_byte"] = static_cast<double>(g_liveBytes - before) / static_cast<double>(bytes);
        state.counters["malloc_per_file_byte"] =
            static_cast<double>(mallinfo2().uordblks - mallocBefore) / static_cast<double>(bytes);
    }
    // Read after the object is destroyed. The peak still holds the highest point reached while
    // loading.
    state.counters["peak_per_file_byte"] = static_cast<double>(g_peakBytes - before) / static_cast<double>(bytes);
}
BENCHMARK(BM_LoadRecordingsFile)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_SaveRecordingsFile(benchmark::State& state) {
    const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(BenchFile()));
    // The file is loaded once outside the loop, so each iteration times only a Save of the same
    // contents.
    IniFile ini(true, kFileName);
    for (auto _ : state) {
        if (!ini.Save()) state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(bytes * state.iterations());
}
BENCHMARK(BM_SaveRecordingsFile)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
