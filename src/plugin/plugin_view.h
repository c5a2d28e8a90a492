// The simulated game's window into a loaded plug-in: where its state records
// and callbacks live. Only the Linux build of a plug-in carries it.
#pragma once
#include <cstdint>

#include "host/game_addr.h"
#include "state/cutscene_state.h"
#include "state/feature_toggles.h"
#include "state/menu_state.h"
#include "state/recorder_state.h"
#include "state/settings.h"
#include "state/spawner_state.h"

struct PluginView {
    SettingsRecord* settings;
    std::int32_t* gameMode;
    std::int32_t* vehicleListLast;
    std::int32_t* pedListLast;
    std::uint8_t* settingsLoaded;
    MenuStateRecord* menu;
    ListPositionsRecord* lists;
    TextInputsRecord* textInputs;
    FeatureTogglesRecord* toggles;
    EditValuesRecord* editValues;
    SpawnOptionsRecord* spawnOptions;

    // The plug-in's callbacks, for checking what the events hold.
    void (*runMenuFrame)();
    void (*pollKeys)();
    void (*createMenuFont)();  // null in the game-font build
    void (*releaseMenuFont)();

    std::int32_t* savedCar;  // the game's handle of the saved car
    SpawnerStateRecord* spawner;
    RecorderStateRecord* recorder;
    CutsceneStateRecord* cutscene;
    std::int32_t* tagPed;  // the game's handle of the tag ped
    RecFrameAllocator* recFrameAllocator;  // how the recorder allocates a slot's frames
};
