/*
 * Runs the pages of the "Spawn" category. Each Run function reads the menu's selection (SelItem,
 * SelSub or a list position), gets a model number by name or from a fixed table, requests and
 * loads it, and then creates or changes something through the game's script commands. Ordinary
 * vehicle and ped spawns go through the shared spawners, while the Populated crews and "Story
 * Cars" rows 3 and 4 are built here step by step. A requested model is ready only after
 * LoadRequestedModels runs, so each path that creates from a model requests it first and creates
 * after that.
 */
#include "actions/spawn_actions.h"

#include <iterator>

#include "actions/action_vehicle.h"
#include "actions/menu_indexes.h"
#include "actions/player_ped.h"
#include "actions/script_commands.h"
#include "actions/spawners.h"
#include "catalogues/ped_models.h"
#include "catalogues/vehicle_models.h"
#include "common/messages.h"
#include "host/memory.h"
#include "host/records/entity.h"
#include "host/records/model_info.h"
#include "host/routines.h"
#include "host/script.h"
#include "state/feature_toggles.h"
#include "state/menu_state.h"
#include "state/settings.h"

namespace {

// LookUpModel gives this for a name the game does not know; the actions check for it before they
// send any model command.
constexpr std::int32_t kNoModel = -1;

// "Populated": a vehicle with a crew of two.
struct PopulatedVehicle {
    std::int32_t vehicleModel;
    std::int32_t crewModel;
    // Passed to CreatePedAt as the ped type of both crew members, the driver and the passenger.
    std::int32_t crewPedType;
    bool armedCrew;       // weapons 3 and 22, 1000 rounds each
    bool alwaysRequest;   // else only the models the game has not loaded
};

// Indexed by SelItem on the Populated page, so the row order must match the page. RunPopulated
// returns on any row outside 0 to 5.
constexpr PopulatedVehicle kPopulatedVehicles[] = {
    {596, 280, 6, true, true},     // LS Police Car
    {597, 281, 6, true, true},     // SF Police Car
    {598, 282, 6, true, true},     // LV Police Car
    {599, 283, 6, true, true},     // Police Ranger
    {416, 274, 18, false, false},  // Ambulance
    {407, 277, 19, false, false},  // Fire Truck
};
// Each crew member of an armed row gets both weapons, so one armed spawn runs four give-weapon
// commands.
constexpr std::int32_t kCrewWeapons[] = {3, 22};
constexpr std::int32_t kCrewRounds = 1000;
constexpr std::int32_t kFirstPassengerSeat = 0;
constexpr float kCrewVehicleDistance = 3.0f;  // to the player's right

// Indexed by SelItem on the Walkstyles page. Each name is both the animation that is requested and
// the style that is set, so a new row needs a name that works for both.
constexpr const char* kWalkStyleNames[] = {
    "MAN",   "SHUFFLE",  "OLDMAN",   "GANG1",     "GANG2",     "OLDFATMAN", "FATMAN",
    "JOGGER", "DRUNKMAN", "BLINDMAN", "SWAT",      "WOMAN",     "SHOPPING",  "BUSYWOMAN",
    "SEXYWOMAN", "PRO",   "OLDWOMAN", "FATWOMAN",  "JOGWOMAN",  "OLDFATWOMAN", "SKATE",
};

// Column-2 entries of the "Spawn" category that share a page code.
// The special-character slot of each "Special Model" entry, by game mode
// (0 "SA", 1 "VCS"), and each slot's message.
constexpr std::int32_t kSpecialModelSlots[2][4] = {{6, 7, 8, 9}, {1, 2, 3, 4}};
// Indexed by the special-character slot, not by the menu entry. Slots 0 and 5 are in no row of
// kSpecialModelSlots, so their null entries are never formatted.
constexpr const char* kSpecialModelMessages[] = {
    nullptr,
    "%s loaded as SPECIAL01",
    "%s loaded as SPECIAL02",
    "%s loaded as SPECIAL03",
    "%s loaded as SPECIAL04",
    nullptr,
    "%s loaded as SPECIAL06",
    "%s loaded as SPECIAL07",
    "%s loaded as SPECIAL08",
    "%s loaded as SPECIAL09",
};

// "Story Cars" rows 0 and 1.
struct StoryCar {
    std::int32_t model;
    std::uint8_t colour1, colour2;
    const char* plate;
    std::int32_t radio;
};
// Indexed directly by SelItem in RunStoryCars, so the order must match the page's rows 0 and 1.
constexpr StoryCar kStoryCars[] = {
    {600, 84, 84, "_SHERM__", 5},  // Ryder's Picador
    {492, 59, 34, "GROVE4L_", 3},  // Sweet's Greenwood
};

// "Story Cars" rows 3 and 4.
constexpr std::int32_t kStoryRow3Model = 544;
constexpr std::int32_t kStoryRow4Model = 533;
constexpr float kStoryRow3Setting = 0.7f;
constexpr const char* kStoryRow4Plate = "_IMY_AK";
constexpr float kStoryRow4Health = 2000.0f;
constexpr std::uint8_t kStoryRow4FlagBit = 0x80;
constexpr std::uint8_t kStoryRow4Colour1 = 1;
constexpr std::uint8_t kStoryRow4Colour2 = 8;

bool ModelLoaded(std::int32_t model) { return host::RunScriptCommand(cmd::kModelLoaded, host::Int(model)); }

void RequestModel(std::int32_t model) { host::RunScriptCommand(cmd::kRequestModel, host::Int(model)); }

// A name the game does not know gives no model, which is unavailable without
// asking the game about a number outside its model table.
bool ModelAvailable(std::int32_t model) {
    return model != kNoModel && host::RunScriptCommand(cmd::kModelAvailable, host::Int(model));
}

void SetPlayerModel(std::int32_t model) {
    // The first argument, 0, is the player number.
    host::RunScriptCommand(cmd::kSetPlayerModel, host::Int(0), host::Int(model));
}

// Turns on all five vehicle proofs, in the order the proofs command takes them.
void ProofAndKeep(GameAddr vehicle) {
    host::RunScriptCommand(cmd::kVehicleProofs, host::Vehicle(vehicle), host::Int(1), host::Int(1), host::Int(1),
                           host::Int(1), host::Int(1));
}

// A story car that is made by hand rather than by the story spawners.
GameAddr CreateRequestedStoryCar(const PlayerPlace& place, std::int32_t model, const char* plate) {
    // Requests through host::RequestModel rather than the script command, then loads at once so
    // the creation below finds the model ready.
    host::RequestModel(model, 0);
    LoadRequestedModels();
    // The plate command names the plate of the next vehicle of that model, so it has to run before
    // creation. Row 3 passes null and skips it.
    if (plate) host::RunScriptCommand(cmd::kNextNumberPlate, host::Int(model), host::Text(plate));
    const WorldPoint at = SpawnPoint(place);
    return CreateVehicleAt(model, at.x, at.y, at.z);
}

void SpawnStoryRow3() {
    const PlayerPlace place = GetPlayerPlace();
    const GameAddr vehicle = CreateRequestedStoryCar(place, kStoryRow3Model, nullptr);
    // Creation gives 0 when the game made nothing, and then every later step is skipped.
    if (!vehicle) return;
    host::RunScriptCommand(cmd::kVehicleFloatSetting, host::Vehicle(vehicle), host::Float(kStoryRow3Setting));
    ProofAndKeep(vehicle);
    host::RunScriptCommand(cmd::kVehicleIntSetting, host::Vehicle(vehicle), host::Int(0));
    HeadAsPlayerAndWarp(vehicle, place.heading);
}

void SpawnStoryRow4() {
    const PlayerPlace place = GetPlayerPlace();
    const GameAddr vehicle = CreateRequestedStoryCar(place, kStoryRow4Model, kStoryRow4Plate);
    if (!vehicle) return;
    ProofAndKeep(vehicle);
    // Health and both colours are written straight into the vehicle record instead of being set by
    // script command.
    host::Write<float>(vehicle + vehicle::kHealth, kStoryRow4Health);
    // Read, OR, write: only the 0x80 bit of the kFlags3 byte is set, and its other bits keep their
    // values.
    host::Write<std::uint8_t>(vehicle + vehicle::kFlags3,
                              static_cast<std::uint8_t>(host::Read<std::uint8_t>(vehicle + vehicle::kFlags3) |
                                                        kStoryRow4FlagBit));
    host::RunScriptCommand(cmd::kVehicleIntSetting, host::Vehicle(vehicle), host::Int(0));
    host::Write<std::uint8_t>(vehicle + vehicle::kColor1, kStoryRow4Colour1);
    host::Write<std::uint8_t>(vehicle + vehicle::kColor2, kStoryRow4Colour2);
    HeadAsPlayerAndWarp(vehicle, place.heading);
}

// A typed name may be any model's: the car and ped spawners and the player's
// model take only their own kind, since the game cannot make a car of a ped's
// model or a ped of anything else's.
void SpawnCustomCar() {
    // Shares its text field with SetCustomPlayerModel; RunCustomModel picks between the two by
    // SelSub.
    const std::int32_t model = LookUpModel(TextInputs.CustomModelInput);
    if (!model_info::IsVehicleModel(model)) {
        ShowMessage("Model not found");
        return;
    }
    RequestModel(model);
    LoadRequestedModels();
    SpawnVehicle(model);
}

void SetCustomPlayerModel() {
    const std::int32_t model = LookUpModel(TextInputs.CustomModelInput);
    // Unlike the car and ped paths, a name that is not a ped model returns here with no message.
    if (!model_info::IsPedModel(model)) return;
    RequestModel(model);
    LoadRequestedModels();
    SetPlayerModel(model);
}

void SpawnCustomPed() {
    const std::int32_t model = LookUpModel(TextInputs.CustomPedInput);
    if (!model_info::IsPedModel(model)) {
        ShowMessage("Model not found");
        return;
    }
    RequestModel(model);
    LoadRequestedModels();
    SpawnPed(model);
}

void LoadSpecialModelOfEntry(std::int32_t entry) {
    // The entry's offset from the first Special Model entry picks the column, and GameMode picks
    // the row. Example: GameMode 0 with the third entry gives offset 2 and slot 8, and the message
    // shown is "%s loaded as SPECIAL08". The caller keeps entry inside the four-entry range.
    const std::int32_t slot = kSpecialModelSlots[GameMode == 1 ? 1 : 0][entry - menu_entry::spawn::kFirstSpecialModel];
    LoadSpecialModel(slot);
    LoadRequestedModels();
    ShowFormattedMessage(kSpecialModelMessages[slot], TextInputs.SpecialModelInput);
}

}  // namespace

