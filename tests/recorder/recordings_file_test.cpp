// The recordings file through the "Save" and "Load" rows: the streamed file
// holds exactly the bytes IniFile writes for the same slots over the same old
// file, loads back what IniFile reads from it, and a damaged file loads what
// it can.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "files/ini_file.h"
#include "recorder/recorder_fixture.h"
#include "support/blocked_save.h"

namespace {

using Lines = std::vector<std::string>;
constexpr const char* kFile = "Orvex_CarRec.ini";
constexpr const char* kFieldKeys[kRecFieldCount] = {"qx",    "qy",    "qz",    "qw",    "x",     "y",      "z",   "movex",
                                                     "movey", "movez", "turnx", "turny", "turnz", "health", "dirt"};

std::string FloatText(float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%f", value);
    return text;
}

// Values whose "%f" text rounds, carries, is negative zero or long.
float TrickyValue(int slot, int frame, int field) {
    // 1/128 and 3/128 times 10^6 end in exactly .5: ties go to the even digit.
    static const float kValues[] = {-0.0f,    1e10f,   123456.789f, 0.0000005f, -1e-7f,      0.4999995f,
                                    -2.5e-6f, 3.0e30f, 0.0078125f,  0.0234375f, -0.0078125f, 8388607.5f};
    if ((frame + field) % 5 == 0) return kValues[(frame + field + slot) % 12];
    return static_cast<float>(frame) * 0.1f - static_cast<float>(field) * 3.3f + static_cast<float>(slot);
}

class RecordingsFile : public RecorderFixture {
protected:
    struct SlotFill {
        int slot, frames, model;
    };

    void Fill(const std::vector<SlotFill>& fills) {
        for (const SlotFill& f : fills) {
            CarRecFrame* frames = FillSlot(f.slot, f.frames, f.model);
            for (int k = 0; k < f.frames; ++k)
                for (int field = 0; field < kRecFieldCount; ++field)
                    frames[k].values[field] = TrickyValue(f.slot, k, field);
            for (int c = 0; c < 4; ++c) Slot(f.slot).colors[c] = f.slot * 4 + c;
        }
    }

    // What IniFile makes of the same old file and the same slots: each saved
    // slot's keys set in its section, then the whole file written.
    std::string IniFileSave(const std::string* oldText) {
        const std::string name = "reference.ini";
        std::filesystem::remove(game->DataDirectory() + name);
        if (oldText) game->WriteFile(name, *oldText);
        IniFile ini(true, name);
        bool any = false;
        for (int i = 0; i < kRecSlotCount; ++i) {
            const CarRecSlot& slot = Slot(i);
            if (slot.recordedFrames == 0 || slot.modelIndex == 0) continue;
            any = true;
            ini.UseSection("Car" + std::to_string(i));
            ini.Set("recordedFrames", std::to_string(slot.recordedFrames));
            ini.Set("modelIndex", std::to_string(slot.modelIndex));
            for (int c = 0; c < 4; ++c) ini.Set("color" + std::to_string(c + 1), std::to_string(slot.colors[c]));
            for (int k = 0; k < slot.recordedFrames; ++k)
                for (int field = 0; field < kRecFieldCount; ++field)
                    ini.Set(kFieldKeys[field] + std::to_string(k), FloatText(slot.frames[k].values[field]));
        }
        if (any) ini.Save();
        return game->ReadFile(name);
    }

