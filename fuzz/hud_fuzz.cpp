// Fuzzes the HUD colour file's text, in memory: each value of an entry's
// section is either given or counted as skipped; the table a load leaves,
// saved over the text, reads back as every byte of that table with nothing
// skipped and every other section kept, and saving it again changes no byte.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "actions/hud_colors_file.h"
#include "files/ini_file.h"
#include "support/fuzz_checks.h"
#include "support/fuzz_ini.h"

namespace {

constexpr std::uint8_t kGameByte = 0x5A;  // what the game's table held before the load

bool IsEntrySection(const std::string& name) {
    for (std::int32_t entry = 0; entry < game::kHudColorCount; ++entry)
        if (name == "Color" + std::to_string(entry)) return true;
    return false;
}

std::map<std::string, IniFile::KeyTable> OtherSections(const IniFile& ini) {
    return KeysBut(ini, [](const std::string& section, const std::string&) { return IsEntrySection(section); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    IniFile first(false, "fuzz.ini");
    first.Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    const HudColorRead read = ReadHudColors(first);
    std::size_t sections = 0;
    for (std::int32_t entry = 0; entry < game::kHudColorCount; ++entry)
        sections += first.SelectSection("Color" + std::to_string(entry)) ? 1 : 0;
    Check(read.given.count() + static_cast<std::size_t>(read.skipped) == sections * game::kHudColorSize,
          "a value is neither given nor skipped");

    HudColorTable table;
    table.fill(kGameByte);
    for (std::size_t i = 0; i < table.size(); ++i)
        if (read.given[i]) table[i] = read.bytes[i];
    IniFile saving = first;
    WriteHudColors(saving, table);
    const std::string saved = saving.SavedText();

    IniFile second(false, "fuzz.ini");
    second.Parse(saved);
    const HudColorRead reread = ReadHudColors(second);
    Check(reread.skipped == 0 && reread.given.all(), "a saved value does not read back");
    Check(reread.bytes == table, "a saved colour reads back as another");
    Check(OtherSections(second) == OtherSections(first), "the save changed another section");
    IniFile again = second;
    WriteHudColors(again, reread.bytes);
    Check(again.SavedText() == saved, "saving the read table again changed the text");
    return 0;
}
