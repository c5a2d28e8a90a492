// The saved teleports of the settings file: the names the page shows, the
// file read once per drawing, loading a slot and saving into one (the file's
// bytes afterwards).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/blocked_save.h"
#include "teleport/teleport_fixture.h"

namespace {

using SavedTeleportsTest = TeleportFixture;
using Texts = std::vector<std::string>;
using MoveList = std::vector<std::uint32_t>;

Texts NameRows(std::initializer_list<std::pair<int, std::string>> names) {
    Texts rows(50);
    for (const auto& [row, name] : names) rows[static_cast<std::size_t>(row)] = name;
    return rows;
}

TEST_F(SavedTeleportsTest, RowsShowTheNamesOfTheSlotsEmptyWhereTheFileHasNone) {
    Start("[Teleports]\r\nTP1X=1.0\r\nTP1Y=2.0\r\nTP1Z=3.0\r\n");
    OpenEntry(kSavedTeleports);
    EXPECT_EQ(View().menu->ActivePage, 51);
    EXPECT_EQ(ItemTexts(), NameRows({}));

    // A name edited by hand shows on the next drawing.
    game->WriteFile(kSettingsFile, "[Teleports]\r\nTP2Name=Home\r\nTP50Name=Far away\r\n");
    game->Frame();
    EXPECT_EQ(ItemTexts(), NameRows({{1, "Home"}, {49, "Far away"}}));
}

TEST_F(SavedTeleportsTest, NamesAreDrawnAsTextAndCutAt63Characters) {
    const std::string longName(100, 'N');
    Start("[Teleports]\r\nTP1Name=100% %s %n %x\r\nTP3Name=" + longName + "\r\n");
    OpenEntry(kSavedTeleports);
    EXPECT_EQ(ItemTexts(), NameRows({{0, "100% %s %n %x"}, {2, longName.substr(0, 63)}}));
}

TEST_F(SavedTeleportsTest, WithoutTheSectionOneRowSaysSoAndHoldsTheCursor) {
    for (const std::string settings : {"", "[Options]\r\nHotkeys=1\r\n"}) {
        SCOPED_TRACE(settings.empty() ? "no file" : "no section");
        Start(settings);
        OpenEntry(kSavedTeleports);
        game->PlayKeys("NUMPAD2 . NUMPAD8 .");
        EXPECT_EQ(ItemTexts(), Texts{"TELEPORTS NOT FOUND"});
        EXPECT_EQ(HighlightedItem(), "TELEPORTS NOT FOUND");
        EXPECT_EQ(View().menu->SelItem, 0);
        // Select on it loads nothing.
        game->PlayKeys("NUMPAD5");
        EXPECT_TRUE(Moves().empty());
    }
}

// The page reads the file when it opens and then only when the file has
// changed (its size or its time of last writing) or after a save into it:
// no drawing reads it, or asks where it lies, while it stays as it was. The
// other pages never read it.
TEST_F(SavedTeleportsTest, TheFileIsReadOnlyWhenItHasChanged) {
    for (const bool altDraw : {false, true}) {
        SCOPED_TRACE(altDraw ? "two drawing events" : "one drawing event");
        Start("[Teleports]\r\nTP1Name=Home\r\n");
        game->SetAltDraw(altDraw);
        OpenEntry(kSavedTeleports);
        const int reads = game->FileReads(kSettingsFile);
        const int lookups = game->FileLookups();
        game->Frames(10);
        EXPECT_EQ(game->FileReads(kSettingsFile), reads);
        EXPECT_EQ(game->FileLookups(), lookups);
        EXPECT_EQ(ItemTexts().at(0), "Home");

        // An edit of the same size shows by its time of writing.
        game->WriteFile(kSettingsFile, "[Teleports]\r\nTP1Name=Hove\r\n");
        const auto file = std::filesystem::path(game->DataDirectory()) / kSettingsFile;
        std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(2));
        game->Frame();
        EXPECT_EQ(game->FileReads(kSettingsFile), reads + 1);
        EXPECT_EQ(ItemTexts().at(0), "Hove");
        game->Frames(3);
        EXPECT_EQ(game->FileReads(kSettingsFile), reads + 1);

        // The other pages never read the file; after a save into it (which
        // reads it itself) the page reads it once more when it shows again.
        game->PlayKeys("NUMPAD0 NUMPAD2 NUMPAD5 .");
        const int onSaveCoords = game->FileReads(kSettingsFile);
        game->Frames(10);
        EXPECT_EQ(game->FileReads(kSettingsFile), onSaveCoords);
        game->PlayKeys("NUMPAD2 NUMPAD5");
        EXPECT_EQ(MessageTexts(), Texts{"Saved"});
        EXPECT_EQ(game->FileReads(kSettingsFile), onSaveCoords + 1);
        game->PlayKeys("NUMPAD0 NUMPAD8 NUMPAD5 . . .");
        EXPECT_EQ(game->FileReads(kSettingsFile), onSaveCoords + 2);
        EXPECT_EQ(ItemTexts().at(0), "Hove");
    }
}

