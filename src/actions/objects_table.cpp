#include "actions/objects_table.h"

#include <cstdio>
#include <iterator>

#include "actions/object_spawner.h"
#include "files/ini_file.h"
#include "files/number_text.h"
#include "host/records/model_info.h"

namespace {

constexpr const char* kPlayerSection = "Player";
constexpr std::size_t kNumberTextSize = 64;
// The game's model table ends here; a larger number is never passed to the game.
constexpr std::int32_t kLargestModel = static_cast<std::int32_t>(model_info::kTableSize) - 1;

// The keys of an object's section, all set to "0" when its slot is empty.
constexpr const char* kObjectKeys[] = {"x", "y", "z", "h", "qx", "qy", "qz", "qw", "Visible", "Dynamic", "Model"};

// The floats of an object's section and their defaults, in the order of
// ObjectEntry's values.
struct FloatKey {
    const char* key;
    const char* defaultText;
};
constexpr FloatKey kObjectFloats[kObjectFloatCount] = {
    {"x", "0.0"}, {"y", "0.0"}, {"z", "0.0"}, {"h", "0.0"}, {"qx", "0.0"}, {"qy", "0.0"}, {"qz", "0.0"}, {"qw", "1.0"},
};
constexpr FloatKey kPlayerFloats[] = {{"x", "0.0"}, {"y", "0.0"}, {"z", "0.0"}};

// Reads a run of float keys from the current section; false when any of them
// is not a finite number.
template <std::size_t Count>
bool ReadFloats(const IniFile& ini, const FloatKey (&keys)[Count], float (&values)[Count]) {
    for (std::size_t i = 0; i < Count; ++i) {
        const auto value = ParseFloat(ini.Get(keys[i].key, keys[i].defaultText));
        if (!value) return false;
        values[i] = *value;
    }
    return true;
}

void SetFloat(IniFile& ini, const char* key, float value) {
    char text[kNumberTextSize];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
    ini.Set(key, text);
}

void SetInt(IniFile& ini, const char* key, std::int32_t value) { ini.Set(key, std::to_string(value)); }

}  // namespace

std::string ObjectSectionOfSlot(std::int32_t slot) { return std::to_string(slot + 1); }

std::optional<ObjectEntry> ReadObjectEntry(const IniFile& ini) {
    ObjectEntry entry;
    const auto model = ParseDecimal(ini.Get("Model", "0"));
    if (!model || *model <= 0 || *model > kLargestModel || !IsObjectModelNumber(static_cast<std::int32_t>(*model)))
        return std::nullopt;
    entry.model = *model;
    if (!ReadFloats(ini, kObjectFloats, entry.values)) return std::nullopt;
    entry.visible = ParseDecimal(ini.Get("Visible", "1")).value_or(1) != 0;
    entry.dynamic = ParseDecimal(ini.Get("Dynamic", "0")).value_or(0) != 0;
    return entry;
}

void WriteObjectEntry(IniFile& ini, std::int32_t slot, const ObjectEntry& entry) {
    ini.UseSection(ObjectSectionOfSlot(slot));
    for (std::size_t i = 0; i < kObjectFloatCount; ++i) SetFloat(ini, kObjectFloats[i].key, entry.values[i]);
    SetInt(ini, "Visible", entry.visible ? 1 : 0);
    SetInt(ini, "Dynamic", entry.dynamic ? 1 : 0);
    SetInt(ini, "Model", entry.model);
}

void ClearObjectEntry(IniFile& ini, std::int32_t slot) {
    if (!ini.SelectSection(ObjectSectionOfSlot(slot))) return;
    for (const char* key : kObjectKeys) ini.Set(key, "0");
}

std::optional<WorldPoint> ReadPlayerPosition(IniFile& ini) {
    if (!ini.SelectSection(kPlayerSection)) return std::nullopt;
    if (ParseDecimal(ini.Get("Teleport", "0")).value_or(0) == 0) return std::nullopt;
    float at[std::size(kPlayerFloats)] = {};
    if (!ReadFloats(ini, kPlayerFloats, at)) return std::nullopt;
    return WorldPoint{at[0], at[1], at[2]};
}

void WritePlayerPosition(IniFile& ini, const WorldPoint& at) {
    ini.UseSection(kPlayerSection);
    ini.Set("Teleport", "1");
    SetFloat(ini, "x", at.x);
    SetFloat(ini, "y", at.y);
    SetFloat(ini, "z", at.z);
}
