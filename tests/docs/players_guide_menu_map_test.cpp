// The menu map of the player's guide against the plug-in: its categories are
// the plug-in's category table in order; for each category with a table, its
// entries are what the second column shows, in order, and each entry's third
// column shows every text the guide quotes for it, and acts at once exactly
// where the guide says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "docs/guide_text.h"
#include "host/sim/game.h"
#include "menu/menu_categories.h"
#include "menu/menu_screen.h"
#include "plugin/plugin_view.h"
#include "support/fresh_game.h"

namespace {

constexpr int kEntryColumnX = 300;  // column 2 at the default menu size
constexpr int kItemColumnX = 600;   // column 3 and to its right

std::string Repeat(const std::string& key, int times) {
    std::string keys;
    for (int i = 0; i < times; ++i) keys += " " + key;
    return keys;
}

// The entries of a guide row: one label, or several parted by ", ".
std::vector<std::string> EntryLabels(const std::string& cell) {
    std::vector<std::string> labels;
    std::size_t from = 0;
    for (std::size_t at; (at = cell.find(", ", from)) != std::string::npos; from = at + 2)
        labels.push_back(cell.substr(from, at - from));
    labels.push_back(cell.substr(from));
    return labels;
}

// The rows of column 2, top down, without the top line above the rows.
std::vector<std::string> EntryColumn(const sim::Game& game) {
    std::vector<MenuText> column;
    for (const MenuText& text : MenuTexts(game))
        if (text.x == kEntryColumnX && text.y > 0) column.push_back(text);
    std::stable_sort(column.begin(), column.end(), [](const MenuText& a, const MenuText& b) { return a.y < b.y; });
    std::vector<std::string> texts;
    for (const MenuText& text : column) texts.push_back(text.text);
    return texts;
}

std::vector<std::string> ItemTexts(const sim::Game& game) {
    std::vector<std::string> texts;
    for (const MenuText& text : MenuTexts(game))
        if (text.x >= kItemColumnX) texts.push_back(text.text);
    return texts;
}

// A row shows the guide's label as it stands, or followed by its value.
bool ShowsLabel(const std::string& shown, const std::string& label) {
    return shown == label || shown.rfind(label + ": ", 0) == 0;
}

TEST(PlayersGuideMenuMap, TheCategoriesAreThePluginsInOrder) {
    const auto map = GuideSubsections("The menu map");
    ASSERT_EQ(map.size(), static_cast<std::size_t>(kCategoryCount));
    for (int i = 0; i < kCategoryCount; ++i) EXPECT_EQ(map[static_cast<std::size_t>(i)].first, MenuCategories[i].label);
}

TEST(PlayersGuideMenuMap, EachEntryAndItsThirdColumnAreWhatTheMenuShows) {
    const auto map = GuideSubsections("The menu map");
    ASSERT_EQ(map.size(), static_cast<std::size_t>(kCategoryCount));
    for (int category = 0; category < kCategoryCount; ++category) {
        const auto& [name, rows] = map[static_cast<std::size_t>(category)];
        if (rows.empty()) continue;  // an information page, described in words
        SCOPED_TRACE(name);
        struct GuideEntry {
            std::string label;
            std::string thirdColumn;
        };
        std::vector<GuideEntry> entries;
        for (const auto& row : rows) {
            ASSERT_EQ(row.size(), 2u) << "a map row needs the entry and its third column";
            for (const std::string& label : EntryLabels(row[0])) entries.push_back({label, row[1]});
        }

        std::unique_ptr<sim::Game> game;
        StartFreshGame(game);
        game->PlayKeys("F7" + Repeat("NUMPAD2", category) + " NUMPAD5 .");
        const std::vector<std::string> shown = EntryColumn(*game);
        ASSERT_EQ(shown.size(), entries.size()) << "the menu shows other entries";
        for (std::size_t i = 0; i < entries.size(); ++i)
            EXPECT_TRUE(ShowsLabel(shown[i], entries[i].label)) << shown[i] << " is not " << entries[i].label;

        // Each entry opened in a game of its own, since some switch what
        // others show.
        for (std::size_t i = 0; i < entries.size(); ++i) {
            SCOPED_TRACE(entries[i].label);
            StartFreshGame(game);
            game->PlayKeys("F7" + Repeat("NUMPAD2", category) + " NUMPAD5" +
                           Repeat("NUMPAD2", static_cast<int>(i)) + " NUMPAD5 .");
            const bool atOnce = entries[i].thirdColumn.rfind("at once", 0) == 0;
            EXPECT_EQ(game->View().menu->MenuLevel, atOnce ? 1 : 2);
            const std::vector<std::string> items = ItemTexts(*game);
            for (const std::string& quoted : QuotedTexts(entries[i].thirdColumn))
                EXPECT_NE(std::find(items.begin(), items.end(), quoted), items.end()) << "\"" << quoted << "\" not shown";
        }
    }
}

}  // namespace
