// Fuzzes the recordings file's stream reader and writer, in memory: every
// slot loaded has a vehicle model, a frame count within the slot and finite
// frames; a save over the text read reads back as the same slots (frames to
// the six decimals the file keeps) and the same other sections, and a save
// over the text it wrote, of what that text loads as, changes no byte.
#include <stdio.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "actions/recordings_file.h"
#include "files/ini_file.h"
#include "files/ini_stream.h"
#include "state/recorder_state.h"
#include "support/fuzz_checks.h"
#include "support/fuzz_ini.h"

namespace {

struct SlotCopy {
    std::int32_t model = 0, frames = 0;
    std::int32_t colors[4] = {};
    std::vector<CarRecFrame> values;
};

// Loads a text into a recorder whose slots are all empty, and checks what it
// holds then.
std::vector<SlotCopy> Load(const std::string& text) {
    for (CarRecSlot& slot : RecorderState.CarRecSlots) {
        slot.recordedFrames = 0;
        slot.modelIndex = kRecDefaultModel;
        for (auto& colour : slot.colors) colour = 0;
    }
    ini::ByteSource in{.text = text};
    LoadRecordingsFrom(in);
    std::vector<SlotCopy> slots(kRecSlotCount);
    for (int i = 0; i < kRecSlotCount; ++i) {
        const CarRecSlot& slot = RecorderState.CarRecSlots[i];
        if (slot.recordedFrames == 0) continue;
        Check(slot.modelIndex >= 400 && slot.modelIndex <= 611, "a loaded slot has no vehicle model");
        Check(slot.recordedFrames > 0 && slot.recordedFrames <= kRecFrameCapacity, "a loaded frame count is out of range");
        SlotCopy& copy = slots[i];
        copy.model = slot.modelIndex;
        copy.frames = slot.recordedFrames;
        for (int c = 0; c < 4; ++c) copy.colors[c] = slot.colors[c];
        copy.values.assign(slot.frames.get(), slot.frames.get() + slot.recordedFrames);
        for (const CarRecFrame& frame : copy.values)
            for (float value : frame.values) Check(std::isfinite(value), "a loaded frame value is not finite");
    }
    return slots;
}

// What the save writes over the old text from the recorder as it is.
// Whether a text holds a line the reader refuses: a save over it must fail.
bool HasOverlongLine(const std::string& text) {
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::size_t length = end - start;
        if (end < text.size() && length > 0 && text[end - 1] == '\r') --length;
        if (length > ini::kMaxLineLength) return true;
        start = end + 1;
    }
    return false;
}

std::optional<std::string> Save(const std::string& old) {
    char* text = nullptr;
    std::size_t length = 0;
    FILE* out = open_memstream(&text, &length);
    if (!out) Fail("no memory stream");
    ini::ByteSource in{.text = old};
    const bool written = WriteRecordings(&in, out);
    std::fclose(out);
    std::string saved(text, length);
    std::free(text);
    if (!written) {
        Check(HasOverlongLine(old), "the save failed");
        return std::nullopt;
    }
    return saved;
}

// The sections of a text other than the slots the save wrote.
std::map<std::string, IniFile::KeyTable> KeptSections(const std::string& text, const std::vector<SlotCopy>& slots) {
    IniFile ini(false, "fuzz.ini");
    ini.Parse(text);
    return KeysBut(ini, [&](const std::string& section, const std::string&) {
        for (int i = 0; i < kRecSlotCount; ++i)
            if (slots[i].frames > 0 && section == "Car" + std::to_string(i)) return true;
        return false;
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<SlotCopy> loaded = Load(text);
    const std::optional<std::string> savedText = Save(text);
    if (!savedText) return 0;  // refused as the reader refuses it: nothing was written
    const std::string& saved = *savedText;

    const std::vector<SlotCopy> reloaded = Load(saved);
    for (int i = 0; i < kRecSlotCount; ++i) {
        const SlotCopy& before = loaded[i];
        const SlotCopy& after = reloaded[i];
        Check(before.frames == after.frames && before.model == after.model, "a saved slot reads back as another");
        for (int c = 0; c < 4; ++c) Check(before.colors[c] == after.colors[c], "a saved colour reads back as another");
        for (std::size_t k = 0; k < before.values.size(); ++k)
            for (int f = 0; f < kRecFieldCount; ++f)
                Check(SameToSixDecimals(before.values[k].values[f], after.values[k].values[f]),
                      "a saved frame value reads back as another");
    }
    Check(KeptSections(saved, loaded) == KeptSections(text, loaded), "the save changed another section");
    Check(Save(saved) == std::optional<std::string>(saved), "saving what the saved text loads as changed the text");
    return 0;
}
