// The path recorder in the report's "state": what runs, the shared frame
// counter, and each slot that holds frames or a playback car (the car by its
// handle, as "world" lists it).
#include "plugin/plugin_view.h"
#include "report_fields.h"

namespace {

void AddRecorder(const sim::Game&, const PluginView& view, nlohmann::json& state) {
    const RecorderStateRecord& r = *view.recorder;
    nlohmann::json slots = nlohmann::json::array();
    for (int i = 0; i < kRecSlotCount; ++i) {
        const CarRecSlot& slot = r.CarRecSlots[i];
        if (slot.recordedFrames == 0 && slot.vehicle == kNoHandle) continue;
        slots.push_back({{"slot", i},
                         {"recordedFrames", slot.recordedFrames},
                         {"modelIndex", slot.modelIndex},
                         {"vehicle", slot.vehicle == kNoHandle ? nlohmann::json(nullptr) : nlohmann::json(slot.vehicle)}});
    }
    state["recorder"] = {
        {"CurrentRecSlot", r.CurrentRecSlot}, {"RecordingActive", r.RecordingActive},
        {"PlaybackActive", r.PlaybackActive}, {"PlaybackPaused", r.PlaybackPaused},
        {"RecFrameCounter", r.RecFrameCounter}, {"slots", slots},
    };
}

const StateFieldsRegistration kRecorder{AddRecorder};

}  // namespace
