// The build probe: the first code word of the game names the two builds whose
// code layout the hooks and addresses are made for.
#include "host/events.h"
#include "host/memory.h"
#include "host/win32/game_module.h"

namespace host {

namespace {

constexpr GameAddr kProbeAddress = 0x401000;
constexpr std::uint32_t kBuildUs10 = 0x53EC8B55;
constexpr std::uint32_t kBuildUs10Second = 0x16197BE9;

}  // namespace

bool IsSupportedGameBuild() {
    const std::uint32_t word = Read<std::uint32_t>(win32::GameModuleAddress(kProbeAddress));
    return word == kBuildUs10 || word == kBuildUs10Second;
}

}  // namespace host
