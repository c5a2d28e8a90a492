// "Misc" > "HUD Colors": saving the game's colour table to
// "Orvex_HUDColor.ini" and loading it back, with the keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "misc/misc_fixture.h"
#include "support/blocked_save.h"

namespace {

// Rows 5 and 6 of the HUD Colors entry save and load this file. Rows 0 to 4 take no action on the
// file.
constexpr const char* kFile = "Orvex_HUDColor.ini";
constexpr int kSaveRow = 5;
constexpr int kLoadRow = 6;

class HudColorFileTest : public MiscFixture {
protected:
    // Table base plus kHudColorSize bytes per entry plus the channel. The channels are 0 to 3 in
    // r, g, b, a order, as Section and the load tests show.
    GameAddr Channel(int entry, int channel) const {
        return game::kHudColorTable + game::kHudColorSize * static_cast<std::uint32_t>(entry) +
               static_cast<std::uint32_t>(channel);
    }
    std::uint8_t Byte(int entry, int channel) const { return game->Mem().Get<std::uint8_t>(Channel(entry, channel)); }
    void SetByte(int entry, int channel, std::uint8_t value) { game->Mem().Set<std::uint8_t>(Channel(entry, channel), value); }

    // Every entry gets its own colour: entry e, channel c holds 17 * e + c.
    void PaintTable() {
        // 17 * 14 + 3 is 241, so every painted value fits a byte, and the entries differ from each
        // other.
        for (int e = 0; e < 15; ++e)
            for (int c = 0; c < 4; ++c) SetByte(e, c, static_cast<std::uint8_t>(17 * e + c));
    }

    // Entry-major, four bytes per entry, so entry 3 channel c sits at index 12 + c.
    std::vector<std::uint8_t> Table() const {
        std::vector<std::uint8_t> bytes;
        for (int e = 0; e < 15; ++e)
            for (int c = 0; c < 4; ++c) bytes.push_back(Byte(e, c));
        return bytes;
    }

