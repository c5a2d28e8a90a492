// The emulated library's heap: room for a full recorder beside everything
// else, freed blocks merged and handed out again, and, when it has no room,
// null with errno ENOMEM as the C library gives it, the run going on. A heap
// limit makes the recorder refuse a slot as the Linux build refuses one whose
// allocation fails.
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "asi/asi_fixture.h"
#include "asi_library.h"
#include "host/sim/game.h"
#include "plugin/plugin_view.h"

namespace {

// One slot of the recorder: 65,535 frames of fifteen floats.
constexpr std::uint32_t kSlotBytes = 65535 * 15 * 4;
constexpr std::uint32_t kMiB = 1 << 20;

class AsiHeapTest : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_ASI_FILES();
        library = std::make_unique<asi::AsiLibrary>(game, AsiPath("Orvex.asi"));
        library->Load();
    }

    // Calls the C run time's function as the library does.
    std::uint32_t Crt(const char* name, const std::vector<std::uint32_t>& args) {
        return library->Engine().Call(asi::ImportStub(library->Emulated(), "msvcrt.dll", name), args);
    }
    std::uint32_t Errno() { return library->Engine().Get32(Crt("_errno", {})); }
    void SetErrno(std::uint32_t value) { library->Engine().Set32(Crt("_errno", {}), value); }

    sim::Game game;
    std::unique_ptr<asi::AsiLibrary> library;
};

TEST_F(AsiHeapTest, TheHeapHoldsAFullRecorderBesideEverythingElse) {
    std::vector<std::uint32_t> slots;
    for (int i = 0; i < 64; ++i) {
        slots.push_back(Crt("malloc", {kSlotBytes}));
        ASSERT_NE(slots.back(), 0u) << "slot " << i;
        if (i > 0) {
            EXPECT_GE(slots[i], slots[i - 1] + kSlotBytes) << "slot " << i;
        }
    }
    // The last slot's frames are the library's to use to their end.
    library->Engine().Set32(slots.back() + kSlotBytes - 4, 0x12345678);
    EXPECT_EQ(library->Engine().Get32(slots.back() + kSlotBytes - 4), 0x12345678u);
    // And more beside them.
    EXPECT_NE(Crt("malloc", {64 * kMiB}), 0u);
}

TEST_F(AsiHeapTest, WhatTheHeapHasNoRoomForIsNullWithEnomemAndTheRunGoesOn) {
    // Most of the heap taken, in one block.
    ASSERT_NE(Crt("malloc", {asi::kHeapSize - 64 * kMiB}), 0u);
    struct RefusedCase {
        const char* what;
        const char* function;
        std::vector<std::uint32_t> args;
    };
    const RefusedCase cases[] = {
        {"more than is left", "malloc", {128 * kMiB}},
        {"more than any heap", "malloc", {0xFFFFFFF0u}},
        {"a count and size whose product passes 32 bits", "calloc", {0x10000, 0x10001}},
        {"more than is left, zeroed", "calloc", {32 * kMiB, 4}},
        {"a new block more than is left", "realloc", {0, 128 * kMiB}},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetErrno(0);
        EXPECT_EQ(Crt(c.function, c.args), 0u);
        EXPECT_EQ(Errno(), static_cast<std::uint32_t>(ENOMEM));
        // What still fits is still handed out.
        const std::uint32_t small = Crt("malloc", {4096});
        EXPECT_NE(small, 0u);
        Crt("free", {small});
    }
    // A block that cannot grow stays as it was.
    const std::uint32_t block = Crt("malloc", {16});
    library->Engine().Set32(block, 0xCAFE);
    EXPECT_EQ(Crt("realloc", {block, 128 * kMiB}), 0u);
    EXPECT_EQ(library->Engine().Get32(block), 0xCAFEu);
}

TEST_F(AsiHeapTest, FreedNeighboursMergeIntoOneBlockTheNextAllocationTakes) {
    const std::uint32_t first = Crt("malloc", {kMiB});
    const std::uint32_t second = Crt("malloc", {kMiB});
    const std::uint32_t after = Crt("malloc", {kMiB});
    ASSERT_EQ(second, first + kMiB);
    ASSERT_EQ(after, second + kMiB);
    library->Engine().Set32(second, 0xFFFFFFFF);
    Crt("free", {second});
    Crt("free", {first});
    // Both freed blocks hold the new one, zeroed as every block starts.
    const std::uint32_t both = Crt("calloc", {2, kMiB});
    EXPECT_EQ(both, first);
    EXPECT_EQ(library->Engine().Get32(second), 0u);
}

