// The objects files through the keys: what a save writes, what a load puts
// back into the world and the table, and how hand-edited, damaged and missing
// files load.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/blocked_save.h"
#include "host/routines.h"
#include "objects/object_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Ends every line with CRLF, the line ending the saved files are compared in; an empty list gives
// an empty string.
std::string CrLf(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

class ObjectsFileTest : public ObjectFixture {
protected:
    // Selects a file row of "Save objects.ini" or "Load objects.ini".
    void UseFile(int entry, int row = 0) {
        // ChooseRow takes the shorter way round the eleven file rows: row 4 is four NUMPAD2
        // presses, row 10 would be one NUMPAD8. The logs are cleared just before the select, so
        // Effects and MessageTexts hold only what the save or load did.
        OpenEntry(entry);
        ChooseRow(row, 11);
    }

    // A barrel in slot 0 and, in slot 5, a rock turned to 90 degrees, made
    // invisible and dynamic.
    void SpawnTwoObjects() {
        // The first spawn lands in slot 0 with the player facing north, so the barrel stands 2
        // units ahead at (100, 202, 10).
        Spawn(kBarrelPosition);
        // Slot 5 is forced for the rock, and the player is turned to 90 degrees so the rock is
        // placed beside it at (98, 200) and takes the turn saved as qz = qw = 0.707107; the
        // heading is then set back to 0.
        Spawner().NextObjectSlot = 5;
        game->SetHeadingDegrees(Player(), 90.0f);
        Spawn(kRockPosition);
        game->SetHeadingDegrees(Player(), 0.0f);
        OpenEntry(kEditSelected);
        // On Edit Selected, eleven NUMPAD8 presses from row 0 wrap to row 17 of the 28 rows ("Set
        // Invisible"), three more reach row 14 ("Set Dynamic"), and each NUMPAD5 applies its row
        // to the selected object, the rock.
        game->PlayKeys("NUMPAD8" + Repeat("NUMPAD8", 10) + " NUMPAD5" + Repeat("NUMPAD8", 3) + " NUMPAD5");
        CloseMenu();
    }

    // Counts the entries of the routine log made at the given address.
    int RoutineCalls(GameAddr routine) const {
        int count = 0;
        for (const sim::RoutineLogEntry& call : game->RoutineLog()) count += call.address == routine ? 1 : 0;
        return count;
    }
};

// Sections come in sorted order with their keys sorted, uppercase before lowercase, and each
// object sits under its slot plus one: slot 0 as [1], slot 5 as [6]. The rock's 90 degree turn is
// stored only in the quaternion while h stays 0.
const std::string kTwoObjectsFile = CrLf({
    "[1]", "Dynamic=0", "Model=1225", "Visible=1", "h=0.000000", "qw=1.000000", "qx=0.000000", "qy=0.000000",
    "qz=0.000000", "x=100.000000", "y=202.000000", "z=10.000000",
    "[6]", "Dynamic=1", "Model=2936", "Visible=0", "h=0.000000", "qw=0.707107", "qx=0.000000", "qy=0.000000",
    "qz=0.707107", "x=98.000000", "y=200.000000", "z=10.000000",
    "[Player]", "Teleport=1", "x=100.000000", "y=200.000000", "z=10.000000",
});

TEST_F(ObjectsFileTest, SaveWritesThePlayerAndEachObjectUnderItsSlotPlusOne) {
    SpawnTwoObjects();
    UseFile(kSaveFile);
    EXPECT_EQ(MessageTexts(), Lines{"Saved"});
    EXPECT_EQ(game->ReadFile("objects.ini"), kTwoObjectsFile);
}

// The player is moved away and the selection set to 3 after saving, so the load is seen to put the
// player back and reset SelectedObject to 0. NextObjectSlot becomes 6, one past the highest loaded
// slot.
TEST_F(ObjectsFileTest, LoadPutsTheObjectsBackInTheirSlotsAndTheFileRoundTrips) {
    SpawnTwoObjects();
    UseFile(kSaveFile);
    CloseMenu();
    game->SetPosition(Player(), {500.0f, 600.0f, 20.0f});
    Spawner().SelectedObject = 3;

    UseFile(kLoadFile);
    const Lines effects = Effects();
    ASSERT_GE(effects.size(), 2u);
    // The load's first two commands name the old objects' handles 1 and 257; afterwards only two
    // objects exist, so the earlier pair has been replaced.
    EXPECT_EQ(effects[0], "0108 1");
    EXPECT_EQ(effects[1], "0108 257");
    EXPECT_EQ(MessageTexts(), Lines{"Loaded"});
    EXPECT_EQ(Spawner().NextObjectSlot, 6);
    EXPECT_EQ(Spawner().SelectedObject, 0);
    const sim::Vec3 player = game->Position(Player());
    EXPECT_FLOAT_EQ(player.x, 100.0f);
    EXPECT_FLOAT_EQ(player.y, 200.0f);

    ASSERT_EQ(Objects().size(), 2u);
    for (int slot : {0, 5}) EXPECT_NE(Spawner().SpawnedObjects[slot], -1) << slot;
    const GameAddr rock = game->EntityFromHandle(sim::Pool::Object, Spawner().SpawnedObjects[5]);
    ASSERT_NE(rock, 0u);
    EXPECT_EQ(game->Model(rock), kRockModel);
    // Visible=0 and Dynamic=1 leave both flag bits clear on the rock.
    EXPECT_EQ(Flags(rock) & (entity::kFlagStatic | entity::kFlagVisible), 0u);
    EXPECT_NEAR(game->HeadingDegrees(rock), 90.0f, 1e-3);

    game->ClearLogs();
    // Saving the loaded state again from the load page must give the same bytes as the first save.
    SwitchEntry(kSaveFile);
    game->PlayKeys("NUMPAD5");
    EXPECT_EQ(game->ReadFile("objects.ini"), kTwoObjectsFile);
}

// The save rewrites only the keys it owns: [Extra] and Note=kept stay, and the [6] left from an
// earlier file has every field reset because slot 5 is empty, its values written as a plain 0
// rather than with six decimals. Sections still come out sorted.
TEST_F(ObjectsFileTest, SaveKeepsWhatElseTheFileHoldsAndEmptiesSlotsThatHoldNothing) {
    game->WriteFile("objects3.ini", CrLf({"[Extra]", "key=value", "[1]", "Note=kept", "[6]", "Model=1225", "x=4"}));
    Spawn(kBarrelPosition);
    UseFile(kSaveFile, 3);
    EXPECT_EQ(game->ReadFile("objects3.ini"),
              CrLf({"[1]", "Dynamic=0", "Model=1225", "Note=kept", "Visible=1", "h=0.000000", "qw=1.000000",
                    "qx=0.000000", "qy=0.000000", "qz=0.000000", "x=100.000000", "y=202.000000", "z=10.000000",
                    "[6]", "Dynamic=0", "Model=0", "Visible=0", "h=0", "qw=0", "qx=0", "qy=0", "qz=0", "x=0",
                    "y=0", "z=0",
                    "[Extra]", "key=value",
                    "[Player]", "Teleport=1", "x=100.000000", "y=200.000000", "z=10.000000"}));
}

// effects lists the commands the load issues for the section: more than one means the object is
// made, exactly one (an unknown model) means only the first is issued and nothing is made, none
// means the section is skipped before any command.
struct SectionCase {
    const char* name;
    Lines section;    // the lines of section [1]
    Lines effects;    // empty: the entry is skipped
};

// Section [1] of a hand-written file: what the game is told.
const SectionCase kSectionCases[] = {
    {"defaults", {"Model=1225", "x=1", "y=2", "z=3"},
     {"07DE 1225", "0107 1225 1 2 3 -> 1", "0550 1 1", "0750 1 1", "07C4 1 0 0 0 1", "0382 1 1"}},
    {"leading numbers and bad flags", {"Model=1225abc", "x= 12.5junk", "y=+2", "Visible=abc", "Dynamic=1", "qw=0.5"},
     {"07DE 1225", "0107 1225 12.5 2 0 -> 1", "0550 1 0", "0750 1 1", "07C4 1 0 0 0 0.5", "0382 1 1"}},
    {"visible is a boolean", {"Model=1225", "Visible=2"},
     {"07DE 1225", "0107 1225 0 0 0 -> 1", "0550 1 1", "0750 1 1", "07C4 1 0 0 0 1", "0382 1 1"}},
    {"invisible", {"Model=1225", "Visible=0"},
     {"07DE 1225", "0107 1225 0 0 0 -> 1", "0550 1 1", "0750 1 0", "07C4 1 0 0 0 1", "0382 1 1"}},
    {"unknown model", {"Model=19999", "x=1"}, {"07DE 19999"}},
    {"model beyond the game's models", {"Model=20000", "x=1"}, {}},
    {"ped model", {"Model=7", "x=1"}, {}},
    {"special character's model", {"Model=290", "x=1"}, {}},
    {"last ped model", {"Model=299", "x=1"}, {}},
    {"first vehicle model", {"Model=400", "x=1"}, {}},
    {"vehicle model", {"Model=411", "x=1"}, {}},
    {"last vehicle model", {"Model=611", "x=1"}, {}},
    {"no model", {"x=1", "y=2"}, {}},
    {"model 0", {"Model=0", "x=1"}, {}},
    {"model no number", {"Model=abc"}, {}},
    {"negative model", {"Model=-5"}, {}},
    {"model beyond 16 bits", {"Model=66761"}, {}},
    {"nan", {"Model=1225", "x=nan"}, {}},
    {"inf", {"Model=1225", "y=inf"}, {}},
    {"minus infinity", {"Model=1225", "z=-infinity"}, {}},
    {"heading too large", {"Model=1225", "h=1e50"}, {}},
    {"quaternion no number", {"Model=1225", "qz=abc"}, {}},
    {"double sign", {"Model=1225", "qw=+-1"}, {}},
};

// Each case starts fresh and loads a one-section file. Missing coordinates read 0, a leading
// number is taken and the rest dropped ("x= 12.5junk" gives 12.5, "y=+2" gives 2), a flag that is
// not a number keeps its default, and any non-finite or unparseable float, a model in a refused
// range, or a missing model skips the whole section.
TEST_F(ObjectsFileTest, HandWrittenSectionsLoadWhatTheyCan) {
    for (const SectionCase& c : kSectionCases) {
        SCOPED_TRACE(c.name);
        Start();
        Lines file = {"[1]"};
        file.insert(file.end(), c.section.begin(), c.section.end());
        game->WriteFile("objects.ini", CrLf(file));
        UseFile(kLoadFile);
        EXPECT_EQ(Effects(), c.effects);
        EXPECT_EQ(MessageTexts(), Lines{"Loaded"});
        // The object count, NextObjectSlot and the model-request call count are all 1 only when
        // more than the first command was issued.
        EXPECT_EQ(Objects().size(), c.effects.size() > 1 ? 1u : 0u);
        EXPECT_EQ(Spawner().NextObjectSlot, c.effects.size() > 1 ? 1 : 0);
        EXPECT_EQ(RoutineCalls(host::kRequestModelRoutine), c.effects.size() > 1 ? 1 : 0);
    }
}

// Visible=2 with Dynamic=0 sets both flag bits and h=1.5 lands unchanged in the placement heading;
// Visible=0 with Dynamic=1 clears both bits.
TEST_F(ObjectsFileTest, TheFlagBitsFollowTheFile) {
    game->WriteFile("objects.ini", CrLf({"[1]", "Model=1225", "Visible=2", "Dynamic=0", "h=1.5", "[2]", "Model=1225",
                                         "Visible=0", "Dynamic=1"}));
    UseFile(kLoadFile);
    ASSERT_EQ(Objects().size(), 2u);
    const std::uint32_t both = entity::kFlagStatic | entity::kFlagVisible;
    EXPECT_EQ(Flags(Objects()[0]) & both, both);
    EXPECT_EQ(Flags(Objects()[1]) & both, 0u);
    EXPECT_FLOAT_EQ(game->Mem().Get<float>(Objects()[0] + entity::kPlacementHeading), 1.5f);
}

// Only sections [1] to [512] written as plain decimals fill slot n - 1, so [0], [513], [-1] and
// [01] are ignored. Lines without a key or with an empty key are skipped without ending the
// section, and [2] still loads after the stray line in [10]. The filled slots are 1, 9 and 511,
// and NextObjectSlot ends at 512, one past the highest.
TEST_F(ObjectsFileTest, OnlySectionsOneTo512NameSlotsAndDamagedLinesAreSkipped) {
    game->WriteFile("objects.ini", CrLf({"this line is no key", "=", "[0]", "Model=1225", "[513]", "Model=1225",
                                         "[-1]", "Model=1225", "[01]", "Model=1225", "[10]", "Model=1225", "x=10",
                                         "garbage", "[2]", "Model=2936", "x=2", "[512]", "Model=1225", "x=512"}));
    UseFile(kLoadFile);
    EXPECT_EQ(Objects().size(), 3u);
    for (int slot = 0; slot < 512; ++slot) {
        const bool filled = slot == 1 || slot == 9 || slot == 511;
        EXPECT_EQ(Spawner().SpawnedObjects[slot] != -1, filled) << slot;
    }
    EXPECT_EQ(Spawner().NextObjectSlot, 512);
    const GameAddr tenth = game->EntityFromHandle(sim::Pool::Object, Spawner().SpawnedObjects[9]);
    EXPECT_FLOAT_EQ(game->Position(tenth).x, 10.0f);
}

struct TeleportCase {
    const char* name;
    Lines player;
    bool moves;
};

// Only Teleport=1 with three finite coordinates moves the player, through exactly one call of the
// set-position routine; otherwise the player stays at kPlayerSpot. Every case still reports
// Loaded.
TEST_F(ObjectsFileTest, TheLoadMovesThePlayerOnlyToAGoodSavedPosition) {
    const TeleportCase cases[] = {
        {"saved", {"Teleport=1", "x=1", "y=2", "z=3"}, true},
        {"not asked", {"Teleport=0", "x=1", "y=2", "z=3"}, false},
        {"no key", {"x=1", "y=2", "z=3"}, false},
        {"no number", {"Teleport=1", "x=1", "y=nan", "z=3"}, false},
    };
    for (const TeleportCase& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        Lines file = {"[Player]"};
        file.insert(file.end(), c.player.begin(), c.player.end());
        game->WriteFile("objects.ini", CrLf(file));
        UseFile(kLoadFile);
        const sim::Vec3 at = game->Position(Player());
        EXPECT_EQ(RoutineCalls(host::kSetEntityPositionRoutine), c.moves ? 1 : 0);
        EXPECT_FLOAT_EQ(at.x, c.moves ? 1.0f : kPlayerSpot.x);
        EXPECT_FLOAT_EQ(at.z, c.moves ? 3.0f : kPlayerSpot.z);
        EXPECT_EQ(MessageTexts(), Lines{"Loaded"});
    }
}

// Row 4 names objects4.ini, which does not exist: no command is issued, and the barrel spawned
// before keeps slot 0 and handle 1.
TEST_F(ObjectsFileTest, AMissingFileLeavesTheTableAndSaysSo) {
    Spawn();
    UseFile(kLoadFile, 4);
    EXPECT_EQ(MessageTexts(), Lines{"objects4.ini not found"});
    EXPECT_EQ(Effects(), Lines{});
    EXPECT_EQ(Objects().size(), 1u);
    EXPECT_EQ(Spawner().SpawnedObjects[0], kFirstObject);
    EXPECT_EQ(Spawner().NextObjectSlot, 1);
}

TEST_F(ObjectsFileTest, AFailedSaveSaysSoAndLeavesTheFileAsItWas) {
    // With saves of objects.ini blocked, the save must report the failure and the old content must
    // survive unchanged.
    game->WriteFile("objects.ini", "[Player]\r\nTeleport=0\r\n");
    BlockSavesOf(*game, "objects.ini");
    Spawn();
    UseFile(kSaveFile);
    EXPECT_EQ(MessageTexts(), Lines{"Could not save objects.ini"});
    EXPECT_EQ(game->ReadFile("objects.ini"), "[Player]\r\nTeleport=0\r\n");
}

// An objects file marked read-only is never replaced, and no temporary file
// stays beside it.
TEST_F(ObjectsFileTest, AReadOnlyFileIsNeverReplaced) {
    namespace fs = std::filesystem;
    const fs::path dir = game->DataDirectory();
    game->WriteFile("objects.ini", "[Player]\r\nTeleport=0\r\n");
    // Owner and group may only read, so writing over the file has to fail.
    fs::permissions(dir / "objects.ini", fs::perms::owner_read | fs::perms::group_read);
    // Counts the directory's entries, so any file left beside objects.ini by a failed save would
    // change the count.
    const auto entries = [&dir] { return std::distance(fs::directory_iterator(dir), fs::directory_iterator()); };
    const auto before = entries();
    Spawn();
    UseFile(kSaveFile);
    // A second save from the same page must fail in the same way, which gives the two messages.
    game->PlayKeys("NUMPAD5");
    EXPECT_EQ(MessageTexts(), (Lines{"Could not save objects.ini", "Could not save objects.ini"}));
    EXPECT_EQ(game->ReadFile("objects.ini"), "[Player]\r\nTeleport=0\r\n");
    EXPECT_EQ(entries(), before);
}

// A file the load refuses is named for what it is: not "not found", and the
// table stays as it was.
TEST_F(ObjectsFileTest, ARefusedFileSaysWhyAndLeavesTheTable) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        void (*make)(sim::Game& game);
        const char* message;
    };
    // A directory named objects.ini, and a file padded with 17 << 20 bytes after a valid section;
    // each must fail with its own message rather than "not found".
    const Case cases[] = {
        {"a directory", [](sim::Game& g) { fs::create_directory(fs::path(g.DataDirectory()) / "objects.ini"); },
         "Could not read objects.ini"},
        {"too large", [](sim::Game& g) { g.WriteFile("objects.ini", "[1]\r\nModel=1225\r\n" + std::string(17u << 20, '#')); },
         "objects.ini is too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        c.make(*game);
        // The barrel is spawned after the bad file is made, and it must keep slot 0 and handle 1,
        // so a refused load changes nothing.
        Spawn();
        UseFile(kLoadFile);
        EXPECT_EQ(MessageTexts(), Lines{c.message});
        EXPECT_EQ(Objects().size(), 1u);
        EXPECT_EQ(Spawner().SpawnedObjects[0], kFirstObject);
    }
}

}  // namespace
