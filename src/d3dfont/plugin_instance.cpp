// Callback registration of the Direct3D-font build: the frame callbacks, then
// the plug-in object that binds the menu, the key poller and the menu font.
#include "common/guarded_callback.h"
#include "host/events.h"
#include "menu/menu_font.h"
#include "plugin/plugin_callbacks.h"

using host::EventList;
using host::GameEvent;

namespace {

void RegisterFrameCallbacks() {
    host::AddEventCallable(GameEvent::Draw, EventList::After, Guarded<DrawWorldLabels>);
    host::AddEventCallable(GameEvent::Frame, EventList::After, Guarded<UpdateFrame>);
}

struct PluginInstance {
    PluginInstance() {
        MenuFont = 0;
        host::AddEventCallback(GameEvent::Draw, EventList::After, Guarded<RunMenuFrame>);
        host::AddEventCallback(GameEvent::AltDraw, EventList::After, Guarded<RunMenuFrame>);
        host::AddEventCallback(GameEvent::Draw, EventList::After, Guarded<PollKeys>);
        host::AddEventCallback(GameEvent::AltDraw, EventList::After, Guarded<PollKeys>);
        host::AddEventCallback(GameEvent::GraphicsInit, EventList::After, Guarded<CreateMenuFont>);
        host::AddEventCallback(GameEvent::GraphicsShutdown, EventList::Before, Guarded<ReleaseMenuFont>);
        host::AddEventCallback(GameEvent::DeviceLost, EventList::After, Guarded<ReleaseMenuFont>);
        host::AddEventCallback(GameEvent::DeviceReset, EventList::After, Guarded<CreateMenuFont>);
    }
};

}  // namespace

void RegisterPluginCallbacks() {
    RegisterFrameCallbacks();
    static const PluginInstance instance;
}
