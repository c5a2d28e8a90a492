// The game's code as the library sees it under emulation: the probe word at
// 0x401000, a call (or, for the second drawing point, a jump) at every hook
// site to a routine of the game, and every other address of the code range a
// game routine served by the emulation. Entering an event runs its first
// site, as the game's own code would.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "asi_process.h"
#include "host/events.h"

namespace asi {

constexpr std::uint32_t kProbeUs10 = 0x53EC8B55;
constexpr std::uint32_t kProbeUs10Second = 0x16197BE9;

constexpr std::uint32_t kGameCodeBegin = 0x400000;
constexpr std::uint32_t kGameCodeEnd = 0x858000;
// The front-end menu object the game holds in ECX at the second drawing point.
constexpr std::uint32_t kMenuObject = 0xBA6748;

struct GameSite {
    host::GameEvent event;
    std::uint32_t address;
    bool jump;
    std::uint32_t callee;  // the game routine the site reaches
};

class GameImage {
public:
    // A game routine at an address: runs instead of the routine and leaves by
    // Machine::Return.
    using Routine = std::function<void(Machine&)>;

    GameImage(Process& process, std::uint32_t probe);

    const std::vector<GameSite>& Sites() const { return sites_; }
    // Runs an event's first site as the game does; returns what it hands back.
    std::uint32_t EnterEvent(host::GameEvent event);
    std::uint32_t EnterSite(const GameSite& site);
    // Sites whose bytes are no longer the game's own.
    int PatchedSites();
    std::vector<std::uint8_t> SiteBytes(const GameSite& site);
    const std::vector<std::uint8_t>& OriginalBytes(const GameSite& site) { return original_.at(site.address); }
    // Game routines the library called (by address); the sites' own callees
    // are not among them.
    const std::map<std::uint32_t, int>& RoutineCalls() const { return routineCalls_; }
    // ECX each callee of the second drawing point saw.
    const std::vector<std::uint32_t>& MenuObjectsSeen() const { return menuObjects_; }
    // Puts another library's hook at a site before this one loads: x86 code
    // that calls the site's routine; returns a counter of its runs.
    const int& ChainForeignHook(const GameSite& site);

    void SetRoutine(std::uint32_t address, Routine routine) { routines_[address] = std::move(routine); }
    bool HasRoutine(std::uint32_t address) const { return routines_.count(address) != 0; }

private:
    void OnGameCode(Machine& machine, std::uint32_t address);

    Process& process_;
    std::vector<GameSite> sites_;
    std::map<std::uint32_t, std::vector<std::uint8_t>> original_;
    std::set<std::uint32_t> ownCode_;  // instructions of the image itself, run as they are
    std::map<std::uint32_t, Routine> routines_;
    std::map<std::uint32_t, int> routineCalls_;
    std::vector<std::uint32_t> menuObjects_;
    std::uint32_t nextCode_;
    std::vector<std::unique_ptr<int>> foreignRuns_;
};

// The game routines the plug-in calls (the game font's and the entity
// methods included), served by the simulated game's routine handlers with the
// arguments read by each routine's calling convention.
void ServeRoutineHandlers(Process& process, GameImage& image);
// Whether code at a game routine's address (or an entity method's key) runs
// a served routine.
bool ServesRoutine(Process& process, GameImage& image, GameAddr address);
// The script interpreter's routines and the entity handle conversions.
void ServeScriptInterpreter(Process& process, GameImage& image);

}  // namespace asi
