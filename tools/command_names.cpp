/*
 * Maps a script command opcode to a printable name by searching a fixed table built from the
 * opcode constants of the script command catalogue. Each name is the constant's own spelling with
 * its leading "k" dropped, and an opcode missing from the table gives null. A command added to the
 * catalogue gets a name only once its constant is also listed here.
 */
#include "command_names.h"

#include "actions/script_commands.h"

// Walks kNames from the front and returns the first entry whose opcode equals the argument, so if
// two constants share a value the earlier one's name wins. The returned pointer points into a
// string literal: it stays valid for the whole run and must not be freed.
const char* CommandName(std::uint16_t opcode) {
    struct Named {
        std::uint16_t opcode;
        const char* name;
    };
    // The constant's name without its "k".
#define NAMED(constant) {cmd::constant, &#constant[1]}
    // The table is static constexpr, built at compile time, so lookups never wait on
    // initialisation. NAMED stringises the constant and points one character into that literal:
    // NAMED(kFade) becomes {cmd::kFade, "Fade"}.
    static constexpr Named kNames[] = {
        NAMED(kPedPosition), NAMED(kVehiclePosition), NAMED(kPedInAnyVehicle), NAMED(kClearWantedLevel),
        NAMED(kAlwaysGodSwitch), NAMED(kPedHeading), NAMED(kVehicleHeading), NAMED(kSetPedAmmo),
        NAMED(kSetMaxWantedLevel), NAMED(kPlayerPed), NAMED(kSetPedHealth), NAMED(kSetPedProofs),
        NAMED(kSineDegrees), NAMED(kCosineDegrees), NAMED(kWarpPedIntoVehicle), NAMED(kPedWeaponInSlot),
        NAMED(kSetForwardSpeed), NAMED(kFreezePedPosition), NAMED(kPlayerHealth), NAMED(kVehicleExists),
        NAMED(kSavedCarCommand), NAMED(kVehicleOfPed), NAMED(kSetDirtLevel), NAMED(kReplaceVehicle),
        NAMED(kRepairVehicle), NAMED(kPedExists), NAMED(kDriverOfVehicle), NAMED(kRequestModel),
        NAMED(kModelLoaded), NAMED(kModelAvailable), NAMED(kModelIsCar), NAMED(kLoadSpecialCharacter),
        NAMED(kRequestAnimation), NAMED(kCreateVehicle), NAMED(kCreatePed), NAMED(kCreateObject),
        NAMED(kSetVehicleHeading), NAMED(kWarpIntoVehicleAsPassenger), NAMED(kGiveWeapon), NAMED(kReleasePed),
        NAMED(kReleaseVehicle), NAMED(kPlayerGroup), NAMED(kAddPedToGroup), NAMED(kRecruitSetting),
        NAMED(kNextNumberPlate), NAMED(kRadioStation), NAMED(kStoryVehicleSetting), NAMED(kVehicleFloatSetting),
        NAMED(kVehicleProofs), NAMED(kVehicleIntSetting), NAMED(kDeleteVehicle), NAMED(kAttachVehicle),
        NAMED(kAttachedVehicleSetting), NAMED(kResetPedTasks), NAMED(kSetPlayerModel), NAMED(kSetWalkStyle),
        NAMED(kMapSectionOn), NAMED(kMapSectionOff), NAMED(kWeaponModel), NAMED(kRemoveAllWeapons),
        NAMED(kCurrentWeapon), NAMED(kSetFloatStat), NAMED(kSetPlayerClothes), NAMED(kRebuildPlayer),
        NAMED(kSetTimeOfDay), NAMED(kSetTimeScale), NAMED(kForceWeather), NAMED(kFailCurrentMission),
        NAMED(kStartMission), NAMED(kPlayerTargetsPed), NAMED(kCutsceneLoaded), NAMED(kStartCutscene),
        NAMED(kCutsceneFinished), NAMED(kClearCutscene), NAMED(kFade), NAMED(kPlayerControl), NAMED(kRestoreCamera),
        NAMED(kPedVelocity), NAMED(kSetPedVelocity), NAMED(kPedHealthInt), NAMED(kSetPedHeading),
        NAMED(kPedAttacksPed), NAMED(kTagPedDown), NAMED(kTestCheatCommand),
        NAMED(kSetPedPosition), NAMED(kSetVehiclePosition),
        NAMED(kSelectInterior), NAMED(kVehicleQuaternion), NAMED(kSetVehicleQuaternion),
        NAMED(kFreezeVehiclePosition), NAMED(kPassengerCount), NAMED(kObjectExists), NAMED(kObjectHeading),
        NAMED(kSetObjectHeading), NAMED(kObjectPosition), NAMED(kSetObjectPosition), NAMED(kSetObjectStatic),
        NAMED(kSetObjectVisible), NAMED(kSetObjectCollision), NAMED(kSetObjectDynamic), NAMED(kDeleteObject),
        NAMED(kReleaseObject), NAMED(kAttachObjectToPed), NAMED(kDetachObject), NAMED(kSetObjectRotation),
        NAMED(kObjectQuaternion), NAMED(kSetObjectQuaternion), NAMED(kMarkPoint), NAMED(kGroundHeight),
        NAMED(kLoadSound), NAMED(kSoundLoaded), NAMED(kPlaySound), NAMED(kPedPlaysAnimation), NAMED(kAnimationTime),
        NAMED(kCreatePlayer), NAMED(kVehicleDensity), NAMED(kRandomFloat), NAMED(kExplodeVehicle),
        NAMED(kCreatePickup), NAMED(kLoadCutscene), NAMED(kPedVisible), NAMED(kShowSaveScreen), NAMED(kPedDensity),
        NAMED(kCutsceneName), NAMED(kSwitchEntryExit), NAMED(kInteriorsAccess),
    };
#undef NAMED
    // A linear scan over roughly 120 entries.
    for (const Named& named : kNames)
        if (named.opcode == opcode) return named.name;
    // Callers must check for null before printing, since any opcode left out of the table reaches
    // here.
    return nullptr;
}