struct LoadCase {
    const char* name;
    std::string keys;  // of slot 2
    bool moves;
    sim::Vec3 to;
};

TEST_F(SavedTeleportsTest, LoadingASlotMovesThePlayerOnlyToFiniteNumbers) {
    const LoadCase cases[] = {
        {"a saved slot", "TP2X=2494.979980\r\nTP2Y=-1685.969971\r\nTP2Z=13.510000\r\n", true,
         {2494.98f, -1685.97f, 13.51f}},
        {"only a name: the origin", "TP2Name=Home\r\n", true, {0.0f, 0.0f, 0.0f}},
        {"blanks and a numeric prefix", "TP2X=  12.5xyz\r\nTP2Y=-3e2\r\nTP2Z=7\r\n", true, {12.5f, -300.0f, 7.0f}},
        {"not a number", "TP2X=abc\r\nTP2Y=1\r\nTP2Z=1\r\n", false, {}},
        {"nan", "TP2X=1\r\nTP2Y=nan\r\nTP2Z=1\r\n", false, {}},
        {"inf", "TP2X=1\r\nTP2Y=1\r\nTP2Z=-inf\r\n", false, {}},
        {"out of range", "TP2X=1e999\r\nTP2Y=1\r\nTP2Z=1\r\n", false, {}},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        Start("[Teleports]\r\nTP1X=1\r\nTP1Y=2\r\nTP1Z=3\r\n" + c.keys);
        OpenEntry(kSavedTeleports);
        SelectRow(1);
        EXPECT_EQ(Moves(), c.moves ? MoveList{0x00A1} : MoveList{});
        ExpectAt(PlayerPosition(), c.moves ? c.to : kPlayerSpot);
        EXPECT_TRUE(game->Messages().empty());
    }
}

TEST_F(SavedTeleportsTest, LoadingASlotInACarPassesThePositionToThePlayerPed) {
    Start("[Teleports]\r\nTP1X=10\r\nTP1Y=20\r\nTP1Z=30\r\n");
    const GameAddr car = game->CreateEntity(sim::Pool::Vehicle, 445, {300.0f, 400.0f, 5.0f}, 0.0f);
    game->PutPedIntoVehicle(Player(), car);
    OpenEntry(kSavedTeleports);
    SelectRow(0);
    const auto commands = game->CommandsWithOpcode(0x00A1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].args.at(0).i, game->HandleOf(Player()));
    EXPECT_TRUE(game->CommandsWithOpcode(0x00AB).empty());
    // The game takes his car along.
    ExpectAt(game->Position(car), {10.0f, 20.0f, 30.0f});
}

