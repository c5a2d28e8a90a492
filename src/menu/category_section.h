// A category of the menu's first column: its entries in column 2, each
// declared with its page, and the run of the category on every menu frame.
//
// A category declares a table of entries:
//
//   constexpr ListRow kWorldTeleportRows[] = {"Grove St.", "LS Airport", "Waypoint"};
//   constexpr MenuEntry kTeleportingEntries[] = {
//       {"World Teleports", FixedListPage{.code = 0, .rows = kWorldTeleportRows}},
//       {"Set Interior ID", StepEditorPage{.code = 16, .step = StepInteriorId, .show = ShowInteriorId}},
//   };
//   constinit const CategorySection TeleportingSection{.entries = kTeleportingEntries};
//
// A category that does more than its table says (rows that depend on the
// game, work done on every run) gives a section function of its own, built
// from RunEntrySection or from the row drawers and page kinds directly.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "menu/menu_page.h"
#include "menu/row_text.h"

struct MenuEntry {
    RowLabel label;
    MenuPage page = NoPage{};
    // The value column beside the entry; empty for none.
    RowLabel value = {};
};

enum class SectionKind {
    Entries,   // column 3 shows the page of the chosen entry
    InfoPage,  // column 2 only: live rows, no page and no action
};

struct CategorySection {
    std::span<const MenuEntry> entries = {};
    SectionKind kind = SectionKind::Entries;
    // A section of the category's own, run in place of the table. Such a
    // section still lists its entries above when it has a table: every entry
    // it may show.
    void (*run)() = nullptr;
};

// True when the entry at a row carries the label; for the build's checks that
// the rows the actions and keys name hold the entries they mean.
constexpr bool EntryLabelIs(std::span<const MenuEntry> entries, std::int32_t row, std::string_view label) {
    return row >= 0 && static_cast<std::size_t>(row) < entries.size() && entries[row].label.text != nullptr &&
           std::string_view(entries[row].label.text) == label;
}

// One run of a category while MenuLevel is at least 1: an information page
// first goes back to column 2; the cursor of column 2 is wrapped to the
// entries, the entries (and their values) are drawn, and at MenuLevel 2 the
// chosen entry's page runs.
void RunCategorySection(const CategorySection& section);
void RunEntrySection(std::span<const MenuEntry> entries, SectionKind kind = SectionKind::Entries);

// Column 2 alone: the entries' labels and values.
void DrawEntries(std::span<const MenuEntry> entries);
