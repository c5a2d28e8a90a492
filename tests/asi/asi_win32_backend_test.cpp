// The Windows backend's own behaviour, run in the real libraries under
// emulation: where game-font text lands on a screen that is not 1080 lines
// tall, hooks on code the game does not let change, a failure at load time,
// and read-only files.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "asi/asi_fixture.h"
#include "asi_library.h"
#include "host/records/entity.h"
#include "host/routines.h"
#include "host/sim/effects_world.h"

namespace {

using host::GameEvent;

TEST(AsiWin32Backend, LabelsPrintAtTheirProjectedPixelsWithOffsetsScaledToTheScreen) {
    SKIP_WITHOUT_ASI_FILES();
    struct ScreenCase {
        int width, height;
    };
    for (const ScreenCase screen : {ScreenCase{1280, 720}, ScreenCase{1920, 1080}, ScreenCase{1024, 768}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        sim::Game game;
        game.WriteFile("Orvex.ini", "[Options]\r\nObjectWallhack=1\r\n");
        game.SetScreenSize(screen.width, screen.height);
        // Looking north from (100, 190, 12): the object stands at the
        // screen's centre, near enough for full-size labels.
        sim::SetCamera(game, {100, 190, 12}, 0.0f);
        const GameAddr object = game.CreateEntity(sim::Pool::Object, 1337, {100, 192.5f, 12}, 0.0f);
        asi::AsiLibrary library(game, AsiPath("OrvexHostFont.asi"));
        library.Load();
        game.StartGraphics();
        game.Frame();
        sim::Vec3 projected;
        ASSERT_TRUE(sim::ProjectPoint(game, game.Position(object), projected));
        const std::vector<sim::GamePrintEntry>& prints = game.FramePrints();
        ASSERT_EQ(prints.size(), 6u);
        const float lineSpacing = 24.0f * static_cast<float>(std::min(screen.width, screen.height)) / 1080.0f;
        for (std::size_t i = 0; i < prints.size(); ++i) {
            SCOPED_TRACE(prints[i].text);
            EXPECT_TRUE(prints[i].byFontRoutines);
            EXPECT_FLOAT_EQ(prints[i].pixelX, std::trunc(projected.x));
            EXPECT_FLOAT_EQ(prints[i].pixelY, std::trunc(projected.y + static_cast<float>(i) * lineSpacing));
        }
        if (screen.width == 1280) {
            EXPECT_FLOAT_EQ(prints[1].pixelX, 640.0f);
            EXPECT_FLOAT_EQ(prints[1].pixelY, 376.0f);
        }
    }
}

TEST(AsiWin32Backend, ASiteWhoseProtectionCannotChangeIsLeftAloneAndPatchedCodeIsFlushed) {
    SKIP_WITHOUT_ASI_FILES();
    sim::Game game;
    game.SetAltDraw(true);
    asi::AsiLibrary library(game, AsiPath("Orvex.asi"));
    const std::vector<asi::GameSite>& sites = library.Image().Sites();
    // The frame's site is on a page the game keeps locked.
    const auto frameSite = std::find_if(sites.begin(), sites.end(),
                                        [](const asi::GameSite& s) { return s.event == GameEvent::Frame; });
    ASSERT_NE(frameSite, sites.end());
    library.Emulated().lockedPages.insert(frameSite->address & ~0xFFFu);
    library.Load();

    for (const asi::GameSite& site : sites) {
        const bool locked = (site.address & ~0xFFFu) == (frameSite->address & ~0xFFFu);
        EXPECT_EQ(library.Image().SiteBytes(site) != library.Image().OriginalBytes(site), !locked)
            << asi::HexAddress(site.address);
        // Each patched site's bytes were flushed from the instruction cache.
        const auto& flushes = library.Emulated().codeFlushes;
        const bool flushed = std::any_of(flushes.begin(), flushes.end(), [&site](const auto& flush) {
            return flush.address <= site.address && site.address + 5 <= flush.address + flush.size;
        });
        EXPECT_EQ(flushed, !locked) << asi::HexAddress(site.address);
    }
    // The game's own frame routine runs alone: no frame of the plug-in, so
    // its settings are never read.
    game.StartGraphics();
    game.PlayKeys("F7 . .");
    EXPECT_EQ(game.FileReads("Orvex.ini"), 0);
    EXPECT_EQ(library.Image().EnterSite(*frameSite), frameSite->callee);

    // Unloading leaves the locked site as it was and restores the others.
    library.Unload();
    for (const asi::GameSite& site : sites)
        EXPECT_EQ(library.Image().SiteBytes(site), library.Image().OriginalBytes(site)) << asi::HexAddress(site.address);
}

TEST(AsiWin32Backend, AFailureThrownWhileLoadingStaysInTheLibrary) {
    SKIP_WITHOUT_ASI_FILES();
    for (const char* file : {"Orvex.asi", "OrvexHostFont.asi"}) {
        SCOPED_TRACE(file);
        sim::Game game;
        asi::AsiLibrary library(game, AsiPath(file));
        // The heap refuses one allocation inside the load order, after its
        // first call into the game: the next allocation throws.
        library.Image().SetRoutine(host::kGetWeaponInfoRoutine, [&library](asi::Machine& m) {
            library.Emulated().allocationsToRefuse = 1;
            m.Return(0);
        });
        EXPECT_NO_THROW(library.Load());
        EXPECT_TRUE(library.Loaded());
        EXPECT_EQ(library.Emulated().allocationsToRefuse, 0);
        EXPECT_EQ(library.Emulated().importCalls.count("abort"), 0u);
        EXPECT_NO_THROW(library.Unload());
    }
}

class AsiReadOnlyFiles : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_ASI_FILES();
        library = std::make_unique<asi::AsiLibrary>(game, AsiPath("Orvex.asi"));
        library->Load();
    }

