// The game's routines, called at their addresses with the calling convention
// each one has in the game: static functions are __cdecl, member functions are
// __thiscall with the object first.
#include <cstdint>

#include "host/memory.h"
#include "host/routines.h"

namespace host {

namespace {

// A game address and a pointer hold the same value, since the plug-in runs in the game's process.
void* PointerAt(GameAddr addr) { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(addr)); }

GameAddr AddressOf(const void* pointer) { return static_cast<GameAddr>(reinterpret_cast<std::uintptr_t>(pointer)); }

// The Routine type alone fixes the calling convention and the arguments pushed, so each alias
// below must match the game's routine exactly.
template <class Routine>
Routine RoutineAt(GameAddr addr) {
    return reinterpret_cast<Routine>(static_cast<std::uintptr_t>(addr));
}

// A virtual method of a game object: the object starts with the address of
// its method table, which holds one routine address per slot.
template <class Routine>
Routine MethodOf(GameAddr object, std::uint32_t slot) {
    // The object must be non-zero, since its first word is read unconditionally; with a 4-byte
    // GameAddr, slot 3 is read from methodTable + 12.
    const GameAddr methodTable = Read<GameAddr>(object);
    return RoutineAt<Routine>(Read<GameAddr>(methodTable + slot * sizeof(GameAddr)));
}

}  // namespace

GameAddr GetWeaponInfo(std::int32_t weaponType, std::int8_t skill) {
    using Routine = void*(__cdecl*)(std::int32_t, std::int8_t);
    // Returns the record's address as a GameAddr; a null result becomes 0.
    return AddressOf(RoutineAt<Routine>(kGetWeaponInfoRoutine)(weaponType, skill));
}

void ShowGameMessage(const char* text, std::uint32_t timeMs, std::uint16_t flag1, bool flag2) {
    using Routine = void(__cdecl*)(const char*, std::uint32_t, std::uint16_t, bool);
    RoutineAt<Routine>(kShowGameMessageRoutine)(text, timeMs, flag1, flag2);
}

GameAddr PlayerInfoOfPed(GameAddr ped) {
    // A method of the player ped.
    using Routine = void*(__thiscall*)(void* ped);
    // With __thiscall the object travels in ECX; the alias takes it as its first parameter.
    return AddressOf(RoutineAt<Routine>(kPlayerInfoOfPedRoutine)(PointerAt(ped)));
}

void ScaleVector(GameAddr vector, float factor) {
    // The vector's own in-place multiply.
    using Routine = void(__thiscall*)(void* vector, float);
    // The multiply changes the vector at that address, and nothing is returned.
    RoutineAt<Routine>(kScaleVectorRoutine)(PointerAt(vector), factor);
}

void SetEntityPosition(GameAddr entity, float x, float y, float z) {
    // A method of the entity taking a reference to a vector.
    using Routine = void(__thiscall*)(void* entity, const float* position);
    // The coordinates go as a pointer to three floats on this frame, valid only for the duration
    // of the call.
    const float position[3] = {x, y, z};
    RoutineAt<Routine>(kSetEntityPositionRoutine)(PointerAt(entity), position);
}

void PlaceEntity(GameAddr entity, float x, float y, float z) {
    // A method of the entity taking the three coordinates.
    using Routine = void(__thiscall*)(void* entity, float, float, float);
    RoutineAt<Routine>(kPlaceEntityRoutine)(PointerAt(entity), x, y, z);
}

void RequestModel(std::int32_t model, std::int32_t flags) {
    using Routine = void(__cdecl*)(std::int32_t, std::int32_t);
    RoutineAt<Routine>(kRequestModelRoutine)(model, flags);
}

void LoadRequestedModels(std::int32_t onlyUrgent) {
    using Routine = void(__cdecl*)(bool);
    // Any nonzero onlyUrgent becomes true, so 2 acts like 1.
    RoutineAt<Routine>(kLoadRequestedModelsRoutine)(onlyUrgent != 0);
}

bool ModelByName(const char* name, std::int32_t* model) {
    // Returns the model's information record, null for an unknown name.
    using Routine = void*(__cdecl*)(const char*, std::int32_t*);
    // found starts at 0 and *model is written only on success, so for an unknown name the caller's
    // value is left as it was.
    std::int32_t found = 0;
    if (!RoutineAt<Routine>(kModelByNameRoutine)(name, &found)) return false;
    *model = found;
    return true;
}

GameAddr FindPlayerPed(std::int32_t player) {
    using Routine = void*(__cdecl*)(std::int32_t);
    return AddressOf(RoutineAt<Routine>(kFindPlayerPedRoutine)(player));
}

void SetEntityModelIndex(GameAddr entity, std::int32_t model) {
    using Routine = void(__thiscall*)(void* entity, std::uint32_t model);
    // Dispatches through the entity's own method table, so each entity type reaches its own
    // override; a negative model such as -1 is passed as 0xFFFFFFFF.
    MethodOf<Routine>(entity, kSetModelIndexMethodSlot)(PointerAt(entity), static_cast<std::uint32_t>(model));
}

