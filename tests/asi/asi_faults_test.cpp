// What ends an emulated run: an import the emulation does not serve, named;
// an access outside mapped memory, with its address; a game routine without a
// handler, with its address; a call that runs past its count of instructions.
#include <gtest/gtest.h>

#include "asi/asi_fixture.h"
#include "asi_library.h"
#include "host/sim/game_fault.h"

namespace {

template <class Fault>
std::string FaultOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const Fault& fault) {
        return fault.what();
    }
    return "no fault";
}

class AsiFaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_ASI_FILES();
        library = std::make_unique<asi::AsiLibrary>(game, AsiPath("Orvex.asi"));
        library->Load();
    }

    // A few bytes of x86 code placed as a routine, and run.
    std::uint32_t PlaceCode(const std::vector<std::uint8_t>& code) {
        asi::Machine& machine = library->Engine();
        const std::uint32_t at = machine.NewStub();
        machine.WriteStubCode(at, code);
        return at;
    }
    void RunCode(const std::vector<std::uint8_t>& code) { library->Engine().Call(PlaceCode(code), {}); }

    // Code that counts ECX down from `turns` to 0 and returns: two
    // instructions a turn, four in all besides.
    static std::vector<std::uint8_t> CountDown(std::uint32_t turns) {
        std::vector<std::uint8_t> code = {0xB9};  // mov ecx, turns
        for (int i = 0; i < 4; ++i) code.push_back(static_cast<std::uint8_t>(turns >> (8 * i)));
        code.insert(code.end(), {0x85, 0xC9,  // test ecx, ecx
                                 0x74, 0x03,  // jz done
                                 0x49,        // next: dec ecx
                                 0x75, 0xFD,  // jnz next
                                 0xC3});      // done: ret
        return code;
    }

    sim::Game game;
    std::unique_ptr<asi::AsiLibrary> library;
};

TEST_F(AsiFaultsTest, AnImportWithoutAModelEndsTheRunNamingIt) {
    // Every import of the libraries is served; a function of the same
    // libraries that neither imports stands in for one a later build might.
    for (const char* name : {"CreateRemoteThread", "TerminateProcess", "VirtualAlloc"}) {
        const std::uint32_t stub = asi::ImportStub(library->Emulated(), "KERNEL32.dll", name);
        EXPECT_EQ(FaultOf<asi::AsiFault>([&] { library->Engine().Call(stub, {0, 0, 0, 0}); }),
                  std::string("the library called KERNEL32.dll!") + name + ", which the emulator does not serve");
    }
}

TEST_F(AsiFaultsTest, AnAccessOutsideMappedMemoryEndsTheRunWithItsAddress) {
    struct CodeCase {
        const char* what;
        std::vector<std::uint8_t> code;
        const char* fault;
    };
    const CodeCase cases[] = {
        {"read", {0xA1, 0x0C, 0xF0, 0xAD, 0x0B, 0xC3}, "read of unmapped memory at 0x0BADF00C"},
        {"write", {0xA3, 0x0C, 0xF0, 0xAD, 0x0B, 0xC3}, "write to unmapped memory at 0x0BADF00C"},
        {"jump", {0xB8, 0x00, 0xF0, 0xAD, 0x0B, 0xFF, 0xE0}, "code run in unmapped memory at 0x0BADF000"},
    };
    for (const CodeCase& c : cases) {
        const std::string fault = FaultOf<sim::GameFault>([&] { RunCode(c.code); });
        EXPECT_EQ(fault.rfind(c.fault, 0), 0u) << c.what << ": " << fault;
    }
}

TEST_F(AsiFaultsTest, ACallEndsAsStuckAfterItsCountOfInstructionsWhateverTheTime) {
    constexpr std::uint32_t kLimit = 1'000'000;
    library->Engine().SetInstructionLimit(kLimit);
    struct LoopCase {
        const char* what;
        std::vector<std::uint8_t> code;
        bool returns;
        bool countsDown;
    };
    const LoopCase cases[] = {
        {"exactly the count", CountDown((kLimit - 4) / 2), true, true},
        {"one turn more", CountDown((kLimit - 4) / 2 + 1), false, true},
        {"without end", {0xEB, 0xFE}, false, false},  // jmp $
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Twice: the count ends a run at the same instruction every time.
        const std::uint32_t at = PlaceCode(c.code);
        const std::string first = FaultOf<asi::AsiFault>([&] { library->Engine().Call(at, {}); });
        const std::uint32_t turnsLeft = library->Engine().Get(asi::Reg::Ecx);
        EXPECT_EQ(FaultOf<asi::AsiFault>([&] { library->Engine().Call(at, {}); }), first);
        if (c.returns) {
            EXPECT_EQ(first, "no fault");
            continue;
        }
        EXPECT_EQ(first.rfind("the library did not return (stopped at 0x", 0), 0u) << first;
        // One turn more runs all its turns and is stopped before its return.
        if (c.countsDown) {
            EXPECT_EQ(turnsLeft, 0u);
        }
    }
}

TEST_F(AsiFaultsTest, AGameRoutineWithoutAHandlerEndsTheRunWithItsAddress) {
    EXPECT_EQ(FaultOf<sim::GameFault>([&] { library->Engine().Call(0x401234, {}); }),
              "no handler for the game routine at 0x00401234");
}

}  // namespace
