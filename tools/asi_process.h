// The emulated process around the library: the machine, the simulated game it
// shares its memory, keys, files and screen with, and the state the served
// imports keep (last error, TLS slots, open files).
#pragma once
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "asi_machine.h"
#include "host/sim/game.h"

namespace asi {

// The game's module base, as GetModuleHandleA(NULL) gives it.
constexpr std::uint32_t kGameModuleBase = 0x400000;

struct Process {
    Process(Machine& m, sim::Game& g) : machine(m), game(g) {}

    Machine& machine;
    sim::Game& game;

    std::uint32_t lastError = 0;
    std::map<std::uint32_t, std::uint32_t> tlsSlots;
    std::uint32_t nextTlsSlot = 1;
    std::uint32_t nextHandle = 0x100;
    std::uint32_t errnoCell = 0;
    std::map<std::uint32_t, std::FILE*> files;  // the library's FILE address -> the host's
    std::map<std::uint32_t, std::FILE*> handleFiles;  // a file handle (and descriptor) -> the host's
    std::vector<std::string> modulesAsked;
    int protectionChanges = 0;
    std::set<std::uint32_t> lockedPages;  // pages whose protection the game does not let change
    struct CodeFlush {
        std::uint32_t address, size;
    };
    std::vector<CodeFlush> codeFlushes;  // FlushInstructionCache calls
    std::map<std::string, int> importCalls;  // served imports, by name
    std::map<std::string, std::uint32_t> dataCells;  // run-time data made on first use, by name
    std::map<std::string, std::uint32_t> fileAttributes;  // set by the library, by host path
    std::string console;  // what the library printed to its standard streams
    int allocationsToRefuse = 0;  // the run time's next heap allocations that fail

    std::uint32_t NewHandle() { return nextHandle += 4; }
    void SetErrno(int value);
};

// One served import: its name, the bytes of arguments it pops (Windows'
// stdcall functions; 0 for the C run time's cdecl ones) and what it does. The
// handler reads arguments with Machine::Arg and gives the result it returns;
// a function that does not return to its caller (longjmp) has `leave`
// instead, which sets where the code goes on.
struct ImportModel {
    const char* name;
    std::uint32_t popBytes;
    std::uint32_t (*serve)(Process&);
    void (*leave)(Machine&) = nullptr;
};

struct ImportTableRegistration {
    ImportTableRegistration(const ImportModel* models, std::size_t count);
};

const ImportModel* FindImportModel(const std::string& name);
// Whether an import is served: a function with a model, or data.
bool ServesImport(const std::string& name);

// Data the library imports as variables rather than functions: the address
// the import gives.
std::uint32_t ImportedData(Process& process, const std::string& name, bool& isData);
bool IsImportedDataName(const std::string& name);

// A file name of the library as a host path: relative names live in the
// game's directory.
std::string GameFilePath(Process& process, const std::string& name);

}  // namespace asi
