/*
 * Turns a parsed scenario JSON object into the simulated game's starting world: settings text,
 * screen size, modules, radar waypoints, the player, and the vehicles, peds, objects, pickups and
 * cutscene timing. ReadScenarioFile parses the file. ApplyScenario then walks the top-level fields
 * in a fixed order, handing each to a helper that checks values as it writes them. Every object is
 * matched against a list of allowed field names, and every number against its type and range. The
 * first bad value throws ScenarioError naming its dotted path, such as "peds[2].weapons[0].type".
 * Because checking and writing interleave, a scenario that fails part-way leaves the game partly
 * set up.
 */
#include "scenario.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <vector>

#include "host/records/entity.h"
#include "host/records/game_globals.h"
#include "host/records/pad.h"
#include "host/sim/effects_world.h"
#include "host/sim/info_world.h"
#include "host/sim/radar_traces.h"
#include "host/sim/spawn_models.h"
#include "host/sim/world_state.h"

using nlohmann::json;

namespace {

// The scenario's "settings" text is written to the game's data directory under this name through
// game.WriteFile.
constexpr const char* kSettingsFile = "Orvex.ini";
// The largest screen side a scenario may ask for (what --png can draw).
constexpr long long kMaxScreenSide = 8192;

// [[noreturn]] lets callers use Fail in place of a return value. Every error text puts the dotted
// path before a colon, for example "player.area: must lie between 0 and 255".
[[noreturn]] void Fail(const std::string& field, const std::string& what) { throw ScenarioError(field + ": " + what); }

// Returns a pointer into the object, not a copy, and null for an absent field. The pointer is
// valid only as long as the json it points into. A non-object fails under the parent's path.
const json* Member(const json& object, const std::string& field, const char* name) {
    if (!object.is_object()) Fail(field, "must be an object");
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

// The root has an empty path, so top-level fields appear bare: Path("", "peds") is "peds", and
// Path("peds[0]", "model") is "peds[0].model".
std::string Path(const std::string& parent, const std::string& child) {
    return parent.empty() ? child : parent + "." + child;
}

// Every number the game keeps as a 32-bit float: it must stay finite there
// (1e40 would become infinity).
float Number(const json& value, const std::string& field) {
    // is_number covers integers as well as fractions, so "health": 100 is accepted here.
    if (!value.is_number()) Fail(field, "must be a number");
    const double n = value.get<double>();
    // Below this a double rounds to a finite float; from it on, to infinity.
    constexpr double kFloatOverflow = 0x1.ffffffp+127;
    // The negated test also rejects NaN, because every comparison with NaN is false.
    if (!(std::fabs(n) < kFloatOverflow)) Fail(field, "must be a number a 32-bit float holds (-3.4e38 to 3.4e38)");
    return static_cast<float>(n);
}

// Bounds are inclusive. Callers pass bounds that fit an int, so the final cast keeps the value.
int Integer(const json& value, const std::string& field, long long low, long long high) {
    if (!value.is_number_integer()) Fail(field, "must be a whole number");
    // A whole number above the signed 64-bit range would wrap round.
    const bool beyond =
        value.is_number_unsigned() && value.get<unsigned long long>() > static_cast<unsigned long long>(LLONG_MAX);
    const long long n = value.get<long long>();
    if (beyond || n < low || n > high)
        Fail(field, "must lie between " + std::to_string(low) + " and " + std::to_string(high));
    return static_cast<int>(n);
}

sim::Vec3 Point(const json& value, const std::string& field) {
    // Exactly three elements are required. An error names the failing element, for example
    // "player.position[2]".
    if (!value.is_array() || value.size() != 3) Fail(field, "must be three numbers [x, y, z]");
    return {Number(value[0], field + "[0]"), Number(value[1], field + "[1]"), Number(value[2], field + "[2]")};
}

// Only the names given may appear in an object: a misspelt field is an error,
// not a silent default.
void OnlyFields(const json& object, const std::string& field, const std::vector<std::string>& names) {
    // A non-object is rejected first so the error carries the parent's path. Unknown keys are
    // reported with their full path, for example "player.pad.crosss: unknown field".
    if (!object.is_object()) Fail(field, "must be an object");
    for (const auto& [key, value] : object.items())
        if (std::find(names.begin(), names.end(), key) == names.end()) Fail(Path(field, key), "unknown field");
}

// {"model": N, "position": [x, y, z], "heading": degrees}; position and
// heading may be left out (then at `near`, heading 0).
GameAddr CreateListed(sim::Game& game, sim::Pool pool, const json& entry, const std::string& field, sim::Vec3 near,
                      std::vector<std::string> names = {}) {
    // names arrives by value, so a caller's extra fields and the three shared ones are joined in a
    // local copy. ApplyPassengers passes {"seat"}, so a passenger may hold seat, model, position
    // and heading.
    names.insert(names.end(), {"model", "position", "heading"});
    OnlyFields(entry, field, names);
    const json* model = Member(entry, field, "model");
    if (!model) Fail(Path(field, "model"), "is missing");
    // A model index must fit 16 bits, 0 to 65535.
    const int modelIndex = Integer(*model, Path(field, "model"), 0, 0xFFFF);
    const json* position = Member(entry, field, "position");
    const json* heading = Member(entry, field, "heading");
    const sim::Vec3 pos = position ? Point(*position, Path(field, "position")) : near;
    const float degrees = heading ? Number(*heading, Path(field, "heading")) : 0.0f;
    const GameAddr entity = game.CreateEntity(pool, modelIndex, pos, degrees);
    // CreateEntity gives 0 when the pool has no room. That aborts the whole scenario instead of
    // skipping the entry.
    if (!entity) Fail(field, "the pool is full");
    // The model is marked loaded only after the entity exists, so an entry that fails leaves its
    // model unmarked.
    sim::SetModelLoaded(modelIndex);  // an entity in the world has its model streamed in
    return entity;
}

// The control words of the player's pad, by the names of the game's controls.
// A stick lies between -128 and 128, a button between 0 and 255 (pressed).
struct PadControl {
    // The JSON key the control is given under.
    const char* name;
    // The index into heldControls where the value is stored.
    std::uint32_t offset;
    // Defaults to false, so button rows in the table give only a name and an offset.
    bool stick = false;
};
// This table is both the list of allowed pad fields and the order in which the given ones are
// applied.
constexpr PadControl kPadControls[] = {
    {"leftStickX", pad::kLeftStickX, true},   {"leftStickY", pad::kLeftStickY, true},
    {"rightStickX", pad::kRightStickX, true}, {"rightStickY", pad::kRightStickY, true},
    {"leftShoulder1", pad::kLeftShoulder1},   {"leftShoulder2", pad::kLeftShoulder2},
    {"rightShoulder1", pad::kRightShoulder1}, {"rightShoulder2", pad::kRightShoulder2},
    {"dpadUp", pad::kDPadUp},                 {"dpadDown", pad::kDPadDown},
    {"dpadLeft", pad::kDPadLeft},             {"dpadRight", pad::kDPadRight},
    {"start", pad::kStart},                   {"select", pad::kSelect},
    {"square", pad::kSquare},                 {"triangle", pad::kTriangle},
    {"cross", pad::kCross},                   {"circle", pad::kCircle},
    {"shockButtonL", pad::kShockButtonL},     {"shockButtonR", pad::kShockButtonR},
    {"chatIndicated", pad::kChatIndicated},   {"pedWalk", pad::kPedWalk},
    {"vehicleMouseLook", pad::kVehicleMouseLook}, {"skipRadioTrack", pad::kSkipRadioTrack},
};

// Sticks take -128 to 128 and buttons 0 to 255; both ranges fit the int16 that heldControls
// stores.
constexpr int kStickMin = -128;
constexpr int kStickMax = 128;
constexpr int kButtonMax = 255;

// {"cross": 255, "leftStickY": -128, ...}: held for the whole run.
void ApplyPad(const json& controls, const std::string& field) {
    // The names are copied out of the table so that OnlyFields rejects any control the table
    // lacks.
    std::vector<std::string> names;
    for (const PadControl& control : kPadControls) names.push_back(control.name);
    OnlyFields(controls, field, names);
    // Only the controls that are given are written, each at its pad offset. Absent controls keep
    // whatever heldControls already held.
    for (const PadControl& control : kPadControls)
        if (const json* v = Member(controls, field, control.name))
            sim::Effects().heldControls[control.offset] =
                static_cast<std::int16_t>(Integer(*v, Path(field, control.name), control.stick ? kStickMin : 0,
                                                  control.stick ? kStickMax : kButtonMax));
}

// {"NAME": time, ...}: the animations the ped plays, with their times.
void ApplyAnimations(GameAddr ped, const json& animations, const std::string& field) {
    // Keys are animation names and values are times read through Number. A name given again for
    // the same ped replaces the earlier time.
    if (!animations.is_object()) Fail(field, "must be an object of animation names and times");
    for (const auto& [name, time] : animations.items())
        sim::Info().animations[ped][name] = Number(time, Path(field, name));
}

// [{"type": 30, "ammo": 500}, ...]: each weapon in its slot; the first is
// the one in the ped's hand.
void ApplyWeapons(sim::Game& game, GameAddr ped, const json& weapons, const std::string& field) {
    if (!weapons.is_array()) Fail(field, "must be a list of weapons");
    auto& mem = game.Mem();
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        const std::string at = field + "[" + std::to_string(i) + "]";
        OnlyFields(weapons[i], at, {"type", "ammo"});
        const json* type = Member(weapons[i], at, "type");
        if (!type) Fail(Path(at, "type"), "is missing");
        const std::int32_t weaponType = Integer(*type, Path(at, "type"), 0, INT32_MAX);
        // The slot follows from the type, so two weapons sharing a slot overwrite each other and
        // the later one stays.
        const std::int32_t slot = sim::WeaponSlotOf(weaponType);
        // A negative slot means the type has no slot.
        if (slot < 0) Fail(Path(at, "type"), "is no weapon type the game keeps in a slot");
        const json* ammo = Member(weapons[i], at, "ammo");
        const GameAddr record = ped + ped::kWeaponSlots + ped::kWeaponSlotSize * static_cast<std::uint32_t>(slot);
        mem.Set<std::int32_t>(record + ped::kWeaponSlotType, weaponType);
        // Ammo defaults to 0 when it is left out.
        mem.Set<std::int32_t>(record + ped::kWeaponSlotTotalAmmo, ammo ? Integer(*ammo, Path(at, "ammo"), 0, INT32_MAX) : 0);
        // Only the first entry sets the current slot. With [{"type": 30}, {"type": 22}], for
        // example, the ped holds type 30's slot.
        if (i == 0) mem.Set<std::uint8_t>(ped + ped::kCurrentWeaponSlot, static_cast<std::uint8_t>(slot));
    }
}

// [{"model": 7, "seat": 1}, ...]: peds in the passenger seats (0 to 7), each
// without a seat in the first free one.
void ApplyPassengers(sim::Game& game, GameAddr car, const json& passengers, const std::string& field) {
    if (!passengers.is_array()) Fail(field, "must be a list of peds");
    auto& mem = game.Mem();
    // A seat is taken when its 4-byte entry in the passenger array, counted from kFirstPassenger,
    // is nonzero.
    const auto seatTaken = [&](std::uint32_t seat) {
        return mem.Get<GameAddr>(car + vehicle::kFirstPassenger + 4 * seat) != 0;
    };
    for (std::size_t i = 0; i < passengers.size(); ++i) {
        const std::string at = field + "[" + std::to_string(i) + "]";
        // A passenger without a position is created at the car's position.
        const GameAddr ped = CreateListed(game, sim::Pool::Ped, passengers[i], at, game.Position(car), {"seat"});
        std::uint32_t seat = 0;
        if (const json* v = Member(passengers[i], at, "seat")) {
            // Explicit seats run from 0 to kSeatCount-2, the same kSeatCount-1 passenger seats the
            // search below covers. A taken seat fails rather than moving the ped.
            seat = static_cast<std::uint32_t>(Integer(*v, Path(at, "seat"), 0, vehicle::kSeatCount - 2));
            if (seatTaken(seat)) Fail(Path(at, "seat"), "is taken");
        } else {
            while (seat < vehicle::kSeatCount - 1 && seatTaken(seat)) ++seat;
            if (seat == vehicle::kSeatCount - 1) Fail(at, "every passenger seat is taken");
        }
        // Seats fill in list order, after the player was placed. If the player sits as a passenger
        // in seat 0, a listed passenger asking for seat 0 fails.
        game.PutPedIntoPassengerSeat(ped, car, seat);
    }
}

void ApplyPlayer(sim::Game& game, const json& player) {
    const std::string field = "player";
    OnlyFields(player, field, {"position", "heading", "health", "armour", "area", "money", "vehicle", "heldVehicle",
                               "pad", "animations"});
    // Fields are applied in this order. Position comes before vehicle, so a vehicle without a
    // position is created where the player was just moved.
    const GameAddr ped = game.PlayerPed();
    auto& mem = game.Mem();
    if (const json* v = Member(player, field, "position")) game.SetPosition(ped, Point(*v, "player.position"));
    if (const json* v = Member(player, field, "heading")) game.SetHeadingDegrees(ped, Number(*v, "player.heading"));
    if (const json* v = Member(player, field, "health")) mem.Set<float>(ped + ped::kHealth, Number(*v, "player.health"));
    if (const json* v = Member(player, field, "armour")) mem.Set<float>(ped + ped::kArmour, Number(*v, "player.armour"));
    if (const json* v = Member(player, field, "area")) {
        const int area = Integer(*v, "player.area", 0, 255);
        mem.Set<std::uint8_t>(ped + ped::kArea, static_cast<std::uint8_t>(area));
        // The area is both stored on the ped and passed to SetCurrentInterior.
        sim::SetCurrentInterior(game, area);
    }
    // Money goes to the player-info record, not to the ped.
    if (const json* v = Member(player, field, "money"))
        mem.Set<std::int32_t>(game::kPlayerInfo + game::kPlayerInfoMoney,
                              Integer(*v, "player.money", INT32_MIN, INT32_MAX));
    if (const json* v = Member(player, field, "vehicle")) {
        const GameAddr car =
            CreateListed(game, sim::Pool::Vehicle, *v, "player.vehicle", game.Position(ped), {"seat", "passengers"});
        const json* seat = Member(*v, "player.vehicle", "seat");
        // A seat that is not text becomes "" and fails the check below. An absent seat means the
        // driver's seat.
        const std::string seatName = seat && seat->is_string() ? seat->get<std::string>() : "";
        if (seat && seatName != "driver" && seatName != "passenger")
            Fail("player.vehicle.seat", "must be \"driver\" or \"passenger\"");
        // As a passenger, the player takes seat 0. This happens before the listed passengers, so
        // seat 0 is no longer free for them.
        if (seatName == "passenger") game.PutPedIntoPassengerSeat(ped, car, 0);
        else game.PutPedIntoVehicle(ped, car);
        if (const json* passengers = Member(*v, "player.vehicle", "passengers"))
            ApplyPassengers(game, car, *passengers, "player.vehicle.passengers");
    }
    if (const json* v = Member(player, field, "heldVehicle")) {
        const GameAddr car = CreateListed(game, sim::Pool::Vehicle, *v, "player.heldVehicle", game.Position(ped));
        // heldVehicle is only recorded in player info; the player is not put into it.
        mem.Set<GameAddr>(game::kPlayerInfo + game::kPlayerInfoVehicle, car);
    }
    if (const json* v = Member(player, field, "pad")) ApplyPad(*v, "player.pad");
    if (const json* v = Member(player, field, "animations")) ApplyAnimations(ped, *v, "player.animations");
}

// Peds may bring their health, armour and weapons, and one of them may be the
// ped the player aims at.
void ApplyPeds(sim::Game& game, const json& scenario) {
    // An absent "peds" is allowed and adds nothing.
    const json* list = Member(scenario, "", "peds");
    if (!list) return;
    if (!list->is_array()) Fail("peds", "must be a list");
    auto& mem = game.Mem();
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string field = "peds[" + std::to_string(i) + "]";
        const json& entry = (*list)[i];
        // Peds without a position spawn at the player's position, which is read after ApplyPlayer
        // has moved the player.
        const GameAddr ped = CreateListed(game, sim::Pool::Ped, entry, field, game.Position(game.PlayerPed()),
                                          {"health", "armour", "weapons", "targeted"});
        if (const json* v = Member(entry, field, "health")) mem.Set<float>(ped + ped::kHealth, Number(*v, Path(field, "health")));
        if (const json* v = Member(entry, field, "armour")) mem.Set<float>(ped + ped::kArmour, Number(*v, Path(field, "armour")));
        if (const json* v = Member(entry, field, "weapons")) ApplyWeapons(game, ped, *v, Path(field, "weapons"));
        if (const json* v = Member(entry, field, "targeted")) {
            if (!v->is_boolean()) Fail(Path(field, "targeted"), "must be true or false");
            if (v->get<bool>()) {
                // Only a true value claims the target, and a second true fails. A false value
                // changes nothing.
                if (sim::Effects().targetedPed) Fail(Path(field, "targeted"), "the player aims at one ped only");
                sim::Effects().targetedPed = ped;
            }
        }
    }
}

