// The game directory's files as the emulated libraries see them: a file the
// host keeps from being written is read-only to every file function, a link
// that leads nowhere is there, and a file a save replaces keeps its
// permissions. Each save of both libraries then does what the Linux build
// does with such files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "asi/asi_fixture.h"
#include "asi_library.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kReadOnly = 0x01, kDirectory = 0x10, kNormal = 0x80, kReparsePoint = 0x400;
constexpr std::uint32_t kInvalid = 0xFFFFFFFF;
constexpr std::uint32_t kReplaceExisting = 0x1;
constexpr std::uint32_t kErrorFileNotFound = 2, kErrorAccessDenied = 5;

fs::perms Mode(unsigned bits) { return static_cast<fs::perms>(bits); }

unsigned ModeOf(const fs::path& path) { return static_cast<unsigned>(fs::status(path).permissions()); }

std::string Octal(unsigned mode) {
    char text[8];
    std::snprintf(text, sizeof text, "0%03o", mode);
    return text;
}

// The library's own import calls, made as it makes them.
class AsiHostFiles : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_ASI_FILES();
        library = std::make_unique<asi::AsiLibrary>(game, AsiPath("Orvex.asi"));
        library->Load();
    }

    std::uint32_t Call(const char* module, const char* name, std::vector<std::uint32_t> args) {
        return library->Engine().Call(asi::ImportStub(library->Emulated(), module, name), args);
    }
    std::uint32_t Kernel(const char* name, std::vector<std::uint32_t> args) {
        return Call("KERNEL32.dll", name, std::move(args));
    }
    std::uint32_t Crt(const char* name, std::vector<std::uint32_t> args) { return Call("msvcrt.dll", name, std::move(args)); }

    std::uint32_t Text(const std::string& text) {
        const std::uint32_t at = library->Engine().Allocate(static_cast<std::uint32_t>(text.size() + 1));
        library->Engine().Write(at, text.c_str(), static_cast<std::uint32_t>(text.size() + 1));
        return at;
    }

    std::uint32_t Attributes(const std::string& name) { return Kernel("GetFileAttributesA", {Text(name)}); }

    // GetFileAttributesExA's record: attributes, three times, size high, low.
    struct AttributeData {
        std::uint32_t result = 0;
        std::uint32_t words[9] = {};
    };
    AttributeData AttributesEx(const std::string& name) {
        AttributeData data;
        const std::uint32_t record = library->Engine().Allocate(sizeof data.words);
        data.result = Kernel("GetFileAttributesExA", {Text(name), 0, record});
        library->Engine().Read(record, data.words, sizeof data.words);
        return data;
    }

    fs::path Dir() const { return game.DataDirectory(); }

    sim::Game game;
    std::unique_ptr<asi::AsiLibrary> library;
};

TEST_F(AsiHostFiles, AFileWithoutWritePermissionIsReadOnlyToEveryFileFunction) {
    struct ModeCase {
        unsigned mode;
        std::uint32_t attributes;
    };
    const ModeCase cases[] = {{0444, kReadOnly}, {0400, kReadOnly}, {0555, kReadOnly}, {0000, kReadOnly},
                              {0644, kNormal},   {0600, kNormal},   {0200, kNormal}};
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(Octal(c.mode));
        game.WriteFile("kept.ini", "kept");
        fs::permissions(Dir() / "kept.ini", Mode(c.mode));
        EXPECT_EQ(Attributes("kept.ini"), c.attributes);
        const AttributeData data = AttributesEx("kept.ini");
        EXPECT_EQ(data.result, 1u);
        EXPECT_EQ(data.words[0], c.attributes);
        EXPECT_EQ(data.words[8], 4u);
        fs::permissions(Dir() / "kept.ini", Mode(0644));
    }

    game.WriteFile("kept.ini", "kept");
    game.WriteFile("new.ini", "new");
    fs::permissions(Dir() / "kept.ini", Mode(0444));
    for (const char* mode : {"wb", "ab", "r+b", "w"}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(Crt("fopen", {Text("kept.ini"), Text(mode)}), 0u);
    }
    const std::uint32_t reading = Crt("fopen", {Text("kept.ini"), Text("rb")});
    EXPECT_NE(reading, 0u);
    Crt("fclose", {reading});
    library->Emulated().lastError = 0;
    EXPECT_EQ(Kernel("MoveFileExA", {Text("new.ini"), Text("kept.ini"), kReplaceExisting}), 0u);
    EXPECT_EQ(library->Emulated().lastError, kErrorAccessDenied);
    EXPECT_EQ(Kernel("DeleteFileA", {Text("kept.ini")}), 0u);
    EXPECT_EQ(Crt("remove", {Text("kept.ini")}), kInvalid);
    EXPECT_EQ(game.ReadFile("kept.ini"), "kept");
    EXPECT_EQ(game.ReadFile("new.ini"), "new");
    EXPECT_EQ(ModeOf(Dir() / "kept.ini"), 0444u);

    // A folder keeps its own mark only.
    fs::create_directory(Dir() / "folder");
    fs::permissions(Dir() / "folder", Mode(0555));
    EXPECT_EQ(Attributes("folder"), kDirectory);

    // Taking the mark off lets the owner write the file.
    EXPECT_EQ(Kernel("SetFileAttributesA", {Text("kept.ini"), kNormal}), 1u);
    EXPECT_EQ(Attributes("kept.ini"), kNormal);
    EXPECT_EQ(ModeOf(Dir() / "kept.ini"), 0644u);
    EXPECT_EQ(Kernel("MoveFileExA", {Text("new.ini"), Text("kept.ini"), kReplaceExisting}), 1u);
    EXPECT_EQ(game.ReadFile("kept.ini"), "new");
}

