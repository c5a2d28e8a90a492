#include "routine_names.h"

#include "host/routines.h"

const char* RoutineName(GameAddr address) {
    struct Named {
        GameAddr address;
        const char* name;
    };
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
    };
    for (const Named& named : kNames)
        if (named.address == address) return named.name;
    return nullptr;
}
