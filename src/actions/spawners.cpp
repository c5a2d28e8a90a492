/*
 * Creates vehicles and peds beside the player through the game's script commands, and holds the
 * small operations the spawn actions share: reading the player's heading and position, working out
 * a point three units from him, creating entities and looking up models by name. The spawners read
 * the player's place, load the requested models, create, and then turn the new entity or put it to
 * use. Each creation helper gives 0 when the game made nothing, and every spawner here returns as
 * soon as it sees that. Story vehicles go through one builder that adds a plate, colours, a story
 * setting and a radio station.
 */
#include "actions/spawners.h"

#include "actions/action_vehicle.h"
#include "actions/entity_position.h"
#include "state/feature_toggles.h"
#include "actions/player_ped.h"
#include "actions/script_commands.h"
#include "catalogues/ped_models.h"
#include "state/settings.h"
#include "host/memory.h"
#include "host/records/entity.h"
#include "host/records/game_globals.h"
#include "host/routines.h"
#include "host/script.h"
#include "state/menu_state.h"

namespace {

constexpr float kSpawnDistance = 3.0f;
// Written to game::kVehicleSpawnInt after each vehicle that SpawnVehicle creates.
constexpr std::int32_t kVehicleSpawnValue = 10;
constexpr std::int32_t kNoModel = -1;

// The ped type passed to CreatePedAt. Type 4 peds are released to the game after creation, and
// type 8 peds join the player's group; Settings.PedsRecruitable chooses between them.
constexpr std::int32_t kReleasedPedType = 4;
constexpr std::int32_t kRecruitablePedType = 8;
constexpr std::int32_t kPedWeaponRounds = 10000;

constexpr std::int32_t kPerennialModel = 404;

// What sets a story vehicle apart from the next one.
struct StoryVehicle {
    std::int32_t model;
    std::uint8_t colour1, colour2;
    const char* plate;   // null: the game's own plate
    // 0 for the two table story cars and 1 for the Perennial; passed to the story-vehicle command.
    std::int32_t storySetting;
    std::int32_t radio;  // below 0: the radio is left alone
};

void CreateStoryVehicle(const StoryVehicle& story) {
    // The plate command concerns the next vehicle of the model, so it runs before the request and
    // the creation.
    if (story.plate) host::RunScriptCommand(cmd::kNextNumberPlate, host::Int(story.model), host::Text(story.plate));
    const PlayerPlace place = GetPlayerPlace();
    host::RunScriptCommand(cmd::kRequestModel, host::Int(story.model));
    LoadRequestedModels();
    const WorldPoint at = SpawnPoint(place);
    const GameAddr vehicle = CreateVehicleAt(story.model, at.x, at.y, at.z);
    if (!vehicle) return;
    host::Write<std::uint8_t>(vehicle + vehicle::kColor1, story.colour1);
    host::Write<std::uint8_t>(vehicle + vehicle::kColor2, story.colour2);
    host::RunScriptCommand(cmd::kStoryVehicleSetting, host::Vehicle(vehicle), host::Int(story.storySetting));
    if (story.radio >= 0) host::RunScriptCommand(cmd::kRadioStation, host::Int(story.radio));
    HeadAsPlayerAndWarp(vehicle, place.heading);
}

}  // namespace

PlayerPlace GetPlayerPlace() {
    PlayerPlace place;
    // The heading and the position are both read from the player ped when the function is called,
    // heading first.
    host::RunScriptCommand(cmd::kPedHeading, host::Ped(PlayerPed()), host::OutFloat(&place.heading));
    place.position = GetPedPosition(PlayerPed());
    return place;
}

WorldPoint SpawnPoint(const PlayerPlace& place) {
    // The angle is 90 minus the heading. Example: heading 0 gives angle 90, sine 1 and cosine 0,
    // so the point is (x+3, y, z). Heading 180 gives angle -90, which is (x-3, y, z).
    const float angle = (place.heading - 90.0f) * -1.0f;
    const float cosine = CosDegrees(angle);
    const float sine = SinDegrees(angle);
    return {place.position.x + kSpawnDistance * sine, place.position.y + kSpawnDistance * cosine, place.position.z};
}

void SpawnVehicle(std::int32_t model) {
    const PlayerPlace place = GetPlayerPlace();
    // The caller requests the model; this loads everything requested so far before it creates the
    // vehicle.
    LoadRequestedModels();
    const WorldPoint at = SpawnPoint(place);
    const GameAddr vehicle = CreateVehicleAt(model, at.x, at.y, at.z);
    if (!vehicle) return;  // the game's vehicle pool is full
    host::Write<std::int32_t>(game::kVehicleSpawnInt, kVehicleSpawnValue);
    HeadAsPlayerAndWarp(vehicle, place.heading);
}

void HeadAsPlayerAndWarp(GameAddr vehicle, float heading) {
    host::RunScriptCommand(cmd::kSetVehicleHeading, host::Vehicle(vehicle), host::Float(heading));
    if (SpawnOptions.WarpIntoSpawnedCar)
        host::RunScriptCommand(cmd::kWarpPedIntoVehicle, host::Ped(PlayerPed()), host::Vehicle(vehicle));
}

