// Callback registration of the game-font build: one merged callback at the
// frame point and one at the drawing point; nothing on any other event.
#include "common/guarded_callback.h"
#include "host/events.h"
#include "plugin/plugin_callbacks.h"

using host::EventList;
using host::GameEvent;

namespace {

void RunFrameAndKeys() {
    UpdateFrame();
    PollKeys();
}

void RunOverlaysAndMenu() {
    DrawWorldLabels();
    RunMenuFrame();
}

}  // namespace

void RegisterPluginCallbacks() {
    host::AddEventCallable(GameEvent::Frame, EventList::After, Guarded<RunFrameAndKeys>);
    host::AddEventCallable(GameEvent::Draw, EventList::After, Guarded<RunOverlaysAndMenu>);
}
