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
// A ped's pad record (its controls); 0 when the ped has none.
constexpr GameAddr kPadOfPedRoutine = 0x609560;
ORVEX_HOST_API GameAddr PadOfPed(GameAddr ped);

// The world position of one of a ped's bones (6: the head), into x, y, z.
constexpr GameAddr kPedBonePositionRoutine = 0x5E4280;
ORVEX_HOST_API void PedBonePosition(GameAddr ped, std::int32_t bone, float out[3]);

// The game's alive test of a ped.
constexpr GameAddr kPedAliveRoutine = 0x5E0170;
ORVEX_HOST_API bool PedIsAlive(GameAddr ped);

// Reloads the weapon of a weapon slot record for its ped.
constexpr GameAddr kReloadWeaponRoutine = 0x73AEB0;
ORVEX_HOST_API void ReloadWeapon(GameAddr weaponSlot, GameAddr ped);

// A test of a vehicle's own; auto-lean acts on a class-2 vehicle only while it
// answers false.
constexpr GameAddr kVehicleLeanTestRoutine = 0x6A6140;
ORVEX_HOST_API bool VehicleLeanTest(GameAddr vehicle);

// Projects a world point onto the screen: gives the pixel x, y and the depth,
// and two size factors; false when the point cannot be shown.
constexpr GameAddr kProjectToScreenRoutine = 0x70CE30;
ORVEX_HOST_API bool ProjectToScreen(const float point[3], float screen[3], float* sizeX, float* sizeY);

// The model-information record of a model number; 0 when the game has none.
constexpr GameAddr kModelInfoRoutine = 0x403DA0;
ORVEX_HOST_API GameAddr ModelInfo(std::int32_t model);

// The pickup record an object belongs to; 0 when it belongs to none.
constexpr GameAddr kPickupOfObjectRoutine = 0x4551C0;
ORVEX_HOST_API GameAddr PickupOfObject(GameAddr object);

// The vehicle of a player number (-1: the local player); 0 on foot.
constexpr GameAddr kFindPlayerVehicleRoutine = 0x56E0D0;
ORVEX_HOST_API GameAddr FindPlayerVehicle(std::int32_t player, bool includeRemote);

// The length of the vector of three floats at an address.
constexpr GameAddr kVectorLengthRoutine = 0x4082C0;
ORVEX_HOST_API float VectorLength(GameAddr vector);

// Breaks every part a vehicle's damage record keeps (a method of the
// record; the flag is passed as given).
constexpr GameAddr kWreckDamageRecordRoutine = 0x6C25D0;
ORVEX_HOST_API void WreckDamageRecord(GameAddr damage, bool flag);

// Takes an entity out of the world; its record stays until it is destroyed.
constexpr GameAddr kRemoveEntityFromWorldRoutine = 0x563280;
ORVEX_HOST_API void RemoveEntityFromWorld(GameAddr entity);

// An entity's own deleting destructor: slot 0 of its method table, called
// with 1 so that it also frees the record.
constexpr std::uint32_t kDestroyMethodSlot = 0;
ORVEX_HOST_API void DestroyEntity(GameAddr entity);

// The index of a handling entry by its identifier, looked up in the handling
// data record. The game answers any number for an identifier it does not
// know; only an index inside the table names an entry.
constexpr GameAddr kHandlingIndexRoutine = 0x6F4FD0;
ORVEX_HOST_API std::int32_t HandlingIndex(GameAddr handlingData, const char* identifier);

// The camera object's own reset, called on the camera record.
constexpr GameAddr kResetCameraRoutine = 0x50C260;
ORVEX_HOST_API void ResetCamera(GameAddr camera);

// Whether the game lets an object go (a method of the object).
constexpr GameAddr kObjectCanBeDeletedRoutine = 0x59F120;
ORVEX_HOST_API bool ObjectCanBeDeleted(GameAddr object);

// The game's Direct3D 9 device (it reads the pointer the game keeps at
// 0xC97C28). Only the Direct3D-font build calls it, for its menu font.
constexpr GameAddr kGraphicsDeviceRoutine = 0x7F9D50;

// A routine of the game without arguments or result (the cheats), by address.
ORVEX_HOST_API void CallPlainRoutine(GameAddr routine);

}  // namespace host
