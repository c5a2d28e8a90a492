/*
 * Runs one menu category on each frame. A section with its own run function is used in place of
 * its table. Otherwise RunEntrySection wraps the column-2 cursor to the table, draws every entry's
 * label and value, and at MenuLevel 2 runs the chosen entry's page, either before or after the
 * entries as RunsBeforeEntries says.
 */
#include "menu/category_section.h"

#include "menu/menu_rows.h"

void DrawEntries(std::span<const MenuEntry> entries) {
    RowText buffer;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto row = static_cast<std::int32_t>(i);
        // Label and value share one buffer, so each is drawn before the next LabelText call
        // overwrites it.
        if (const char* label = LabelText(entries[i].label, buffer)) DrawSubRow(label, row);
        if (const char* value = LabelText(entries[i].value, buffer)) DrawValueRow(value, row);
    }
}

void RunEntrySection(std::span<const MenuEntry> entries, SectionKind kind) {
    // An information page has no column 3, so level 2 drops back to 1 even when the table is
    // empty.
    if (kind == SectionKind::InfoPage && MenuState.MenuLevel == 2) MenuState.MenuLevel = 1;
    if (entries.empty()) return;
    WrapSelSub(static_cast<std::int32_t>(entries.size()) - 1);

    // SelSub is already wrapped to 0..size-1 here, so the index is in range.
    const MenuPage& page = entries[static_cast<std::size_t>(MenuState.SelSub)].page;
    const bool pageShown = MenuState.MenuLevel == 2;
    const bool pageFirst = pageShown && RunsBeforeEntries(page);
    if (pageFirst) RunMenuPage(page);
    DrawEntries(entries);
    if (pageShown && !pageFirst) RunMenuPage(page);
}

void RunCategorySection(const CategorySection& section) {
    if (section.run) section.run();
    else RunEntrySection(section.entries, section.kind);
}
