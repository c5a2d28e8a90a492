// Saving and loading a full recorder: 64 slots of 65,530 frames, fifteen keys
// per frame, a file of well over a gigabyte, written and read as a stream.
// Reports the time of each, the file size, and the most heap held at once
// beyond the slots' frames (which exist before the save and the load).
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

#include "actions/recordings_file.h"
#include "heap_count.h"
#include "host/paths.h"
#include "state/recorder_state.h"

namespace {

constexpr double kMiB = 1024.0 * 1024.0;

void FillFullRecorder() {
    for (int s = 0; s < kRecSlotCount; ++s) {
        CarRecSlot& slot = RecorderState.CarRecSlots[s];
        CarRecFrame* frames = SlotFrames(slot);
        for (int k = 0; k < kRecFrameLimit; ++k)
            for (int f = 0; f < kRecFieldCount; ++f)
                frames[k].values[f] = static_cast<float>(k) * 0.731f - 2000.0f + static_cast<float>(s * 7 + f);
        slot.recordedFrames = kRecFrameLimit;
        slot.modelIndex = 400 + s;
        for (int c = 0; c < 4; ++c) slot.colors[c] = s + c;
    }
}

const std::string& RecordingsPath() {
    static const std::string path = [] {
        FillFullRecorder();
        return host::ResolvePath(kRecordingsFileName);
    }();
    return path;
}

// Runs one operation and reports the heap it held at its peak.
template <class Operation>
void MeasureHeap(benchmark::State& state, Operation&& operation) {
    const std::size_t before = g_liveBytes;
    g_peakBytes = before;
    operation();
    state.counters["peak_heap_MiB"] = static_cast<double>(g_peakBytes - before) / kMiB;
}

void SetFileCounters(benchmark::State& state) {
    const auto bytes = static_cast<double>(std::filesystem::file_size(RecordingsPath()));
    state.counters["file_MiB"] = bytes / kMiB;
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
}

// The first save: no old file to keep sections of.
void BM_SaveFullRecorderNewFile(benchmark::State& state) {
    const std::string& path = RecordingsPath();
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(path);
        state.ResumeTiming();
        MeasureHeap(state, [&] {
            if (!SaveRecordingsTo(path)) state.SkipWithError("save failed");
        });
    }
    SetFileCounters(state);
}
BENCHMARK(BM_SaveFullRecorderNewFile)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

// A save over a full file of the same slots: every old section read again.
void BM_SaveFullRecorderOverFullFile(benchmark::State& state) {
    const std::string& path = RecordingsPath();
    if (!std::filesystem::exists(path)) SaveRecordingsTo(path);
    for (auto _ : state) {
        MeasureHeap(state, [&] {
            if (!SaveRecordingsTo(path)) state.SkipWithError("save failed");
        });
    }
    SetFileCounters(state);
}
BENCHMARK(BM_SaveFullRecorderOverFullFile)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

void BM_LoadFullRecorder(benchmark::State& state) {
    const std::string& path = RecordingsPath();
    if (!std::filesystem::exists(path)) SaveRecordingsTo(path);
    for (auto _ : state) {
        MeasureHeap(state, [&] { LoadRecordingsFrom(path); });
    }
    for (const CarRecSlot& slot : RecorderState.CarRecSlots)
        if (slot.recordedFrames != kRecFrameLimit) state.SkipWithError("a slot did not load whole");
    SetFileCounters(state);
}
BENCHMARK(BM_LoadFullRecorder)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