void GiveJetpackCheat() {
    using Routine = void(__cdecl*)();
    RoutineAt<Routine>(kJetpackCheatRoutine)();
}

GameAddr PadOfPed(GameAddr ped) {
    using Routine = void*(__thiscall*)(void* ped);
    // Returns the pad record's address; a null result becomes 0.
    return AddressOf(RoutineAt<Routine>(kPadOfPedRoutine)(PointerAt(ped)));
}

void PedBonePosition(GameAddr ped, std::int32_t bone, float out[3]) {
    using Routine = void(__thiscall*)(void* ped, float* out, std::uint32_t bone, bool);
    // The routine fills out with the three coordinates; the trailing flag is always passed as
    // false here.
    RoutineAt<Routine>(kPedBonePositionRoutine)(PointerAt(ped), out, static_cast<std::uint32_t>(bone), false);
}

bool PedIsAlive(GameAddr ped) {
    using Routine = bool(__thiscall*)(void* ped);
    return RoutineAt<Routine>(kPedAliveRoutine)(PointerAt(ped));
}

void ReloadWeapon(GameAddr weaponSlot, GameAddr ped) {
    using Routine = void(__thiscall*)(void* weapon, void* ped);
    RoutineAt<Routine>(kReloadWeaponRoutine)(PointerAt(weaponSlot), PointerAt(ped));
}

bool VehicleLeanTest(GameAddr vehicle) {
    using Routine = bool(__thiscall*)(void* vehicle);
    return RoutineAt<Routine>(kVehicleLeanTestRoutine)(PointerAt(vehicle));
}

bool ProjectToScreen(const float point[3], float screen[3], float* sizeX, float* sizeY) {
    using Routine = bool(__cdecl*)(const float*, float*, float*, float*, bool, bool);
    // screen, sizeX and sizeY receive the routine's outputs; both trailing flags are passed as
    // false and its bool is returned as it comes.
    return RoutineAt<Routine>(kProjectToScreenRoutine)(point, screen, sizeX, sizeY, false, false);
}

GameAddr ModelInfo(std::int32_t model) {
    using Routine = void*(__cdecl*)(std::int32_t);
    return AddressOf(RoutineAt<Routine>(kModelInfoRoutine)(model));
}

GameAddr PickupOfObject(GameAddr object) {
    using Routine = void*(__cdecl*)(void* object);
    // Unlike the object methods, this call is __cdecl, so the object goes on the stack, not in
    // ECX.
    return AddressOf(RoutineAt<Routine>(kPickupOfObjectRoutine)(PointerAt(object)));
}

GameAddr FindPlayerVehicle(std::int32_t player, bool includeRemote) {
    using Routine = void*(__cdecl*)(std::int32_t, bool);
    // includeRemote is passed straight through as the routine's bool.
    return AddressOf(RoutineAt<Routine>(kFindPlayerVehicleRoutine)(player, includeRemote));
}

float VectorLength(GameAddr vector) {
    using Routine = float(__thiscall*)(void* vector);
    return RoutineAt<Routine>(kVectorLengthRoutine)(PointerAt(vector));
}

void WreckDamageRecord(GameAddr damage, bool flag) {
    // A method of the damage record.
    using Routine = void(__thiscall*)(void* damage, bool);
    RoutineAt<Routine>(kWreckDamageRecordRoutine)(PointerAt(damage), flag);
}

void RemoveEntityFromWorld(GameAddr entity) {
    using Routine = void(__cdecl*)(void* entity);
    // A __cdecl routine at a fixed address with the entity on the stack, unlike DestroyEntity,
    // which dispatches through the entity's table.
    RoutineAt<Routine>(kRemoveEntityFromWorldRoutine)(PointerAt(entity));
}

void DestroyEntity(GameAddr entity) {
    using Routine = void*(__thiscall*)(void* entity, std::uint32_t freeRecord);
    // Passes 1 as the second argument and drops the pointer the method returns.
    MethodOf<Routine>(entity, kDestroyMethodSlot)(PointerAt(entity), 1);
}

std::int32_t HandlingIndex(GameAddr handlingData, const char* identifier) {
    // A method of the handling data record.
    using Routine = std::int32_t(__thiscall*)(void* handlingData, const char* identifier);
    return RoutineAt<Routine>(kHandlingIndexRoutine)(PointerAt(handlingData), identifier);
}

void ResetCamera(GameAddr camera) {
    using Routine = void(__thiscall*)(void* camera);
    RoutineAt<Routine>(kResetCameraRoutine)(PointerAt(camera));
}

bool ObjectCanBeDeleted(GameAddr object) {
    using Routine = bool(__thiscall*)(void* object);
    return RoutineAt<Routine>(kObjectCanBeDeletedRoutine)(PointerAt(object));
}

void CallPlainRoutine(GameAddr routine) {
    using Routine = void(__cdecl*)();
    // Calls any address as a __cdecl routine taking no arguments; the caller must pass the address
    // of such a routine.
    RoutineAt<Routine>(routine)();
}

}  // namespace host
