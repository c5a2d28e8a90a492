// The game's own routines, called at their fixed addresses. One wrapper per
// routine, named for what it does; each backend implements the call.
#pragma once
#include <cstdint>

#include "host/game_addr.h"

namespace host {

// Weapon information record of a weapon type at a skill level (0..2).
constexpr GameAddr kGetWeaponInfoRoutine = 0x743C60;
ORVEX_HOST_API GameAddr GetWeaponInfo(std::int32_t weaponType, std::int8_t skill);

// Shows a text message for a time (ms); the game keeps the text pointer while
// it shows, so the text must stay valid that long.
constexpr GameAddr kShowGameMessageRoutine = 0x69F1E0;
ORVEX_HOST_API void ShowGameMessage(const char* text, std::uint32_t timeMs, std::uint16_t flag1, bool flag2);

// Player-information record of a ped (0 when the ped is no player).
constexpr GameAddr kPlayerInfoOfPedRoutine = 0x609FF0;
ORVEX_HOST_API GameAddr PlayerInfoOfPed(GameAddr ped);

// Multiplies the three floats of a vector in place by a factor.
constexpr GameAddr kScaleVectorRoutine = 0x40FEF0;
ORVEX_HOST_API void ScaleVector(GameAddr vector, float factor);

// Puts an entity at a position; the game takes the address of the three
// floats, which the backend builds from x, y and z.
constexpr GameAddr kSetEntityPositionRoutine = 0x4241C0;
ORVEX_HOST_API void SetEntityPosition(GameAddr entity, float x, float y, float z);

// Places an entity at x, y, z (the three floats passed by value).
constexpr GameAddr kPlaceEntityRoutine = 0x420B80;
ORVEX_HOST_API void PlaceEntity(GameAddr entity, float x, float y, float z);

// Streaming: asks the game to load a model (flags 0 for an ordinary request).
constexpr GameAddr kRequestModelRoutine = 0x4087E0;
ORVEX_HOST_API void RequestModel(std::int32_t model, std::int32_t flags);

// Streaming: loads every model requested so far, at once (0: all of them, not
// only the urgent ones).
constexpr GameAddr kLoadRequestedModelsRoutine = 0x40EA10;
ORVEX_HOST_API void LoadRequestedModels(std::int32_t onlyUrgent);

// Model lookup by name, without regard to case. True when the game knows the
// name; only then does it write the model number into *model.
constexpr GameAddr kModelByNameRoutine = 0x4C5940;
ORVEX_HOST_API bool ModelByName(const char* name, std::int32_t* model);

// The ped of a player number (-1: the local player); 0 when there is none.
constexpr GameAddr kFindPlayerPedRoutine = 0x56E210;
ORVEX_HOST_API GameAddr FindPlayerPed(std::int32_t player);

// An entity's own method "set model index": slot 5 of the method table the
// entity record starts with.
constexpr std::uint32_t kSetModelIndexMethodSlot = 5;
ORVEX_HOST_API void SetEntityModelIndex(GameAddr entity, std::int32_t model);

// The game's jetpack cheat: gives the player a jetpack.
constexpr GameAddr kJetpackCheatRoutine = 0x439600;
ORVEX_HOST_API void GiveJetpackCheat();

// Breaks every part a vehicle's damage record keeps (a method of the
// record; the flag is passed as given).
constexpr GameAddr kWreckDamageRecordRoutine = 0x6C25D0;
ORVEX_HOST_API void WreckDamageRecord(GameAddr damage, bool flag);

// The camera object's own reset, called on the camera record.
constexpr GameAddr kResetCameraRoutine = 0x50C260;
ORVEX_HOST_API void ResetCamera(GameAddr camera);

// Whether the game lets an object go (a method of the object).
constexpr GameAddr kObjectCanBeDeletedRoutine = 0x59F120;
ORVEX_HOST_API bool ObjectCanBeDeleted(GameAddr object);

// Takes an entity out of the world's lists.
constexpr GameAddr kRemoveFromWorldRoutine = 0x563280;
ORVEX_HOST_API void RemoveFromWorld(GameAddr entity);

// An entity's deleting destructor: slot 0 of its method table, called with 1
// so that it also frees the record.
constexpr std::uint32_t kDeletingDestructorMethodSlot = 0;
ORVEX_HOST_API void DestroyEntity(GameAddr entity);

// A routine of the game without arguments or result (the cheats), by address.
ORVEX_HOST_API void CallPlainRoutine(GameAddr routine);

}  // namespace host
