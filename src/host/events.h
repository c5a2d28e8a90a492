// The game's hooked points. Each event runs its before-list, the game's own
// code, then its after-list, callbacks in registration order. A plain function
// added twice to one list is kept once; wrapping callables are never compared.
// On a game build the hooks do not support, additions are recorded and nothing
// ever fires.
#pragma once
#include <functional>

#include "host/game_addr.h"

namespace host {

enum class GameEvent {
    Draw,
    AltDraw,
    Frame,
    GraphicsInit,
    GraphicsShutdown,
    DeviceLost,
    DeviceReset,
};
constexpr int kGameEventCount = 7;

enum class EventList { Before, After };

using PlainCallback = void (*)();

// The build probe: whether the game is a build whose code the hooks know.
ORVEX_HOST_API bool IsSupportedGameBuild();

ORVEX_HOST_API void AddEventCallback(GameEvent event, EventList list, PlainCallback callback);
ORVEX_HOST_API void AddEventCallable(GameEvent event, EventList list, std::function<void()> callable);

}  // namespace host