void LoadSpecialModel(std::int32_t slot) {
    // The name comes from the Special Model text field and not from a parameter, so that field
    // must hold the name before this runs.
    host::RunScriptCommand(cmd::kLoadSpecialCharacter, host::Int(slot), host::Text(TextInputs.SpecialModelInput));
}

void IplOn() { host::RunScriptCommand(cmd::kMapSectionOn, host::Text(TextInputs.IplNameInput)); }

void IplOff() { host::RunScriptCommand(cmd::kMapSectionOff, host::Text(TextInputs.IplNameInput)); }

void SetPlayerWalkStyle(const char* name) {
    // RunWalkstyles requests and loads the style name before it calls this.
    host::RunScriptCommand(cmd::kSetWalkStyle, host::Ped(host::FindPlayerPed(-1)), host::Text(name));
}

void RunCarSpawning() {
    // Only requests the model; SpawnVehicle runs LoadRequestedModels before it creates the
    // vehicle.
    const std::int32_t model = LookUpModel(VehicleModelName(ListPositions.VehSel));
    if (model == kNoModel) {
        ShowMessage("Model not found");
        return;
    }
    RequestModel(model);
    SpawnVehicle(model);
}

void RunChangeCarModel() {
    const GameAddr vehicle = GetActionVehicle();
    if (!VehicleExists(vehicle)) return;
    const char* name = VehicleModelName(ListPositions.CarModelSel);
    const std::int32_t model = LookUpModel(name);
    if (model == kNoModel) {
        ShowMessage("Model not found");
        return;
    }
    // A car stays a car and anything else stays no car: the game cannot
    // turn one kind of vehicle into the other.
    const std::int32_t current = host::Read<std::uint16_t>(vehicle + entity::kModelIndex);
    // Both models go through the game's car test. A car model for a car passes, and so does a
    // non-car model for a non-car; any mix of the two stops here.
    if (host::RunScriptCommand(cmd::kModelIsCar, host::Int(model)) !=
        host::RunScriptCommand(cmd::kModelIsCar, host::Int(current))) {
        ShowMessage("Can only use with same vehicle type");
        return;
    }
    host::RunScriptCommand(cmd::kResetPedTasks, host::Ped(PlayerPed()));
    // Only a model that is not loaded yet is requested and loaded. SetEntityModelIndex then
    // changes the model of the same vehicle, so no new vehicle is created.
    if (!ModelLoaded(model)) {
        RequestModel(model);
        LoadRequestedModels();
    }
    host::SetEntityModelIndex(vehicle, model);
    ShowFormattedMessage("Set car to model %s", name);
}

