// The keyboard handler. Every key test is one key-state query, and a query
// uses up the key's pending press, so the order of the queries and the
// conditions in front of them decide what a key does: each key is queried
// before the menu or "Hotkeys" condition that gates its effect, except where
// a query itself stands behind another key.
#include <cstddef>
#include <cstdint>

#include "actions/execute_menu_action.h"
#include "actions/menu_indexes.h"
#include "common/messages.h"
#include "common/wrapping_add.h"
#include "host/keys.h"
#include "host/memory.h"
#include "host/records/game_globals.h"
#include "host/virtual_keys.h"
#include "menu/hotkey_actions.h"
#include "menu/hotkey_table.h"
#include "menu/menu_callbacks.h"
#include "state/feature_toggles.h"
#include "state/menu_state.h"
#include "state/settings.h"

namespace {

constexpr const char* kTitleMessageSa = "Velmar2086's SA Trainer 16.0";
constexpr const char* kTitleMessageVcs = "Velmar2086's VCS Trainer 16.0";
constexpr std::int32_t kGameModeVcs = 1;

constexpr std::int32_t kLevelCategories = 0;
constexpr std::int32_t kLevelEntries = 1;
constexpr std::int32_t kLevelItems = 2;

constexpr std::int32_t kCompactShiftEntries = -290;
constexpr std::int32_t kCompactShiftItems = -590;

constexpr std::int32_t kAny = -1;

constexpr std::int32_t kListStep = 10;
constexpr std::int32_t kObjectListStep = 100;
constexpr std::int32_t kSoundIdStep = 1000;
constexpr std::int32_t kWeaponStateLast = 4;
constexpr std::int32_t kActiveWeaponSlot = -1;
constexpr std::int32_t kWeaponSlotLast = 12;
constexpr std::int32_t kHudColorIndexRow = 0;
constexpr std::int32_t kHudColorFirstByteRow = 1;  // rows 1 to 4: R, G, B, A
constexpr std::int32_t kHudColorLastByteRow = 4;

bool Pressed(int key) { return (host::QueryKey(key) & host::kKeyPressedBit) != 0; }

bool MenuOpen() { return MenuState.MenuOpen != 0; }

bool HotkeysOn() { return Settings.Hotkeys != 0; }

// Adds without overflow trouble: values without bounds wrap as 32-bit numbers.
std::int32_t Add(std::int32_t value, std::int32_t step) { return WrappingAdd(value, step); }

// Adds a step and wraps past either end to the other end.
std::int32_t StepWrapped(std::int32_t value, std::int32_t step, std::int32_t first, std::int32_t last) {
    const std::int32_t next = Add(value, step);
    if (next > last) return first;
    if (next < first) return last;
    return next;
}

void KeepCompactShift() {
    if (Settings.CompactMenu == 0) {
        MenuState.CompactShift = 0;
        return;
    }
    switch (MenuState.MenuLevel) {
    case kLevelCategories: MenuState.CompactShift = 0; break;
    case kLevelEntries: MenuState.CompactShift = kCompactShiftEntries; break;
    case kLevelItems: MenuState.CompactShift = kCompactShiftItems; break;
    default: break;
    }
}

void SwitchMenu() {
    MenuState.MenuOpen = MenuOpen() ? 0 : 1;
    if (MenuState.ShowTitle == 0) return;
    MenuState.ShowTitle = 0;
    ShowMessage(GameMode == kGameModeVcs ? kTitleMessageVcs : kTitleMessageSa);
}

void Select() {
    switch (MenuState.MenuLevel) {
    case kLevelCategories: MenuState.MenuLevel = kLevelEntries; break;
    case kLevelEntries: MenuState.MenuLevel = kLevelItems; break;
    default: ExecuteMenuAction(); break;
    }
}

void Back() {
    switch (MenuState.MenuLevel) {
    case kLevelEntries: MenuState.MenuLevel = kLevelCategories; break;
    case kLevelItems: MenuState.MenuLevel = kLevelEntries; break;
    default: break;
    }
}

// Moves the active column's cursor; the menu frame wraps it when it next
// draws the column.
void MoveCursor(std::int32_t step) {
    switch (MenuState.MenuLevel) {
    case kLevelCategories: MenuState.SelTop += step; break;
    case kLevelEntries: MenuState.SelSub += step; break;
    case kLevelItems: MenuState.SelItem += step; break;
    default: break;
    }
}

// --- value keys: NUMPAD4 steps down (-1), NUMPAD6 up (+1) ---

void StepVehicleList(std::int32_t direction) {
    ListPositions.VehSel = Add(ListPositions.VehSel, direction * kListStep);
}

void StepCarModelList(std::int32_t direction) {
    ListPositions.CarModelSel = Add(ListPositions.CarModelSel, direction * kListStep);
}

void StepObjectList(std::int32_t direction) {
    ListPositions.ObjectListPos = Add(ListPositions.ObjectListPos, direction * kObjectListStep);
}

void StepHudColorIndex(std::int32_t direction) {
    EditValues.HudColorIndex = StepWrapped(EditValues.HudColorIndex, direction, 0, game::kHudColorCount - 1);
}

// The R, G, B or A byte of the HUD colour entry shown, in byte arithmetic.
void StepHudColorByte(std::int32_t direction) {
    const std::int32_t index = EditValues.HudColorIndex;
    if (index < 0 || index >= game::kHudColorCount) return;
    const GameAddr at = game::kHudColorTable + game::kHudColorSize * static_cast<std::uint32_t>(index) +
                        static_cast<std::uint32_t>(MenuState.SelItem - kHudColorFirstByteRow);
    host::Write<std::uint8_t>(at, static_cast<std::uint8_t>(host::Read<std::uint8_t>(at) + direction));
}

void StepWeaponStateChoice(std::int32_t direction) {
    EditValues.WeaponStateChoice = StepWrapped(EditValues.WeaponStateChoice, direction, 0, kWeaponStateLast);
}

void StepSoundId(std::int32_t direction) { EditValues.SoundId = Add(EditValues.SoundId, direction * kSoundIdStep); }

void StepWeaponSlotChoice(std::int32_t direction) {
    EditValues.WeaponSlotChoice =
        StepWrapped(EditValues.WeaponSlotChoice, direction, kActiveWeaponSlot, kWeaponSlotLast);
}

// The pages whose values the two keys step: menu level, category, entry
// (kAny: every entry) and the item rows (kAny: every row; at level 1 the
// entry is the row).
struct ValueKey {
    std::int32_t level;
    std::int32_t category;
    std::int32_t entry;
    std::int32_t firstRow;
    std::int32_t lastRow;
    void (*step)(std::int32_t direction);
};

constexpr ValueKey kValueKeys[] = {
    {kLevelItems, menu_category::kSpawn, menu_entry::spawn::kCarSpawning, kAny, kAny, StepVehicleList},
    {kLevelItems, menu_category::kSpawn, menu_entry::spawn::kChangeCarModel, kAny, kAny, StepCarModelList},
    {kLevelItems, menu_category::kObjectSpawning, menu_entry::object_spawning::kPropList, kAny, kAny, StepObjectList},
    {kLevelItems, menu_category::kMisc, menu_entry::misc::kHudColors, kHudColorIndexRow, kHudColorIndexRow, StepHudColorIndex},
    {kLevelItems, menu_category::kMisc, menu_entry::misc::kHudColors, kHudColorFirstByteRow, kHudColorLastByteRow, StepHudColorByte},
    {kLevelItems, menu_category::kCurrentWeaponInfo, menu_entry::current_weapon_info::kWeaponState, 1, 2, StepWeaponStateChoice},
    {kLevelEntries, menu_category::kPlaySounds, kAny, kAny, kAny, StepSoundId},
    {kLevelEntries, menu_category::kCurrentWeaponInfo, menu_entry::current_weapon_info::kWeaponSlot, kAny, kAny, StepWeaponSlotChoice},
};

bool Shows(const ValueKey& key) {
    if (key.level != MenuState.MenuLevel || key.category != MenuState.SelTop) return false;
    if (key.entry != kAny && key.entry != MenuState.SelSub) return false;
    return key.firstRow == kAny || (MenuState.SelItem >= key.firstRow && MenuState.SelItem <= key.lastRow);
}

void StepValue(std::int32_t direction) {
    for (const ValueKey& key : kValueKeys) {
        if (!Shows(key)) continue;
        key.step(direction);
        return;
    }
}

// --- hotkeys ---

// Unrolled over the constant table: one key query and one direct call per
// hotkey, as the poller runs on every frame.
template <std::size_t N>
__attribute__((always_inline)) inline void RunHotkeys(const Hotkey (&hotkeys)[N]) {
#pragma GCC unroll 16
    for (const Hotkey& hotkey : hotkeys) {
        const bool active = hotkey.whileHeld ? IsKeyDown(hotkey.key) : Pressed(hotkey.key);
        if (active && HotkeysOn()) hotkey.run();
    }
}

}  // namespace

void PollKeys() {
    KeepCompactShift();
    if (Pressed(Settings.OpenKey)) SwitchMenu();
    if (Pressed(vk::F6)) SwitchAirbreak();
    if (Pressed(vk::Numpad5) && MenuOpen()) Select();
    if (Pressed(vk::Numpad0) && MenuOpen()) Back();
    if (Pressed(vk::Numpad2)) {
        if (MenuOpen()) MoveCursor(+1);
        if (IsKeyDown(vk::RControl) && HotkeysOn()) FlipVehicle();
    }
    if (Pressed(vk::Numpad8) && MenuOpen()) MoveCursor(-1);
    if (Pressed(vk::Numpad4) && MenuOpen()) StepValue(-1);
    if (Pressed(vk::Numpad6) && MenuOpen()) StepValue(+1);
    if (IsKeyDown(vk::RControl)) RunHotkeys(kControlHotkeys);
    RunHotkeys(kPlainHotkeys);
    KeepCompactShift();
}
