// The "Misc" category: the "Helpful" and "Fun" switches and actions, the
// money, field-of-view and gravity editors, the ped-killing page, the HUD
// colour editor, the two cutscene pages and the game's own cheats.
#include <array>
#include <cstdint>
#include <utility>

#include "actions/menu_indexes.h"
#include "actions/page_codes.h"
#include "actions/player_info.h"
#include "actions/player_ped.h"
#include "catalogues/cutscenes.h"
#include "catalogues/game_cheats.h"
#include "common/wrapping_add.h"
#include "host/memory.h"
#include "host/modules.h"
#include "host/records/entity.h"
#include "host/records/game_globals.h"
#include "menu/category_section.h"
#include "menu/menu_categories.h"
#include "state/feature_toggles.h"
#include "state/settings.h"

namespace {

constexpr std::int32_t kMoneyStep = 1000;
constexpr double kFovStep = 1.0;
constexpr double kGravityStep = 0.001;
constexpr const char* kMultiplayerModule = "SAMP.dll";

// --- labels that read the game ---

template <std::uint32_t Offset>
bool PlayerInfoByteOn() {
    return PlayerInfoByteSet(Offset);
}

bool AdrenalineOn() { return PlayerInfoFlagSet(game::kPlayerInfoAdrenalineBit); }

bool PlayerVisible() {
    const GameAddr player = PlayerPed();
    return player != 0 && (host::Read<std::uint32_t>(player + entity::kFlags) & entity::kFlagVisible) != 0;
}

bool CheatFlagOn() { return host::Read<std::uint8_t>(game::kCheatFlag) != 0; }

// With the multiplayer module loaded (and the setting on) the wallhack only
// shows health, and its row says so. The module is looked up only while the
// setting is on.
void FormatWallhackRow(RowText& out) {
    const bool healthOnly = Settings.SuperSecretHaxingSetting != 0 && host::IsModuleLoaded(kMultiplayerModule);
    const bool on = Settings.Wallhack != 0;
    const char* text = healthOnly ? (on ? "Health Display On" : "Health Display Off")
                                  : (on ? "Wallhack On" : "Wallhack Off");
    FormatRow(out, "%s", text);
}

constexpr ListRow kHelpfulRows[] = {
    {SwitchText("Special God Mode On", "Special God Mode Off", &Settings.SpecialGod), kPageSpecialGod},
    {SwitchText("Always God Mode On", "Always God Mode Off", &Settings.AlwaysGod), kPageAlwaysGod},
    {SwitchText("Never Wanted On", "Never Wanted Off", &Settings.NeverWanted), kPageNeverWanted},
    {SwitchText("Cars Never Locked On", "Cars Never Locked Off", &Settings.CarsNeverLocked), kPageCarsNeverLocked},
    {"Save Game", kPageSaveGame},
    {"Coordinates Display", kPageCoordsDisplay},
    {SwitchText("Hotkeys On", "Hotkeys Off", &Settings.Hotkeys), kPageMenuSwitches},
    {SwitchText("Middle Mouse Fly On", "Middle Mouse Fly Off", &Settings.MiddleMouse), kPageMenuSwitches},
    {"No Traffic", kPageNoTraffic},
    {"Very Low Traffic", kPageVeryLowTraffic},
    {"Low Traffic", kPageLowTraffic},
    {"Normal Traffic", kPageNormalTraffic},
    {"High Traffic", kPageHighTraffic},
    {"Very High Traffic", kPageVeryHighTraffic},
    {SwitchText("Triggerbot On", "Triggerbot Off", &Settings.Triggerbot), kPageHelpfulPlayer},
    {SwitchText("Peds Drop More Money On", "Peds Drop More Money Off", &FeatureToggles.PedsDropMoreMoney),
     kPageHelpfulPlayer},
    {SwitchText("Remove Godmode from Entities On", "Remove Godmode from Entities Off",
                &FeatureToggles.RemoveEntityGodmode),
     kPageHelpfulPlayer},
    {"Double Max Health", kPageHelpfulPlayer},
    {"Halve Max Health", kPageHelpfulPlayer},
    {SwitchText("Fast Reload On", "Fast Reload Off", PlayerInfoByteOn<game::kPlayerInfoFastReload>),
     kPageHelpfulPlayer},
    {SwitchText("Fireproof On", "Fireproof Off", PlayerInfoByteOn<game::kPlayerInfoFireproof>), kPageHelpfulPlayer},
    {SwitchText("Free Healthcare On", "Free Healthcare Off", PlayerInfoByteOn<game::kPlayerInfoFreeHealthcare>),
     kPageHelpfulPlayer},
    {SwitchText("Free Jail On", "Free Jail Off", PlayerInfoByteOn<game::kPlayerInfoFreeJail>), kPageHelpfulPlayer},
    {SwitchText("Adrenaline On", "Adrenaline Off", AdrenalineOn), kPageHelpfulPlayer},
    {SwitchText("Player Visible", "Player Invisible", PlayerVisible), kPageHelpfulPlayer},
    {"Unlock All Interiors", kPageHelpfulPlayer},
    {"Aimbot", kPageHelpfulPlayer},
};

constexpr ListRow kFunRows[] = {
    {SwitchText("Free Cutscenes On", "Free Cutscenes Off", &Settings.FreeCutscenes), kPageFreeCutscenes},
    {SwitchText("Free Cutscene Cam On", "Free Cutscene Cam Off", &Settings.FreeCutsceneCam), kPageFreeCutsceneCam},
    {SwitchText("Player Control On", "Player Control Off", &FeatureToggles.PlayerControl), kPagePlayerControl},
    {"Spawn Player", kPageSpawnPlayer},
    {"Elasticity 1", kPageFunPlayer},
    {"Elasticity 10", kPageFunPlayer},
    {"Elasticity 100", kPageFunPlayer},
    {"Elasticity 1000", kPageFunPlayer},
    {"Elasticity 10000", kPageFunPlayer},
    {"Remove Speed Limit", kPageFunPlayer},
    {"Explode all Cars", kPageFunPlayer},
    {"Kill all Peds", kPageFunPlayer},
    {SwitchText("Mega Sprint On", "Mega Sprint Off", &Settings.MegaSprint), kPageFunPlayer},
    {SwitchText("Super Mega Sprint On", "Super Mega Sprint Off", &FeatureToggles.SuperMegaSprint), kPageFunPlayer},
    {SwitchText("Never Tired On", "Never Tired Off", &Settings.NeverTired), kPageFunPlayer},
    {SwitchText("Traction On", "Traction Off", &Settings.AITraction), kPageFunWorld},
    {"Delete all Objects (World)", kPageFunWorld},
    {"Move Map by Z +100", kPageFunWorld},
    {"Delete all Static Objects", kPageFunWorld},
    {LiveText(FormatWallhackRow), kPageFunWorld},
    {SwitchText("Bouncing Cars On", "Bouncing Cars Off", &FeatureToggles.BouncingCars), kPageFunWorld},
    {SwitchText("No Reload On", "No Reload Off", &FeatureToggles.NoReload), kPageFunWorld},
    {SwitchText("Always Super Sprint On", "Always Super Sprint Off", &Settings.SuperSprint), kPageFunWorld},
    {SwitchText("Always Pedal Fast On", "Always Pedal Fast Off", &Settings.FastBMX), kPageFunWorld},
    {SwitchText("Auto Lean Bug On", "Auto Lean Bug Off", &Settings.AutoLean), kPageFunWorld},
    {"Freeze Camera", kPageFreezeCamera},
    {"Unfreeze Camera", kPageFunCamera},
    {"Raise water effects", kPageFunCamera},
    {"Lower water effects", kPageFunCamera},
    {SwitchText("Object Wallhack On", "Object Wallhack Off", &Settings.ObjectWallhack), kPageFunCamera},
    {SwitchText("Vehicle Wallhack On", "Vehicle Wallhack Off", &Settings.VehicleWallhack), kPageFunCamera},
    {"Enable Hard Mode", kPageFunCamera},
    {"Earrape Jetpack Pickup", kPageFunCamera},
};

constexpr ListRow kKillRows[] = {
    "Kill all Cops", "Kill all Groves", "Kill all Ballas", "Kill all Vagos", "Kill all Mafia", "Kill all Drug Dealers",
};

// --- HUD colours: the entry at HudColorIndex ---

std::uint8_t HudChannel(std::uint32_t channel) {
    const std::int32_t index = EditValues.HudColorIndex;
    if (index < 0 || index >= game::kHudColorCount) return 0;
    return host::Read<std::uint8_t>(game::kHudColorTable + game::kHudColorSize * static_cast<std::uint32_t>(index) +
                                    channel);
}

void FormatHudIndex(RowText& out) { FormatRow(out, "Color ID: %d", EditValues.HudColorIndex); }

template <std::uint32_t Channel>
void FormatHudChannel(RowText& out) {
    constexpr const char* kFormats[] = {"Red: %d", "Green: %d", "Blue: %d", "Alpha: %d"};
    FormatRow(out, kFormats[Channel], HudChannel(Channel));
}

constexpr ListRow kHudColorRows[] = {
    LiveText(FormatHudIndex),
    LiveText(FormatHudChannel<0>),
    LiveText(FormatHudChannel<1>),
    LiveText(FormatHudChannel<2>),
    LiveText(FormatHudChannel<3>),
    "Save colors to .ini",
    "Load colors from .ini",
};

// --- the game's cheats: the flag row, then one row per cheat ---

template <std::size_t... I>
constexpr std::array<ListRow, kGameCheatCount + 1> CheatRows(std::index_sequence<I...>) {
    return {ListRow(SwitchText("Cheat Flag On", "Cheat Flag Off", CheatFlagOn)), ListRow(kGameCheats[I].label)...};
}

constexpr auto kCheatRows = CheatRows(std::make_index_sequence<kGameCheatCount>());

// --- value editors: the row shows the value before this run's step ---

void ShowMoney(RowText& out) {
    FormatRow(out, "Money: %d", host::Read<std::int32_t>(game::kPlayerInfo + game::kPlayerInfoMoney));
}

void StepMoney(std::int32_t direction) {
    const GameAddr record = PlayerInfoRecord();
    if (direction == 0 || record == 0) return;
    const GameAddr at = record + game::kPlayerInfoMoney;
    host::Write<std::int32_t>(at, WrappingAdd(host::Read<std::int32_t>(at), direction * kMoneyStep));
}

float Stepped(float value, std::int32_t direction, double step) {
    return static_cast<float>(static_cast<double>(value) + direction * step);
}

void ShowFov(RowText& out) { FormatRow(out, "%g", static_cast<double>(FeatureToggles.CameraFov)); }

// Once shown, the field of view is locked: the per-frame effects keep
// writing it into the game's camera.
void StepFov(std::int32_t direction) {
    FeatureToggles.CameraFovLocked = 1;
    if (direction != 0) FeatureToggles.CameraFov = Stepped(FeatureToggles.CameraFov, direction, kFovStep);
}

void ShowGravity(RowText& out) { FormatRow(out, "%g", static_cast<double>(host::Read<float>(game::kGravity))); }

void StepGravity(std::int32_t direction) {
    if (direction != 0) host::Write<float>(game::kGravity, Stepped(host::Read<float>(game::kGravity), direction, kGravityStep));
}

constexpr MenuEntry kMiscEntries[] = {
    {"Helpful", FixedListPage{.rows = kHelpfulRows}},
    {"Fun", FixedListPage{.rows = kFunRows}},
    {"Money", StepEditorPage{.step = StepMoney, .show = ShowMoney, .test = StepTest::ExactlyOne,
                             .order = StepOrder::ShowThenStep}},
    {"Kill/Explode", FixedListPage{.code = kPageKillExplode, .rows = kKillRows}},
    {"HUD Colors", FixedListPage{.code = kPageHudColors, .rows = kHudColorRows}},
    {"Cutscene List", ListWindowPage{.code = kPageCutsceneList, .position = &ListPositions.CutsceneSel,
                                     .last = &kCutsceneListLast, .name = CutsceneLabel}},
    {"Cutscene Input", TextFieldPage{.code = kPageCutsceneInput, .buffer = &TextInputs.CutsceneInput,
                                     .prompt = "Press NUM5 to load"}},
    {"Camera FOV", StepEditorPage{.step = StepFov, .show = ShowFov, .order = StepOrder::ShowThenStep}},
    {"Cheats", FixedListPage{.code = kPageCheats, .rows = kCheatRows}},
    {"Edit Gravity", StepEditorPage{.code = kNoPage, .step = StepGravity, .show = ShowGravity,
                                    .order = StepOrder::ShowThenStep}},
};

static_assert(EntryLabelIs(kMiscEntries, menu_entry::misc::kHudColors, "HUD Colors"));

}  // namespace

constinit const CategorySection MiscSection{.entries = kMiscEntries};
