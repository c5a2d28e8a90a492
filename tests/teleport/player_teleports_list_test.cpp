// "Player Teleports" over a ped pool larger than its list, and actions on
// rows the list does not hold, driven through the menu code linked into the
// test binary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/execute_menu_action.h"
#include "host/records/pools.h"
#include "menu/in_process_menu.h"
#include "menu/menu_frame.h"

namespace {

class PlayerTeleportsListTest : public InProcessMenuTest {
protected:
    void ShowPlayerTeleports() {
        MenuState.MenuOpen = 1;
        MenuState.MenuLevel = 2;
        MenuState.SelTop = 0;
        MenuState.SelSub = 7;
        ClearScreen();
        RunMenuColumns(MenuCategories);
    }

    std::vector<std::string> PedRows() const {
        std::vector<std::string> rows;
        for (const MenuText& text : Screen())
            if (text.x >= 600) rows.push_back(text.text);
        return rows;
    }
};

TEST_F(PlayerTeleportsListTest, APoolOfMoreThan512PedsListsTheFirst512) {
    game.LoadModule("SAMP.dll");
    // The game's ped pool replaced by one of 600 slots, all in use.
    constexpr std::uint32_t kSlots = 600;
    const GameAddr record = game.Mem().Allocate(12);
    const GameAddr entities = game.Mem().Allocate(pools::kPedStride * kSlots);
    const GameAddr flags = game.Mem().Allocate(kSlots);
    game.Mem().Set<GameAddr>(record + pools::kEntities, entities);
    game.Mem().Set<GameAddr>(record + pools::kFlags, flags);
    game.Mem().Set<std::uint32_t>(record + pools::kSize, kSlots);
    game.Mem().Set<GameAddr>(pools::kPedPoolPtr, record);

    ShowPlayerTeleports();
    std::vector<std::string> rows = PedRows();
    ASSERT_EQ(rows.size(), 100u);  // the first page of column 3
    EXPECT_EQ(rows.front(), "PlayerPed 0");
    EXPECT_EQ(rows.back(), "PlayerPed 99");

    // Up from the first row lands on the last listed ped.
    MenuState.SelItem = -1;
    ShowPlayerTeleports();
    EXPECT_EQ(MenuState.SelItem, 511);
    rows = PedRows();
    ASSERT_EQ(rows.size(), 412u);
    EXPECT_EQ(rows.back(), "PlayerPed 511");
}

TEST_F(PlayerTeleportsListTest, ARowPastTheListMovesNobody) {
    game.LoadModule("SAMP.dll");
    game.CreateEntity(sim::Pool::Ped, 7, {1.0f, 2.0f, 3.0f}, 0.0f);
    const sim::Vec3 start = game.Position(game.PlayerPed());
    MenuState.ActivePage = 56;
    for (const std::int32_t row : {2, 512, -1}) {
        SCOPED_TRACE(row);
        MenuState.SelItem = row;
        ExecuteMenuAction();
        EXPECT_TRUE(game.RoutineLog().empty());
    }
    MenuState.SelItem = 1;
    ExecuteMenuAction();
    EXPECT_EQ(game.RoutineLog().size(), 1u);
    EXPECT_NE(game.Position(game.PlayerPed()).x, start.x);
}

}  // namespace
