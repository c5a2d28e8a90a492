// The frame callback: per-frame effects, the closed columns' cursors, the
// one-time settings load and the typed cheat code.

#include "actions/frame_effects.h"
#include "actions/script_commands.h"
#include "actions/tag_ped_actions.h"
#include "common/messages.h"
#include "files/ini_file.h"
#include "host/memory.h"
#include "host/modules.h"
#include "host/records/game_globals.h"
#include "host/script.h"
#include "plugin/load_settings.h"
#include "plugin/plugin_callbacks.h"
#include "state/feature_toggles.h"
#include "state/menu_state.h"
#include "state/settings.h"

namespace {

constexpr const char* kScriptExtensionModule = "cleo.asi";
constexpr std::int32_t kVcsVehicleListLast = 206;
constexpr std::int32_t kVcsPedListLast = 257;
constexpr const char* kSettingsTooLarge = "Orvex.ini is too large, settings not read";
constexpr const char* kSettingsUnreadable = "Orvex.ini could not be read, settings not read";

float ActiveCameraFieldOfView() {
    const auto index = host::Read<std::uint8_t>(game::kCamera + game::kCameraActiveIndex);
    return host::Read<float>(game::kCamera + game::kCameraEntryFov + index * game::kCameraEntryStride);
}

void LoadSettingsOnce() {
    // One read of the file serves the open key, the game mode and every setting.
    IniFile ini(true, kSettingsFileName);
    if (ini.TooLarge()) ShowMessage(kSettingsTooLarge);
    else if (ini.Refused()) ShowMessage(kSettingsUnreadable);
    // Without an "Options" section the open key and the game mode keep their
    // defaults rather than coming from whatever section the file ended with.
    if (ini.SelectSection("Options")) {
        if (auto key = ParseDecimal(ini.Get("OpenKey", "118"))) Settings.OpenKey = *key;
        if (ini.Get("Game", "SA") == "VCS") GameMode = 1;
    }
    if (GameMode == 1) {
        VehicleListLast = kVcsVehicleListLast;
        PedListLast = kVcsPedListLast;
    }
    LoadSettings(ini);
    SettingsLoaded = 1;
    FeatureToggles.CameraFov = ActiveCameraFieldOfView();
}

}  // namespace

void UpdateFrame() {
    ApplyFrameEffects();
    if (Settings.MiddleMouse != 0) ApplyMiddleMouse();
    if (MenuState.MenuLevel < 1) MenuState.SelSub = 0;
    if (MenuState.MenuLevel < 2) MenuState.SelItem = 0;
    if (FeatureToggles.Airbreak != 0) ApplyAirbreak();
    if (SettingsLoaded == 0) LoadSettingsOnce();
    if (host::IsModuleLoaded(kScriptExtensionModule) &&
        host::RunScriptCommand(cmd::kTestCheatCommand, host::Text(kTagPedCheatCode))) {
        SpawnTagPed();
    }
}
