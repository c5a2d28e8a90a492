#include "sim_report.h"

#include <cstdio>
#include <sstream>

#include "host/sim/game.h"
#include "host/sim/game_fault.h"
#include "host/sim/plugin_view.h"
#include "report_fields.h"

using nlohmann::json;

namespace {

std::string Argb(std::uint32_t color) {
    char text[12];
    std::snprintf(text, sizeof text, "%08X", color);
    return text;
}

json ValueJson(const sim::Value& value) {
    switch (value.kind) {
    case sim::Value::Kind::Int: return value.i;
    case sim::Value::Kind::Float: return value.f;
    case sim::Value::Kind::Text: return value.text;
    }
    return nullptr;
}

json Vec(const sim::Vec3& v) { return json::array({v.x, v.y, v.z}); }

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
        const GameAddr vehicle = game.VehicleOfPed(entity);
        e["vehicle"] = vehicle ? json(game.HandleOf(vehicle)) : json(nullptr);
    } else if (pool == sim::Pool::Vehicle) {
        e["health"] = game.Mem().Get<float>(entity + 0x4C0);
        const GameAddr driver = game.Driver(entity);
        json occupants = json::array();
        if (driver) occupants.push_back(game.HandleOf(driver));
        for (GameAddr passenger : game.Passengers(entity)) occupants.push_back(game.HandleOf(passenger));
        e["driver"] = driver ? json(game.HandleOf(driver)) : json(nullptr);
        e["occupants"] = occupants;
    } else {
        e["health"] = game.Mem().Get<float>(entity + 0x154);
    }
    for (EntityFields fields : RegisteredEntityFields()) fields(game, entity, pool, e);
    return e;
}

}  // namespace

json ScreenJson(const sim::Game& game) {
    json screen = json::array();
    for (const sim::FontDrawEntry& draw : game.FrameDraws())
        screen.push_back({{"text", draw.text}, {"x", draw.x}, {"y", draw.y}, {"color", Argb(draw.argb)}});
    for (const sim::GamePrintEntry& print : game.FramePrints()) {
        screen.push_back({{"text", print.text},
                          {"x", print.x},
                          {"y", print.y},
                          {"color", Argb(print.style.color)},
                          {"print", print.kind == sim::GamePrintEntry::Kind::Screen ? "screen" : "corner"}});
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
    const GameAddr player = game.PlayerPed();
    json world;
    world["player"] = EntityJson(game, player, sim::Pool::Ped);
    const char* names[] = {"peds", "vehicles", "buildings", "objects"};
    for (int p = 0; p < sim::kPoolCount; ++p) {
        if (static_cast<sim::Pool>(p) == sim::Pool::Building) continue;
        json list = json::array();
        for (GameAddr entity : game.Entities(static_cast<sim::Pool>(p)))
            list.push_back(EntityJson(game, entity, static_cast<sim::Pool>(p)));
        world[names[p]] = list;
    }
    for (WorldFields fields : RegisteredWorldFields()) fields(game, world);
    return world;
}

json StateJson(const sim::Game& game) {
    if (!game.PluginLoaded()) return nullptr;
    const PluginView& view = game.View();
    const SettingsRecord& s = *view.settings;
    const MenuStateRecord& m = *view.menu;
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
    for (StateFields fields : RegisteredStateFields()) fields(game, view, state);
    return state;
}

json CommandsJson(const sim::Game& game) {
    json commands = json::array();
    for (const sim::ScriptLogEntry& entry : game.ScriptLog()) {
        json args = json::array(), outputs = json::array();
        for (const sim::Value& v : entry.args) args.push_back(ValueJson(v));
        for (const sim::Value& v : entry.outputs) outputs.push_back(ValueJson(v));
        commands.push_back(
            {{"opcode", sim::Hex(entry.opcode, 4)}, {"args", args}, {"outputs", outputs}, {"result", entry.result}});
    }
    return commands;
}

json RunReportJson(const sim::Game& game) {
    return {
        {"screen", ScreenJson(game)},     {"messages", MessagesJson(game)}, {"world", WorldJson(game)},
        {"state", StateJson(game)},       {"commands", CommandsJson(game)},
    };
}

std::string RunReportText(const sim::Game& game) {
    std::ostringstream out;
    out << "screen:\n";
    for (const sim::FontDrawEntry& draw : game.FrameDraws())
        out << "  " << draw.x << " " << draw.y << " " << Argb(draw.argb) << " " << draw.text << "\n";
    for (const sim::GamePrintEntry& print : game.FramePrints())
        out << "  " << print.x << " " << print.y << " " << Argb(print.style.color) << " " << print.text << "\n";
    out << "messages:\n";
    for (const sim::MessageLogEntry& message : game.Messages()) out << "  " << message.text << "\n";
    if (game.PluginLoaded()) {
        const json state = StateJson(game);
        out << "state:\n[Options]\n";
        for (const auto& [key, value] : state["settings"]["Options"].items())
            out << key << "=" << (value.is_string() ? value.get<std::string>() : value.dump()) << "\n";
    }
    return out.str();
}
