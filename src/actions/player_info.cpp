/*
 * Reads and flips fields of the player-information record at a fixed game address. Flipping first
 * checks that the record names a ped, while the two readers read the fixed address without that
 * check.
 */
#include "actions/player_info.h"

#include "host/memory.h"
#include "host/records/game_globals.h"

GameAddr PlayerInfoRecord() {
    return host::Read<GameAddr>(game::kPlayerInfo + game::kPlayerInfoPed) != 0 ? game::kPlayerInfo : 0;
}

void FlipPlayerInfoByte(std::uint32_t offset) {
    const GameAddr record = PlayerInfoRecord();
    if (record == 0) return;
    const GameAddr at = record + offset;
    host::Write<std::uint8_t>(at, host::Read<std::uint8_t>(at) == 0 ? 1 : 0);
}

bool PlayerInfoByteSet(std::uint32_t offset) {
    return host::Read<std::uint8_t>(game::kPlayerInfo + offset) != 0;
}

bool PlayerInfoFlagSet(std::uint32_t mask) {
    return (host::Read<std::uint32_t>(game::kPlayerInfo + game::kPlayerInfoFlags) & mask) != 0;
}
