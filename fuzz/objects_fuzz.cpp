// Fuzzes the objects file's text, in memory: every object read has a model
// the game's record can hold and finite numbers; saving what was read, the
// way the save writes the table, reads back as the same objects (numbers to
// the six decimals the file keeps) and the same player position, and saving
// what that gives changes no byte.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "actions/objects_table.h"
#include "files/ini_file.h"
#include "state/spawner_state.h"
#include "support/fuzz_checks.h"

namespace {

struct Table {
    std::optional<ObjectEntry> objects[kObjectSlotCount];
    std::optional<WorldPoint> player;
};

bool Finite(const WorldPoint& at) { return std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z); }

Table ReadTable(IniFile& ini) {
    Table table;
    for (std::int32_t slot = 0; slot < kObjectSlotCount; ++slot) {
        if (!ini.SelectSection(ObjectSectionOfSlot(slot))) continue;
        table.objects[slot] = ReadObjectEntry(ini);
        if (const auto& entry = table.objects[slot]) {
            Check(entry->model > 0 && entry->model <= 0xFFFF, "a model outside the record's range");
            for (float value : entry->values) Check(std::isfinite(value), "an object's number is not finite");
        }
    }
    table.player = ReadPlayerPosition(ini);
    if (table.player) Check(Finite(*table.player), "the player's position is not finite");
    return table;
}

// The text after a save of the table into the file it was read from.
std::string SaveTable(IniFile ini, const Table& table) {
    WritePlayerPosition(ini, table.player.value_or(WorldPoint{}));
    for (std::int32_t slot = 0; slot < kObjectSlotCount; ++slot) ClearObjectEntry(ini, slot);
    for (std::int32_t slot = 0; slot < kObjectSlotCount; ++slot)
        if (const auto& entry = table.objects[slot]) WriteObjectEntry(ini, slot, *entry);
    return ini.SavedText();
}

bool SamePoint(const WorldPoint& a, const WorldPoint& b) {
    return SameToSixDecimals(a.x, b.x) && SameToSixDecimals(a.y, b.y) && SameToSixDecimals(a.z, b.z);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    IniFile first(false, "fuzz.ini");
    first.Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    const Table read = ReadTable(first);

    const std::string saved = SaveTable(first, read);
    IniFile second(false, "fuzz.ini");
    second.Parse(saved);
    const Table reread = ReadTable(second);
    Check(reread.player && SamePoint(read.player.value_or(WorldPoint{}), *reread.player),
          "the saved player position reads back as another");
    for (std::int32_t slot = 0; slot < kObjectSlotCount; ++slot) {
        const auto& before = read.objects[slot];
        const auto& after = reread.objects[slot];
        Check(before.has_value() == after.has_value(), "an object appeared or went");
        if (!before) continue;
        Check(before->model == after->model && before->visible == after->visible && before->dynamic == after->dynamic,
              "a saved object's model or switches read back as others");
        for (std::size_t i = 0; i < kObjectFloatCount; ++i)
            Check(SameToSixDecimals(before->values[i], after->values[i]), "a saved object's number reads back as another");
    }
    Check(SaveTable(second, reread) == saved, "saving the read table again changed the text");
    return 0;
}
