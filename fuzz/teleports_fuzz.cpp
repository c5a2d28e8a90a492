// Fuzzes the saved teleports in a settings file's text, in memory: every
// position read is finite; saving the positions read back into their slots
// keeps every label and every other key, reads back as the same positions to
// the six decimals the file keeps, and saving what was read then changes no
// byte.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "actions/saved_teleports_file.h"
#include "files/ini_file.h"
#include "support/fuzz_checks.h"
#include "support/fuzz_ini.h"

namespace {

struct Slots {
    bool found = false;
    std::string names[kSavedTeleportSlots];
    std::optional<WorldPoint> positions[kSavedTeleportSlots];
};

Slots ReadSlots(IniFile& ini) {
    Slots slots;
    slots.found = SelectSavedTeleports(ini);
    if (!slots.found) return slots;
    for (std::int32_t row = 0; row < kSavedTeleportSlots; ++row) {
        slots.names[row] = SavedTeleportName(ini, row);
        slots.positions[row] = SavedTeleportPosition(ini, row);
        if (const auto& at = slots.positions[row])
            Check(std::isfinite(at->x) && std::isfinite(at->y) && std::isfinite(at->z), "a position is not finite");
    }
    return slots;
}

// The text after saving every position read into its own slot.
std::string SaveSlots(IniFile ini, const Slots& slots) {
    for (std::int32_t row = 0; row < kSavedTeleportSlots; ++row)
        if (const auto& at = slots.positions[row]) WriteSavedTeleport(ini, row, *at);
    return ini.SavedText();
}

bool IsPositionKey(const std::string& key) {
    return key.size() > 3 && key.starts_with("TP") && (key.back() == 'X' || key.back() == 'Y' || key.back() == 'Z');
}

// The sections and keys of a text but the teleports' coordinates.
std::map<std::string, IniFile::KeyTable> OtherKeys(const IniFile& ini) {
    return KeysBut(ini, [](const std::string& section, const std::string& key) {
        return section == "Teleports" && IsPositionKey(key);
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    IniFile first(false, "fuzz.ini");
    first.Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    const Slots read = ReadSlots(first);
    if (!read.found) return 0;

    const std::string saved = SaveSlots(first, read);
    IniFile second(false, "fuzz.ini");
    second.Parse(saved);
    const Slots reread = ReadSlots(second);
    bool anyPosition = false;
    for (const auto& at : read.positions) anyPosition = anyPosition || at.has_value();
    Check(reread.found || !anyPosition, "the saved section is gone");
    Check(OtherKeys(second) == OtherKeys(first), "the save changed a label or another key");
    for (std::int32_t row = 0; row < kSavedTeleportSlots && reread.found; ++row) {
        const auto& before = read.positions[row];
        const auto& after = reread.positions[row];
        Check(before.has_value() == after.has_value(), "a slot's position appeared or went");
        if (before)
            Check(SameToSixDecimals(before->x, after->x) && SameToSixDecimals(before->y, after->y) &&
                      SameToSixDecimals(before->z, after->z),
                  "a saved position reads back as another");
    }
    if (reread.found) Check(SaveSlots(second, reread) == saved, "saving the read positions again changed the text");
    return 0;
}