void RunPlayerModel() {
    // List position 0 gives model 0, and ModelAvailable still asks the game about it.
    const std::int32_t model = SelectedPedModel();
    if (!ModelAvailable(model)) {
        ShowMessage("Model not found");
        return;
    }
    if (!ModelLoaded(model)) {
        RequestModel(model);
        LoadRequestedModels();
    }
    SetPlayerModel(model);
}

void RunPopulated() {
    const std::int32_t row = MenuState.SelItem;
    if (row < 0 || row >= static_cast<std::int32_t>(std::size(kPopulatedVehicles))) return;
    const PopulatedVehicle& spawn = kPopulatedVehicles[row];

    // Police rows request both models every time. The Ambulance and Fire Truck rows request only a
    // model that is not loaded yet. Both kinds of row then load in one call.
    for (const std::int32_t model : {spawn.vehicleModel, spawn.crewModel})
        if (spawn.alwaysRequest || !ModelLoaded(model)) RequestModel(model);
    LoadRequestedModels();

    const PlayerPlace place = GetPlayerPlace();
    // Same angle as SpawnPoint. Example: heading 0 gives angle 90, sine 1 and cosine 0, so the
    // vehicle is placed at (x+3, y, z). Heading 90 gives (x, y+3, z).
    const float angle = 90.0f - place.heading;
    const WorldPoint& at = place.position;
    const float sine = SinDegrees(angle);
    const float cosine = CosDegrees(angle);
    const GameAddr vehicle = CreateVehicleAt(spawn.vehicleModel, at.x + kCrewVehicleDistance * sine,
                                             at.y + kCrewVehicleDistance * cosine, at.z);
    if (!vehicle) return;  // the game's vehicle pool is full
    host::RunScriptCommand(cmd::kSetVehicleHeading, host::Vehicle(vehicle), host::Float(place.heading));

    // Both crew members are created at the player's own position and are then warped into the
    // vehicle placed three units away.
    const GameAddr driver = CreatePedAt(spawn.crewPedType, spawn.crewModel, at.x, at.y, at.z);
    if (!driver) return;  // the game's ped pool is full
    const GameAddr passenger = CreatePedAt(spawn.crewPedType, spawn.crewModel, at.x, at.y, at.z);
    if (!passenger) return;
    host::RunScriptCommand(cmd::kWarpPedIntoVehicle, host::Ped(driver), host::Vehicle(vehicle));
    host::RunScriptCommand(cmd::kWarpIntoVehicleAsPassenger, host::Ped(passenger), host::Vehicle(vehicle),
                           host::Int(kFirstPassengerSeat));
    if (spawn.armedCrew) {
        for (const GameAddr crew : {driver, passenger})
            for (const std::int32_t weapon : kCrewWeapons)
                host::RunScriptCommand(cmd::kGiveWeapon, host::Ped(crew), host::Int(weapon), host::Int(kCrewRounds));
    }
    host::RunScriptCommand(cmd::kReleasePed, host::Ped(driver));
    host::RunScriptCommand(cmd::kReleaseVehicle, host::Vehicle(vehicle));
}

