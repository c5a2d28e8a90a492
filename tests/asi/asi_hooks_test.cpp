// The real libraries' hooks in the emulated game's code: which sites each
// build patches and on which game build, what a hooked site hands back, a
// site another library hooked first, and the bytes after unloading.
#include <gtest/gtest.h>

#include <set>

#include "asi/asi_fixture.h"
#include "asi_library.h"

namespace {

using host::GameEvent;

struct BuildCase {
    const char* file;
    std::uint32_t probe;
    std::set<GameEvent> hooked;  // events whose every site is patched
};

const std::set<GameEvent> kAllEvents = {GameEvent::Draw,         GameEvent::AltDraw,          GameEvent::Frame,
                                        GameEvent::GraphicsInit, GameEvent::GraphicsShutdown, GameEvent::DeviceLost,
                                        GameEvent::DeviceReset};

TEST(AsiHooks, EachBuildPatchesItsSitesOnlyOnAKnownGameBuild) {
    SKIP_WITHOUT_ASI_FILES();
    const BuildCase cases[] = {
        {"Orvex.asi", asi::kProbeUs10, kAllEvents},
        {"Orvex.asi", asi::kProbeUs10Second, kAllEvents},
        {"OrvexHostFont.asi", asi::kProbeUs10, {GameEvent::Frame, GameEvent::Draw}},
        {"OrvexHostFont.asi", asi::kProbeUs10Second, {GameEvent::Frame, GameEvent::Draw}},
        {"Orvex.asi", 0x12345678, {}},
        {"OrvexHostFont.asi", 0, {}},
    };
    for (const BuildCase& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " on probe " + asi::HexAddress(c.probe));
        sim::Game game;
        game.SetAltDraw(true);
        asi::AsiLibrary library(game, AsiPath(c.file), c.probe);
        library.Load();
        int expected = 0;
        for (const asi::GameSite& site : library.Image().Sites()) {
            const bool patched = library.Image().SiteBytes(site) != library.Image().OriginalBytes(site);
            EXPECT_EQ(patched, c.hooked.count(site.event) == 1) << asi::HexAddress(site.address);
            expected += c.hooked.count(site.event);
        }
        EXPECT_EQ(library.Image().PatchedSites(), expected);

        game.StartGraphics();
        game.PlayKeys("F7 . NUMPAD2 .");
        if (c.hooked.empty()) {
            // Nothing of the plug-in runs: no game routine, no command, no text.
            EXPECT_TRUE(library.Image().RoutineCalls().empty());
            EXPECT_TRUE(game.ScriptLog().empty());
            EXPECT_TRUE(game.FrameDraws().empty());
            EXPECT_TRUE(game.FramePrints().empty());
            EXPECT_TRUE(game.Messages().empty());
        } else {
            EXPECT_FALSE(game.FrameDraws().empty() && game.FramePrints().empty());
        }
    }
}

TEST(AsiHooks, EverySiteHandsBackItsRoutinesEaxAndTheMenuRoutineKeepsEcx) {
    SKIP_WITHOUT_ASI_FILES();
    sim::Game game;
    asi::AsiLibrary library(game, AsiPath("Orvex.asi"));
    library.Load();
    ASSERT_EQ(library.Image().PatchedSites(), 31);
    for (const asi::GameSite& site : library.Image().Sites())
        EXPECT_EQ(library.Image().EnterSite(site), site.callee) << asi::HexAddress(site.address);
    EXPECT_EQ(library.Image().MenuObjectsSeen(), std::vector<std::uint32_t>{asi::kMenuObject});
    // The font made at graphics start and at each reset, released before the
    // shutdown and at the first loss.
    EXPECT_FALSE(game.Fonts().empty());
}

TEST(AsiHooks, ASiteAnotherLibraryHookedFirstIsChainedAndGetsItsBytesBack) {
    SKIP_WITHOUT_ASI_FILES();
    sim::Game game;
    game.SetAltDraw(true);
    asi::AsiLibrary library(game, AsiPath("Orvex.asi"));
    std::vector<const int*> runs;
    std::vector<asi::GameSite> chained;
    for (const asi::GameSite& site : library.Image().Sites()) {
        if (site.event != GameEvent::Draw && site.event != GameEvent::AltDraw) continue;
        runs.push_back(&library.Image().ChainForeignHook(site));
        chained.push_back(site);
    }
    std::vector<std::vector<std::uint8_t>> foreign;
    for (const asi::GameSite& site : chained) foreign.push_back(library.Image().SiteBytes(site));
    library.Load();
    EXPECT_EQ(library.Image().PatchedSites(), 31);

    game.StartGraphics();
    game.PlayKeys("F7 . NUMPAD2 .");
    for (const int* count : runs) EXPECT_EQ(*count, 4);  // one per frame
    EXPECT_FALSE(game.FrameDraws().empty());  // the menu, drawn at the chained sites
    for (std::size_t i = 0; i < chained.size(); ++i)
        EXPECT_EQ(library.Image().EnterSite(chained[i]), chained[i].callee);

    library.Unload();
    for (std::size_t i = 0; i < chained.size(); ++i) EXPECT_EQ(library.Image().SiteBytes(chained[i]), foreign[i]);
}

TEST(AsiHooks, UnloadingRestoresEveryByteOfEverySite) {
    SKIP_WITHOUT_ASI_FILES();
    for (const char* file : {"Orvex.asi", "OrvexHostFont.asi"}) {
        SCOPED_TRACE(file);
        sim::Game game;
        asi::AsiLibrary library(game, AsiPath(file));
        library.Load();
        EXPECT_GT(library.Image().PatchedSites(), 0);
        game.StartGraphics();
        game.PlayKeys("F7 . NUMPAD2 .");
        library.Unload();
        for (const asi::GameSite& site : library.Image().Sites())
            EXPECT_EQ(library.Image().SiteBytes(site), library.Image().OriginalBytes(site)) << asi::HexAddress(site.address);
        // The game's own code runs alone again: each site reaches its routine
        // and nothing of the plug-in runs.
        game.ClearLogs();
        const std::size_t drawn = game.FrameDraws().size() + game.FramePrints().size();
        for (const asi::GameSite& site : library.Image().Sites())
            EXPECT_EQ(library.Image().EnterSite(site), site.callee) << asi::HexAddress(site.address);
        EXPECT_TRUE(game.ScriptLog().empty());
        EXPECT_EQ(game.FrameDraws().size() + game.FramePrints().size(), drawn);
    }
}

}  // namespace
