#include "actions/objects_file.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "actions/entity_position.h"
#include "actions/object_spawner.h"
#include "actions/player_ped.h"
#include "actions/script_commands.h"
#include "actions/spawners.h"
#include "core/ini_file.h"
#include "core/load_settings.h"
#include "core/messages.h"
#include "host/memory.h"
#include "host/records/entity.h"
#include "host/routines.h"
#include "host/script.h"
#include "state/spawner_state.h"

namespace {

constexpr const char* kPlayerSection = "Player";
constexpr std::size_t kMessageSize = 64;
constexpr std::size_t kNumberTextSize = 64;
constexpr std::int32_t kLargestModel = 0xFFFF;  // the record keeps the model in 16 bits

// The keys of an object's section, all set to "0" when its slot is empty.
constexpr const char* kObjectKeys[] = {"x", "y", "z", "h", "qx", "qy", "qz", "qw", "Visible", "Dynamic", "Model"};

// The floats of an object's section and their defaults, in the order of
// ObjectEntry's fields.
struct FloatKey {
    const char* key;
    const char* defaultText;
};
constexpr FloatKey kObjectFloats[] = {
    {"x", "0.0"}, {"y", "0.0"}, {"z", "0.0"}, {"h", "0.0"}, {"qx", "0.0"}, {"qy", "0.0"}, {"qz", "0.0"}, {"qw", "1.0"},
};
constexpr FloatKey kPlayerFloats[] = {{"x", "0.0"}, {"y", "0.0"}, {"z", "0.0"}};

struct ObjectEntry {
    std::int32_t model = 0;
    float values[std::size(kObjectFloats)] = {};  // x, y, z, h, qx, qy, qz, qw
    bool visible = true;
    bool dynamic = false;
};

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The leading decimal number of a value (blanks and a plus sign before it
// are allowed; what follows it is ignored). None without a number, and none
// for "nan", "inf" and numbers beyond a float's range.
std::optional<float> ParseFiniteFloat(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i < text.size() && text[i] == '+') {
        ++i;
        if (i < text.size() && text[i] == '-') return std::nullopt;
    }
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), value);
    if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Reads a run of float keys from the current section; none when any of them