    // Keys are sorted by name (a, b, g, r) and lines end in CRLF, matching what the save writes.
    static std::string Section(int entry, int r, int g, int b, int a) {
        return "[Color" + std::to_string(entry) + "]\r\na=" + std::to_string(a) + "\r\nb=" + std::to_string(b) +
               "\r\ng=" + std::to_string(g) + "\r\nr=" + std::to_string(r) + "\r\n";
    }
};

TEST_F(HudColorFileTest, SaveWritesFifteenSectionsInNameOrderAndSaysSaved) {
    PaintTable();
    SetByte(14, 3, 255);
    RunRow(kHudColors, kSaveRow);
    std::string expected;
    // Sections are sorted by name as strings, so Color10 to Color14 come between Color1 and
    // Color2.
    for (int entry : {0, 1, 10, 11, 12, 13, 14, 2, 3, 4, 5, 6, 7, 8, 9})
        expected += Section(entry, 17 * entry, 17 * entry + 1, 17 * entry + 2, entry == 14 ? 255 : 17 * entry + 3);
    EXPECT_EQ(game->ReadFile(kFile), expected);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Saved"});
}

TEST_F(HudColorFileTest, AFileRoundTripsByteForByte) {
    PaintTable();
    RunRow(kHudColors, kSaveRow);
    const std::string saved = game->ReadFile(kFile);
    const std::vector<std::uint8_t> table = Table();

    Start();  // a fresh game, its table all zero, given the saved file
    game->WriteFile(kFile, saved);
    OpenMisc(kHudColors);
    // From row 0, NUMPAD8 wraps to the last row, the load row 6.
    game->PlayKeys("NUMPAD8 NUMPAD5");  // up from row 0: "Load colors from .ini"
    EXPECT_EQ(Table(), table);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Loaded"});
    game->PlayKeys("NUMPAD8 NUMPAD5");  // save again
    EXPECT_EQ(game->ReadFile(kFile), saved);
}

TEST_F(HudColorFileTest, SaveKeepsForeignSectionsAndKeysOfAnOlderFile) {
    game->WriteFile(kFile, "[Extra]\r\nkey=value\r\n[Color3]\r\nr=9\r\nnote=kept\r\n");
    RunRow(kHudColors, kSaveRow);
    const std::string file = game->ReadFile(kFile);
    // An unknown key in a known section is kept and sorted in with the four channels. An unknown
    // section is kept whole after the colour sections, since "Extra" sorts after "Color9".
    EXPECT_NE(file.find("[Color3]\r\na=0\r\nb=0\r\ng=0\r\nnote=kept\r\nr=0\r\n"), std::string::npos);
    EXPECT_TRUE(file.ends_with("[Color9]\r\na=0\r\nb=0\r\ng=0\r\nr=0\r\n[Extra]\r\nkey=value\r\n"));
}

TEST_F(HudColorFileTest, LoadChangesOnlyTheEntriesTheFileHolds) {
    PaintTable();
    std::vector<std::uint8_t> expected = Table();
    // LF-only line ends are read, and key order within a section does not matter.
    game->WriteFile(kFile, "[Color3]\nr=10\ng=20\nb=30\na=40\n");
    for (int c = 0; c < 4; ++c) expected[12 + static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(10 * (c + 1));
    RunRow(kHudColors, kLoadRow);
    EXPECT_EQ(Table(), expected);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Loaded"});
}

// Values are read as the standard conversion reads them and keep their low
// eight bits.
TEST_F(HudColorFileTest, LoadedValuesKeepTheirLowEightBits) {
    const struct {
        const char* text;
        std::uint8_t stored;
    } cases[] = {{"300", 44}, {"256", 0}, {"-1", 255}, {"12abc", 12}, {"  +7", 7}, {"2147483647", 255},
                 {"-2147483648", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Start();
        game->WriteFile(kFile, std::string("[Color0]\r\nr=1\r\ng=2\r\nb=3\r\na=") + c.text + "\r\n");
        RunRow(kHudColors, kLoadRow);
        EXPECT_EQ(Byte(0, 3), c.stored);
        EXPECT_EQ(Byte(0, 0), 1);
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Loaded"});
    }
}

// A damaged file loads what it can; what it cannot read stays as it was and
// the message counts it.
TEST_F(HudColorFileTest, ADamagedFileLoadsWhatItCanAndReportsTheRest) {
    PaintTable();
    // Skipped values: g and b of Color1 (2), and all four of Color2: r out of range, g a lone
    // sign, b and a missing (4). That makes 6. The garbage line adds nothing to the count, and
    // Color3 keeps its painted 51.
    game->WriteFile(kFile,
                    "[Color1]\r\nr=1\r\ng=green\r\nb=\r\na=4\r\n"  // g no digits, b empty (no key)
                    "[Color2]\r\nr=99999999999\r\ng=-\r\n"           // r past int32, g a lone sign, b and a missing
                    "garbage line\r\n[Color4]\r\nr=5\r\ng=6\r\nb=7\r\na=8\r\n");
    RunRow(kHudColors, kLoadRow);
    EXPECT_EQ(Byte(1, 0), 1);
    EXPECT_EQ(Byte(1, 1), 17 + 1);
    EXPECT_EQ(Byte(1, 2), 17 + 2);
    EXPECT_EQ(Byte(1, 3), 4);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(Byte(2, c), 34 + c);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(Byte(4, c), 5 + c);
    EXPECT_EQ(Byte(3, 0), 51);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Loaded, 6 values skipped"});
}

TEST_F(HudColorFileTest, LoadWithoutAFileChangesNothingAndSaysSo) {
    PaintTable();
    const std::vector<std::uint8_t> before = Table();
    RunRow(kHudColors, kLoadRow);
    EXPECT_EQ(Table(), before);
    // A missing file leaves every byte as painted and shows "Load failed".
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Load failed"});
}

TEST_F(HudColorFileTest, AFailedSaveSaysSoAndLeavesTheOldFile) {
    game->WriteFile(kFile, "[Color0]\r\nr=1\r\n");
    // BlockSavesOf makes the write fail, so the file keeps its old content and the message reports
    // the failure.
    BlockSavesOf(*game, kFile);
    RunRow(kHudColors, kSaveRow);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Save failed"});
    EXPECT_EQ(game->ReadFile(kFile), "[Color0]\r\nr=1\r\n");
}

TEST_F(HudColorFileTest, ColourRowsHaveNoAction) {
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        Start();
        RunRow(kHudColors, row);
        EXPECT_FALSE(game->FileExists(kFile));
        EXPECT_TRUE(game->Messages().empty());
    }
}

}  // namespace
