#include "actions/recordings_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "files/ini_stream.h"
#include "files/number_text.h"
#include "host/files.h"
#include "host/paths.h"
#include "state/recorder_state.h"

namespace {

constexpr std::string_view kSectionPrefix = "Car";

// The most lines a file of a full recorder holds: per slot its header, its
// six keys and fifteen keys for each frame the recorder takes. A file of more
// lines is no file of the recorder's, and its reading stops there.
constexpr std::uint64_t kSlotKeyCount = 6;
constexpr std::uint64_t kFrameKeyCount = 15;
constexpr std::uint64_t kMaxRecordingsLines =
    kRecSlotCount * (1 + kSlotKeyCount + kFrameKeyCount * static_cast<std::uint64_t>(kRecFrameLimit));
constexpr std::int32_t kFirstVehicleModel = 400;
constexpr std::int32_t kLastVehicleModel = 611;

// The keys of one section in byte order, as the file holds them: six keys
// once per slot and fifteen per frame.
enum class SlotKey { Colour1, Colour2, Colour3, Colour4, ModelIndex, RecordedFrames, Frame };

struct KeyName {
    std::string_view name;
    SlotKey kind;
    int field = 0;  // of a frame key
};

constexpr KeyName kKeysInOrder[] = {
    {"color1", SlotKey::Colour1},
    {"color2", SlotKey::Colour2},
    {"color3", SlotKey::Colour3},
    {"color4", SlotKey::Colour4},
    {"dirt", SlotKey::Frame, kRecDirt},
    {"health", SlotKey::Frame, kRecHealth},
    {"modelIndex", SlotKey::ModelIndex},
    {"movex", SlotKey::Frame, kRecMoveX},
    {"movey", SlotKey::Frame, kRecMoveY},
    {"movez", SlotKey::Frame, kRecMoveZ},
    {"qw", SlotKey::Frame, kRecQuaternionW},
    {"qx", SlotKey::Frame, kRecQuaternionX},
    {"qy", SlotKey::Frame, kRecQuaternionY},
    {"qz", SlotKey::Frame, kRecQuaternionZ},
    {"recordedFrames", SlotKey::RecordedFrames},
    {"turnx", SlotKey::Frame, kRecTurnX},
    {"turny", SlotKey::Frame, kRecTurnY},
    {"turnz", SlotKey::Frame, kRecTurnZ},
    {"x", SlotKey::Frame, kRecPositionX},
    {"y", SlotKey::Frame, kRecPositionY},
    {"z", SlotKey::Frame, kRecPositionZ},
};

constexpr std::uint16_t kAllFields = (1u << kRecFieldCount) - 1;

// A key split into its name and the frame number behind it; the number must
// be written the way the save writes it (no sign, no leading zero).
struct SplitKey {
    const KeyName* name = nullptr;
    std::int64_t frame = -1;  // -1 for the six keys without a number
};

// The name among kKeysInOrder, by its first letter and length first (this
// runs for every line of the file).
const KeyName* FindKeyName(std::string_view letters) {
    if (letters.empty()) return nullptr;
    for (const KeyName& name : kKeysInOrder)
        if (name.name.size() == letters.size() && name.name.front() == letters.front() && name.name == letters)
            return &name;
    return nullptr;
}

SplitKey Split(std::string_view key) {
    std::size_t digits = key.size();
    while (digits > 0 && key[digits - 1] >= '0' && key[digits - 1] <= '9') --digits;
    const std::string_view number = key.substr(digits);
    if (const KeyName* fixed = number.size() == 1 ? FindKeyName(key) : nullptr; fixed && fixed->kind != SlotKey::Frame)
        return {fixed};  // "color1" .. "color4"
    const KeyName* name = FindKeyName(key.substr(0, digits));
    if (!name) return {};
    if (name->kind != SlotKey::Frame) return number.empty() ? SplitKey{name} : SplitKey{};
    if (number.empty() || number.size() > 6 || (number.size() > 1 && number.front() == '0')) return {};
    std::int64_t frame = 0;
    for (char c : number) frame = frame * 10 + (c - '0');
    return {name, frame};
}

// "Car" and a slot number 0..63 written plainly.
int SlotOfSection(std::string_view name) {
    if (!name.starts_with(kSectionPrefix)) return -1;
    const std::string_view number = name.substr(kSectionPrefix.size());
    if (number.empty() || number.size() > 2 || (number.size() > 1 && number.front() == '0')) return -1;
    int slot = 0;
    for (char c : number) {
        if (c < '0' || c > '9') return -1;
        slot = slot * 10 + (c - '0');
    }
    return slot < kRecSlotCount ? slot : -1;
}

std::string SectionName(int slot) { return ini::NumberedSectionName(kSectionPrefix, slot); }

// --- reading values: a leading decimal number, whatever follows it ---

using ini::IsBlank;

// Leading blanks, a sign and digits; saturated far beyond any count or model.
std::optional<std::int64_t> LeadingInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    constexpr std::int64_t kSaturation = std::int64_t{1} << 40;
    std::int64_t value = 0;
    bool digits = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        digits = true;
        value = std::min(value * 10 + (text[i] - '0'), kSaturation);
    }
    if (!digits) return std::nullopt;
    return negative ? -value : value;
}

