// The mission-audio slots and the player's animations: a requested sound
// loads between two frames when the game knows its number, and the animation
// tests answer for the animations the world gives each ped.
#include "host/sim/game.h"
#include "host/sim/game_fault.h"
#include "host/sim/handler_entities.h"
#include "host/sim/handler_groups.h"
#include "host/sim/info_world.h"

namespace sim {

namespace {

InfoWorld g_info;

constexpr std::int32_t kFirstSoundSlot = 1;
constexpr std::int32_t kLastSoundSlot = 4;

std::int32_t SoundSlotOf(ScriptCall& call) {
    const std::int32_t slot = call.Int(0);
    if (slot < kFirstSoundSlot || slot > kLastSoundSlot)
        throw GameFault("script command " + Hex(call.Opcode(), 4) + " on sound slot " + std::to_string(slot));
    return slot;
}

bool SoundLoaded(const Game& g, const SoundSlot& slot) {
    return slot.sound >= 0 && slot.sound <= kLastKnownSound && slot.requestFrame >= 0 &&
           g.FrameNumber() > slot.requestFrame;
}

void RegisterInfoHandlers(Game& game) {
    g_info = InfoWorld{};

    // load sound: slot, sound number
    game.SetScriptHandler(0x03CF, [](Game& g, ScriptCall& call) {
        g_info.soundSlots[SoundSlotOf(call)] = {call.Int(1), g.FrameNumber()};
        return true;
    });
    // sound loaded?: slot
    game.SetScriptHandler(0x03D0, [](Game& g, ScriptCall& call) {
        return SoundLoaded(g, g_info.soundSlots[SoundSlotOf(call)]);
    });
    // play sound: slot; a slot without a loaded sound plays nothing
    game.SetScriptHandler(0x03D1, [](Game& g, ScriptCall& call) {
        const SoundSlot& slot = g_info.soundSlots[SoundSlotOf(call)];
        if (SoundLoaded(g, slot)) g_info.soundsPlayed.push_back(slot.sound);
        return true;
    });
    // ped plays animation?: ped, animation name
    game.SetScriptHandler(0x0611, [](Game& g, ScriptCall& call) {
        return g_info.animations[RequirePed(g, call, 0)].count(call.Text(1)) != 0;
    });
    // animation time: ped, animation name; gives the time (0 for one not played)
    game.SetScriptHandler(0x0613, [](Game& g, ScriptCall& call) {
        const auto& played = g_info.animations[RequirePed(g, call, 0)];
        const auto found = played.find(call.Text(1));
        call.SetFloat(2, found == played.end() ? 0.0f : found->second);
        return true;
    });
}

const HandlerGroupRegistration kInfoHandlers(RegisterInfoHandlers);

}  // namespace

InfoWorld& Info() { return g_info; }

}  // namespace sim
