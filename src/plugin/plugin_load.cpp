#include "actions/car_recorder.h"
#include "host/events.h"
#include "host/routines.h"
#include "plugin/plugin_callbacks.h"
#include "state/feature_toggles.h"

namespace {

constexpr std::int32_t kEditedWeaponStart = 22;
constexpr std::int8_t kEditedSkillStart = 0;

}  // namespace

void InitEditedWeaponInfo() {
    // Only call into the game when the build is one whose addresses we know;
    // otherwise the editor has no record to edit.
    EditValues.EditedWeaponInfo =
        host::IsSupportedGameBuild() ? host::GetWeaponInfo(kEditedWeaponStart, kEditedSkillStart) : 0;
}

void LoadPlugin() {
    InitEditedWeaponInfo();
    InitCarRecSlots();
    RegisterPluginCallbacks();
}