TEST_F(SavedTeleportsTest, SavingWritesTheSlotIntoTheSortedFileAndKeepsTheOtherSections) {
    Start("// settings\r\n[Options]\r\n# the key\r\nOpenKey=118\r\nHotkeys=1\r\n[Empty]\r\n");
    game->SetPosition(Player(), {2494.98f, -1685.97f, 13.51f});
    OpenEntry(kSaveCoordsToSlot);
    SelectRow(0);
    EXPECT_EQ(MessageTexts(), Texts{"Saved"});
    EXPECT_EQ(game->ReadFile(kSettingsFile),
              "[Options]\r\nHotkeys=1\r\nOpenKey=118\r\n"
              "[Teleports]\r\nTP1X=2494.979980\r\nTP1Y=-1685.969971\r\nTP1Z=13.510000\r\n");
}

TEST_F(SavedTeleportsTest, SavingSlotTenThenSlotTwoKeepsTheKeysInNameOrder) {
    Start("[Teleports]\r\nTP2Name=Home\r\n");
    game->SetPosition(Player(), {1.5f, -2.25f, 3.0f});
    OpenEntry(kSaveCoordsToSlot);
    SelectRow(9);
    game->SetPosition(Player(), {-4.0f, 5.0f, 0.125f});
    game->PlayKeys("NUMPAD8 NUMPAD8 NUMPAD8 NUMPAD8 NUMPAD8 NUMPAD8 NUMPAD8 NUMPAD8 NUMPAD5");
    EXPECT_EQ(MessageTexts(), (Texts{"Saved", "Saved"}));
    EXPECT_EQ(game->ReadFile(kSettingsFile),
              "[Teleports]\r\n"
              "TP10X=1.500000\r\nTP10Y=-2.250000\r\nTP10Z=3.000000\r\n"
              "TP2Name=Home\r\n"
              "TP2X=-4.000000\r\nTP2Y=5.000000\r\nTP2Z=0.125000\r\n");

    // The saved slot loads back, and the page shows its name.
    game->PlayKeys("NUMPAD0 NUMPAD8 NUMPAD5 NUMPAD2 NUMPAD5 .");
    ExpectAt(PlayerPosition(), {-4.0f, 5.0f, 0.125f});
    EXPECT_EQ(ItemTexts(), NameRows({{1, "Home"}}));
}

TEST_F(SavedTeleportsTest, SavingWithoutAFileCreatesIt) {
    Start();
    OpenEntry(kSaveCoordsToSlot);
    game->PlayKeys("NUMPAD8 . NUMPAD5");
    EXPECT_EQ(MessageTexts(), Texts{"Saved"});
    EXPECT_EQ(game->ReadFile(kSettingsFile),
              "[Teleports]\r\nTP50X=100.000000\r\nTP50Y=200.000000\r\nTP50Z=10.000000\r\n");
}

TEST_F(SavedTeleportsTest, AFailedSaveSaysSoAndLeavesTheFileAsItWas) {
    const std::string settings = "[Teleports]\r\nTP1Name=Home\r\n";
    Start(settings);
    BlockSavesOf(*game, "Orvex.ini");
    OpenEntry(kSaveCoordsToSlot);
    SelectRow(0);
    EXPECT_EQ(MessageTexts(), Texts{"Save failed"});
    EXPECT_EQ(game->ReadFile(kSettingsFile), settings);
}

// A settings file marked read-only is never replaced: each save fails with
// nothing written and leaves no temporary file beside it.
TEST_F(SavedTeleportsTest, AReadOnlyFileIsNeitherReplacedNorLitteredAround) {
    namespace fs = std::filesystem;
    const std::string settings = "[Teleports]\r\nTP1Name=Home\r\n";
    Start(settings);
    const fs::path dir = game->DataDirectory();
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(dir / kSettingsFile, readOnly);
    const auto entries = [&dir] { return std::distance(fs::directory_iterator(dir), fs::directory_iterator()); };
    const auto before = entries();
    OpenEntry(kSaveCoordsToSlot);
    game->PlayKeys("NUMPAD5 NUMPAD5");
    EXPECT_EQ(MessageTexts(), (Texts{"Save failed", "Save failed"}));
    EXPECT_EQ(game->ReadFile(kSettingsFile), settings);
    EXPECT_EQ(fs::status(dir / kSettingsFile).permissions(), readOnly);
    EXPECT_EQ(entries(), before);
}

}  // namespace
