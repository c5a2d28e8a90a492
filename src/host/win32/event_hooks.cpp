// The hooks in the game's code. Each site's branch is redirected to a thunk
// that runs the event's before-list, the branch's previous target (the game's
// routine, or another library's hook already there), the after-list, and hands
// the target's EAX back. The game's bytes come back when the library unloads.
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include "host/win32/code_patch.h"
#include "host/win32/event_lists.h"
#include "host/win32/event_sites.h"
#include "host/win32/game_module.h"

namespace host::win32 {

namespace {

using CallTarget = std::uint32_t(__cdecl*)();
using MenuTarget = std::uint32_t(__thiscall*)(void* menu);

struct PatchedSite {
    GameAddr address = 0;
    GameAddr target = 0;
    std::uint32_t size = 0;
    std::uint8_t original[kMaxBranchSize] = {};
};

// Restores every patched site when the library unloads.
struct SitePatches {
    std::array<PatchedSite, kCallSiteCount> calls{};
    PatchedSite altDraw{};

    ~SitePatches() {
        for (const PatchedSite& site : calls) Restore(site);
        Restore(altDraw);
    }

    static void Restore(const PatchedSite& site) {
        if (!site.size) return;
        ScopedUnprotect writable(site.address, site.size);
        if (!writable.Writable()) return;
        std::memcpy(reinterpret_cast<void*>(static_cast<std::uintptr_t>(site.address)), site.original, site.size);
        FlushCode(site.address, site.size);
    }
};

SitePatches g_patches;

template <class Target>
Target TargetOf(const PatchedSite& site) {
    return reinterpret_cast<Target>(static_cast<std::uintptr_t>(site.target));
}

std::uint32_t RunCallSite(std::size_t index) {
    const GameEvent event = kCallSites[index].event;
    RunEventList(event, EventList::Before);
    const std::uint32_t result = TargetOf<CallTarget>(g_patches.calls[index])();
    RunEventList(event, EventList::After);
    return result;
}

template <std::size_t Index>
std::uint32_t __cdecl CallSiteThunk() {
    return RunCallSite(Index);
}

template <std::size_t... Index>
constexpr std::array<CallTarget, kCallSiteCount> MakeThunks(std::index_sequence<Index...>) {
    return {&CallSiteThunk<Index>...};
}

constexpr std::array<CallTarget, kCallSiteCount> kThunks = MakeThunks(std::make_index_sequence<kCallSiteCount>());

// The menu routine's tail jump: ECX holds the menu object for the target, and
// the return goes straight back to the menu routine's caller.
__attribute__((fastcall)) std::uint32_t AltDrawThunk(void* menu) {
    RunEventList(GameEvent::AltDraw, EventList::Before);
    const std::uint32_t result = TargetOf<MenuTarget>(g_patches.altDraw)(menu);
    RunEventList(GameEvent::AltDraw, EventList::After);
    return result;
}

GameAddr AddressOf(const void* code) { return static_cast<GameAddr>(reinterpret_cast<std::uintptr_t>(code)); }

// Remembers the site's bytes and its branch's target; false when the site
// holds no branch this code can chain to.
bool Prepare(PatchedSite& site, GameAddr address) {
    const Branch branch = ReadBranch(address);
    if (!branch.target) return false;
    site.address = address;
    site.target = branch.target;
    site.size = branch.size;
    std::memcpy(site.original, reinterpret_cast<const void*>(static_cast<std::uintptr_t>(address)), branch.size);
    return true;
}

// Writes a site's branch where the game lets its code be changed; a site it
// keeps locked stays the game's own, and nothing is restored there later.
void Patch(PatchedSite& site, void (*write)(GameAddr, GameAddr, std::uint32_t), GameAddr thunk) {
    ScopedUnprotect writable(site.address, site.size);
    if (!writable.Writable()) {
        site = PatchedSite{};
        return;
    }
    write(site.address, thunk, site.size);
    FlushCode(site.address, site.size);
}

}  // namespace

void InstallEventHooks(GameEvent event) {
    for (std::size_t i = 0; i < kCallSiteCount; ++i) {
        if (kCallSites[i].event != event) continue;
        PatchedSite& site = g_patches.calls[i];
        if (!Prepare(site, GameModuleAddress(kCallSites[i].address))) continue;
        Patch(site, WriteCall, AddressOf(reinterpret_cast<const void*>(kThunks[i])));
    }
    if (event == GameEvent::AltDraw && Prepare(g_patches.altDraw, GameModuleAddress(kAltDrawJumpSite)))
        Patch(g_patches.altDraw, WriteJump, AddressOf(reinterpret_cast<const void*>(&AltDrawThunk)));
}

}  // namespace host::win32