// is not a finite number.
template <std::size_t Count>
bool ReadFloats(const IniFile& ini, const FloatKey (&keys)[Count], float (&values)[Count]) {
    for (std::size_t i = 0; i < Count; ++i) {
        const auto value = ParseFiniteFloat(ini.Get(keys[i].key, keys[i].defaultText));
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

void SetPosition(IniFile& ini, const WorldPoint& at) {
    SetFloat(ini, "x", at.x);
    SetFloat(ini, "y", at.y);
    SetFloat(ini, "z", at.z);
}

std::string SectionOfSlot(std::int32_t slot) { return std::to_string(slot + 1); }

void WriteObject(IniFile& ini, std::int32_t slot, GameAddr object) {
    float q[4] = {};
    host::RunScriptCommand(cmd::kObjectQuaternion, host::Object(object), host::OutFloat(&q[0]),
                           host::OutFloat(&q[1]), host::OutFloat(&q[2]), host::OutFloat(&q[3]));
    const auto flags = host::Read<std::uint32_t>(object + entity::kFlags);
    ini.UseSection(SectionOfSlot(slot));
    SetPosition(ini, EntityPosition(object));
    SetFloat(ini, "h", host::Read<float>(object + entity::kPlacementHeading));
    SetFloat(ini, "qx", q[0]);
    SetFloat(ini, "qy", q[1]);
    SetFloat(ini, "qz", q[2]);
    SetFloat(ini, "qw", q[3]);
    SetInt(ini, "Visible", (flags & entity::kFlagVisible) != 0 ? 1 : 0);
    SetInt(ini, "Dynamic", (flags & entity::kFlagStatic) == 0 ? 1 : 0);
    SetInt(ini, "Model", host::Read<std::uint16_t>(object + entity::kModelIndex));
}

// An object's section as the load takes it: none when its model is missing or
// 0, or when a position, heading or quaternion value is no finite number.
std::optional<ObjectEntry> ReadObjectEntry(const IniFile& ini) {
    ObjectEntry entry;
    const auto model = ParseDecimal(ini.Get("Model", "0"));
    if (!model || *model <= 0 || *model > kLargestModel) return std::nullopt;
    entry.model = *model;
    if (!ReadFloats(ini, kObjectFloats, entry.values)) return std::nullopt;
    entry.visible = ParseDecimal(ini.Get("Visible", "1")).value_or(1) != 0;
    entry.dynamic = ParseDecimal(ini.Get("Dynamic", "0")).value_or(0) != 0;
    return entry;
}

void SetFlagBit(GameAddr object, std::uint32_t mask, bool on) {
    const auto flags = host::Read<std::uint32_t>(object + entity::kFlags);
    host::Write<std::uint32_t>(object + entity::kFlags, on ? flags | mask : flags & ~mask);
}

// Creates the object of an entry in a slot; nothing when the game does not
// know the model or creates no object.
void CreateObjectOfEntry(std::int32_t slot, const ObjectEntry& entry) {
    if (!host::RunScriptCommand(cmd::kModelAvailable, host::Int(entry.model))) return;
    host::RequestModel(entry.model, 0);
    host::LoadRequestedModels(0);
    const float* v = entry.values;
    const GameAddr object = CreateObjectAt(entry.model, v[0], v[1], v[2]);
    if (!object) return;
    FileSpawnedObject(slot, object);

    host::Write<float>(object + entity::kPlacementHeading, v[3]);
    const bool isStatic = !entry.dynamic;
    host::RunScriptCommand(cmd::kSetObjectStatic, host::Object(object), host::Int(isStatic ? 1 : 0));
    SetFlagBit(object, entity::kFlagStatic, isStatic);
    host::RunScriptCommand(cmd::kSetObjectVisible, host::Object(object), host::Int(entry.visible ? 1 : 0));
    SetFlagBit(object, entity::kFlagVisible, entry.visible);
    host::RunScriptCommand(cmd::kSetObjectQuaternion, host::Object(object), host::Float(v[4]), host::Float(v[5]),
                           host::Float(v[6]), host::Float(v[7]));
    host::RunScriptCommand(cmd::kSetObjectCollision, host::Object(object), host::Int(1));

    SpawnerState.SelectedObject = 0;
    SpawnerState.NextObjectSlot = slot + 1;
}

void MovePlayerToSavedPosition(IniFile& ini) {
    if (!ini.SelectSection(kPlayerSection)) return;
    if (ParseDecimal(ini.Get("Teleport", "0")).value_or(0) == 0) return;
    float at[std::size(kPlayerFloats)] = {};
    if (!ReadFloats(ini, kPlayerFloats, at)) return;
    host::SetEntityPosition(PlayerPed(), at[0], at[1], at[2]);
}

// A message that names a file, cut at 63 characters.
void ShowFileMessage(const char* before, const std::string& name, const char* after) {
    char message[kMessageSize];
    std::snprintf(message, sizeof message, "%s%s%s", before, name.c_str(), after);
    ShowMessage(message);
}

void EmptyTable() {
    for (std::int32_t slot = 0; slot < kObjectSlotCount; ++slot) {
        if (const GameAddr object = SpawnedObjectInSlot(slot)) DeleteSpawnedObject(slot, object);
        else SpawnerState.SpawnedObjects[slot] = kNoHandle;
    }
}

}  // namespace

std::string ObjectsFileName(std::int32_t number) {
    return number == 0 ? "objects.ini" : "objects" + std::to_string(number) + ".ini";
}

void SaveObjectsFile(std::int32_t number) {
    const std::string name = ObjectsFileName(number);
    IniFile ini(true, name);
    ini.UseSection(kPlayerSection);
    ini.Set("Teleport", "1");
    SetPosition(ini, EntityPosition(PlayerPed()));

    for (std::int32_t slot = 0; slot < kObjectSlotCount; ++slot) {
        if (!ini.SelectSection(SectionOfSlot(slot))) continue;
        for (const char* key : kObjectKeys) ini.Set(key, "0");
    }
    for (std::int32_t slot = 0; slot < kObjectSlotCount; ++slot)
        if (const GameAddr object = SpawnedObjectInSlot(slot)) WriteObject(ini, slot, object);

    if (ini.Save()) ShowMessage("Saved");
    else ShowFileMessage("Could not save ", name, "");
}

void LoadObjectsFile(std::int32_t number) {
    const std::string name = ObjectsFileName(number);
    IniFile ini(false, name);
    if (!ini.Load()) {
        ShowFileMessage("", name, " not found");
        return;
    }

    EmptyTable();
    for (std::int32_t slot = 0; slot < kObjectSlotCount; ++slot) {
        if (!ini.SelectSection(SectionOfSlot(slot))) continue;
        if (const auto entry = ReadObjectEntry(ini)) CreateObjectOfEntry(slot, *entry);
    }
    ShowMessage("Loaded");
    MovePlayerToSavedPosition(ini);
}
