// Linked into the Linux build of each plug-in only.
#include "plugin/plugin_view.h"

#include "common/guarded_callback.h"
#include "menu/menu_font.h"
#include "plugin/plugin_callbacks.h"
#include "state/saved_car.h"
#include "state/tag_ped.h"

// C linkage and default visibility keep the name unmangled and exported, so the simulated game can
// find the view in the loaded shared library.
extern "C" __attribute__((visibility("default"))) const PluginView* OrvexPluginView() {
    // A function-local static is built on the first call, so every call returns the same record,
    // and its pointers stay valid while the library is loaded.
    static const PluginView view = {
        .settings = &Settings,
        .gameMode = &GameMode,
        .vehicleListLast = &VehicleListLast,
        .pedListLast = &PedListLast,
        .settingsLoaded = &SettingsLoaded,
        .menu = &MenuState,
        .lists = &ListPositions,
        .textInputs = &TextInputs,
        .toggles = &FeatureToggles,
        .editValues = &EditValues,
        .spawnOptions = &SpawnOptions,
        .runMenuFrame = &Guarded<RunMenuFrame>,
        .pollKeys = &Guarded<PollKeys>,
        .createMenuFont = MenuFontCreator(),
        .releaseMenuFont = MenuFontReleaser(),
        .savedCar = &SavedCar,
        .spawner = &SpawnerState,
        .recorder = &RecorderState,
        .cutscene = &CutsceneState,
        .tagPed = &TagPed,
        .recFrameAllocator = &AllocateRecFrames,
    };
    return &view;
}