void SpawnPed(std::int32_t model) {
    const PlayerPlace place = GetPlayerPlace();
    // Requests only a model that is not loaded yet, then loads everything requested.
    if (!host::RunScriptCommand(cmd::kModelLoaded, host::Int(model)))
        host::RunScriptCommand(cmd::kRequestModel, host::Int(model));
    LoadRequestedModels();
    const std::int32_t pedType = Settings.PedsRecruitable ? kRecruitablePedType : kReleasedPedType;

    const GameAddr vehicle = GetActionVehicle();
    // Stays false when there is no action vehicle, and the ped is then created at the spawn point
    // instead.
    bool driverSeatEmpty = false;
    if (VehicleExists(vehicle)) {
        GameAddr driver = 0;
        host::RunScriptCommand(cmd::kDriverOfVehicle, host::Vehicle(vehicle), host::OutPed(&driver));
        // The seat counts as empty when the driver the game gives back is not an existing ped.
        driverSeatEmpty = !host::RunScriptCommand(cmd::kPedExists, host::Ped(driver));
    }
    GameAddr ped = 0;
    if (driverSeatEmpty) {
        // Created at the origin because it is warped into the driver's seat right after.
        ped = CreatePedAt(pedType, model, 0.0f, 0.0f, 0.0f);
        if (!ped) return;  // the game's ped pool is full
        host::RunScriptCommand(cmd::kWarpPedIntoVehicle, host::Ped(ped), host::Vehicle(vehicle));
    } else {
        const WorldPoint at = SpawnPoint(place);
        ped = CreatePedAt(pedType, model, at.x, at.y, at.z);
        if (!ped) return;
    }

    // Both ped types get the weapon from SpawnOptions.PedWeapon with 10000 rounds.
    host::RunScriptCommand(cmd::kGiveWeapon, host::Ped(ped), host::Int(SpawnOptions.PedWeapon),
                           host::Int(kPedWeaponRounds));
    if (pedType == kReleasedPedType) {
        host::RunScriptCommand(cmd::kReleasePed, host::Ped(ped));
    } else {
        std::int32_t group = 0;
        host::RunScriptCommand(cmd::kPlayerGroup, host::Int(0), host::OutInt(&group));
        // The ped first, then the group.
        host::RunScriptCommand(cmd::kAddPedToGroup, host::Ped(ped), host::Int(group));
        // Runs after the ped has joined the player's group.
        host::RunScriptCommand(cmd::kRecruitSetting, host::Int(0), host::Int(1));
    }
}

void SpawnStoryVehicle(std::int32_t model, std::uint8_t colour1, std::uint8_t colour2, const char* plate,
                       std::int32_t radio) {
    CreateStoryVehicle({model, colour1, colour2, plate, 0, radio});
}

void SpawnStoryPerennial() { CreateStoryVehicle({kPerennialModel, 0, 0, nullptr, 1, -1}); }

std::int32_t SelectedPedModel() {
    // Position 0 gives model 0 in both lists, whatever name it shows.
    if (ListPositions.PedSel == 0) return 0;
    return LookUpModel(PedModelName(ListPositions.PedSel));
}

GameAddr CreateVehicleAt(std::int32_t model, float x, float y, float z) {
    GameAddr vehicle = 0;
    host::RunScriptCommand(cmd::kCreateVehicle, host::Int(model), host::Float(x), host::Float(y), host::Float(z),
                           host::OutVehicle(&vehicle));
    return vehicle;
}

GameAddr CreateVehicleAtPlayer(std::int32_t model) {
    const GameAddr ped = PlayerPed();
    // With no player ped, nothing is created and 0 is returned.
    if (!ped) return 0;  // no player to stand beside
    const WorldPoint at = EntityPosition(ped);
    return CreateVehicleAt(model, at.x, at.y, at.z);
}

GameAddr CreatePedAt(std::int32_t pedType, std::int32_t model, float x, float y, float z) {
    GameAddr ped = 0;
    host::RunScriptCommand(cmd::kCreatePed, host::Int(pedType), host::Int(model), host::Float(x), host::Float(y),
                           host::Float(z), host::OutPed(&ped));
    return ped;
}

GameAddr CreateObjectAt(std::int32_t model, float x, float y, float z) {
    GameAddr object = 0;
    host::RunScriptCommand(cmd::kCreateObject, host::Int(model), host::Float(x), host::Float(y), host::Float(z),
                           host::OutObject(&object));
    return object;
}

WorldPoint GetPedPosition(GameAddr ped) {
    WorldPoint at;
    host::RunScriptCommand(cmd::kPedPosition, host::Ped(ped), host::OutFloat(&at.x), host::OutFloat(&at.y),
                           host::OutFloat(&at.z));
    return at;
}

float CosDegrees(float angle) {
    float value = 0.0f;
    host::RunScriptCommand(cmd::kCosineDegrees, host::Float(angle), host::OutFloat(&value));
    return value;
}

float SinDegrees(float angle) {
    float value = 0.0f;
    host::RunScriptCommand(cmd::kSineDegrees, host::Float(angle), host::OutFloat(&value));
    return value;
}

std::int32_t LookUpModel(const char* name) {
    std::int32_t model = kNoModel;
    // Returns -1 whenever ModelByName reports failure, whatever value it left in model.
    return host::ModelByName(name, &model) ? model : kNoModel;
}

void LoadRequestedModels() { host::LoadRequestedModels(0); }
