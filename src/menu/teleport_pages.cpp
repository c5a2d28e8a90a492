// The "Teleporting" category: fixed places and the map waypoint, the interior
// editor, the saved teleports of the settings file and the page that saves
// into them, the three collectible lists, and, while the multiplayer client
// is loaded, every ped of the game.
#include <cstdint>
#include <limits>
#include <span>

#include "actions/menu_indexes.h"
#include "actions/page_codes.h"
#include "actions/ped_list.h"
#include "actions/player_ped.h"
#include "actions/saved_teleport_names.h"
#include "actions/saved_teleports.h"
#include "actions/teleports.h"
#include "host/modules.h"
#include "menu/category_section.h"
#include "menu/menu_categories.h"
#include "menu/menu_rows.h"
#include "state/feature_toggles.h"
#include "state/menu_state.h"
#include "state/settings.h"

namespace {

constexpr const char* kMultiplayerModule = "SAMP.dll";
constexpr const char* kTeleportsNotFound = "TELEPORTS NOT FOUND";
constexpr std::int32_t kCollectibleRows = 50;

// The step runs after the value the page opened on has reached the game, so
// a step shows at once and reaches the game on the next run.
void StepInteriorId(std::int32_t direction) {
    ApplyInteriorId();
    std::int32_t& id = EditValues.InteriorId;
    if (direction < 0 && id > 0) --id;
    else if (direction > 0 && id < std::numeric_limits<std::int32_t>::max()) ++id;
}

void ShowInteriorId(RowText& out) { FormatRow(out, "%d", EditValues.InteriorId); }

// The file is read again only when it has changed, so a label edited by
// hand shows on the next drawing.
void RunSavedTeleportsPage() {
    MenuState.ActivePage = kPageSavedTeleports;
    if (!RefreshSavedTeleportNames()) {
        MenuState.SelItem = 0;
        DrawItemRow(kTeleportsNotFound, 0);
        return;
    }
    // Drawn as text, already cut at 63 characters when the file was read.
    for (std::int32_t row = 0; row < kSavedTeleportSlots; ++row) DrawItemRow(SavedTeleportNameOfRow(row), row);
    WrapSelItem(kSavedTeleportSlots - 1);
}

void RunPlayerTeleportsPage() {
    MenuState.ActivePage = kPagePlayerTeleports;
    const PedList list = ListGamePeds();
    WrapSelItem(list.count - 1);
    const GameAddr player = PlayerPed();
    RowText label;
    for (std::int32_t row = 0; row < list.count; ++row) {
        if (player != 0 && list.peds[static_cast<std::size_t>(row)] == player) {
            DrawItemRow("Local Player", row);
            continue;
        }
        FormatRow(label, "PlayerPed %d", row);
        DrawItemRow(label.text, row);
    }
}

constexpr ListRow kWorldTeleportRows[] = {"Grove St.", "LS Airport", "Waypoint"};

constexpr MenuEntry kTeleportingEntries[] = {
    {"World Teleports", FixedListPage{.code = kPageWorldTeleports, .rows = kWorldTeleportRows}},
    {"Set Interior ID", StepEditorPage{.code = kPageInteriorId, .step = StepInteriorId, .show = ShowInteriorId}},
    {"Saved Teleports", CustomPage{.run = RunSavedTeleportsPage}},
    {"Save Coords to Slot", FixedListPage{.code = kPageSavedTeleports, .cursor = ItemCursor::WrapAfterRows,
                                          .numberFormat = "Save to %d", .count = kSavedTeleportSlots}},
    {"Horseshoes", FixedListPage{.code = kPageHorseshoes, .numberFormat = "Horseshoe %d", .count = kCollectibleRows}},
    {"Snapshots", FixedListPage{.code = kPageSnapshots, .numberFormat = "Snapshot %d", .count = kCollectibleRows}},
    {"Oysters", FixedListPage{.code = kPageOysters, .numberFormat = "Oyster %d", .count = kCollectibleRows}},
    {"Player Teleports", CustomPage{.run = RunPlayerTeleportsPage}},
};

static_assert(EntryLabelIs(kTeleportingEntries, menu_entry::teleporting::kSavedTeleports, "Saved Teleports"));

// The last entry exists only while the multiplayer client is loaded.
void RunTeleporting() {
    std::span<const MenuEntry> entries = kTeleportingEntries;
    if (!host::IsModuleLoaded(kMultiplayerModule)) entries = entries.first(entries.size() - 1);
    if (MenuState.MenuLevel == 1) FollowPlayerArea();
    RunEntrySection(entries);
}

}  // namespace

constinit const CategorySection TeleportingSection{.entries = kTeleportingEntries, .run = RunTeleporting};
