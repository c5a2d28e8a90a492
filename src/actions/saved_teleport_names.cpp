#include "actions/saved_teleport_names.h"

#include <cstdio>
#include <string>

#include "actions/saved_teleports_file.h"
#include "files/ini_file.h"
#include "host/files.h"
#include "host/paths.h"
#include "state/settings.h"

namespace {

constexpr std::size_t kNameSize = 64;  // 63 characters and the end

struct TeleportNames {
    bool read = false;   // the names below belong to `stamp`
    bool found = false;  // the file had the section
    host::FileStamp stamp;
    char names[kSavedTeleportSlots][kNameSize] = {};
};

TeleportNames g_names;

// Resolved once: the stamp is asked on every drawing and must not allocate.
const std::string& SettingsPath() {
    static const std::string path = host::ResolvePath(kSettingsFileName);
    return path;
}

void ReadNames(const host::FileStamp& stamp) {
    g_names.read = true;
    g_names.stamp = stamp;
    IniFile ini(true, kSettingsFileName);
    g_names.found = SelectSavedTeleports(ini);
    for (std::int32_t row = 0; row < kSavedTeleportSlots; ++row) {
        const std::string name = g_names.found ? SavedTeleportName(ini, row) : std::string();
        std::snprintf(g_names.names[row], kNameSize, "%s", name.c_str());
    }
}

}  // namespace

bool RefreshSavedTeleportNames() {
    const host::FileStamp stamp = host::StampOfFile(SettingsPath());
    if (!g_names.read || !(stamp == g_names.stamp)) ReadNames(stamp);
    return g_names.found;
}

const char* SavedTeleportNameOfRow(std::int32_t row) {
    if (row < 0 || row >= kSavedTeleportSlots) return "";
    return g_names.names[row];
}

void ForgetSavedTeleportNames() { g_names.read = false; }