TEST_F(AsiHeapTest, ALimitCountsTheLibrarysBlocksInUse) {
    library->Engine().SetHeapLimit(kMiB);
    const std::uint32_t first = Crt("malloc", {600 * 1024});
    EXPECT_NE(first, 0u);
    SetErrno(0);
    EXPECT_EQ(Crt("malloc", {600 * 1024}), 0u);
    EXPECT_EQ(Errno(), static_cast<std::uint32_t>(ENOMEM));
    // Freed, the room is there again, as often as it is freed.
    Crt("free", {first});
    for (int i = 0; i < 100; ++i) {
        const std::uint32_t again = Crt("malloc", {600 * 1024 + 16 * static_cast<std::uint32_t>(i)});
        ASSERT_NE(again, 0u) << i;
        Crt("free", {again});
    }
}

// What the game saw of a run, line by line: messages, script commands and
// the texts on the last frame's screen.
std::vector<std::string> WhatTheGameSaw(const sim::Game& game) {
    std::vector<std::string> lines;
    for (const sim::MessageLogEntry& m : game.Messages())
        lines.push_back("message " + std::to_string(m.frame) + " " + m.text);
    for (const sim::ScriptLogEntry& c : game.ScriptLog()) {
        std::string line = "command " + std::to_string(c.frame) + " " + std::to_string(c.opcode);
        for (const sim::Value& arg : c.args) line += " " + arg.ToString();
        for (const sim::Value& out : c.outputs) line += " -> " + out.ToString();
        lines.push_back(line);
    }
    for (const sim::FontDrawEntry& d : game.FrameDraws()) lines.push_back("draw " + d.text);
    for (const sim::GamePrintEntry& p : game.FramePrints()) lines.push_back("print " + p.text);
    return lines;
}

TEST(AsiHeap, ARecorderSlotTheHeapCannotHoldIsRefusedAsTheLinuxBuildRefusesIt) {
    SKIP_WITHOUT_ASI_FILES();
    // The recording page; "Start Recording" on slot 1, the slot row twice,
    // "Start Recording" on slot 3: neither slot's frames fit.
    const std::string keys = "F7 NUMPAD2x11 NUMPAD5 NUMPAD5 NUMPAD5 . . NUMPAD2x7 NUMPAD5 NUMPAD5 NUMPAD8x7 "
                             "NUMPAD5 . . .";
    struct BuildCase {
        sim::Build build;
        const char* file;
    };
    for (const BuildCase& c : {BuildCase{sim::Build::Orvex, "Orvex.asi"}, BuildCase{sim::Build::HostFont, "OrvexHostFont.asi"}}) {
        SCOPED_TRACE(c.file);
        const auto inACar = [](sim::Game& game) {
            const GameAddr car = game.CreateEntity(sim::Pool::Vehicle, 411, {2495.0f, -1670.0f, 13.3f}, 0.0f);
            game.PutPedIntoVehicle(game.PlayerPed(), car);
        };
        std::vector<std::string> linuxSaw;
        {
            sim::Game game;
            inACar(game);
            game.LoadPlugin(c.build);
            *game.View().recFrameAllocator = [] { return static_cast<CarRecFrame*>(nullptr); };
            game.StartGraphics();
            game.PlayKeys(keys);
            linuxSaw = WhatTheGameSaw(game);
        }
        sim::Game game;
        inACar(game);
        asi::AsiLibrary library(game, AsiPath(c.file));
        library.Engine().SetHeapLimit(2 * kMiB);
        library.Load();
        game.StartGraphics();
        game.PlayKeys(keys);

        EXPECT_EQ(WhatTheGameSaw(game), linuxSaw);
        int refusals = 0;
        for (const sim::MessageLogEntry& m : game.Messages()) refusals += m.text == "Not enough memory to record";
        EXPECT_EQ(refusals, 2);
        EXPECT_GT(library.Emulated().importCalls["malloc"], 0);
    }
}

}  // namespace