// Leading blanks, a sign, digits with a decimal point and an exponent; none
// when no digit starts it, or when the number is no finite float.
std::optional<float> LeadingFloat(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    // The usual text, as the save writes it: digits with a point, no exponent,
    // few enough digits that the digits and the power of ten are exact in a
    // double, so one division rounds as the full conversion would.
    {
        std::size_t at = i;
        const bool negative = at < text.size() && text[at] == '-';
        if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
        std::int64_t digits = 0;
        int count = 0, decimals = 0;
        bool point = false;
        for (; at < text.size(); ++at) {
            const char c = text[at];
            if (c >= '0' && c <= '9') {
                if (count < 16) digits = digits * 10 + (c - '0');  // more digits: the slow way
                ++count;
                if (point) ++decimals;
            } else if (c == '.' && !point) {
                point = true;
            } else {
                break;
            }
        }
        const bool exponent = at < text.size() && (text[at] == 'e' || text[at] == 'E');
        if (count > 0 && count <= 15 && !exponent) {
            constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
            const double value = static_cast<double>(digits) / kPowers[decimals];
            return static_cast<float>(negative ? -value : value);
        }
    }
    if (i + 1 < text.size() && text[i] == '+' && text[i + 1] != '-') ++i;
    const std::optional<double> value = ReadLeadingDouble(text.data() + i, text.data() + text.size());
    if (!value) return std::nullopt;
    const float narrow = static_cast<float>(*value);
    if (!std::isfinite(narrow)) return std::nullopt;
    return narrow;
}

// --- loading ---

std::int32_t Saturate32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
}

// The section being read, its six values and which frame fields it gave.
// Frame fields go straight into the slot's frames; a stamp per frame tells
// them from what an earlier section left there.
struct SectionLoad {
    int slot = -1;
    CarRecFrame* frames = nullptr;
    std::optional<std::int64_t> values[6];  // by SlotKey up to RecordedFrames
    std::vector<std::uint32_t> stamp;  // both as long as the highest frame read needs
    std::vector<std::uint16_t> fields;
    std::uint32_t generation = 0;
};

void FinishSection(SectionLoad& load) {
    if (load.slot < 0) return;
    CarRecSlot& slot = RecorderState.CarRecSlots[load.slot];
    load.slot = -1;
    slot.recordedFrames = 0;  // a damaged section leaves the slot empty
    for (const auto& value : load.values)
        if (!value) return;
    const std::int64_t model = *load.values[static_cast<int>(SlotKey::ModelIndex)];
    if (model < kFirstVehicleModel || model > kLastVehicleModel) return;
    const auto frames = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(*load.values[static_cast<int>(SlotKey::RecordedFrames)], 0, kRecFrameCapacity));
    for (std::int32_t k = 0; k < frames; ++k)
        if (static_cast<std::size_t>(k) >= load.stamp.size() || load.stamp[k] != load.generation ||
            load.fields[k] != kAllFields)
            return;
    slot.modelIndex = static_cast<std::int32_t>(model);
    for (int c = 0; c < 4; ++c) slot.colors[c] = Saturate32(*load.values[c]);
    slot.recordedFrames = frames;
}

