// The clock, the time scale and the weather.
#include "host/records/game_clock.h"
#include "host/sim/game.h"
#include "host/sim/handler_groups.h"
#include "host/sim/world_state.h"

namespace sim {

namespace {

// A new game starts at noon of Monday, 1 January, a minute of game time lasting a second.
constexpr std::uint8_t kStartHour = 12;
constexpr std::uint8_t kStartWeekday = 1;
constexpr std::uint8_t kStartDay = 1;
constexpr std::uint8_t kStartMonth = 1;
constexpr std::int32_t kStartClockSpeed = 1000;

void RegisterClockHandlers(Game& game) {
    Memory& mem = game.Mem();
    mem.Map(game_clock::kFirst, game_clock::kSize);
    mem.Set<std::uint8_t>(game_clock::kHour, kStartHour);
    mem.Set<std::uint8_t>(game_clock::kCurrentDay, kStartWeekday);
    mem.Set<std::uint8_t>(game_clock::kDay, kStartDay);
    mem.Set<std::uint8_t>(game_clock::kMonth, kStartMonth);
    mem.Set<std::int32_t>(game_clock::kClockSpeed, kStartClockSpeed);

    // set time of day: hours, minutes. The clock's byte fields take the
    // values as they come; the seconds start again from 0.
    game.SetScriptHandler(0x00C0, [](Game& g, ScriptCall& call) {
        g.Mem().Set<std::uint8_t>(game_clock::kHour, static_cast<std::uint8_t>(call.Int(0)));
        g.Mem().Set<std::uint8_t>(game_clock::kMinute, static_cast<std::uint8_t>(call.Int(1)));
        g.Mem().Set<std::uint16_t>(game_clock::kSecond, 0);
        return true;
    });
    // set time scale: scale
    game.SetScriptHandler(0x015D, [](Game&, ScriptCall& call) {
        World().timeScale = call.Float(0);
        return true;
    });
    // force weather: weather number, kept until the next one
    game.SetScriptHandler(0x01B6, [](Game&, ScriptCall& call) {
        World().forcedWeather = call.Int(0);
        return true;
    });
}

const HandlerGroupRegistration kClockHandlers(RegisterClockHandlers);

}  // namespace

}  // namespace sim
