/*
 * Converts between the flat HUD colour byte table and the ini text. Each entry is a section named
 * from a prefix and its number, with one key per channel, and entry e's channel c is byte e times
 * the channel count plus c. Reading skips absent sections and counts values that fail to parse,
 * while writing creates every section.
 */
#include "actions/hud_colors_file.h"

#include <string>

#include "files/ini_file.h"
#include "files/ini_text.h"
#include "files/number_text.h"

namespace {

constexpr const char* kSectionPrefix = "Color";
constexpr const char* kChannelKeys[game::kHudColorSize] = {"r", "g", "b", "a"};

std::string SectionName(std::int32_t entry) { return ini::NumberedSectionName(kSectionPrefix, entry); }

// With four channels, entry 2's "a" channel is byte 2*4+3 = 11.
std::size_t ByteOf(std::int32_t entry, std::uint32_t channel) {
    return static_cast<std::size_t>(entry) * game::kHudColorSize + channel;
}

}  // namespace

// A value is a decimal number within the int32 range (blanks and a sign
// before it, anything after it); its low byte is the colour channel.
HudColorRead ReadHudColors(IniFile& ini) {
    HudColorRead read;
    for (std::int32_t entry = 0; entry < game::kHudColorCount; ++entry) {
        // A missing section leaves that entry's four given bits clear and adds nothing to the skip
        // count.
        if (!ini.SelectSection(SectionName(entry))) continue;
        for (std::uint32_t channel = 0; channel < game::kHudColorSize; ++channel) {
            const auto value = ParseDecimal(ini.Get(kChannelKeys[channel], ""));
            if (!value) {
                ++read.skipped;
                continue;
            }
            // Only the low byte is kept, so 300 is stored as 44 and -1 as 255.
            read.bytes[ByteOf(entry, channel)] = static_cast<std::uint8_t>(*value);
            // The caller writes only bytes whose bit is set, so values that failed to parse leave
            // the game's byte untouched.
            read.given.set(ByteOf(entry, channel));
        }
    }
    return read;
}

void WriteHudColors(IniFile& ini, const HudColorTable& table) {
    for (std::int32_t entry = 0; entry < game::kHudColorCount; ++entry) {
        ini.UseSection(SectionName(entry));
        for (std::uint32_t channel = 0; channel < game::kHudColorSize; ++channel)
            ini.Set(kChannelKeys[channel], std::to_string(table[ByteOf(entry, channel)]));
    }
}