void StartSection(SectionLoad& load, std::string_view name) {
    FinishSection(load);
    const int slot = SlotOfSection(name);
    if (slot < 0) return;
    load.frames = SlotFrames(RecorderState.CarRecSlots[slot]);
    if (!load.frames) return;  // no memory for it: the slot stays as it was
    load.slot = slot;
    ++load.generation;
    for (auto& value : load.values) value.reset();
}

void ReadKey(SectionLoad& load, std::string_view key, std::string_view value) {
    if (load.slot < 0) return;
    const SplitKey split = Split(key);
    if (!split.name) return;
    if (split.name->kind != SlotKey::Frame) {
        load.values[static_cast<int>(split.name->kind)] = LeadingInteger(value);
        return;
    }
    if (split.frame >= kRecFrameCapacity) return;
    const auto k = static_cast<std::size_t>(split.frame);
    if (k >= load.stamp.size()) {
        const std::size_t size = std::min<std::size_t>(std::max(k + 1, 2 * load.stamp.size()), kRecFrameCapacity);
        load.stamp.resize(size, 0);
        load.fields.resize(size, 0);
    }
    if (load.stamp[k] != load.generation) {
        load.stamp[k] = load.generation;
        load.fields[k] = 0;
    }
    const auto bit = static_cast<std::uint16_t>(1u << split.name->field);
    if (const std::optional<float> number = LeadingFloat(value)) {
        load.frames[k].values[split.name->field] = *number;
        load.fields[k] |= bit;
    } else {
        load.fields[k] &= static_cast<std::uint16_t>(~bit);
    }
}

// --- saving ---

// The text "%f" gives a float: fixed notation, six decimals, the exact value
// rounded half to even, the sign kept for negative values that round to zero.
// A float times 10^6 is exact in a double (24 significant bits times the 14 of
// 15625, times 2^6), so rounding that product is rounding the exact value.
char* WriteFixedSix(char* out, char* end, float value) {
    constexpr double kScale = 1e6;
    constexpr double kExactLimit = 9.0e15;  // below 2^53: whole numbers exact
    const double scaled = static_cast<double>(value) * kScale;
    if (!(std::fabs(scaled) < kExactLimit)) {
        // Rare (beyond 9e9, infinities, NaN): the C library's own "%f".
        const int length = std::snprintf(out, static_cast<std::size_t>(end - out), "%f", static_cast<double>(value));
        return out + std::clamp(length, 0, static_cast<int>(end - out) - 1);
    }
    std::int64_t units = static_cast<std::int64_t>(std::nearbyint(scaled));
    if (std::signbit(value)) {
        *out++ = '-';
        units = -units;
    }
    out = std::to_chars(out, end, units / 1000000).ptr;
    *out++ = '.';
    std::int64_t fraction = units % 1000000;
    for (int digit = 5; digit >= 0; --digit) {
        out[digit] = static_cast<char>('0' + fraction % 10);
        fraction /= 10;
    }
    return out + 6;
}

// Calls `visit` with 0 .. count - 1 in the order of their decimal texts
// (0, 1, 10, 100, ..., 11, ..., 2, ...).
template <class Visit>
void ForEachInTextOrder(std::int32_t count, Visit&& visit) {
    if (count <= 0) return;
    visit(0);
    const std::int64_t last = count - 1;
    std::int64_t n = 1;
    for (std::int64_t i = 0; i < last; ++i) {
        visit(static_cast<std::int32_t>(n));
        if (n * 10 <= last) {
            n *= 10;
        } else {
            if (n >= last) n /= 10;
            ++n;
            while (n % 10 == 0) n /= 10;
        }
    }
}

struct SavedSlots {
    std::vector<std::string> names;  // in byte order
    std::vector<int> slots;          // the slot of each name
};

std::int32_t SavedFrameCount(const CarRecSlot& slot) { return std::min(slot.recordedFrames, kRecFrameCapacity); }

