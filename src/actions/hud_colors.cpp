// "Misc" > "HUD Colors": the game's HUD colour table saved to and loaded from
// "Orvex_HUDColor.ini", one section per entry ("Color0" to "Color14") with
// the keys r, g, b and a in decimal.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "actions/misc_pages.h"
#include "core/ini_file.h"
#include "core/messages.h"
#include "host/memory.h"
#include "host/records/game_globals.h"
#include "state/menu_state.h"

namespace {

constexpr const char* kHudColorFileName = "Orvex_HUDColor.ini";
constexpr const char* kSectionPrefix = "Color";
constexpr const char* kChannelKeys[game::kHudColorSize] = {"r", "g", "b", "a"};

constexpr std::int32_t kSaveRow = 5;
constexpr std::int32_t kLoadRow = 6;

constexpr const char* kSaved = "Saved";
constexpr const char* kSaveFailed = "Save failed";
constexpr const char* kLoaded = "Loaded";
constexpr const char* kLoadFailed = "Load failed";
constexpr const char* kLoadedWithSkips = "Loaded, %d values skipped";
constexpr std::size_t kMessageSize = 64;

GameAddr ChannelAddress(std::int32_t entry, std::uint32_t channel) {
    return game::kHudColorTable + game::kHudColorSize * static_cast<std::uint32_t>(entry) + channel;
}

std::string SectionName(std::int32_t entry) { return kSectionPrefix + std::to_string(entry); }

// Reads a decimal number the way the standard string-to-int conversion does:
// blanks skipped, an optional sign, then digits; what follows is ignored.
// False when there are no digits or the number lies outside the int32 range.
bool ParseDecimal(const std::string& text, std::int32_t& value) {
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    if (at >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at]))) return false;
    std::int64_t magnitude = 0;
    constexpr std::int64_t kLimit = static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
        magnitude = magnitude * 10 + (text[at] - '0');
        if (magnitude > kLimit) return false;
    }
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    if (signedValue > std::numeric_limits<std::int32_t>::max()) return false;
    value = static_cast<std::int32_t>(signedValue);
    return true;
}

void SaveHudColors() {
    IniFile file(true, kHudColorFileName);
    for (std::int32_t entry = 0; entry < game::kHudColorCount; ++entry) {
        file.UseSection(SectionName(entry));
        for (std::uint32_t channel = 0; channel < game::kHudColorSize; ++channel)
            file.Set(kChannelKeys[channel], std::to_string(host::Read<std::uint8_t>(ChannelAddress(entry, channel))));
    }
    ShowMessage(file.Save() ? kSaved : kSaveFailed);
}

// Entries without a section stay as they are; a value that cannot be read as
// a number leaves its byte as it is and is counted in the message.
void LoadHudColors() {
    IniFile file(false, kHudColorFileName);
    if (!file.Load()) {
        ShowMessage(kLoadFailed);
        return;
    }
    int skipped = 0;
    for (std::int32_t entry = 0; entry < game::kHudColorCount; ++entry) {
        if (!file.SelectSection(SectionName(entry))) continue;
        for (std::uint32_t channel = 0; channel < game::kHudColorSize; ++channel) {
            std::int32_t value = 0;
            if (!ParseDecimal(file.Get(kChannelKeys[channel], ""), value)) {
                ++skipped;
                continue;
            }
            host::Write<std::uint8_t>(ChannelAddress(entry, channel), static_cast<std::uint8_t>(value));
        }
    }
    if (skipped == 0) {
        ShowMessage(kLoaded);
        return;
    }
    char message[kMessageSize];
    std::snprintf(message, sizeof message, kLoadedWithSkips, skipped);
    ShowMessage(message);
}

}  // namespace

void RunHudColors() {
    if (MenuState.SelItem == kSaveRow) SaveHudColors();
    else if (MenuState.SelItem == kLoadRow) LoadHudColors();
}
