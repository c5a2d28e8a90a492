// Linked into the Linux build of each plug-in only.
#include "host/sim/plugin_view.h"

#include "actions/action_vehicle.h"
#include "core/plugin_callbacks.h"
#include "menu/menu_font.h"

// Exported with C linkage and default visibility so the loader can find it by name. The table is a
// function-local static built on the first call, so every call returns the same pointer.
extern "C" __attribute__((visibility("default"))) const PluginView* OrvexPluginView() {
    static const PluginView view = {
        &Settings,      &GameMode,       &VehicleListLast, &PedListLast, &SettingsLoaded, &MenuState,
        &ListPositions, &TextInputs,     &FeatureToggles,  &EditValues,  &SpawnOptions,   &RunMenuFrame,
        &PollKeys,      MenuFontCreator(), MenuFontReleaser(), &SavedCar,
    };
    return &view;
}
