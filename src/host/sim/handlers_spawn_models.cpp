// Models: lookup by name, requests and loading, the model tests, the
// special-character slots and the animation requests.
#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "host/routines.h"
#include "host/sim/game.h"
#include "host/sim/data_tables.h"
#include "host/sim/game_fault.h"
#include "host/sim/handler_groups.h"
#include "host/sim/spawn_models.h"

namespace sim {

namespace {

constexpr int kFirstVehicleModel = 400;
constexpr int kLastVehicleModel = 611;
constexpr int kPlayerModel = 0;

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The game's model names, as its data files give them.
struct ModelNames {
    std::map<std::string, int> numbers;  // lower-case name
    std::set<int> peds;
    std::set<int> known;
    std::map<int, std::string> byNumber;  // the first name of each model
};

ModelNames LoadModelNames() {
    ModelNames names;
    for (const auto& row : ReadDataTable("object-models.tsv")) {
        const int model = std::stoi(row.at(0));
        names.numbers.emplace(Lower(row.at(1)), model);
        names.byNumber.emplace(model, Lower(row.at(1)));
        names.known.insert(model);
    }
    for (const auto& row : ReadDataTable("ped-models.tsv")) {
        const int model = std::stoi(row.at(0));
        // The data file names model 0 "null"; the running game calls it "player".
        names.numbers.emplace(model == kPlayerModel ? "player" : Lower(row.at(1)), model);
        names.byNumber.emplace(model, model == kPlayerModel ? "player" : Lower(row.at(1)));
        names.peds.insert(model);
        names.known.insert(model);
    }
    return names;
}

const ModelNames& GameModelNames() {
    static const ModelNames names = LoadModelNames();
    return names;
}

// Vehicles that are no cars: bikes, bicycles, boats, aircraft, trains and trailers.
constexpr const char* kNonCarVehicles[] = {
    "pizzaboy", "pcj600",   "faggio",   "freeway",  "sanchez",  "fcr900",   "nrg500",   "copbike",  "bf400",
    "wayfarer", "bmx",      "bike",     "mtbike",   "predator", "squalo",   "speeder",  "reefer",   "tropic",
    "coastg",   "dinghy",   "marquis",  "jetmax",   "launch",   "leviathn", "hunter",   "seaspar",  "sparrow",
    "maverick", "vcnmav",   "polmav",   "cargobob", "raindanc", "rcgoblin", "rcraider", "skimmer",  "rustler",
    "beagle",   "cropdust", "stunt",    "shamal",   "hydra",    "nevada",   "at400",    "androm",   "dodo",
    "rcbaron",  "tram",     "freight",  "streak",   "freiflat", "streakc",  "freibox",  "artict1",  "artict2",
    "artict3",  "petrotr",  "bagboxa",  "bagboxb",  "tugstair", "farmtr1",  "utiltr1",
};

// The streaming state and the special-character names of the running game.
struct ModelState {
    std::set<int> loaded{kPlayerModel};
    std::set<int> requested;
    std::map<std::string, int> specialNames;  // lower-case name of a loaded special character
};

ModelState g_models;

void Request(int model) {
    if (!g_models.loaded.count(model)) g_models.requested.insert(model);
}

void RegisterSpawnModelHandlers(Game& game) {
    g_models = ModelState{};
    GameModelNames();

    // request model: model
    game.SetScriptHandler(0x0247, [](Game&, ScriptCall& call) {
        Request(call.Int(0));
        return true;
    });
    // model loaded?: model
    game.SetScriptHandler(0x0248, [](Game&, ScriptCall& call) {
        return ModelLoaded(call.Int(0));
    });
    // model available?: model (false for numbers the game has no entry for)
    game.SetScriptHandler(0x07DE, [](Game&, ScriptCall& call) { return ModelKnown(call.Int(0)); });
    // model is a car?: model
    game.SetScriptHandler(0x0A00, [](Game&, ScriptCall& call) { return CarModel(call.Int(0)); });
    // load special character: slot 1..10, name
    game.SetScriptHandler(0x023C, [](Game&, ScriptCall& call) {
        const int slot = call.Int(0);
        if (slot < 1 || slot > 10) throw GameFault("special character slot " + std::to_string(slot));
        const int model = kFirstSpecialModel + slot;
        std::erase_if(g_models.specialNames, [model](const auto& entry) { return entry.second == model; });
        g_models.specialNames[Lower(call.Text(1))] = model;
        g_models.loaded.erase(model);
        Request(model);
        return true;
    });
    // request animation: name
    game.SetScriptHandler(0x04ED, [](Game&, ScriptCall& call) {
        call.Text(0);
        return true;
    });

    game.SetRoutineHandler(host::kRequestModelRoutine, [](Game&, const std::vector<Value>& args) {
        Request(static_cast<int>(args.at(0).i));
        return Value{};
    });
    game.SetRoutineHandler(host::kLoadRequestedModelsRoutine, [](Game&, const std::vector<Value>&) {
        g_models.loaded.insert(g_models.requested.begin(), g_models.requested.end());
        g_models.requested.clear();
        return Value{};
    });
    // Gives the model number, or kNoModel when the name is unknown.
    game.SetRoutineHandler(host::kModelByNameRoutine, [](Game&, const std::vector<Value>& args) {
        return Value::OfInt(ModelNumber(args.at(0).text));
    });
}

const HandlerGroupRegistration kSpawnModelHandlers(RegisterSpawnModelHandlers);

}  // namespace

int ModelNumber(const std::string& name) {
    const std::string key = Lower(name);
    if (auto special = g_models.specialNames.find(key); special != g_models.specialNames.end()) return special->second;
    const auto& numbers = GameModelNames().numbers;
    auto found = numbers.find(key);
    return found == numbers.end() ? kNoModel : found->second;
}

const std::map<int, std::string>& ModelNamesByNumber() { return GameModelNames().byNumber; }

bool ModelKnown(int model) { return GameModelNames().known.count(model) != 0; }

bool VehicleModel(int model) { return model >= kFirstVehicleModel && model <= kLastVehicleModel; }

bool PedModel(int model) { return GameModelNames().peds.count(model) != 0; }

bool CarModel(int model) {
    if (!VehicleModel(model)) return false;
    return std::none_of(std::begin(kNonCarVehicles), std::end(kNonCarVehicles),
                        [model](const char* name) { return ModelNumber(name) == model; });
}

bool ModelLoaded(int model) { return g_models.loaded.count(model) != 0; }

bool ModelRequested(int model) { return g_models.requested.count(model) != 0; }

void SetModelLoaded(int model) { g_models.loaded.insert(model); }

}  // namespace sim