// Objects that are pickups: [{"model": 1212, "position": [x, y, z], "amount": 500}].
void ApplyPickups(sim::Game& game, const json& scenario) {
    const json* list = Member(scenario, "", "pickups");
    if (!list) return;
    if (!list->is_array()) Fail("pickups", "must be a list");
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string field = "pickups[" + std::to_string(i) + "]";
        const json& entry = (*list)[i];
        const GameAddr object =
            CreateListed(game, sim::Pool::Object, entry, field, game.Position(game.PlayerPed()), {"amount"});
        const json* amount = Member(entry, field, "amount");
        // The pickup amount defaults to 0 when it is left out.
        sim::AttachPickup(game, object, amount ? Integer(*amount, Path(field, "amount"), INT32_MIN, INT32_MAX) : 0);
    }
}

// {"loadFrames": 1, "playFrames": 60}: the game loads a cutscene asked for by
// name after loadFrames frames and plays it for playFrames frames.
void ApplyCutscenes(const json& cutscenes) {
    OnlyFields(cutscenes, "cutscenes", {"loadFrames", "playFrames"});
    sim::EffectsWorld& w = sim::Effects();
    const json* load = Member(cutscenes, "cutscenes", "loadFrames");
    // loadFrames is required and playFrames is optional. An absent playFrames keeps the value the
    // effects world already held.
    if (!load) Fail("cutscenes.loadFrames", "is missing");
    // Both frame counts take 0 to 1000000.
    w.cutsceneLoadFrames = Integer(*load, "cutscenes.loadFrames", 0, 1000000);
    if (const json* v = Member(cutscenes, "cutscenes", "playFrames"))
        w.cutscenePlayFrames = Integer(*v, "cutscenes.playFrames", 0, 1000000);
}

