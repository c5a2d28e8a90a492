// The vehicle and ped spawners, and the small creation and geometry operations
// that several actions share. Everything created belongs to the game; no
// spawner keeps a pointer to it.
#pragma once
#include <cstdint>

#include "host/game_addr.h"

struct WorldPoint {
    float x = 0.0f, y = 0.0f, z = 0.0f;
};

// Where the player stands and which way he faces (degrees).
struct PlayerPlace {
    float heading = 0.0f;
    WorldPoint position;
};

// The player's heading, then his position.
PlayerPlace GetPlayerPlace();
// Three units to the right of a place, at its height.
WorldPoint SpawnPoint(const PlayerPlace& place);

// Creates a vehicle of a requested model at the spawn point, heading as the
// player, with the player inside while WarpIntoSpawnedCar is set.
void SpawnVehicle(std::int32_t model);
// Creates an armed ped of the model in the empty driver's seat of the action
// vehicle, or else beside the player.
void SpawnPed(std::int32_t model);
// Turns a new vehicle to the player's heading (degrees), then puts the player
// in as driver while WarpIntoSpawnedCar is set.
void HeadAsPlayerAndWarp(GameAddr vehicle, float heading);
// A vehicle at the spawn point with a number plate, two colours and a radio
// station.
void SpawnStoryVehicle(std::int32_t model, std::uint8_t colour1, std::uint8_t colour2, const char* plate,
                       std::int32_t radio);
// A Perennial (model 404) at the spawn point, both colours 0.
void SpawnStoryPerennial();

// The model of the ped list entry at PedSel: 0 for position 0, -1 for a name
// the game does not know.
std::int32_t SelectedPedModel();

// The creation commands; none of them requests or loads the model. Each gives
// 0 when the game created nothing.
GameAddr CreateVehicleAt(std::int32_t model, float x, float y, float z);
GameAddr CreateVehicleAtPlayer(std::int32_t model);
GameAddr CreatePedAt(std::int32_t pedType, std::int32_t model, float x, float y, float z);
GameAddr CreateObjectAt(std::int32_t model, float x, float y, float z);

WorldPoint GetPedPosition(GameAddr ped);
float CosDegrees(float angle);
float SinDegrees(float angle);

// Asks the game for a model by name; -1 when it knows none of that name.
std::int32_t LookUpModel(const char* name);
// Loads every model requested so far.
void LoadRequestedModels();
