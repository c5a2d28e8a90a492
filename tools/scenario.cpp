#include "scenario.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <vector>

#include "host/records/entity.h"
#include "host/records/game_globals.h"
#include "host/sim/radar_traces.h"

using nlohmann::json;

namespace {

constexpr const char* kSettingsFile = "Orvex.ini";
// The largest screen side a scenario may ask for (what --png can draw).
constexpr long long kMaxScreenSide = 8192;

[[noreturn]] void Fail(const std::string& field, const std::string& what) { throw ScenarioError(field + ": " + what); }

const json* Member(const json& object, const std::string& field, const char* name) {
    if (!object.is_object()) Fail(field, "must be an object");
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

std::string Path(const std::string& parent, const std::string& child) {
    return parent.empty() ? child : parent + "." + child;
}

float Number(const json& value, const std::string& field) {
    if (!value.is_number()) Fail(field, "must be a number");
    return value.get<float>();
}

int Integer(const json& value, const std::string& field, long long low, long long high) {
    if (!value.is_number_integer()) Fail(field, "must be a whole number");
    const long long n = value.get<long long>();
    if (n < low || n > high) Fail(field, "must lie between " + std::to_string(low) + " and " + std::to_string(high));
    return static_cast<int>(n);
}

sim::Vec3 Point(const json& value, const std::string& field) {
    if (!value.is_array() || value.size() != 3) Fail(field, "must be three numbers [x, y, z]");
    return {Number(value[0], field + "[0]"), Number(value[1], field + "[1]"), Number(value[2], field + "[2]")};
}

// Only the names given may appear in an object: a misspelt field is an error,
// not a silent default.
void OnlyFields(const json& object, const std::string& field, const std::vector<std::string>& names) {
    if (!object.is_object()) Fail(field, "must be an object");
    for (const auto& [key, value] : object.items())
        if (std::find(names.begin(), names.end(), key) == names.end()) Fail(Path(field, key), "unknown field");
}

// {"model": N, "position": [x, y, z], "heading": degrees}; position and
// heading may be left out (then at `near`, heading 0).
GameAddr CreateListed(sim::Game& game, sim::Pool pool, const json& entry, const std::string& field, sim::Vec3 near,
                      std::vector<std::string> names = {}) {
    names.insert(names.end(), {"model", "position", "heading"});
    OnlyFields(entry, field, names);
    const json* model = Member(entry, field, "model");
    if (!model) Fail(Path(field, "model"), "is missing");
    const int modelIndex = Integer(*model, Path(field, "model"), 0, 0xFFFF);
    const json* position = Member(entry, field, "position");
    const json* heading = Member(entry, field, "heading");
    const sim::Vec3 pos = position ? Point(*position, Path(field, "position")) : near;
    const float degrees = heading ? Number(*heading, Path(field, "heading")) : 0.0f;
    const GameAddr entity = game.CreateEntity(pool, modelIndex, pos, degrees);
    if (!entity) Fail(field, "the pool is full");
    return entity;
}

void ApplyPlayer(sim::Game& game, const json& player) {
    const std::string field = "player";
    OnlyFields(player, field, {"position", "heading", "health", "armour", "area", "money", "vehicle", "heldVehicle"});
    const GameAddr ped = game.PlayerPed();
    auto& mem = game.Mem();
    if (const json* v = Member(player, field, "position")) game.SetPosition(ped, Point(*v, "player.position"));
    if (const json* v = Member(player, field, "heading")) game.SetHeadingDegrees(ped, Number(*v, "player.heading"));
    if (const json* v = Member(player, field, "health")) mem.Set<float>(ped + ped::kHealth, Number(*v, "player.health"));
    if (const json* v = Member(player, field, "armour")) mem.Set<float>(ped + ped::kArmour, Number(*v, "player.armour"));
    if (const json* v = Member(player, field, "area")) {
        const int area = Integer(*v, "player.area", 0, 255);
        mem.Set<std::uint8_t>(ped + ped::kArea, static_cast<std::uint8_t>(area));
        sim::SetCurrentInterior(game, area);
    }
    if (const json* v = Member(player, field, "money"))
        mem.Set<std::int32_t>(game::kPlayerInfo + game::kPlayerInfoMoney,
                              Integer(*v, "player.money", INT32_MIN, INT32_MAX));
    if (const json* v = Member(player, field, "vehicle")) {
        const GameAddr car = CreateListed(game, sim::Pool::Vehicle, *v, "player.vehicle", game.Position(ped), {"seat"});
        const json* seat = Member(*v, "player.vehicle", "seat");
        const std::string seatName = seat && seat->is_string() ? seat->get<std::string>() : "";
        if (seat && seatName != "driver" && seatName != "passenger")
            Fail("player.vehicle.seat", "must be \"driver\" or \"passenger\"");
        if (seatName == "passenger") {
            mem.Set<GameAddr>(ped + ped::kVehicle, car);
            game.SetPosition(ped, game.Position(car));
        } else {
            game.PutPedIntoVehicle(ped, car);
        }
    }
    if (const json* v = Member(player, field, "heldVehicle")) {
        const GameAddr car = CreateListed(game, sim::Pool::Vehicle, *v, "player.heldVehicle", game.Position(ped));
        mem.Set<GameAddr>(game::kPlayerInfo + game::kPlayerInfoVehicle, car);
    }
}

void ApplyList(sim::Game& game, const json& scenario, const char* name, sim::Pool pool) {
    const json* list = Member(scenario, "", name);
    if (!list) return;
    if (!list->is_array()) Fail(name, "must be a list");
    for (std::size_t i = 0; i < list->size(); ++i)
        CreateListed(game, pool, (*list)[i], std::string(name) + "[" + std::to_string(i) + "]",
                     game.Position(game.PlayerPed()));
}

// {"width": W, "height": H} in pixels, both given; the game's screen globals
// take them before the plug-in loads.
void ApplyScreen(sim::Game& game, const json& screen) {
    OnlyFields(screen, "screen", {"width", "height"});
    const json* width = Member(screen, "screen", "width");
    const json* height = Member(screen, "screen", "height");
    if (!width) Fail("screen.width", "is missing");
    if (!height) Fail("screen.height", "is missing");
    game.SetScreenSize(Integer(*width, "screen.width", 1, kMaxScreenSide),
                       Integer(*height, "screen.height", 1, kMaxScreenSide));
}

const json& Strings(const json& value, const std::string& field) {
    if (!value.is_array()) Fail(field, "must be a list of names");
    for (std::size_t i = 0; i < value.size(); ++i)
        if (!value[i].is_string()) Fail(field + "[" + std::to_string(i) + "]", "must be a text");
    return value;
}

}  // namespace

bool ScenarioHasSettings(const json& scenario) { return scenario.is_object() && scenario.contains("settings"); }

void ApplyScenario(sim::Game& game, const json& scenario) {
    if (!scenario.is_object()) throw ScenarioError("the scenario must be a JSON object");
    OnlyFields(scenario, "", {"supportedBuild", "settings", "modules", "waypoints", "player", "vehicles", "peds",
                              "objects", "screen"});
    if (const json* v = Member(scenario, "", "supportedBuild")) {
        if (!v->is_boolean()) Fail("supportedBuild", "must be true or false");
        game.SetSupportedBuild(v->get<bool>());
    }
    if (const json* v = Member(scenario, "", "settings")) {
        if (!v->is_string()) Fail("settings", "must be the settings file's text");
        game.WriteFile(kSettingsFile, v->get<std::string>());
    }
    if (const json* v = Member(scenario, "", "screen")) ApplyScreen(game, *v);
    if (const json* v = Member(scenario, "", "modules"))
        for (const json& module : Strings(*v, "modules")) game.LoadModule(module.get<std::string>());
    if (const json* v = Member(scenario, "", "waypoints")) {
        if (!v->is_array()) Fail("waypoints", "must be a list of [x, y, z]");
        if (v->size() > radar::kTraceCount) Fail("waypoints", "holds more traces than the radar table");
        for (std::size_t i = 0; i < v->size(); ++i)
            sim::PlaceRadarTrace(game, static_cast<std::uint32_t>(i),
                                 Point((*v)[i], "waypoints[" + std::to_string(i) + "]"), radar::kWaypointSprite);
    }
    if (const json* v = Member(scenario, "", "player")) ApplyPlayer(game, *v);
    ApplyList(game, scenario, "vehicles", sim::Pool::Vehicle);
    ApplyList(game, scenario, "peds", sim::Pool::Ped);
    ApplyList(game, scenario, "objects", sim::Pool::Object);
}

json ReadScenarioFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScenarioError("cannot read the scenario file " + path);
    json scenario;
    try {
        scenario = json::parse(in);
    } catch (const json::parse_error& e) {
        throw ScenarioError("the scenario file " + path + " is not valid JSON (byte " + std::to_string(e.byte) + ")");
    }
    return scenario;
}