// Vehicles and objects allow only model, position and heading. Each one spawns at the player's
// position unless given its own.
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
    // Both sides must be 1 to kMaxScreenSide, the same limit the PNG drawing accepts, so any
    // screen a scenario sets can be drawn.
    game.SetScreenSize(Integer(*width, "screen.width", 1, kMaxScreenSide),
                       Integer(*height, "screen.height", 1, kMaxScreenSide));
}

// The same array is returned after every item is checked as text, so callers can call
// get<std::string> without further checks.
const json& Strings(const json& value, const std::string& field) {
    if (!value.is_array()) Fail(field, "must be a list of names");
    for (std::size_t i = 0; i < value.size(); ++i)
        if (!value[i].is_string()) Fail(field + "[" + std::to_string(i) + "]", "must be a text");
    return value;
}

}  // namespace

// True for any object holding the key, whatever its type; ApplyScenario later rejects a value that
// is not text.
bool ScenarioHasSettings(const json& scenario) { return scenario.is_object() && scenario.contains("settings"); }

void ApplyScenario(sim::Game& game, const json& scenario) {
    // The object check comes first, so OnlyFields and Member below never see a non-object at the
    // root.
    if (!scenario.is_object()) throw ScenarioError("the scenario must be a JSON object");
    OnlyFields(scenario, "", {"supportedBuild", "settings", "modules", "waypoints", "player", "vehicles", "peds",
                              "objects", "pickups", "cutscenes", "screen"});
    if (const json* v = Member(scenario, "", "supportedBuild")) {
        if (!v->is_boolean()) Fail("supportedBuild", "must be true or false");
        game.SetSupportedBuild(v->get<bool>());
    }
    if (const json* v = Member(scenario, "", "settings")) {
        if (!v->is_string()) Fail("settings", "must be the settings file's text");
        // The settings text is written before modules load and before any entity is placed.
        game.WriteFile(kSettingsFile, v->get<std::string>());
    }
    // The screen size is set before modules load.
    if (const json* v = Member(scenario, "", "screen")) ApplyScreen(game, *v);
    if (const json* v = Member(scenario, "", "modules"))
        for (const json& module : Strings(*v, "modules")) game.LoadModule(module.get<std::string>());
    if (const json* v = Member(scenario, "", "waypoints")) {
        if (!v->is_array()) Fail("waypoints", "must be a list of [x, y, z]");
        // Too many waypoints are rejected before any is placed. Waypoint i takes radar trace slot
        // i.
        if (v->size() > radar::kTraceCount) Fail("waypoints", "holds more traces than the radar table");
        for (std::size_t i = 0; i < v->size(); ++i)
            sim::PlaceRadarTrace(game, static_cast<std::uint32_t>(i),
                                 Point((*v)[i], "waypoints[" + std::to_string(i) + "]"), radar::kWaypointSprite);
    }
    // The player is applied first, so the lists after it spawn near the player's final position.
    // Vehicles, peds, objects and pickups then follow in that order.
    if (const json* v = Member(scenario, "", "player")) ApplyPlayer(game, *v);
    ApplyList(game, scenario, "vehicles", sim::Pool::Vehicle);
    ApplyPeds(game, scenario);
    ApplyList(game, scenario, "objects", sim::Pool::Object);
    ApplyPickups(game, scenario);
    if (const json* v = Member(scenario, "", "cutscenes")) ApplyCutscenes(*v);
}

json ReadScenarioFile(const std::string& path) {
    // Binary mode hands the bytes to the parser unchanged.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScenarioError("cannot read the scenario file " + path);
    json scenario;
    try {
        scenario = json::parse(in);
    } catch (const json::parse_error& e) {
        // The parse_error's byte offset points into the file for the reader.
        throw ScenarioError("the scenario file " + path + " is not valid JSON (byte " + std::to_string(e.byte) + ")");
    } catch (const json::out_of_range& e) {
        // A number too large even for a double: "number overflow parsing '1e400'".
        const std::string what = e.what();
        // The text after the first "] " drops the library's bracketed exception id. If there is no
        // "] ", the whole text is kept.
        const std::size_t text = what.find("] ");
        throw ScenarioError("the scenario file " + path + " holds a number beyond any float (" +
                            (text == std::string::npos ? what : what.substr(text + 2)) + ")");
    }
    return scenario;
}