TEST_F(AsiHostFiles, ALinkThatLeadsNowhereIsThereAsALink) {
    fs::create_symlink("gone/target.ini", Dir() / "dangling.ini");
    fs::create_symlink("loop.ini", Dir() / "loop.ini");
    game.WriteFile("real.ini", "real");
    fs::create_symlink("real.ini", Dir() / "live.ini");
    for (const char* name : {"dangling.ini", "loop.ini"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Attributes(name), kReparsePoint);
        const AttributeData data = AttributesEx(name);
        EXPECT_EQ(data.result, 1u);
        EXPECT_EQ(data.words[0], kReparsePoint);
        EXPECT_EQ(data.words[8], 0u);
    }
    // A link whose file is there reads as that file.
    EXPECT_EQ(Attributes("live.ini"), kNormal);
    EXPECT_EQ(AttributesEx("live.ini").words[8], 4u);

    library->Emulated().lastError = 0;
    EXPECT_EQ(Attributes("missing.ini"), kInvalid);
    EXPECT_EQ(library->Emulated().lastError, kErrorFileNotFound);
    library->Emulated().lastError = 0;
    EXPECT_EQ(AttributesEx("missing.ini").result, 0u);
    EXPECT_EQ(library->Emulated().lastError, kErrorFileNotFound);
}

TEST_F(AsiHostFiles, AFileMovedOverAnotherTakesThePermissionsOfTheFileItReplaces) {
    struct MoveCase {
        unsigned moved, replaced, result;
    };
    const MoveCase cases[] = {{0644, 0660, 0660}, {0644, 0600, 0600}, {0600, 0755, 0755}, {0444, 0664, 0444}};
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(Octal(c.moved) + " over " + Octal(c.replaced));
        game.WriteFile("new.ini", "new");
        game.WriteFile("old.ini", "old");
        fs::permissions(Dir() / "new.ini", Mode(c.moved));
        fs::permissions(Dir() / "old.ini", Mode(c.replaced));
        EXPECT_EQ(Kernel("MoveFileExA", {Text("new.ini"), Text("old.ini"), kReplaceExisting}), 1u);
        EXPECT_EQ(game.ReadFile("old.ini"), "new");
        EXPECT_EQ(ModeOf(Dir() / "old.ini"), c.result);
        fs::permissions(Dir() / "old.ini", Mode(0644));
    }
    // Moved to a new name, a file keeps its own.
    game.WriteFile("new.ini", "new");
    fs::permissions(Dir() / "new.ini", Mode(0640));
    EXPECT_EQ(Kernel("MoveFileExA", {Text("new.ini"), Text("fresh.ini"), kReplaceExisting}), 1u);
    EXPECT_EQ(ModeOf(Dir() / "fresh.ini"), 0640u);
}

// --- the libraries' saves ------------------------------------------------------

struct SaveKind {
    const char* name;
    const char* file;
    const char* keys;
    const char* refused;  // the last message when the save is refused
    const char* saved;    // and when it is made
};

