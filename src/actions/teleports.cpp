/*
 * Moves the player, or the action vehicle, to a chosen place. The choices are two fixed world
 * points, the radar waypoint, a collectible from one of three position tables, or the position of
 * a ped from the game's ped list. Every choice is indexed by MenuState.SelItem. Each action first
 * fetches the player ped and does nothing without one. The interior number in
 * EditValues.InteriorId flows both ways: FollowPlayerArea copies the player's area byte into it,
 * and ApplyInteriorId writes it back and then selects that interior in the game.
 */
#include "actions/teleports.h"

#include <optional>

#include "actions/action_vehicle.h"
#include "actions/collectible_positions.h"
#include "actions/entity_position.h"
#include "actions/ped_list.h"
#include "actions/player_ped.h"
#include "actions/script_commands.h"
#include "host/memory.h"
#include "host/records/entity.h"
#include "host/records/radar.h"
#include "host/routines.h"
#include "host/script.h"
#include "state/feature_toggles.h"
#include "state/menu_state.h"

namespace {

// Values equal the SelItem rows of the world-teleport page; WorldTeleportDestination switches on
// them.
enum WorldTeleportRow : std::int32_t {
    kGroveStreet = 0,
    kLsAirport = 1,
    kWaypoint = 2,
};

constexpr WorldPoint kGroveStreetPosition{2494.98f, -1685.97f, 13.51f};
constexpr WorldPoint kLsAirportPosition{1691.38f, -2325.95f, 13.55f};

// The map waypoint: the last radar trace with the waypoint sprite, none when
// the player has set no waypoint.
std::optional<WorldPoint> WaypointPosition() {
    std::optional<WorldPoint> found;
    // The scan never breaks, so when several traces carry the waypoint sprite, the last one in the
    // table wins. With none, found stays empty.
    for (std::uint32_t i = 0; i < radar::kTraceCount; ++i) {
        const GameAddr trace = radar::kTraceTable + i * radar::kTraceSize;
        if (host::Read<std::uint8_t>(trace + radar::kTraceSprite) != radar::kWaypointSprite) continue;
        // The position is three floats at consecutive 4-byte offsets from kTracePos: x, y, then z.
        found = WorldPoint{host::Read<float>(trace + radar::kTracePos), host::Read<float>(trace + radar::kTracePos + 4),
                           host::Read<float>(trace + radar::kTracePos + 8)};
    }
    return found;
}

std::optional<WorldPoint> WorldTeleportDestination(std::int32_t row) {
    switch (row) {
    case kGroveStreet: return kGroveStreetPosition;
    case kLsAirport: return kLsAirportPosition;
    case kWaypoint: return WaypointPosition();
    // An unknown row, or a waypoint that is not set, gives no destination, and RunWorldTeleports
    // returns without moving anything.
    default: return std::nullopt;
    }
}

void PlacePlayerAtCollectible(const CollectibleTable& table) {
    const GameAddr player = PlayerPed();
    const std::int32_t row = MenuState.SelItem;
    // The row is bounded by kCollectibleCount, the size shared by every table passed in. SelItem
    // -1 or kCollectibleCount returns before indexing.
    if (!player || row < 0 || row >= kCollectibleCount) return;
    const WorldPoint& at = table[static_cast<std::size_t>(row)];
    host::PlaceEntity(player, at.x, at.y, at.z);
}

void SetPlayerArea(GameAddr player) {
    // The cast keeps only the low 8 bits, so an InteriorId of 257 writes 1.
    host::Write<std::uint8_t>(player + ped::kArea, static_cast<std::uint8_t>(EditValues.InteriorId));
}

}  // namespace

void RunWorldTeleports() {
    const GameAddr player = PlayerPed();
    if (!player) return;
    const std::optional<WorldPoint> to = WorldTeleportDestination(MenuState.SelItem);
    if (!to) return;
    const GameAddr vehicle = GetActionVehicle();
    // When an action vehicle exists, the vehicle is moved rather than the player ped.
    if (VehicleExists(vehicle)) {
        host::RunScriptCommand(cmd::kSetVehiclePosition, host::Vehicle(vehicle), host::Float(to->x),
                               host::Float(to->y), host::Float(to->z));
    } else {
        host::RunScriptCommand(cmd::kSetPedPosition, host::Ped(player), host::Float(to->x), host::Float(to->y),
                               host::Float(to->z));
    }
}

void RunSetInteriorId() {
    const GameAddr player = PlayerPed();
    if (player) SetPlayerArea(player);
}

void RunHorseshoes() { PlacePlayerAtCollectible(kHorseshoePositions); }
void RunSnapshots() { PlacePlayerAtCollectible(kSnapshotPositions); }
void RunOysters() { PlacePlayerAtCollectible(kOysterPositions); }

void RunPlayerTeleports() {
    const GameAddr player = PlayerPed();
    if (!player) return;
    // The list is rebuilt on each run, so SelItem indexes the peds as they are now; a row at or
    // past list.count does nothing.
    const PedList list = ListGamePeds();
    const std::int32_t row = MenuState.SelItem;
    if (row < 0 || row >= list.count) return;
    const WorldPoint at = EntityPosition(list.peds[static_cast<std::size_t>(row)]);
    host::SetEntityPosition(player, at.x, at.y, at.z);
}

void FollowPlayerArea() {
    const GameAddr player = PlayerPed();
    if (!player) return;
    EditValues.InteriorId = host::Read<std::uint8_t>(player + ped::kArea);
}

void ApplyInteriorId() {
    const GameAddr player = PlayerPed();
    if (!player) return;
    SetPlayerArea(player);
    // The area byte is written before the interior command runs.
    host::RunScriptCommand(cmd::kSelectInterior, host::Int(EditValues.InteriorId));
}
