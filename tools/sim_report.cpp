/*
 * Turns the state of a sim::Game after a run into a report, either as one JSON object or as
 * indented plain text. Each *Json helper reads one part of the game (the last frame's texts, the
 * message log, the entity pools, the plug-in's records, and the command, routine and write logs),
 * and RunReportJson gathers them under fixed keys. Both forms pass through EscapeInvalidUtf8 last,
 * so a byte from the game that is not valid UTF-8 appears as \xNN. Registered callbacks from
 * report_fields.h run after the built-in fields of entities, the world and the plug-in state, so
 * they can add keys or replace built-in ones. The text form reuses OutlineCopies and StateJson, so
 * both forms agree on which texts are copies and which options exist.
 */
#include "sim_report.h"

#include <cstdio>
#include <sstream>

#include "host/sim/game.h"
#include "host/sim/game_fault.h"
#include "plugin/plugin_view.h"
#include "command_names.h"
#include "report_fields.h"
#include "routine_names.h"
#include "utf8_escape.h"

using nlohmann::json;

namespace {

// Always eight upper-case hex digits with no prefix, for example 0xFF000000 becomes "FF000000";
// twelve bytes leave room for those eight and the terminator.
std::string Argb(std::uint32_t color) {
    char text[12];
    std::snprintf(text, sizeof text, "%08X", color);
    return text;
}

// A value whose kind matches no case falls through the switch and is reported as null.
json ValueJson(const sim::Value& value) {
    switch (value.kind) {
    case sim::Value::Kind::Int: return value.i;
    case sim::Value::Kind::Float: return value.f;
    case sim::Value::Kind::Text: return value.text;
    }
    return nullptr;
}

json Vec(const sim::Vec3& v) { return json::array({v.x, v.y, v.z}); }

// Every entity gets a handle, model, position and heading, and then pool-specific fields. Health
// is read from a different offset for peds, for vehicles and for every other pool.
json EntityJson(const sim::Game& game, GameAddr entity, sim::Pool pool) {
    json e = {
        {"handle", game.HandleOf(entity)},
        {"model", game.Model(entity)},
        {"position", Vec(game.Position(entity))},
        {"heading", game.HeadingDegrees(entity)},
    };
    if (pool == sim::Pool::Ped) {
        e["health"] = game.Mem().Get<float>(entity + 0x540);
        e["armour"] = game.Mem().Get<float>(entity + 0x548);
        // A ped that is in no vehicle gets null rather than a handle.
        const GameAddr vehicle = game.VehicleOfPed(entity);
        e["vehicle"] = vehicle ? json(game.HandleOf(vehicle)) : json(nullptr);
    } else if (pool == sim::Pool::Vehicle) {
        e["health"] = game.Mem().Get<float>(entity + 0x4C0);
        // The driver is listed in occupants first, followed by the passengers in the order
        // Passengers returns them, and is also given alone under "driver".
        const GameAddr driver = game.Driver(entity);
        json occupants = json::array();
        if (driver) occupants.push_back(game.HandleOf(driver));
        for (GameAddr passenger : game.Passengers(entity)) occupants.push_back(game.HandleOf(passenger));
        e["driver"] = driver ? json(game.HandleOf(driver)) : json(nullptr);
        e["occupants"] = occupants;
    } else {
        e["health"] = game.Mem().Get<float>(entity + 0x154);
    }
    // The callbacks run after the built-in fields, so they see the finished object and may
    // overwrite any of its keys.
    for (EntityFields fields : RegisteredEntityFields()) fields(game, entity, pool, e);
    return e;
}

}  // namespace