void RunWalkstyles() {
    const std::int32_t row = MenuState.SelItem;
    if (row < 0 || row >= static_cast<std::int32_t>(std::size(kWalkStyleNames))) return;
    const char* name = kWalkStyleNames[row];
    // The style name is requested as an animation and loaded before the player's walk style is set
    // to it.
    host::RunScriptCommand(cmd::kRequestAnimation, host::Text(name));
    LoadRequestedModels();
    SetPlayerWalkStyle(name);
    ShowMessage("Walkstyle Set");
}

void RunPedSpawning() {
    const std::int32_t model = SelectedPedModel();
    if (!ModelAvailable(model)) {
        ShowMessage("Model invalid");
        return;
    }
    RequestModel(model);
    SpawnPed(model);
}

void RunMapSection() {
    // Any SelSub other than these two entries does nothing.
    if (MenuState.SelSub == menu_entry::spawn::kLoadIpl) IplOn();
    else if (MenuState.SelSub == menu_entry::spawn::kRemoveIpl) IplOff();
}

void RunCustomModel() {
    if (MenuState.SelSub == menu_entry::spawn::kCustomCar) SpawnCustomCar();
    else if (MenuState.SelSub == menu_entry::spawn::kCustomPlayer) SetCustomPlayerModel();
}

void RunCustomPedOrSpecialModel() {
    const std::int32_t entry = MenuState.SelSub;
    // Entries inside the Special Model range go to the special-character loader, and every other
    // SelSub spawns a custom ped, so these bounds must cover exactly the four Special Model
    // entries.
    if (entry >= menu_entry::spawn::kFirstSpecialModel && entry <= menu_entry::spawn::kLastSpecialModel) LoadSpecialModelOfEntry(entry);
    else SpawnCustomPed();
}

void RunStoryCars() {
    switch (MenuState.SelItem) {
    case 0:
    case 1: {
        // SelItem is 0 or 1 in this case, so the index stays inside kStoryCars.
        const StoryCar& car = kStoryCars[MenuState.SelItem];
        SpawnStoryVehicle(car.model, car.colour1, car.colour2, car.plate, car.radio);
        break;
    }
    case 2: SpawnStoryPerennial(); break;
    case 3: SpawnStoryRow3(); break;
    case 4: SpawnStoryRow4(); break;
    // Rows past 4 do nothing.
    default: break;
    }
}
