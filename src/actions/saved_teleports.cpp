/*
 * Runs the saved-teleport action for the selected row. On the load entry it moves the player to
 * the position stored in the settings file; otherwise it stores the player's current position
 * there. Both paths read the settings file anew into an IniFile.
 */
#include "actions/saved_teleports.h"

#include "actions/entity_position.h"
#include "actions/menu_indexes.h"
#include "actions/player_ped.h"
#include "actions/saved_teleport_names.h"
#include "actions/script_commands.h"
#include "common/messages.h"
#include "files/ini_file.h"
#include "host/script.h"
#include "state/menu_state.h"
#include "state/settings.h"

namespace {


void LoadSlot(std::int32_t row) {
    IniFile ini(true, kSettingsFileName);
    // A missing file or section, or a coordinate that is no finite number, ends the load with no
    // move and no message.
    if (!SelectSavedTeleports(ini)) return;
    const std::optional<WorldPoint> to = SavedTeleportPosition(ini, row);
    const GameAddr player = PlayerPed();
    if (!to || !player) return;
    host::RunScriptCommand(cmd::kSetPedPosition, host::Ped(player), host::Float(to->x), host::Float(to->y),
                           host::Float(to->z));
}

void SaveSlot(std::int32_t row) {
    const GameAddr player = PlayerPed();
    if (!player) return;
    IniFile ini(true, kSettingsFileName);
    WriteSavedTeleport(ini, row, EntityPosition(player));
    const bool saved = ini.Save();
    // Dropping the cached names makes the next drawing reread the file even when its stamp looks
    // unchanged.
    ForgetSavedTeleportNames();
    ShowMessage(saved ? "Saved" : "Save failed");
}

}  // namespace

void RunSavedTeleports() {
    const std::int32_t row = MenuState.SelItem;
    if (row < 0 || row >= kSavedTeleportSlots) return;
    if (MenuState.SelSub == menu_entry::teleporting::kSavedTeleports) LoadSlot(row);
    else SaveSlot(row);
}
