// The callbacks of each event, in registration order, and running them.
#pragma once
#include "host/events.h"

namespace host::win32 {

// Runs one list; a callback that throws is stopped there and the list goes on,
// so nothing thrown reaches the game.
void RunEventList(GameEvent event, EventList list);

// Installs the hooks of an event (first addition on a supported build).
void InstallEventHooks(GameEvent event);

}  // namespace host::win32