    // Every loaded slot against what IniFile reads from the same file.
    void ExpectSlotsAsIniFileReads(const std::string& text) {
        game->WriteFile("reference.ini", text);
        IniFile ini(true, "reference.ini");
        for (int i = 0; i < kRecSlotCount; ++i) {
            if (!ini.SelectSection("Car" + std::to_string(i))) continue;
            SCOPED_TRACE("slot " + std::to_string(i));
            const CarRecSlot& slot = Slot(i);
            ASSERT_EQ(slot.recordedFrames, std::atoi(ini.Get("recordedFrames", "").c_str()));
            EXPECT_EQ(slot.modelIndex, std::atoi(ini.Get("modelIndex", "").c_str()));
            for (int c = 0; c < 4; ++c)
                EXPECT_EQ(slot.colors[c], std::atoi(ini.Get("color" + std::to_string(c + 1), "").c_str()));
            for (int k = 0; k < slot.recordedFrames; ++k)
                for (int field = 0; field < kRecFieldCount; ++field)
                    EXPECT_EQ(slot.frames[k].values[field],
                              static_cast<float>(std::atof(ini.Get(kFieldKeys[field] + std::to_string(k), "").c_str())))
                        << kFieldKeys[field] << k;
        }
    }
};

// Old files the save writes over: none, one IniFile wrote, and hand-edited
// ones with every oddity the reading rules know.
const std::string kIniFileMade =
    "[Abc]\r\nkey=value\r\n[Car1]\r\ncolor1=1\r\nmodelIndex=400\r\nrecordedFrames=1\r\nx0=5.000000\r\n"
    "[Car30]\r\nrecordedFrames=0\r\n[Car4]\r\nx0=1.000000\r\n[zzz]\r\na=b\r\n";
const std::string kKeysBeforeAnyHeader = "stray=1\n=\n[Car2]\nx0=1\n[Car2 ]\ny=2\n[Car2\nz=3\n";
const std::string kHandEdited =
    "\xEF\xBB\xBF[Car3]\nqx0=old\nnote=kept\n"
    "stray=before\n"
    "# a comment\n// another\n\n"
    "[Car3]\r\nqx0=replaced\r\nzz=last\r\nnote=first\r\nnote=second\r\nqx99=beyond\r\nx011=leading zero\r\n"
    "  #hash=needs a blank\r\n==eq=two\r\nempty=\r\nnokey\r\n"
    "[Car5]\r\n"
    "[Other]\nb=2\na=1\n"
    "[Car10]\r\nmodelIndex=1\r\n"
    "[Other]\nc=3\n"
    "[Tail]\nlast=1\r";

TEST_F(RecordingsFile, SavedFileHoldsExactlyWhatIniFileWrites) {
    struct Case {
        const char* name;
        const std::string* oldText;
        std::vector<SlotFill> slots;
    };
    const Case cases[] = {
        {"no old file, one slot", nullptr, {{3, 12, 411}}},
        {"no old file, three slots", nullptr, {{3, 12, 411}, {10, 101, 560}, {63, 5, 611}}},
        {"over a file IniFile wrote", &kIniFileMade, {{1, 3, 411}, {4, 11, 400}}},
        {"over a hand-edited file", &kHandEdited, {{3, 12, 411}, {10, 2, 562}, {5, 1, 400}}},
        {"a slot without a model is left out", &kIniFileMade, {{2, 4, 0}, {6, 3, 522}}},
        {"keys before any header, near-miss section names", &kKeysBeforeAnyHeader, {{2, 3, 411}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        Fill(c.slots);
        if (c.oldText) game->WriteFile(kFile, *c.oldText);
        Press(kRowSave);
        const std::string expected = IniFileSave(c.oldText);
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(game->ReadFile(kFile), expected);
    }
}

TEST_F(RecordingsFile, LoadReadsBackWhatTheSaveWroteAndWhatIniFileReads) {
    Fill({{0, 30, 411}, {17, 7, 600}});
    Press(kRowSave);
    const std::string saved = game->ReadFile(kFile);
    Press(kRowClearAll);
    for (int i : {0, 17}) Slot(i).modelIndex = 477;
    Press(kRowLoad);
    EXPECT_EQ(Slot(0).recordedFrames, 30);
    EXPECT_EQ(Slot(17).recordedFrames, 7);
    EXPECT_EQ(Slot(17).modelIndex, 600);
    EXPECT_EQ(Slot(17).colors[3], 71);
    EXPECT_EQ(Slot(0).frames[29].values[kRecDirt], std::strtof(FloatText(TrickyValue(0, 29, kRecDirt)).c_str(), nullptr));
    ExpectSlotsAsIniFileReads(saved);

    // And the hand-edited file: the last of each section and of each key.
    Start();
    const std::string edited =
        "[Car3]\nrecordedFrames=9\n[Car3]\r\nrecordedFrames=2\r\nmodelIndex=411\r\ncolor1=1\r\ncolor2=2\r\n"
        "color3=3\r\ncolor4=4\r\nx1=7\r\nx1=8.5\r\n"
        "[Other]\nx0=99\n"
        "[Car3]\r\nrecordedFrames=2\r\nmodelIndex=411\r\ncolor1=5\r\ncolor2=6\r\ncolor3=7\r\ncolor4=8\r\n" +
        [] {
            std::string frames;
            for (int k = 0; k < 2; ++k)
                for (const char* key : kFieldKeys) frames += std::string(key) + std::to_string(k) + "=" + std::to_string(k + 1) + ".25\r\n";
            return frames;
        }() +
        "x1=8.5\r\nx1=-3e2\r\n";
    game->WriteFile(kFile, edited);
    Press(kRowLoad);
    EXPECT_EQ(Slot(3).recordedFrames, 2);
    EXPECT_EQ(Slot(3).colors[0], 5);
    EXPECT_EQ(Slot(3).frames[1].values[kRecPositionX], -300.0f);
    ExpectSlotsAsIniFileReads(edited);
}

// A section of two frames, each key given; `change` replaces the line of a key
// (or drops it with an empty replacement).
std::string TwoFrameSection(int slot, const std::string& key = "", const std::string& line = "") {
    std::vector<std::pair<std::string, std::string>> keys = {
        {"recordedFrames", "2"}, {"modelIndex", "411"}, {"color1", "1"}, {"color2", "2"}, {"color3", "3"}, {"color4", "4"}};
    for (int k = 0; k < 2; ++k)
        for (const char* name : kFieldKeys) keys.push_back({name + std::to_string(k), "1.5"});
    std::string text = "[Car" + std::to_string(slot) + "]\r\n";
    bool replaced = false;
    for (const auto& [name, value] : keys) {
        if (name == key) {
            text += line.empty() ? "" : line + "\r\n";
            replaced = true;
        } else {
            text += name + "=" + value + "\r\n";
        }
    }
    if (!replaced && !line.empty()) text += line + "\r\n";
    return text;
}

TEST_F(RecordingsFile, DamagedSectionsLeaveTheirSlotEmptyAndTheRestLoads) {
    struct Case {
        const char* name;
        std::string key, line;
        int frames;  // what slot 2 holds afterwards
    };
    const Case cases[] = {
        {"intact", "", "", 2},
        {"value with text behind the number", "qx1", "qx1=1.5 metres", 2},
        {"a later line gives the key again", "", "x0=2.5", 2},
        {"frame key missing", "qz1", "", 0},
        {"frame key with leading zero only", "y1", "y01=1.5", 0},
        {"value not a number", "health0", "health0=abc", 0},
        {"value empty", "dirt1", "dirt1=", 0},
        {"not a number", "turnx0", "turnx0=nan", 0},
        {"infinite", "turny1", "turny1=inf", 0},
        {"too large for a float", "movez0", "movez0=1e39", 0},
        {"a later line spoils the key", "", "x0=oops", 0},
        {"model not a vehicle", "modelIndex", "modelIndex=300", 0},
        {"model zero", "modelIndex", "modelIndex=0", 0},
        {"model missing", "modelIndex", "", 0},
        {"colour not a number", "color3", "color3=red", 0},
        {"count negative", "recordedFrames", "recordedFrames=-5", 0},
        {"count past the capacity without the frames", "recordedFrames", "recordedFrames=70000", 0},
        {"count missing", "recordedFrames", "", 0},
        {"count zero", "recordedFrames", "recordedFrames=0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        Fill({{2, 40, 411}, {7, 5, 411}});
        game->WriteFile(kFile, TwoFrameSection(2, c.key, c.line) + TwoFrameSection(4));
        Press(kRowLoad);
        EXPECT_EQ(Slot(2).recordedFrames, c.frames);
        EXPECT_EQ(Slot(4).recordedFrames, 2);  // the sound section loads
        EXPECT_EQ(Slot(4).frames[1].values[kRecDirt], 1.5f);
        EXPECT_EQ(Slot(7).recordedFrames, 5);  // no section: kept
    }
}

// A line longer than the format's 255 characters stops the load with a
// message, before the reader takes more of it: an endless line (the file a
// link to /dev/zero) ends at once. The sections read before it stay loaded.
TEST_F(RecordingsFile, ALineTooLongStopsTheLoadAndKeepsTheSectionsReadBefore) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        std::string before;  // the file's text before the long line
        std::string line;    // empty: the file is a link to /dev/zero
        bool stops;
    };
    const std::string longest = "#" + std::string(254, 'x');
    const Case cases[] = {
        {"the longest line allowed", TwoFrameSection(2), longest + "\r\n", false},
        {"one character too many", TwoFrameSection(2), longest + "x\r\n", true},
        {"long and unended", TwoFrameSection(2), std::string(3u << 20, 'x'), true},
        {"endless", "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        Fill({{4, 3, 411}, {7, 5, 411}});
        if (c.line.empty()) fs::create_symlink("/dev/zero", fs::path(game->DataDirectory()) / kFile);
        else game->WriteFile(kFile, c.before + c.line + TwoFrameSection(4));
        Press(kRowLoad);
        EXPECT_EQ(MessageTexts(),
                  c.stops ? Lines{"Orvex_CarRec.ini has a line too long, load stopped"} : Lines{});
        EXPECT_EQ(Slot(2).recordedFrames, c.before.empty() ? 0 : 2);
        EXPECT_EQ(Slot(4).recordedFrames, c.stops ? 3 : 2);  // after the line: loaded only when read
        EXPECT_EQ(Slot(7).recordedFrames, 5);
    }
}

// A file of more lines than a full recorder's (64 slots of a header, six keys
// and fifteen keys for each of 65,530 frames) stops the load there with a
// message; the sections read before stay loaded. Blank lines count as well,
// so a file that never ends ends here.
TEST_F(RecordingsFile, AFileOfMoreLinesThanAFullRecorderHoldsStopsTheLoad) {
    constexpr std::size_t kFullRecorderLines = 64 * (1 + 6 + 15 * std::size_t{65530});
    const std::string first = TwoFrameSection(2), last = TwoFrameSection(4);
    const auto lines = [](const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); };
    for (const bool tooMany : {false, true}) {
        SCOPED_TRACE(tooMany ? "one line too many" : "as many lines as a full recorder's file");
        Start();
        std::string text = first;
        text.append(kFullRecorderLines - lines(first) - lines(last) + (tooMany ? 1 : 0), '\n');
        game->WriteFile(kFile, text + last);
        text.clear();
        text.shrink_to_fit();
        Press(kRowLoad);
        EXPECT_EQ(MessageTexts(), tooMany ? Lines{"Orvex_CarRec.ini is too large, load stopped"} : Lines{});
        EXPECT_EQ(Slot(2).recordedFrames, 2);
        EXPECT_EQ(Slot(4).recordedFrames, tooMany ? 0 : 2);
    }
}

TEST_F(RecordingsFile, ACountPastTheCapacityLoadsTheCapacity) {
    std::string text = "[Car9]\nrecordedFrames=99999\nmodelIndex=411\ncolor1=0\ncolor2=0\ncolor3=0\ncolor4=0\n";
    for (const char* key : kFieldKeys)
        for (int k = 0; k < kRecFrameCapacity + 3; ++k) text += std::string(key) + std::to_string(k) + "=" + std::to_string(k) + "\n";
    game->WriteFile(kFile, text);
    Press(kRowLoad);
    EXPECT_EQ(Slot(9).recordedFrames, kRecFrameCapacity);
    EXPECT_EQ(Slot(9).frames[kRecFrameCapacity - 1].values[kRecDirt], static_cast<float>(kRecFrameCapacity - 1));
}

TEST_F(RecordingsFile, NothingToSaveWritesNoFileAndAMissingFileLoadsNothing) {
    Fill({{4, 3, 0}});  // frames but no model
    Press(kRowSave);
    EXPECT_FALSE(game->FileExists(kFile));
    Press(kRowLoad);
    EXPECT_EQ(Slot(4).recordedFrames, 3);
    EXPECT_EQ(Slot(0).recordedFrames, 0);
}

TEST_F(RecordingsFile, AClearedSlotComesBackFromTheOldFile) {
    Fill({{3, 100, 411}, {8, 4, 411}});
    Press(kRowSave);
    const std::string first = game->ReadFile(kFile);
    EXPECT_NE(first.find("[Car3]\r\n"), std::string::npos);
    EXPECT_NE(first.find("\r\nx99=") , std::string::npos);
    EXPECT_EQ(first.find("\r\nx100="), std::string::npos);
    Press(kRowSlot);  // slot 1 .. 3
    Press(kRowSlot);
    Press(kRowSlot);
    Press(kRowClearRecording);
    EXPECT_EQ(Slot(3).recordedFrames, 0);
    Press(kRowSave);
    EXPECT_EQ(game->ReadFile(kFile), first);
    Press(kRowLoad);
    EXPECT_EQ(Slot(3).recordedFrames, 100);
}

TEST_F(RecordingsFile, LoadingDuringPlaybackSwitchesToTheLoadedFramesAtTheSameCounter) {
    Fill({{0, 200, 411}});
    game->TakePedOutOfVehicle(Player());
    std::string text = "[Car0]\nrecordedFrames=200\nmodelIndex=411\ncolor1=0\ncolor2=0\ncolor3=0\ncolor4=0\n";
    for (const char* key : kFieldKeys)
        for (int k = 0; k < 200; ++k) text += std::string(key) + std::to_string(k) + "=" + (std::string(key) == "x" ? std::to_string(-k) : "0") + "\n";
    game->WriteFile(kFile, text);
    Press(kRowStartPlayback);
    game->Frames(20);
    Press(kRowLoad);  // the cursor moves seven rows: seven frames played first
    const int counter = Rec().RecFrameCounter;
    game->Frame();
    const GameAddr playback = game->EntityFromHandle(sim::Pool::Vehicle, Slot(0).vehicle);
    EXPECT_EQ(game->Position(playback).x, static_cast<float>(-counter));
    EXPECT_EQ(Rec().PlaybackActive, 1);
}

TEST_F(RecordingsFile, AFileThatCannotBeReadIsNeverOverwritten) {
    Fill({{1, 3, 411}});
    std::filesystem::create_directory(game->DataDirectory() + kFile);
    Press(kRowSave);
    Press(kRowLoad);
    EXPECT_TRUE(std::filesystem::is_directory(game->DataDirectory() + kFile));
    EXPECT_EQ(Slot(1).recordedFrames, 3);
}

// A save that cannot write its file leaves the old one as it was.
TEST_F(RecordingsFile, ASaveThatCannotWriteLeavesTheOldFile) {
    Fill({{1, 3, 411}});
    game->WriteFile(kFile, kIniFileMade);
    BlockSavesOf(*game, kFile);
    Press(kRowSave);
    EXPECT_EQ(game->ReadFile(kFile), kIniFileMade);
}

// The file linked to is saved and keeps its permissions; the link stays, and
// a leftover link under a temporary name is never written through.
TEST_F(RecordingsFile, ASaveThroughALinkWritesTheLinkedFileAndKeepsItsMode) {
    namespace fs = std::filesystem;
    const std::string dir = game->DataDirectory();
    Fill({{1, 3, 411}});
    game->WriteFile("linked.ini", kIniFileMade);
    game->WriteFile("victim.ini", "untouched");
    fs::permissions(dir + "linked.ini", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(dir + "linked.ini", dir + kFile);
    fs::create_symlink(dir + "victim.ini", IniFile::TemporaryName(dir + "linked.ini", 0));
    const std::string expected = IniFileSave(&kIniFileMade);

    Press(kRowSave);
    EXPECT_TRUE(fs::is_symlink(dir + kFile));
    EXPECT_EQ(game->ReadFile("linked.ini"), expected);
    EXPECT_EQ(fs::status(dir + "linked.ini").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(game->ReadFile("victim.ini"), "untouched");
}

}  // namespace
