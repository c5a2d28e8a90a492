// Switches and values of the trainer that have no settings key. The per-frame
// effects re-apply the active ones every frame.
#pragma once
#include <cstdint>

#include "host/game_addr.h"

struct FeatureTogglesRecord {
    std::uint8_t Airbreak = 0;
    std::uint8_t CollisionEnabled = 1;
    std::uint8_t PlayerControl = 1;
    std::uint8_t ModAffectsSavedCar = 0;
    std::uint8_t SpeedometerOn = 0;
    std::uint8_t SuperMegaSprint = 0;
    std::uint8_t BouncingCars = 0;
    std::uint8_t NoReload = 0;
    std::uint8_t PedsDropMoreMoney = 0;
    std::uint8_t RemoveEntityGodmode = 0;
    std::uint8_t Aimbot = 0;
    std::uint8_t CameraFrozen = 0;
    std::uint8_t HardMode = 0;
    std::uint8_t WeaponStateFrozen = 0;
    std::uint8_t NegativeTime = 0;
    std::uint8_t CameraFovLocked = 0;
    std::uint8_t CutsceneRequested = 0;
    float CameraFov = 0.0f;
    float WaterEffectsLevel = 0.0f;
};

extern FeatureTogglesRecord FeatureToggles;

// Values the menu edits for the actions.
struct EditValuesRecord {
    float SkillValue = 0.0f;
    float StatValue = 0.0f;
    std::int32_t MissionNumber = 0;
    std::int32_t InteriorId = 0;
    std::int32_t WeaponStateChoice = 0;
    std::int32_t WeaponSlotChoice = -1;
    std::int32_t ResolvedWeaponSlot = 0;
    std::int32_t HudColorIndex = 0;
    std::int32_t SoundId = 0;
    std::int32_t ClothesBodyPart = 0;
    std::int32_t ClockHour = 0;
    std::int32_t ClockMinute = 0;
    double Timescale = 1.0;
    const char* HandlingCarName = "ADMIRAL";  // a handling name, or a typed buffer itself
    GameAddr EditedWeaponInfo = 0;  // 0: not available
    std::int32_t EditedWeaponType = 22;
    std::int32_t EditedWeaponSkill = 0;
};

extern EditValuesRecord EditValues;

// What the spawners do with what they create.
struct SpawnOptionsRecord {
    std::uint8_t WarpIntoSpawnedCar = 1;
    std::int32_t PedWeapon = 0;
};

extern SpawnOptionsRecord SpawnOptions;
