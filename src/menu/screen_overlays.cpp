#include "menu/screen_overlays.h"

#include <cstdio>

#include "actions/action_vehicle.h"
#include "actions/player_ped.h"
#include "actions/pool_walk.h"
#include "actions/script_commands.h"
#include "actions/tag_ped_actions.h"
#include "common/messages.h"
#include "common/quick_format.h"
#include "host/memory.h"
#include "host/modules.h"
#include "host/records/entity.h"
#include "host/routines.h"
#include "host/script.h"
#include "menu/menu_font.h"
#include "menu/speedometer.h"
#include "menu/world_print.h"
#include "state/feature_toggles.h"
#include "state/game_handle.h"
#include "state/settings.h"
#include "state/tag_ped.h"

namespace {

const char* const kTagText = "MossyQuill427";
const char* const kDownTagText = "wtf fucking godmode";

// The tag ped's name over its head. The tag is drawn as a text: it never
// serves as a format.
void DrawTagPedName(GameAddr ped) {
    float head[3];
    host::PedBonePosition(ped, ped::kHeadBone, head);
    PrintWorldText(host::PedIsAlive(ped) ? kTagText : kDownTagText, head);
}

constexpr const char* kMultiplayerModule = "SAMP.dll";
constexpr std::size_t kCoordinatesSize = 256;
constexpr std::size_t kTagSize = 64;
constexpr int kCoordinatesX = 300;
constexpr int kCoordinatesY = 0;

void DrawPedTags(GameAddr ped) {
    float head[3], screen[3];
    float factor = 0.0f;
    host::PedBonePosition(ped, ped::kHeadBone, head);
    if (ProjectLabelPoint(head, screen, factor)) {
        char text[kTagSize];  // "%g HP %g AR"
        char* const end = text + kTagSize - 1;
        char* o = AppendG(text, end, static_cast<double>(host::Read<float>(ped + ped::kHealth)));
        o = AppendLiteral(o, end, " HP ");
        o = AppendG(o, end, static_cast<double>(host::Read<float>(ped + ped::kArmour)));
        o = AppendLiteral(o, end, " AR");
        *o = '\0';
        host::PrintScreenText(text, screen[0], screen[1], 0.0f, 0.0f, LabelStyle(factor));
    }
    GameAddr vehicle = 0;
    host::RunScriptCommand(cmd::kVehicleOfPed, host::Ped(ped), host::OutVehicle(&vehicle));
    if (!VehicleExists(vehicle)) return;
    char name[kModelNameSize];
    if (!ModelName(host::Read<std::uint16_t>(vehicle + entity::kModelIndex), name)) return;
    float at[3];
    EntityPosition(vehicle, at);
    PrintWorldText(name, at);
}

void DrawHealthTags() {
    if (Settings.Wallhack == 0) return;
    // With the multiplayer module, only the player's own ped is tagged.
    const bool ownOnly = Settings.SuperSecretHaxingSetting != 0 && host::IsModuleLoaded(kMultiplayerModule);
    const GameAddr player = ownOnly ? PlayerPed() : 0;
    ForEachPed([ownOnly, player](GameAddr ped) {
        if (ownOnly && ped != player) return;
        DrawPedTags(ped);
    });
}

void DrawCoordinatesLine() {
    if (Settings.CoordsDisplay == 0) return;
    const GameAddr player = PlayerPed();
    if (player == 0) return;
    float x = 0.0f, y = 0.0f, z = 0.0f, heading = 0.0f;
    host::RunScriptCommand(cmd::kPedPosition, host::Ped(player), host::OutFloat(&x), host::OutFloat(&y),
                           host::OutFloat(&z));
    host::RunScriptCommand(cmd::kPedHeading, host::Ped(player), host::OutFloat(&heading));
    float speed = 0.0f;
    if (host::RunScriptCommand(cmd::kPedInAnyVehicle, host::Ped(player))) {
        const GameAddr vehicle = GetActionVehicle();
        if (VehicleExists(vehicle)) speed = host::Read<float>(vehicle + entity::kSpeedReading);
    } else {
        speed = host::Read<float>(player + entity::kSpeedReading);
    }
    char text[kCoordinatesSize];
    std::snprintf(text, sizeof text, "%.2f %.2f %.2f %.2f SPEED: %.2f", static_cast<double>(x), static_cast<double>(y),
                  static_cast<double>(z), static_cast<double>(heading), static_cast<double>(speed));
    DrawMenuText(text, Settings.TextColor1, kCoordinatesX, kCoordinatesY);
}

__attribute__((noinline)) void DrawOverlays() {
    const GameAddr tagPed = UpdateTagPed();
    if (tagPed != 0) DrawTagPedName(tagPed);
    DrawSpeedometer();
    DrawHealthTags();
    DrawCoordinatesLine();
}

}  // namespace

void DrawScreenOverlays() {
    // Nothing to draw on most frames: no tag ped and every overlay off.
    if (TagPed == kNoHandle && FeatureToggles.SpeedometerOn == 0 && Settings.Wallhack == 0 && Settings.CoordsDisplay == 0)
        return;
    DrawOverlays();
}
