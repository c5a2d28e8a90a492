// What the emulation serves: every game routine the Windows backend calls,
// found in its sources and the host headers it implements, has an entry; every
// import of either library is served; and a served routine reaches the
// simulated game's handler with the arguments the Linux build hands it.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "asi/asi_fixture.h"
#include "asi_library.h"
#include "catalogues/game_cheats.h"
#include "host/game_font.h"
#include "host/routines.h"
#include "host/sim/effects_world.h"
#include "host/sim/spawn_models.h"

namespace {

std::string ReadSource(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Named constants of the host headers: routine addresses and method slots.
std::map<std::string, std::uint32_t> HeaderConstants() {
    std::map<std::string, std::uint32_t> constants;
    const std::regex constant(R"(constexpr (?:GameAddr|std::uint32_t) (k\w+) = (0x[0-9A-Fa-f]+|\d+);)");
    for (const char* header : {"routines.h", "game_font.h"}) {
        const std::string text = ReadSource(std::filesystem::path(ORVEX_SOURCE_DIR) / "src/host" / header);
        for (std::sregex_iterator it(text.begin(), text.end(), constant), end; it != end; ++it)
            constants[(*it)[1]] = static_cast<std::uint32_t>(std::stoul((*it)[2], nullptr, 0));
    }
    return constants;
}

constexpr std::uint32_t kGameCodeFirst = 0x401001;  // past the build probe

// The game routines the Windows backend can call: every routine constant of
// the host headers its sources (its own and those both backends share) name, the entity methods by slot, every
// address of the game's code its own sources hold that is no hook site, and
// the cheats' routines it calls by address.
std::set<std::uint32_t> RoutinesTheWindowsBackendCalls() {
    const auto constants = HeaderConstants();
    std::set<std::uint32_t> routines;
    const std::regex name(R"(\bk\w+(?:Routine|MethodSlot)\b)");
    const std::regex address(R"(\b0x[0-9A-Fa-f]{6}\b)");
    for (const char* folder : {"src/host/win32", "src/host/shared"})
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(ORVEX_SOURCE_DIR) / folder)) {
        const std::string file = entry.path().filename().string();
        const std::string text = ReadSource(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), name), end; it != end; ++it) {
            const std::string constant = it->str();
            auto found = constants.find(constant);
            if (found == constants.end()) continue;  // the backend's own name, with its address in its file
            routines.insert(constant.ends_with("MethodSlot") ? sim::EntityMethodKey(found->second) : found->second);
        }
        // Hook sites and the build probe are places in the game's code, not routines.
        if (file == "event_sites.h" || file == "build_probe.cpp" || file == "game_module.cpp" || file == "game_module.h")
            continue;
        for (std::sregex_iterator it(text.begin(), text.end(), address), end; it != end; ++it) {
            const auto value = static_cast<std::uint32_t>(std::stoul(it->str(), nullptr, 16));
            if (value >= kGameCodeFirst && value < asi::kGameCodeEnd) routines.insert(value);
        }
    }
    for (const GameCheat& cheat : kGameCheats) routines.insert(cheat.routine);
    return routines;
}

TEST(AsiServed, EveryRoutineTheWindowsBackendCallsHasAnEmulatorEntry) {
    SKIP_WITHOUT_ASI_FILES();
    const std::set<std::uint32_t> routines = RoutinesTheWindowsBackendCalls();
    // The wrappers of both headers, the script interpreter's and the cheats'.
    EXPECT_GT(routines.size(), 80u);
    for (const char* file : {"Orvex.asi", "OrvexHostFont.asi"}) {
        SCOPED_TRACE(file);
        sim::Game game;
        asi::AsiLibrary library(game, AsiPath(file));
        library.Load();
        for (std::uint32_t routine : routines)
            EXPECT_TRUE(asi::ServesRoutine(library.Emulated(), library.Image(), routine)) << asi::HexAddress(routine);
    }
}

TEST(AsiServed, EveryImportOfEachLibraryIsServed) {
    SKIP_WITHOUT_ASI_FILES();
    for (const char* file : {"Orvex.asi", "OrvexHostFont.asi"}) {
        SCOPED_TRACE(file);
        const asi::PeFile pe = asi::ReadPeFile(AsiPath(file));
        EXPECT_GT(pe.imports.size(), 50u);
        for (const asi::PeImport& import : pe.imports)
            EXPECT_TRUE(asi::ServesImport(import.name)) << import.library << "!" << import.name;
    }
}

// A routine of each calling convention and argument form, called as the
// library calls it, reaches the simulated game's handler with the arguments
// the Linux build's host hands over.
TEST(AsiServed, ARoutineGetsItsArgumentsByItsCallingConvention) {
    SKIP_WITHOUT_ASI_FILES();
    sim::Game game;
    asi::AsiLibrary library(game, AsiPath("Orvex.asi"));
    library.Load();
    asi::Machine& m = library.Engine();
    const GameAddr player = game.PlayerPed();
    const auto floatBits = [](float f) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &f, 4);
        return bits;
    };

    // __thiscall with three floats on the stack: the routine pops them.
    game.ClearLogs();
    m.Call(host::kPlaceEntityRoutine, {floatBits(1.5f), floatBits(-2.0f), floatBits(30.0f)}, player);
    ASSERT_EQ(game.RoutineLog().size(), 1u);
    EXPECT_EQ(game.RoutineLog()[0].args.at(0).i, player);
    EXPECT_FLOAT_EQ(game.RoutineLog()[0].args.at(3).f, 30.0f);
    EXPECT_FLOAT_EQ(game.Position(player).x, 1.5f);

    // A float result comes on the FPU stack: code that stores st(0) sees it.
    const std::uint32_t vector = game.Mem().Allocate(12);
    game.Mem().Set<float>(vector, 3.0f);
    game.Mem().Set<float>(vector + 4, 4.0f);
    const std::uint32_t cell = m.Allocate(4);
    const std::uint32_t code = m.NewStub();
    m.NewStub();
    std::vector<std::uint8_t> bytes = {0xB9};  // mov ecx, vector
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(vector >> (8 * i)));
    bytes.push_back(0xB8);  // mov eax, routine
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(host::kVectorLengthRoutine >> (8 * i)));
    bytes.insert(bytes.end(), {0xFF, 0xD0, 0xD9, 0x1D});  // call eax; fstp dword [cell]
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(cell >> (8 * i)));
    bytes.push_back(0xC3);
    m.WriteStubCode(code, bytes);
    m.Call(code, {});
    float length = 0;
    m.Read(cell, &length, 4);
    EXPECT_FLOAT_EQ(length, 5.0f);

    // Vectors by address in the library's own memory go through the game's
    // scratch memory, as in the Linux build, and come back to the caller.
    const std::uint32_t out = m.Allocate(12);
    game.ClearLogs();
    m.Call(host::kPedBonePositionRoutine, {out, 6, 0}, player);
    ASSERT_EQ(game.RoutineLog().size(), 1u);
    EXPECT_EQ(game.RoutineLog()[0].args.at(1).i, sim::kScratchPointOut);
    float head[3];
    m.Read(out, head, 12);
    EXPECT_FLOAT_EQ(head[0], game.Position(player).x);
    EXPECT_GT(head[2], game.Position(player).z);

    // A colour's four bytes are handed over as they are.
    game.ClearLogs();
    m.Call(host::kFontColorRoutine, {0xFF102030});
    ASSERT_EQ(game.RoutineLog().size(), 1u);
    EXPECT_EQ(game.RoutineLog()[0].args.at(0).i, 0xFF102030);
}

}  // namespace
