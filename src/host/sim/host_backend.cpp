// The host interface, answered by the simulated game.
#include <string>

#include "host/events.h"
#include "host/keys.h"
#include "host/memory.h"
#include "host/modules.h"
#include "host/paths.h"
#include "host/routines.h"
#include "host/script.h"
#include "host/sim/effects_world.h"
#include "host/sim/game.h"
#include "host/sim/spawn_models.h"
#include "host/text.h"

namespace host {

using sim::Game;
using sim::Value;

// Reads copy straight out of the simulated memory, while writes are routed through the game's
// PluginWrite rather than Mem().Write, which this file uses directly only for its own scratch
// input in ProjectToScreen.
void ReadMemory(GameAddr addr, void* out, std::uint32_t size) { Game::Current().Mem().Read(addr, out, size); }

void WriteMemory(GameAddr addr, const void* in, std::uint32_t size) { Game::Current().PluginWrite(addr, in, size); }

// Passes the argument array and count through unchanged; the boolean is whatever the handler
// registered for the opcode returns.
bool RunScriptCommandArgs(std::uint16_t opcode, const ScriptArg* args, std::size_t count) {
    return Game::Current().RunScriptCommand(opcode, args, count);
}

bool IsSupportedGameBuild() { return Game::Current().SupportedBuild(); }

// The event entry pairs a plain function pointer with a std::function: this overload fills only
// the pointer and leaves the callable empty, and the next one does the reverse with nullptr.
void AddEventCallback(GameEvent event, EventList list, PlainCallback callback) {
    Game::Current().AddEventEntry(event, list, {callback, {}});
}

void AddEventCallable(GameEvent event, EventList list, std::function<void()> callable) {
    Game::Current().AddEventEntry(event, list, {nullptr, std::move(callable)});
}

std::uint16_t QueryKey(int virtualKey) { return Game::Current().QueryKey(virtualKey); }

bool IsModuleLoaded(const char* name) { return Game::Current().ModuleLoaded(name); }

// Each call counts one file lookup before the directory is returned, so asking twice counts two;
// OpenForReading below takes the directory from the game directly and adds no count.
std::string DataDirectory() {
    Game::Current().CountFileLookup();
    return Game::Current().DataDirectory();
}

FontHandle CreateMenuFont(int height, int weight, const char* face) {
    return Game::Current().CreateFont(height, weight, face);
}

void DrawMenuFontText(FontHandle font, const char* text, int x, int y, std::uint32_t argb) {
    Game::Current().DrawFontText(font, text, x, y, argb);
}

void ReleaseMenuFont(FontHandle font) { Game::Current().ReleaseFont(font); }

GameAddr GetWeaponInfo(std::int32_t weaponType, std::int8_t skill) {
    return static_cast<GameAddr>(
        Game::Current().CallRoutine(kGetWeaponInfoRoutine, {Value::OfInt(weaponType), Value::OfInt(skill)}).i);
}

void ShowGameMessage(const char* text, std::uint32_t timeMs, std::uint16_t flag1, bool flag2) {
    Game::Current().CallRoutine(kShowGameMessageRoutine,
                                {Value::OfText(text), Value::OfInt(timeMs), Value::OfInt(flag1), Value::OfInt(flag2)});
}

GameAddr PlayerInfoOfPed(GameAddr ped) {
    return static_cast<GameAddr>(Game::Current().CallRoutine(kPlayerInfoOfPedRoutine, {Value::OfInt(ped)}).i);
}

void ScaleVector(GameAddr vector, float factor) {
    Game::Current().CallRoutine(kScaleVectorRoutine, {Value::OfInt(vector), Value::OfFloat(factor)});
}

void SetEntityPosition(GameAddr entity, float x, float y, float z) {
    Game::Current().CallRoutine(kSetEntityPositionRoutine,
                                {Value::OfInt(entity), Value::OfFloat(x), Value::OfFloat(y), Value::OfFloat(z)});
}

void PlaceEntity(GameAddr entity, float x, float y, float z) {
    Game::Current().CallRoutine(kPlaceEntityRoutine,
                                {Value::OfInt(entity), Value::OfFloat(x), Value::OfFloat(y), Value::OfFloat(z)});
}

void RequestModel(std::int32_t model, std::int32_t flags) {
    Game::Current().CallRoutine(kRequestModelRoutine, {Value::OfInt(model), Value::OfInt(flags)});
}

void LoadRequestedModels(std::int32_t onlyUrgent) {
    Game::Current().CallRoutine(kLoadRequestedModelsRoutine, {Value::OfInt(onlyUrgent)});
}

// The routine answers sim::kNoModel for an unknown name, and only then is false returned with
// *model left unwritten, so a caller must not read it after false.
bool ModelByName(const char* name, std::int32_t* model) {
    const std::int64_t found = Game::Current().CallRoutine(kModelByNameRoutine, {Value::OfText(name)}).i;
    if (found == sim::kNoModel) return false;
    *model = static_cast<std::int32_t>(found);
    return true;
}

GameAddr FindPlayerPed(std::int32_t player) {
    return static_cast<GameAddr>(Game::Current().CallRoutine(kFindPlayerPedRoutine, {Value::OfInt(player)}).i);
}

// The routine is found from an entity method slot through sim::EntityMethodKey rather than by a
// fixed routine constant.
void SetEntityModelIndex(GameAddr entity, std::int32_t model) {
    Game::Current().CallRoutine(sim::EntityMethodKey(kSetModelIndexMethodSlot), {Value::OfInt(entity), Value::OfInt(model)});
}

void GiveJetpackCheat() { Game::Current().CallRoutine(kJetpackCheatRoutine, {}); }

namespace {

// Vectors go to the game's routines through scratch memory, as the game
// passes them by address.
constexpr GameAddr kScratchIn = sim::kScratchPointIn;
constexpr GameAddr kScratchOut = sim::kScratchPointOut;
constexpr GameAddr kScratchSizeX = sim::kScratchSizeX;
constexpr GameAddr kScratchSizeY = sim::kScratchSizeY;

// Floats are four bytes each, so a count of 3 reads 12 bytes from the given scratch address.
void ReadScratch(GameAddr at, float* out, std::uint32_t count) { Game::Current().Mem().Read(at, out, 4 * count); }

// Takes the arguments by value so they can be moved into the call; the integer result is taken as
// an address, and callers that want a boolean compare it with zero.
GameAddr CallForAddress(GameAddr routine, std::vector<Value> args) {
    return static_cast<GameAddr>(Game::Current().CallRoutine(routine, std::move(args)).i);
}

}  // namespace

GameAddr PadOfPed(GameAddr ped) { return CallForAddress(kPadOfPedRoutine, {Value::OfInt(ped)}); }

// The routine writes the bone position to the scratch output given as its second argument, the
// last argument is 0, and the three floats are then copied back, so out must hold three.
void PedBonePosition(GameAddr ped, std::int32_t bone, float out[3]) {
    Game::Current().CallRoutine(kPedBonePositionRoutine,
                                {Value::OfInt(ped), Value::OfInt(kScratchOut), Value::OfInt(bone), Value::OfInt(0)});
    ReadScratch(kScratchOut, out, 3);
}

bool PedIsAlive(GameAddr ped) { return CallForAddress(kPedAliveRoutine, {Value::OfInt(ped)}) != 0; }

void ReloadWeapon(GameAddr weaponSlot, GameAddr ped) {
    Game::Current().CallRoutine(kReloadWeaponRoutine, {Value::OfInt(weaponSlot), Value::OfInt(ped)});
}

bool VehicleLeanTest(GameAddr vehicle) { return CallForAddress(kVehicleLeanTestRoutine, {Value::OfInt(vehicle)}) != 0; }

// The point's three floats (12 bytes) go to the input scratch, and the routine gets the output
// addresses and two zero arguments; when it answers zero nothing is read back, so screen, sizeX
// and sizeY keep their old contents.
bool ProjectToScreen(const float point[3], float screen[3], float* sizeX, float* sizeY) {
    Game::Current().Mem().Write(kScratchIn, point, 12);
    const bool shown = CallForAddress(kProjectToScreenRoutine,
                                      {Value::OfInt(kScratchIn), Value::OfInt(kScratchOut), Value::OfInt(kScratchSizeX),
                                       Value::OfInt(kScratchSizeY), Value::OfInt(0), Value::OfInt(0)}) != 0;
    if (!shown) return false;
    ReadScratch(kScratchOut, screen, 3);
    ReadScratch(kScratchSizeX, sizeX, 1);
    ReadScratch(kScratchSizeY, sizeY, 1);
    return true;
}

GameAddr ModelInfo(std::int32_t model) { return CallForAddress(kModelInfoRoutine, {Value::OfInt(model)}); }

GameAddr PickupOfObject(GameAddr object) { return CallForAddress(kPickupOfObjectRoutine, {Value::OfInt(object)}); }

GameAddr FindPlayerVehicle(std::int32_t player, bool includeRemote) {
    return CallForAddress(kFindPlayerVehicleRoutine, {Value::OfInt(player), Value::OfInt(includeRemote ? 1 : 0)});
}

// Unlike the address routines, the answer is read from the float field of the returned value.
float VectorLength(GameAddr vector) {
    return Game::Current().CallRoutine(kVectorLengthRoutine, {Value::OfInt(vector)}).f;
}

// The simulated handler throws a GameFault for any address other than game::kCamera and otherwise
// only counts the reset.
void ResetCamera(GameAddr camera) { Game::Current().CallRoutine(kResetCameraRoutine, {Value::OfInt(camera)}); }

bool ObjectCanBeDeleted(GameAddr object) {
    return Game::Current().CallRoutine(kObjectCanBeDeletedRoutine, {Value::OfInt(object)}).i != 0;
}

void CallPlainRoutine(GameAddr routine) { Game::Current().CallRoutine(routine, {}); }

// The simulated handler finds the vehicle as the damage record's address minus vehicle::kDamage,
// throws a GameFault if no vehicle is there, and marks it wrecked; it reads only the first
// argument.
void WreckDamageRecord(GameAddr damage, bool flag) {
    Game::Current().CallRoutine(kWreckDamageRecordRoutine, {Value::OfInt(damage), Value::OfInt(flag)});
}

void RemoveEntityFromWorld(GameAddr entity) {
    Game::Current().CallRoutine(kRemoveEntityFromWorldRoutine, {Value::OfInt(entity)});
}

void DestroyEntity(GameAddr entity) {
    // Like SetEntityModelIndex, the routine comes from a method slot; the entity is followed by a
    // fixed argument of 1.
    Game::Current().CallRoutine(sim::EntityMethodKey(kDestroyMethodSlot), {Value::OfInt(entity), Value::OfInt(1)});
}

std::int32_t HandlingIndex(GameAddr handlingData, const char* identifier) {
    return static_cast<std::int32_t>(
        Game::Current().CallRoutine(kHandlingIndexRoutine, {Value::OfInt(handlingData), Value::OfText(identifier)}).i);
}

}  // namespace host

// Files and failures: the simulated game counts the plug-in's file reads and
// the failures its callbacks caught, and lets its own faults through.
#include <cstdio>

#include "host/failures.h"
#include "host/files.h"
#include "host/sim/game_fault.h"
#include "host/sim/open_for_reading.h"

namespace host {

// A path beginning with the data directory is recorded relative to it, e.g. directory "data/" and
// path "data/keys.ini" record "keys.ini"; other paths are recorded whole.
std::FILE* OpenForReading(const std::string& path) {
    Game& game = sim::Game::Current();
    const std::string& dir = game.DataDirectory();
    game.NoteFileRead(path.starts_with(dir) ? path.substr(dir.size()) : path);
    return sim::OpenFileForReading(path);
}

// Rethrowing is how the exception's type is inspected: a sim::GameFault leaves again unchanged
// through the bare throw, and anything else is only counted and then dropped.
void CaughtFailure(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const sim::GameFault&) {
        throw;
    } catch (...) {
        sim::Game::Current().NoteCaughtFailure();
    }
}

}  // namespace host