// Each kind of save, from the menu: the settings file through "Save Coords to
// Slot", the HUD colours, an objects file and the recordings (a recording
// made in a car first; their save says nothing).
const SaveKind kSaveKinds[] = {
    {"settings", "Orvex.ini", "F7 NUMPAD5 NUMPAD2x3 NUMPAD5 NUMPAD2x2 NUMPAD5 .", "Save failed", "Saved"},
    {"HUD colours", "Orvex_HUDColor.ini", "F7 NUMPAD2x3 NUMPAD5 NUMPAD2x4 NUMPAD5 NUMPAD2x5 NUMPAD5 .", "Save failed",
     "Saved"},
    {"first objects file", "objects.ini", "F7 NUMPAD2x9 NUMPAD5 NUMPAD2x5 NUMPAD5 NUMPAD5 .",
     "Could not save objects.ini", "Saved"},
    {"last objects file", "objects10.ini", "F7 NUMPAD2x9 NUMPAD5 NUMPAD2x5 NUMPAD5 NUMPAD2x10 NUMPAD5 .",
     "Could not save objects10.ini", "Saved"},
    {"recordings", "Orvex_CarRec.ini",
     "F7 NUMPAD2x11 NUMPAD5 NUMPAD5 NUMPAD5 . . . . NUMPAD2 NUMPAD5 NUMPAD2x7 NUMPAD5 .", "Recording Stopped",
     "Recording Stopped"},
};

constexpr const char* kOldText = "[Old]\r\nkept=1\r\n";

// What a save of a library left: its last message, the directory's names,
// and the target's text and permissions (a link's own when it is one).
struct SaveRun {
    std::string lastMessage;
    std::vector<std::string> names;
    std::string text;
    bool link = false;
    unsigned mode = 0;
};

// One save of a library, in a game with the player in a car, over a target
// that `prepare` puts in place.
SaveRun RunSave(const char* asi, const SaveKind& kind, const std::function<void(const fs::path&)>& prepare) {
    sim::Game game;
    game.PutPedIntoVehicle(game.PlayerPed(), game.CreateEntity(sim::Pool::Vehicle, 411, {2495, -1670, 13.3f}, 0));
    const fs::path target = fs::path(game.DataDirectory()) / kind.file;
    prepare(target);
    asi::AsiLibrary library(game, AsiPath(asi));
    library.Load();
    game.StartGraphics();
    game.PlayKeys(kind.keys);
    SaveRun run;
    if (!game.Messages().empty()) run.lastMessage = game.Messages().back().text;
    for (const auto& entry : fs::directory_iterator(game.DataDirectory()))
        run.names.push_back(entry.path().filename().string());
    run.text = game.ReadFile(kind.file);
    run.link = fs::is_symlink(target);
    run.mode = static_cast<unsigned>(fs::symlink_status(target).permissions());
    return run;
}

void WriteTarget(const fs::path& target, unsigned mode) {
    std::ofstream(target, std::ios::binary) << kOldText;
    fs::permissions(target, Mode(mode));
}

// One test case per library, so that ctest runs them side by side.
class AsiHostFilesSave : public ::testing::TestWithParam<const char*> {};

TEST_P(AsiHostFilesSave, ASaveOverAFileWithoutWritePermissionFailsAndKeepsIt) {
    SKIP_WITHOUT_ASI_FILES();
    const char* asi = GetParam();
    for (const SaveKind& kind : kSaveKinds) {
        SCOPED_TRACE(kind.name);
        const SaveRun run = RunSave(asi, kind, [](const fs::path& target) { WriteTarget(target, 0444); });
        EXPECT_EQ(run.lastMessage, kind.refused);
        EXPECT_EQ(run.names, std::vector<std::string>{kind.file});
        EXPECT_EQ(run.text, kOldText);
        EXPECT_EQ(run.mode, 0444u);
    }
}

TEST_P(AsiHostFilesSave, ASaveOverALinkThatLeadsNowhereFailsAndKeepsIt) {
    SKIP_WITHOUT_ASI_FILES();
    const char* asi = GetParam();
    for (const SaveKind& kind : kSaveKinds) {
        SCOPED_TRACE(kind.name);
        const SaveRun run =
            RunSave(asi, kind, [](const fs::path& target) { fs::create_symlink("gone/file.ini", target); });
        EXPECT_EQ(run.lastMessage, kind.refused);
        EXPECT_EQ(run.names, std::vector<std::string>{kind.file});
        EXPECT_TRUE(run.link);
    }
}

TEST_P(AsiHostFilesSave, ASavedFileKeepsThePermissionsOfTheFileItReplaces) {
    SKIP_WITHOUT_ASI_FILES();
    const char* asi = GetParam();
    for (const SaveKind& kind : kSaveKinds) {
        SCOPED_TRACE(kind.name);
        const SaveRun run = RunSave(asi, kind, [](const fs::path& target) { WriteTarget(target, 0660); });
        EXPECT_EQ(run.lastMessage, kind.saved);
        EXPECT_EQ(run.names, std::vector<std::string>{kind.file});
        EXPECT_NE(run.text, kOldText);
        EXPECT_EQ(run.mode, 0660u);
    }
}

INSTANTIATE_TEST_SUITE_P(Libraries, AsiHostFilesSave, ::testing::Values("Orvex.asi", "OrvexHostFont.asi"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(0, std::string(info.param).find('.'));
                         });

}  // namespace
