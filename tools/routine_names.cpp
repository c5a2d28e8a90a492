/*
 * Maps a routine address the plug-in called to a readable name for the report. It first scans a
 * fixed table of host routines, entity method keys and font routines. It then scans the cheat
 * catalogue, which names each cheat by its Cheats-page label. An address found in neither gives
 * null. The first match wins, so an address listed twice reports the earlier name.
 */
#include "routine_names.h"

#include "catalogues/game_cheats.h"
#include "host/game_font.h"
#include "host/routines.h"
#include "host/sim/spawn_models.h"

// Each call scans linearly and caches nothing, so its cost grows with the table and the cheat
// list.
const char* RoutineName(GameAddr address) {
    // Each name is a string literal, so the returned pointer has static storage and stays valid
    // for the whole run.
    struct Named {
        GameAddr address;
        const char* name;
    };
    // The names of the wrappers that call them.
    static constexpr Named kNames[] = {
        {host::kGetWeaponInfoRoutine, "GetWeaponInfo"},
        {host::kShowGameMessageRoutine, "ShowGameMessage"},
        {host::kPlayerInfoOfPedRoutine, "PlayerInfoOfPed"},
        {host::kScaleVectorRoutine, "ScaleVector"},
        {host::kSetEntityPositionRoutine, "SetEntityPosition"},
        {host::kPlaceEntityRoutine, "PlaceEntity"},
        {host::kRequestModelRoutine, "RequestModel"},
        {host::kLoadRequestedModelsRoutine, "LoadRequestedModels"},
        {host::kModelByNameRoutine, "ModelByName"},
        {host::kFindPlayerPedRoutine, "FindPlayerPed"},
        {host::kJetpackCheatRoutine, "JetpackCheat"},
        {host::kPadOfPedRoutine, "PadOfPed"},
        {host::kPedBonePositionRoutine, "PedBonePosition"},
        {host::kPedAliveRoutine, "PedIsAlive"},
        {host::kReloadWeaponRoutine, "ReloadWeapon"},
        {host::kVehicleLeanTestRoutine, "VehicleLeanTest"},
        {host::kProjectToScreenRoutine, "ProjectToScreen"},
        {host::kModelInfoRoutine, "ModelInfo"},
        {host::kPickupOfObjectRoutine, "PickupOfObject"},
        {host::kFindPlayerVehicleRoutine, "FindPlayerVehicle"},
        {host::kVectorLengthRoutine, "VectorLength"},
        {host::kWreckDamageRecordRoutine, "WreckDamageRecord"},
        {host::kRemoveEntityFromWorldRoutine, "RemoveEntityFromWorld"},
        {host::kHandlingIndexRoutine, "HandlingIndex"},
        {host::kResetCameraRoutine, "ResetCamera"},
        {host::kObjectCanBeDeletedRoutine, "ObjectCanBeDeleted"},
        // An entity's own methods, as the simulated game takes their calls.
        {sim::EntityMethodKey(host::kSetModelIndexMethodSlot), "SetEntityModelIndex"},
        {sim::EntityMethodKey(host::kDestroyMethodSlot), "DestroyEntity"},
        // The game's font.
        {host::kFontStyleRoutine, "SetFontStyle"},
        {host::kFontScaleRoutine, "SetFontScale"},
        {host::kFontColorRoutine, "SetFontColor"},
        {host::kFontFadeRoutine, "SetFontFade"},
        {host::kFontSlantRoutine, "SetFontSlant"},
        {host::kFontDropColorRoutine, "SetFontDropColor"},
        {host::kFontAlignmentRoutine, "SetFontAlignment"},
        {host::kFontWrapRoutine, "SetFontWrap"},
        {host::kFontProportionalRoutine, "SetFontProportional"},
        {host::kFontBackgroundRoutine, "SetFontBackground"},
        {host::kFontJustifyRoutine, "SetFontJustify"},
        {host::kFontEdgeRoutine, "SetFontEdge"},
        {host::kFontPrintRoutine, "PrintFontString"},
    };
    // The table is checked before the cheats, so a cheat whose routine is also listed above
    // reports the table's name rather than its label.
    for (const Named& named : kNames)
        if (named.address == address) return named.name;
    // The game's cheats, by the label of their row on the "Cheats" page.
    for (const GameCheat& cheat : kGameCheats)
        if (cheat.routine == address) return cheat.label;
    // This is reached for any address in neither list, and callers must handle the null.
    return nullptr;
}
