// The text of an objects file: section "Player" with the player's position,
// and one section per filled slot of the object table, named by the slot
// number plus one, with the object's model, placement and two switches.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "actions/spawners.h"

class IniFile;

// The floats of an object's section, in this order.
constexpr std::size_t kObjectFloatCount = 8;  // x, y, z, h, qx, qy, qz, qw

struct ObjectEntry {
    std::int32_t model = 0;
    float values[kObjectFloatCount] = {};
    bool visible = true;
    bool dynamic = false;
};

std::string ObjectSectionOfSlot(std::int32_t slot);

// An object's section (the current one) as the load takes it: none when its
// model is missing or outside 1..65535, or when a position, heading or
// quaternion value is no finite number; also none for a ped's or a vehicle's model.
std::optional<ObjectEntry> ReadObjectEntry(const IniFile& ini);
// Writes an object into the section of its slot, using the section first.
void WriteObjectEntry(IniFile& ini, std::int32_t slot, const ObjectEntry& entry);
// Sets every key of the slot's section to "0" when the file has the section.
void ClearObjectEntry(IniFile& ini, std::int32_t slot);

// The saved player position, when the file asks for the player to be moved
// there and the position reads as finite numbers.
std::optional<WorldPoint> ReadPlayerPosition(IniFile& ini);
void WritePlayerPosition(IniFile& ini, const WorldPoint& at);