// The orvex build draws each text five times: four black copies one pixel
// left, right, above and below, then the text itself. Marks the copies.
std::vector<bool> OutlineCopies(const std::vector<sim::FontDrawEntry>& draws) {
    // The four copies are expected in exactly this order: left, right, above, below.
    constexpr int kOffsets[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    std::vector<bool> outline(draws.size(), false);
    // A window slides over every run of five consecutive draws, with the fifth treated as the text
    // and the four before it as candidate copies. With fewer than five draws, nothing is marked.
    // For example, a white "Menu" at (10,20) at index 4, with opaque black "Menu" at (9,20),
    // (11,20), (10,19) and (10,21) at indices 0 to 3, marks indices 0 to 3.
    for (std::size_t i = 0; i + 4 < draws.size(); ++i) {
        const sim::FontDrawEntry& text = draws[i + 4];
        bool copies = true;
        for (std::size_t k = 0; k < 4; ++k) {
            const sim::FontDrawEntry& copy = draws[i + k];
            // A copy must match the text and pass exactly, be 0xFF000000 in colour, and sit at the
            // offset for its slot.
            copies = copies && copy.text == text.text && copy.argb == 0xFF000000 && copy.altPass == text.altPass &&
                     copy.x == text.x + kOffsets[k][0] && copy.y == text.y + kOffsets[k][1];
        }
        // Only the four copies are marked; the text itself stays unmarked, so it still shows.
        if (copies) std::fill(outline.begin() + static_cast<long>(i), outline.begin() + static_cast<long>(i) + 4, true);
    }
    return outline;
}

const char* PassName(bool altPass) { return altPass ? "alt-draw" : "draw"; }

// Font draws come first with "print" null and their outline mark, then game prints labelled screen
// or corner. Game prints are never treated as outline copies.
json ScreenJson(const sim::Game& game) {
    json screen = json::array();
    const std::vector<bool> outline = OutlineCopies(game.FrameDraws());
    for (std::size_t i = 0; i < game.FrameDraws().size(); ++i) {
        const sim::FontDrawEntry& draw = game.FrameDraws()[i];
        screen.push_back({{"text", draw.text}, {"x", draw.x}, {"y", draw.y}, {"color", Argb(draw.argb)},
                          {"print", nullptr}, {"pass", PassName(draw.altPass)}, {"outline", outline[i]}});
    }
    for (const sim::GamePrintEntry& print : game.FramePrints()) {
        screen.push_back({{"text", print.text},
                          {"x", print.x},
                          {"y", print.y},
                          {"color", Argb(print.style.color)},
                          {"print", print.kind == sim::GamePrintEntry::Kind::Screen ? "screen" : "corner"},
                          {"pass", PassName(print.altPass)},
                          {"outline", false}});
    }
    return screen;
}

json MessagesJson(const sim::Game& game) {
    json messages = json::array();
    for (const sim::MessageLogEntry& message : game.Messages())
        messages.push_back({{"text", message.text}, {"frame", message.frame}, {"time", message.timeMs}});
    return messages;
}

json WorldJson(const sim::Game& game) {
    // The player is reported on its own as a ped, apart from the pool lists.
    const GameAddr player = game.PlayerPed();
    json world;
    world["player"] = EntityJson(game, player, sim::Pool::Ped);
    // names is indexed by the pool's number, so its order has to follow sim::Pool's.
    const char* names[] = {"peds", "vehicles", "buildings", "objects"};
    for (int p = 0; p < sim::kPoolCount; ++p) {
        // Buildings are left out, so the report never has a "buildings" key.
        if (static_cast<sim::Pool>(p) == sim::Pool::Building) continue;
        json list = json::array();
        for (GameAddr entity : game.Entities(static_cast<sim::Pool>(p)))
            list.push_back(EntityJson(game, entity, static_cast<sim::Pool>(p)));
        world[names[p]] = list;
    }
    // World callbacks run once the player and pool lists are in place.
    for (WorldFields fields : RegisteredWorldFields()) fields(game, world);
    return world;
}

// When no plug-in is loaded, the whole state is null. Otherwise every record pointer in the
// PluginView is dereferenced without a check.
json StateJson(const sim::Game& game) {
    if (!game.PluginLoaded()) return nullptr;
    const PluginView& view = game.View();
    const SettingsRecord& s = *view.settings;
    const MenuStateRecord& m = *view.menu;
    // The keys repeat the SettingsRecord field names. The two text colours are given as ARGB hex
    // strings and every other setting as its raw value.
    json options = {
        {"OpenKey", s.OpenKey}, {"FastBMX", s.FastBMX}, {"SuperSprint", s.SuperSprint}, {"AutoLean", s.AutoLean},
        {"PedsRecruitable", s.PedsRecruitable}, {"NeverWanted", s.NeverWanted}, {"CarGod", s.CarGod},
        {"NeverDirty", s.NeverDirty}, {"CarsNeverLocked", s.CarsNeverLocked}, {"SpecialGod", s.SpecialGod},
        {"AlwaysGod", s.AlwaysGod}, {"MegaSprint", s.MegaSprint}, {"NeverTired", s.NeverTired},
        {"FreeCutscenes", s.FreeCutscenes}, {"FreeCutsceneCam", s.FreeCutsceneCam}, {"CarFixLoop", s.CarFixLoop},
        {"Triggerbot", s.Triggerbot}, {"CoordsDisplay", s.CoordsDisplay}, {"SavedCarGod", s.SavedCarGod},
        {"RemoveSpeedLimit", s.RemoveSpeedLimit}, {"Wallhack", s.Wallhack}, {"ObjectWallhack", s.ObjectWallhack},
        {"VehicleWallhack", s.VehicleWallhack}, {"CompactMenu", s.CompactMenu}, {"Hotkeys", s.Hotkeys},
        {"UnlimitedAmmo", s.UnlimitedAmmo}, {"MiddleMouse", s.MiddleMouse}, {"AITraction", s.AITraction},
        {"PageLength", s.PageLength}, {"FontSize", s.FontSize}, {"MenuSize", s.MenuSize},
        {"FreezeTime", s.FreezeTime}, {"FreezeHour", s.FreezeHour}, {"FreezeMin", s.FreezeMin},
        {"FreezeWeather", s.FreezeWeather}, {"FreezeWeatherTo", s.FreezeWeatherTo}, {"TextFont", s.TextFont},
        {"SuperSecretHaxingSetting", s.SuperSecretHaxingSetting}, {"TextColor1", Argb(s.TextColor1)},
        {"TextColor2", Argb(s.TextColor2)}, {"QZFontSize", s.QZFontSize}, {"QZTextFont", s.QZTextFont},
    };
    const FeatureTogglesRecord& t = *view.toggles;
    json toggles = {
        {"Airbreak", t.Airbreak}, {"CollisionEnabled", t.CollisionEnabled}, {"PlayerControl", t.PlayerControl},
        {"ModAffectsSavedCar", t.ModAffectsSavedCar}, {"SpeedometerOn", t.SpeedometerOn},
        {"SuperMegaSprint", t.SuperMegaSprint}, {"BouncingCars", t.BouncingCars}, {"NoReload", t.NoReload},
        {"PedsDropMoreMoney", t.PedsDropMoreMoney}, {"RemoveEntityGodmode", t.RemoveEntityGodmode},
        {"Aimbot", t.Aimbot}, {"CameraFrozen", t.CameraFrozen}, {"HardMode", t.HardMode},
        {"WeaponStateFrozen", t.WeaponStateFrozen}, {"NegativeTime", t.NegativeTime},
        {"CameraFovLocked", t.CameraFovLocked}, {"CutsceneRequested", t.CutsceneRequested},
        {"CameraFov", t.CameraFov}, {"WaterEffectsLevel", t.WaterEffectsLevel},
        {"WarpIntoSpawnedCar", view.spawnOptions->WarpIntoSpawnedCar}, {"PedWeapon", view.spawnOptions->PedWeapon},
    };
    const ListPositionsRecord& l = *view.lists;
    json state = {
        {"build", game.LoadedBuild() == sim::Build::Orvex ? "orvex" : "hostfont"},
        {"settingsLoaded", *view.settingsLoaded},
        {"game", *view.gameMode == 1 ? "VCS" : "SA"},
        {"menu",
         {{"MenuOpen", m.MenuOpen}, {"MenuLevel", m.MenuLevel}, {"SelTop", m.SelTop}, {"SelSub", m.SelSub},
          {"SelItem", m.SelItem}, {"ActivePage", m.ActivePage}, {"CompactShift", m.CompactShift},
          {"MenuX", m.MenuX}, {"ShowTitle", m.ShowTitle}}},
        {"lists",
         {{"VehSel", l.VehSel}, {"CarModelSel", l.CarModelSel}, {"PedSel", l.PedSel},
          {"ObjectListPos", l.ObjectListPos}, {"CarColorSel", l.CarColorSel}, {"WeatherSel", l.WeatherSel},
          {"CutsceneSel", l.CutsceneSel}}},
        {"settings", {{"Options", options}}},
        {"toggles", toggles},
    };
    // State callbacks run last and receive the view as well, so they can read records that are not
    // reported above.
    for (StateFields fields : RegisteredStateFields()) fields(game, view, state);
    return state;
}

json CommandsJson(const sim::Game& game) {
    json commands = json::array();
    for (const sim::ScriptLogEntry& entry : game.ScriptLog()) {
        json args = json::array(), outputs = json::array();
        for (const sim::Value& v : entry.args) args.push_back(ValueJson(v));
        for (const sim::Value& v : entry.outputs) outputs.push_back(ValueJson(v));
        // A null CommandName result gives a null "name" instead of omitting the key.
        const char* name = CommandName(entry.opcode);
        commands.push_back({{"opcode", sim::Hex(entry.opcode, 4)},
                            {"name", name ? json(name) : json(nullptr)},
                            {"args", args},
                            {"outputs", outputs},
                            {"result", entry.result},
                            {"frame", entry.frame}});
    }
    return commands;
}

json RoutinesJson(const sim::Game& game) {
    json routines = json::array();
    for (const sim::RoutineLogEntry& entry : game.RoutineLog()) {
        json args = json::array();
        for (const sim::Value& v : entry.args) args.push_back(ValueJson(v));
        // Routines are named by address through RoutineName, with null when it has none.
        const char* name = RoutineName(entry.address);
        routines.push_back({{"frame", entry.frame},
                            {"address", sim::Hex(entry.address)},
                            {"name", name ? json(name) : json(nullptr)},
                            {"args", args},
                            {"result", ValueJson(entry.result)}});
    }
    return routines;
}

// Up to four bytes as the little-endian number they hold, longer writes as
// their bytes in hex.
json WritesJson(const sim::Game& game) {
    json writes = json::array();
    for (const sim::WriteLogEntry& entry : game.WriteLog()) {
        json value;
        if (entry.bytes.size() <= 4) {
            std::uint32_t number = 0;
            // The loop runs from the last byte to the first so that the first byte ends up lowest.
            // For example, bytes 34 12 give 0x1234, which is 4660. An empty write gives 0.
            for (std::size_t i = entry.bytes.size(); i-- > 0;) number = number << 8 | entry.bytes[i];
            value = number;
        } else {
            std::string hex;
            // Each byte adds sim::Hex's text for it, minus its first two characters, concatenated
            // in memory order with no separator.
            for (std::uint8_t byte : entry.bytes) hex += sim::Hex(byte, 2).substr(2);
            value = hex;
        }
        writes.push_back({{"frame", entry.frame},
                          {"address", sim::Hex(entry.address)},
                          {"size", entry.bytes.size()},
                          {"value", value}});
    }
    return writes;
}

json RunReportJson(const sim::Game& game) {
    // nlohmann::json's default object keeps its keys sorted, so the order of construction here
    // does not change the output's key order.
    json report = {
        {"screen", ScreenJson(game)},     {"messages", MessagesJson(game)}, {"world", WorldJson(game)},
        {"state", StateJson(game)},       {"commands", CommandsJson(game)},
    };
    report["routines"] = RoutinesJson(game);
    report["writes"] = WritesJson(game);
    // Escaping runs once over the finished report, which covers every string and key, including
    // any added by registered callbacks.
    EscapeInvalidUtf8(report);
    return report;
}

// One line per text: the outline copies left out, position, colour and
// the kind of a game print labelled.
void ScreenText(const sim::Game& game, std::ostream& out) {
    // Uses the same marks as ScreenJson, but here marked copies are dropped rather than labelled.
    const std::vector<bool> outline = OutlineCopies(game.FrameDraws());
    for (std::size_t i = 0; i < game.FrameDraws().size(); ++i) {
        if (outline[i]) continue;
        const sim::FontDrawEntry& draw = game.FrameDraws()[i];
        out << "  x=" << draw.x << " y=" << draw.y << " color=" << Argb(draw.argb);
        // The pass is printed only when it is the alt-draw pass, which keeps ordinary lines short.
        if (draw.altPass) out << " pass=alt-draw";
        out << " text=" << draw.text << "\n";
    }
    for (const sim::GamePrintEntry& print : game.FramePrints()) {
        out << "  x=" << print.x << " y=" << print.y << " color=" << Argb(print.style.color)
            << " print=" << (print.kind == sim::GamePrintEntry::Kind::Screen ? "screen" : "corner");
        if (print.altPass) out << " pass=alt-draw";
        out << " text=" << print.text << "\n";
    }
}

// The commands of each frame that ran any, frame by frame.
void CommandsText(const sim::Game& game, std::ostream& out) {
    // Starting from -1, the first entry prints a header unless its own frame is -1. After that, a
    // header appears each time the frame changes between consecutive entries.
    int frame = -1;
    for (const sim::ScriptLogEntry& entry : game.ScriptLog()) {
        if (entry.frame != frame) {
            frame = entry.frame;
            out << "commands of frame " << frame << ":\n";
        }
        out << "  " << sim::Hex(entry.opcode, 4);
        if (const char* name = CommandName(entry.opcode)) out << " " << name;
        for (const sim::Value& v : entry.args) out << " " << v.ToString();
        // Only arguments and the boolean result are printed; outputs appear only in the JSON form.
        out << " -> " << (entry.result ? "true" : "false") << "\n";
    }
}

std::string RunReportText(const sim::Game& game) {
    std::ostringstream out;
    out << "screen:\n";
    ScreenText(game, out);
    out << "messages:\n";
    // Messages are printed one per line, without the frame or time that the JSON form carries.
    for (const sim::MessageLogEntry& message : game.Messages()) out << "  " << message.text << "\n";
    const GameAddr player = game.PlayerPed();
    const sim::Vec3 at = game.Position(player);
    out << "world:\n  player " << game.HandleOf(player) << " at " << at.x << " " << at.y << " " << at.z
        << " heading " << game.HeadingDegrees(player);
    // The vehicle is printed only when the player is in one.
    if (const GameAddr car = game.VehicleOfPed(player)) out << " in vehicle " << game.HandleOf(car);
    // Only counts are printed for each pool. Buildings are left out, as in WorldJson.
    out << "\n  peds " << game.Entities(sim::Pool::Ped).size() << ", vehicles "
        << game.Entities(sim::Pool::Vehicle).size() << ", objects " << game.Entities(sim::Pool::Object).size() << "\n";
    CommandsText(game, out);
    if (game.PluginLoaded()) {
        // StateJson is reused here, but only its Options section is printed, as key=value lines
        // under an INI-style header. Strings appear unquoted and every other value in JSON form.
        const json state = StateJson(game);
        out << "state:\n[Options]\n";
        for (const auto& [key, value] : state["settings"]["Options"].items())
            out << key << "=" << (value.is_string() ? value.get<std::string>() : value.dump()) << "\n";
    }
    // The whole text is escaped at the end, so any invalid byte in any section appears as \xNN.
    return EscapeInvalidUtf8(out.str());
}