std::int64_t SixKeyValue(const CarRecSlot& slot, SlotKey kind) {
    switch (kind) {
    case SlotKey::ModelIndex: return slot.modelIndex;
    case SlotKey::RecordedFrames: return SavedFrameCount(slot);
    default: return slot.colors[static_cast<int>(kind)];
    }
}

void WriteSlot(void* context, std::size_t section, ini::KeySink& sink) {
    const auto& saved = *static_cast<const SavedSlots*>(context);
    const CarRecSlot& slot = RecorderState.CarRecSlots[saved.slots[section]];
    const std::int32_t frames = SavedFrameCount(slot);
    char key[32];
    char value[64];
    for (const KeyName& name : kKeysInOrder) {
        if (name.kind != SlotKey::Frame) {
            const auto written = std::to_chars(value, value + sizeof value, SixKeyValue(slot, name.kind));
            ini::PutKey(sink, name.name, std::string_view(value, static_cast<std::size_t>(written.ptr - value)));
            continue;
        }
        std::copy(name.name.begin(), name.name.end(), key);
        char* const digits = key + name.name.size();
        ForEachInTextOrder(frames, [&](std::int32_t k) {
            const char* keyEnd = std::to_chars(digits, key + sizeof key, k).ptr;
            const char* valueEnd = WriteFixedSix(value, value + sizeof value, slot.frames[k].values[name.field]);
            ini::PutKey(sink, std::string_view(key, static_cast<std::size_t>(keyEnd - key)),
                        std::string_view(value, static_cast<std::size_t>(valueEnd - value)));
        });
    }
}

bool SetsKey(void* context, std::size_t section, std::string_view key) {
    const auto& saved = *static_cast<const SavedSlots*>(context);
    const SplitKey split = Split(key);
    if (!split.name) return false;
    return split.name->kind != SlotKey::Frame ||
           split.frame < SavedFrameCount(RecorderState.CarRecSlots[saved.slots[section]]);
}

bool IsSavedSlot(const CarRecSlot& slot) { return slot.recordedFrames != 0 && slot.modelIndex != 0 && slot.frames; }

}  // namespace

bool WriteRecordings(ini::ByteSource* old, std::FILE* out) {
    std::vector<int> slots;
    for (int i = 0; i < kRecSlotCount; ++i)
        if (IsSavedSlot(RecorderState.CarRecSlots[i])) slots.push_back(i);
    std::sort(slots.begin(), slots.end(), [](int a, int b) { return SectionName(a) < SectionName(b); });
    SavedSlots saved;
    for (int slot : slots) saved.names.push_back(SectionName(slot));
    saved.slots = std::move(slots);
    return ini::WriteIniStream(old, {.names = saved.names, .context = &saved, .write = WriteSlot, .sets = SetsKey},
                               out);
}

bool SaveRecordingsTo(const std::string& path) {
    if (std::none_of(std::begin(RecorderState.CarRecSlots), std::end(RecorderState.CarRecSlots), IsSavedSlot))
        return true;
    return ini::SaveIniStream(path, WriteRecordings, kMaxRecordingsLines);
}

ini::StreamStatus LoadRecordingsFrom(ini::ByteSource& in) {
    SectionLoad load;
    in.lineLimit = std::min(in.lineLimit, kMaxRecordingsLines);
    const ini::StreamStatus status = ini::ReadIniStream(
        in, [&](std::string_view name) { StartSection(load, name); },
        [&](std::string_view key, std::string_view value) { ReadKey(load, key, value); });
    // The section the reading stopped in keeps its slot only when complete.
    FinishSection(load);
    return status;
}

ini::StreamStatus LoadRecordingsFrom(const std::string& path) {
    const ini::OpenFile file(host::OpenForReading(path));
    if (!file) return ini::StreamStatus::Missing;
    ini::ByteSource in{.file = file.get()};
    return LoadRecordingsFrom(in);
}

void SaveRecordings() { SaveRecordingsTo(host::ResolvePath(kRecordingsFileName)); }

ini::StreamStatus LoadRecordings() { return LoadRecordingsFrom(host::ResolvePath(kRecordingsFileName)); }