    // Calls a served function as the library would, with texts and numbers.
    std::uint32_t Call(const char* name, std::vector<std::uint32_t> args) {
        return library->Engine().Call(asi::ImportStub(library->Emulated(), "KERNEL32.dll", name), args);
    }

    std::uint32_t Text(const std::string& text) {
        const std::uint32_t at = library->Engine().Allocate(static_cast<std::uint32_t>(text.size() + 1));
        library->Engine().Write(at, text.c_str(), static_cast<std::uint32_t>(text.size() + 1));
        return at;
    }

    sim::Game game;
    std::unique_ptr<asi::AsiLibrary> library;
};

TEST_F(AsiReadOnlyFiles, AReadOnlyFileRefusesToBeReplacedOrDeletedUntilItsMarkGoes) {
    constexpr std::uint32_t kReadOnly = 0x01, kNormal = 0x80, kReplace = 0x1;
    game.WriteFile("kept.ini", "kept");
    game.WriteFile("new.ini", "new");
    EXPECT_EQ(Call("GetFileAttributesA", {Text("kept.ini")}), kNormal);
    EXPECT_EQ(Call("GetFileAttributesA", {Text("missing.ini")}), 0xFFFFFFFFu);
    EXPECT_EQ(Call("SetFileAttributesA", {Text("missing.ini"), kReadOnly}), 0u);
    EXPECT_EQ(Call("SetFileAttributesA", {Text("kept.ini"), kReadOnly}), 1u);
    EXPECT_EQ(Call("GetFileAttributesA", {Text("kept.ini")}), kReadOnly);

    EXPECT_EQ(Call("MoveFileExA", {Text("new.ini"), Text("kept.ini"), kReplace}), 0u);
    EXPECT_EQ(Call("DeleteFileA", {Text("kept.ini")}), 0u);
    EXPECT_EQ(Call("remove", {Text("kept.ini")}), 0xFFFFFFFFu);
    EXPECT_EQ(Call("fopen", {Text("kept.ini"), Text("wb")}), 0u);
    EXPECT_EQ(game.ReadFile("kept.ini"), "kept");
    EXPECT_EQ(game.ReadFile("new.ini"), "new");

    EXPECT_EQ(Call("SetFileAttributesA", {Text("kept.ini"), kNormal}), 1u);
    EXPECT_EQ(Call("MoveFileExA", {Text("new.ini"), Text("kept.ini"), kReplace}), 1u);
    EXPECT_EQ(game.ReadFile("kept.ini"), "new");
    EXPECT_EQ(Call("DeleteFileA", {Text("kept.ini")}), 1u);
    EXPECT_FALSE(game.FileExists("kept.ini"));
}

TEST(AsiWin32Backend, ASaveOverAReadOnlyFileFailsAndLeavesNoTemporaryFileBehind) {
    SKIP_WITHOUT_ASI_FILES();
    const std::string settings =
        "[Options]\r\nHotkeys=1\r\n[Teleports]\r\nTP1Name=Grove\r\nTP1X=2494.98\r\nTP1Y=-1685.97\r\nTP1Z=13.51\r\n";
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only" : "writable");
        sim::Game game;
        game.WriteFile("Orvex.ini", settings);
        asi::AsiLibrary library(game, AsiPath("Orvex.asi"));
        library.Load();
        if (readOnly) library.Emulated().fileAttributes[game.DataDirectory() + "Orvex.ini"] = 0x01;
        game.StartGraphics();
        // Teleporting: save the coordinates into a slot.
        game.PlayKeys("F7 NUMPAD5 NUMPAD2 NUMPAD2 NUMPAD2 NUMPAD5 NUMPAD2 NUMPAD2 NUMPAD5");
        EXPECT_EQ(game.ReadFile("Orvex.ini") == settings, readOnly);
        for (const auto& entry : std::filesystem::directory_iterator(game.DataDirectory()))
            EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }
}

}  // namespace
