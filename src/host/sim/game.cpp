/*
 * Runs a simulated game process for the plug-in: a Game owns simulated memory, builds the entity
 * pools, the entity method table, the screen size, the typed-keys buffer, the player info and the
 * camera, and then lets each handler group register its script and routine handlers. The plug-in
 * is opened with dlopen, and its state view is read through the OrvexPluginView symbol. Each Frame
 * fires the plug-in's registered callbacks. Key presses, script commands, routine calls, writes,
 * fonts and draws are all simulated and logged so that they can be checked. Only one Game may
 * exist at a time, and it is reachable through Current.
 */
#include "host/sim/game.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include "host/records/entity.h"
#include "host/records/game_globals.h"
#include "host/records/pools.h"
#include "host/sim/argument_checks.h"
#include "host/sim/game_fault.h"
#include "host/sim/handler_groups.h"
#include "host/sim/key_script.h"
#include "host/sim/spawn_models.h"
#include "host/virtual_keys.h"
#include "plugin/plugin_view.h"

namespace sim {

namespace {

// The one running game: the constructor sets it, the destructor clears it, and Current reads it.
Game* g_current = nullptr;

// The address of a pool's pointer word, the bytes of each entity record, the number of slots, and
// the type byte that CreateEntity writes into each record made in that pool.
struct PoolLayout {
    GameAddr pointer;
    std::uint32_t stride;
    std::uint32_t slots;
    std::uint8_t entityType;  // low three bits of the type byte
};

// Indexed by static_cast<int>(Pool) throughout, so the rows must stay in the order of the Pool
// enumeration: peds, vehicles, buildings, objects.
constexpr PoolLayout kPools[kPoolCount] = {
    {pools::kPedPoolPtr, pools::kPedStride, 140, 3},
    {pools::kVehiclePoolPtr, pools::kVehicleStride, 110, 2},
    {pools::kBuildingPoolPtr, pools::kBuildingStride, 16, 1},
    {pools::kObjectPoolPtr, pools::kObjectStride, 350, 4},
};

// Every entity record starts with the address of its method table; the
// table's entries are the keys of the entity method handlers.
constexpr GameAddr kEntityMethodTable = 0xFFFFE000;
// Each slot is a 4-byte word, so SetUpWorld maps 256 bytes for the table.
constexpr std::uint32_t kEntityMethodCount = 64;

// Where SetUpWorld creates player 0's ped, with heading 0.
constexpr Vec3 kPlayerStart{2488.56f, -1666.84f, 13.34f};

using game::kTypedKeys;
using game::kTypedKeysSize;
// Written into the camera record's field-of-view entry during setup.
constexpr float kCameraFieldOfView = 70.0f;

// The environment variable wins over the path built in at compile time; for example, Build::Orvex
// reads ORVEX_PLUGIN_ORVEX first, and every other build reads ORVEX_PLUGIN_HOSTFONT.
const char* PluginPath(Build build) {
    if (const char* env = std::getenv(build == Build::Orvex ? "ORVEX_PLUGIN_ORVEX" : "ORVEX_PLUGIN_HOSTFONT")) return env;
    return build == Build::Orvex ? ORVEX_PLUGIN_ORVEX : ORVEX_PLUGIN_HOSTFONT;
}

// For example, 90 degrees gives pi/2, about 1.5708.
float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

}  // namespace

// Floats go through a stream so they print in its default format, for example 2.5 as 2.5; text is
// quoted. Any kind that is not listed gives an empty string.
std::string Value::ToString() const {
    switch (kind) {
    case Kind::Int: return std::to_string(i);
    case Kind::Float: {
        std::ostringstream out;
        out << f;
        return out.str();
    }
    case Kind::Text: return "\"" + text + "\"";
    }
    return {};
}

// Throws GameFault rather than returning a dangling reference when no Game has been constructed.
Game& Game::Current() {
    if (!g_current) throw GameFault("no simulated game is running");
    return *g_current;
}

// Refuses a second game, then registers itself before setup, so that code run during setup can
// reach Current. mkdtemp replaces the XXXXXX in place with a unique name.
Game::Game() {
    if (g_current) throw std::logic_error("one simulated game at a time");
    g_current = this;
    char dir[] = "/tmp/orvex-game-XXXXXX";
    if (!mkdtemp(dir)) throw std::runtime_error("cannot create a game directory");
    // The trailing slash lets WriteFile, ReadFile and FileExists append a file name directly.
    dataDir_ = std::string(dir) + "/";
    ownsDataDir_ = true;
    // Setup runs before the handler groups register, so the pools, the player ped and the mapped
    // records already exist when they do.
    SetUpWorld();
    RegisterHandlers();
}

// The plug-in is closed first. The data directory is deleted only if this game created it, and
// deletion errors are ignored.
Game::~Game() {
    UnloadPlugin();
    if (ownsDataDir_) {
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }
    g_current = nullptr;
}

// For each pool: 4 bytes at the pool pointer, a 12-byte pool record holding the entities, flags
// and size, the entity block, and one flag byte per slot. Every flag starts with the free bit set,
// so every slot starts empty; for peds that is 140 records and 140 flags.
void Game::SetUpWorld() {
    for (int p = 0; p < kPoolCount; ++p) {
        const PoolLayout& layout = kPools[p];
        memory_.Map(layout.pointer, 4);
        const GameAddr record = memory_.Allocate(12);
        const GameAddr entities = memory_.Allocate(layout.stride * layout.slots);
        const GameAddr flags = memory_.Allocate(layout.slots);
        for (std::uint32_t s = 0; s < layout.slots; ++s) memory_.Set<std::uint8_t>(flags + s, pools::kFreeBit);
        memory_.Set<GameAddr>(record + pools::kEntities, entities);
        memory_.Set<GameAddr>(record + pools::kFlags, flags);
        memory_.Set<std::uint32_t>(record + pools::kSize, layout.slots);
        memory_.Set<GameAddr>(layout.pointer, record);
        poolRecords_[p] = record;
    }

    // Every record created by CreateEntity points its first word here, and each entry holds
    // EntityMethodKey of its slot.
    memory_.Map(kEntityMethodTable, 4 * kEntityMethodCount);
    for (std::uint32_t slot = 0; slot < kEntityMethodCount; ++slot)
        memory_.Set<GameAddr>(kEntityMethodTable + 4 * slot, EntityMethodKey(slot));

    // Two 32-bit words, width then height, starting at 1920 by 1080.
    memory_.Map(game::kScreenWidth, 8);
    SetScreenSize(1920, 1080);

    memory_.Map(kTypedKeys, kTypedKeysSize);

    // Two player-info records. The player ped is made after the pools exist, and its address goes
    // into the first word of player 0's record.
    memory_.Map(game::kPlayerInfo, game::kPlayerInfoSize * 2);
    playerPed_ = CreateEntity(Pool::Ped, 0, kPlayerStart, 0.0f);
    memory_.Set<GameAddr>(game::kPlayerInfo, playerPed_);

    // Sized to reach the field-of-view word of the fourth camera entry: the first entry's field,
    // three strides further, plus the 4 bytes of the float.
    memory_.Map(game::kCamera, game::kCameraEntryFov + 3 * game::kCameraEntryStride + 4);
    memory_.Set<float>(game::kCamera + game::kCameraEntryFov, kCameraFieldOfView);
}

// Each group adds its handlers; a second handler for the same opcode or address throws from
// SetScriptHandler or SetRoutineHandler.
void Game::RegisterHandlers() {
    for (HandlerGroup group : HandlerGroups()) group(*this);
}

// --- plug-in ---

void Game::LoadPlugin(Build build) {
    // Only one plug-in at a time. RTLD_NOW resolves every symbol at load time, so unresolved
    // references fail here with dlerror's text.
    if (library_) throw std::logic_error("a plug-in is loaded already");
    build_ = build;
    library_ = dlopen(PluginPath(build), RTLD_NOW | RTLD_LOCAL);
    if (!library_) throw std::runtime_error(std::string("cannot load the plug-in: ") + dlerror());
    auto view = reinterpret_cast<const PluginView* (*)()>(dlsym(library_, "OrvexPluginView"));
    if (!view) throw std::runtime_error("the plug-in has no state view");
    view_ = view();
}

// Event lists and hooked flags are cleared before dlclose, because the entries point into the
// library; after unloading, events fire nothing.
void Game::UnloadPlugin() {
    if (!library_) return;
    for (auto& event : events_)
        for (auto& list : event) list.clear();
    for (bool& hooked : hooked_) hooked = false;
    dlclose(library_);
    library_ = nullptr;
    view_ = nullptr;
}

// Throws when LoadPlugin has not succeeded.
const PluginView& Game::View() const {
    if (!view_) throw std::logic_error("no plug-in is loaded");
    return *view_;
}

// --- frames and events ---

void Game::Frame() {
    // The counter goes up first, so logs made during this frame carry its new number. Draws and
    // prints are kept per frame only, then the start steps run, then Frame, Draw and the optional
    // AltDraw pass, whose draws are marked through inAltPass_.
    ++frame_;
    frameDraws_.clear();
    framePrints_.clear();
    for (const auto& step : frameStartSteps_) step(*this);
    FireEvent(host::GameEvent::Frame);
    FireEvent(host::GameEvent::Draw);
    if (altDraw_) {
        inAltPass_ = true;
        FireEvent(host::GameEvent::AltDraw);
        inAltPass_ = false;
    }
}

// Runs count frames in turn; zero or a negative count runs none.
void Game::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

// The guard restores the outer event even if a callback throws, so a command run inside a nested
// event is logged with the right event number.
void Game::FireEvent(host::GameEvent event) {
    // Commands remember the event they came from; an event may fire another.
    struct CurrentEvent {
        int& current;
        int outer;
        ~CurrentEvent() { current = outer; }
    } restore{currentEvent_, currentEvent_};
    currentEvent_ = static_cast<int>(event);
    // When eventSites_ is set it takes over firing completely, and the registered lists are not
    // walked.
    if (eventSites_) {
        eventSites_(event);
        return;
    }
    const int e = static_cast<int>(event);
    // Only events marked hooked run their lists, and AddEventEntry marks them only for a supported
    // build.
    if (!hooked_[e]) return;
    for (int list = 0; list < 2; ++list) {
        // The game's own code runs between the two lists. A callback may add
        // to a list while it runs, so walk by index over a stable count.
        const auto& entries = events_[e][list];
        // The count is fixed before the walk, so entries added during it first run at the next
        // firing. Elements are read again through events_ by index, because push_back may
        // reallocate and leave a held reference dangling.
        const std::size_t count = entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            const EventEntry& entry = events_[e][list][i];
            // An entry runs its plain function pointer when set, otherwise its callable.
            if (entry.plain) entry.plain();
            else entry.callable();
        }
    }
}

void Game::StartGraphics() { FireEvent(host::GameEvent::GraphicsInit); }

// Before maps to list 0 and every other list to 1; FireEvent walks list 0 first.
const std::vector<Game::EventEntry>& Game::EventEntries(host::GameEvent event, host::EventList list) const {
    return events_[static_cast<int>(event)][list == host::EventList::Before ? 0 : 1];
}

// A plain pointer already in the list is not added twice; callables are always appended. In an
// unsupported build entries are stored but never fire, because hooked_ stays false.
void Game::AddEventEntry(host::GameEvent event, host::EventList list, EventEntry entry) {
    const int e = static_cast<int>(event);
    auto& entries = events_[e][list == host::EventList::Before ? 0 : 1];
    if (entry.plain) {
        for (const EventEntry& existing : entries)
            if (existing.plain == entry.plain) return;
    }
    entries.push_back(std::move(entry));
    if (supportedBuild_) hooked_[e] = true;
}

bool Game::EventHooked(host::GameEvent event) const { return hooked_[static_cast<int>(event)]; }

// --- keys ---

namespace {

// The game's key state counts a left or right Shift, Ctrl or Alt as the
// generic key too; 0 for every other key.
int GenericOf(int vk) {
    // Maps each side-specific modifier to its generic code, so KeyHeld and Press can treat the
    // generic key as held.
    switch (vk) {
    case vk::LShift: case vk::RShift: return vk::Shift;
    case vk::LControl: case vk::RControl: return vk::Control;
    case vk::LMenu: case vk::RMenu: return vk::Menu;
    default: return 0;
    }
}

}  // namespace

// A generic key counts as held when either side is held; for example Shift with only LShift down
// gives true through the loop.
bool Game::KeyHeld(int vk) const {
    if (keys_[vk].held) return true;
    for (int side = 0; side < 256; ++side)
        if (keys_[side].held && GenericOf(side) == vk) return true;
    return false;
}

// Codes outside 0 to 255 are ignored. The generic key gets a new press only if neither side was
// already held, so RShift pressed while LShift is down adds no Shift press. Letters and digits
// enter the typed buffer only on a fresh press, not while held.
void Game::Press(int vk) {
    if (vk < 0 || vk > 255) return;
    if (const int generic = GenericOf(vk); generic && !KeyHeld(generic)) keys_[generic].pending = true;
    if (!keys_[vk].held) {
        keys_[vk].pending = true;
        if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) AddTypedKey(static_cast<char>(vk));
    }
    keys_[vk].held = true;
}

// The buffer holds the newest key first: everything shifts right by one, the character before the
// terminator is dropped, and the last byte stays 0. For example, "BA" followed by C becomes "CBA".
void Game::AddTypedKey(char key) {
    char text[kTypedKeysSize];
    memory_.Read(kTypedKeys, text, kTypedKeysSize);
    std::memmove(text + 1, text, kTypedKeysSize - 2);
    text[0] = key;
    text[kTypedKeysSize - 1] = 0;
    memory_.Write(kTypedKeys, text, kTypedKeysSize);
}

// Each character goes in front, so the buffer holds the code reversed; "AB" leaves "BA".
void Game::TypeCheat(const std::string& code) {
    for (char c : code) AddTypedKey(c);
}

// strnlen keeps the read inside the buffer even if no terminator is found.
std::string Game::TypedKeys() const {
    char text[kTypedKeysSize];
    memory_.Read(kTypedKeys, text, kTypedKeysSize);
    return std::string(text, strnlen(text, kTypedKeysSize));
}

// Zeroing the first byte empties the string that TypedKeys returns.
void Game::ClearTypedKeys() { memory_.Set<std::uint8_t>(kTypedKeys, 0); }

// The pending flag is kept, so a key pressed and released before a query still reports its press.
void Game::Release(int vk) {
    if (vk < 0 || vk > 255) return;
    keys_[vk].held = false;
}

// Bit 15 means held (including through a side key), and bit 0 means pressed since the last query.
// The query consumes the press: after Press('A') it gives 0x8001, then 0x8000.
std::uint16_t Game::QueryKey(int vk) {
    if (vk < 0 || vk > 255) return 0;
    KeyState& key = keys_[vk];
    std::uint16_t state = KeyHeld(vk) ? 0x8000 : 0;
    if (key.pending) state |= 1;
    key.pending = false;
    return state;
}

// The keys are down for exactly one frame, then released.
void Game::Tap(std::initializer_list<int> keys) {
    for (int vk : keys) Press(vk);
    Frame();
    for (int vk : keys) Release(vk);
}

// Each step runs in this order: releases, then holds, then device lost and reset, then tapped keys
// pressed, then its frames, then the tapped keys released unless a hold word is keeping them down.
void Game::PlayKeys(const std::string& script) {
    std::set<int> holding;  // keys a KEY_DOWN word holds: a tap leaves them down
    for (const KeyStep& step : ParseKeyScript(script)) {
        for (int vk : step.release) {
            Release(vk);
            holding.erase(vk);
        }
        for (int vk : step.hold) {
            Press(vk);
            holding.insert(vk);
        }
        if (step.deviceReset) {
            FireEvent(host::GameEvent::DeviceLost);
            FireEvent(host::GameEvent::DeviceReset);
        }
        for (int vk : step.keys) Press(vk);
        for (int i = 0; i < step.frames; ++i) Frame();
        for (int vk : step.keys)
            if (!holding.count(vk)) Release(vk);
    }
}

// --- modules, files ---

static std::string Lower(std::string text) {
    // Lowercases byte by byte, so module names match regardless of case.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void Game::LoadModule(const std::string& name) { modules_.insert(Lower(name)); }
void Game::UnloadModule(const std::string& name) { modules_.erase(Lower(name)); }
bool Game::ModuleLoaded(const std::string& name) const { return modules_.count(Lower(name)) != 0; }

// Giving a directory deletes the temporary one this game made and stops owning it. A slash is
// appended unless the name is empty or already ends in one.
void Game::SetDataDirectory(const std::string& dir) {
    if (ownsDataDir_) {
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
        ownsDataDir_ = false;
    }
    dataDir_ = dir.empty() || dir.back() == '/' ? dir : dir + "/";
}

void Game::WriteFile(const std::string& name, const std::string& contents) const {
    std::ofstream out(dataDir_ + name, std::ios::binary);
    out << contents;
    // Throws when the file cannot be opened or the write fails.
    if (!out) throw std::runtime_error("cannot write " + name);
}

std::string Game::ReadFile(const std::string& name) const {
    std::ifstream in(dataDir_ + name, std::ios::binary);
    std::ostringstream text;
    // A file that cannot be opened yields an empty string rather than an error.
    text << in.rdbuf();
    return text.str();
}

bool Game::FileExists(const std::string& name) const { return std::filesystem::exists(dataDir_ + name); }

// --- world ---

GameAddr Game::PoolRecord(Pool pool) const { return poolRecords_[static_cast<int>(pool)]; }

// Reads the slot count from the pool record in simulated memory.
std::uint32_t Game::PoolSize(Pool pool) const { return memory_.Get<std::uint32_t>(PoolRecord(pool) + pools::kSize); }

GameAddr Game::PoolSlotAddress(Pool pool, std::uint32_t slot) const {
    // The entity block's base plus slot times the pool's stride.
    return memory_.Get<GameAddr>(PoolRecord(pool) + pools::kEntities) + slot * kPools[static_cast<int>(pool)].stride;
}

// A slot is in use when its flag byte has the free bit clear.
bool Game::SlotUsed(Pool pool, std::uint32_t slot) const {
    const GameAddr flags = memory_.Get<GameAddr>(PoolRecord(pool) + pools::kFlags);
    return (memory_.Get<std::uint8_t>(flags + slot) & pools::kFreeBit) == 0;
}

std::vector<GameAddr> Game::Entities(Pool pool) const {
    std::vector<GameAddr> used;
    for (std::uint32_t s = 0; s < PoolSize(pool); ++s)
        if (SlotUsed(pool, s)) used.push_back(PoolSlotAddress(pool, s));
    return used;
}

// Takes the first free slot, bumps its generation within the mask, and stores only those bits as
// the new flag. The record is zeroed, then given the method table, a newly allocated matrix, its
// model, its type and default health, as sketched below. Returns 0 when every slot is taken.
GameAddr Game::CreateEntity(Pool pool, int model, Vec3 pos, float headingDegrees) {
    const PoolLayout& layout = kPools[static_cast<int>(pool)];
    const GameAddr flags = memory_.Get<GameAddr>(PoolRecord(pool) + pools::kFlags);
    for (std::uint32_t s = 0; s < PoolSize(pool); ++s) {
        const std::uint8_t flag = memory_.Get<std::uint8_t>(flags + s);
        if (!(flag & pools::kFreeBit)) continue;
        const std::uint8_t generation = static_cast<std::uint8_t>(((flag & pools::kGenerationMask) + 1) & pools::kGenerationMask);
        memory_.Set<std::uint8_t>(flags + s, generation);
        const GameAddr entity = PoolSlotAddress(pool, s);
        const std::vector<std::uint8_t> zero(layout.stride, 0);
        memory_.Write(entity, zero.data(), layout.stride);
        memory_.Set<GameAddr>(entity, kEntityMethodTable);
        memory_.Set<GameAddr>(entity + entity::kMatrixPtr, memory_.Allocate(entity::kMatrixSize));
        memory_.Set<std::uint16_t>(entity + entity::kModelIndex, static_cast<std::uint16_t>(model));
        memory_.Set<std::uint8_t>(entity + entity::kType, layout.entityType);
        if (pool == Pool::Ped) memory_.Set<float>(entity + ped::kHealth, 100.0f);
        if (pool == Pool::Vehicle) memory_.Set<float>(entity + vehicle::kHealth, 1000.0f);
        SetPosition(entity, pos);
        SetHeadingDegrees(entity, headingDegrees);
        return entity;
    }
    return 0;
}

// Unseats the ped, or the vehicle's driver, then sets the free bit while keeping the generation,
// so old handles stop resolving. The record's bytes are left as they were.
void Game::RemoveEntity(GameAddr entity) {
    const Pool pool = PoolOf(entity);
    if (pool == Pool::Ped) TakePedOutOfVehicle(entity);
    if (pool == Pool::Vehicle) {
        if (GameAddr driver = Driver(entity)) TakePedOutOfVehicle(driver);
    }
    // The slot index comes from the offset into the pool's entity block.
    const std::uint32_t slot = (entity - PoolSlotAddress(pool, 0)) / kPools[static_cast<int>(pool)].stride;
    const GameAddr flags = memory_.Get<GameAddr>(PoolRecord(pool) + pools::kFlags);
    memory_.Set<std::uint8_t>(flags + slot, memory_.Get<std::uint8_t>(flags + slot) | pools::kFreeBit);
}

// An address counts only if it is the exact start of a slot in some pool; any other address throws
// GameFault.
Pool Game::PoolOf(GameAddr entity) const {
    for (int p = 0; p < kPoolCount; ++p) {
        const Pool pool = static_cast<Pool>(p);
        const GameAddr first = PoolSlotAddress(pool, 0);
        const std::uint32_t stride = kPools[p].stride;
        if (entity >= first && entity < first + stride * PoolSize(pool) && (entity - first) % stride == 0) return pool;
    }
    throw GameFault("not an entity of the game's pools: " + Hex(entity));
}

// A version that does not throw: 0, addresses outside the pools and free slots all give false.
bool Game::EntityExists(GameAddr entity) const {
    if (entity == 0) return false;
    try {
        const Pool pool = PoolOf(entity);
        return SlotUsed(pool, (entity - PoolSlotAddress(pool, 0)) / kPools[static_cast<int>(pool)].stride);
    } catch (const GameFault&) {
        return false;
    }
}

// The handle is the slot number shifted left 8, combined with the flag byte; slot 3 with flag 5
// gives 0x305. Entity 0 gives -1.
std::int32_t Game::HandleOf(GameAddr entity) const {
    if (entity == 0) return -1;
    const Pool pool = PoolOf(entity);
    const std::uint32_t slot = (entity - PoolSlotAddress(pool, 0)) / kPools[static_cast<int>(pool)].stride;
    const GameAddr flags = memory_.Get<GameAddr>(PoolRecord(pool) + pools::kFlags);
    return static_cast<std::int32_t>((slot << 8) | memory_.Get<std::uint8_t>(flags + slot));
}

// Negative or out-of-range handles give 0, as does a flag byte that no longer matches. That covers
// a removed entity (its free bit is now set) and a slot reused under a newer generation.
GameAddr Game::EntityFromHandle(Pool pool, std::int32_t handle) const {
    if (handle < 0) return 0;
    const std::uint32_t slot = static_cast<std::uint32_t>(handle) >> 8;
    if (slot >= PoolSize(pool)) return 0;
    const GameAddr flags = memory_.Get<GameAddr>(PoolRecord(pool) + pools::kFlags);
    if (memory_.Get<std::uint8_t>(flags + slot) != static_cast<std::uint8_t>(handle & 0xFF)) return 0;
    return PoolSlotAddress(pool, slot);
}

// Entities with a matrix keep their position in it; those without one use the placement fields.
Vec3 Game::Position(GameAddr entity) const {
    const GameAddr matrix = memory_.Get<GameAddr>(entity + entity::kMatrixPtr);
    const GameAddr at = matrix ? matrix + entity::kMatrixPos : entity + entity::kPlacementPos;
    return {memory_.Get<float>(at), memory_.Get<float>(at + 4), memory_.Get<float>(at + 8)};
}

void Game::SetPosition(GameAddr entity, Vec3 pos) {
    const GameAddr matrix = memory_.Get<GameAddr>(entity + entity::kMatrixPtr);
    const GameAddr at = matrix ? matrix + entity::kMatrixPos : entity + entity::kPlacementPos;
    memory_.Set<float>(at, pos.x);
    memory_.Set<float>(at + 4, pos.y);
    memory_.Set<float>(at + 8, pos.z);
}

// Peds store their heading in radians; other entities derive it from the matrix's forward vector
// as atan2(-x, y), so forward (-1, 0) gives 90. The result is folded into the range 0 to 360.
float Game::HeadingDegrees(GameAddr entity) const {
    const GameAddr matrix = memory_.Get<GameAddr>(entity + entity::kMatrixPtr);
    float radians = 0.0f;
    if (PoolOf(entity) == Pool::Ped) {
        radians = memory_.Get<float>(entity + ped::kHeading);
    } else if (matrix) {
        radians = std::atan2(-memory_.Get<float>(matrix + entity::kMatrixForward),
                             memory_.Get<float>(matrix + entity::kMatrixForward + 4));
    } else {
        radians = memory_.Get<float>(entity + entity::kPlacementHeading);
    }
    float degrees = radians * 180.0f / std::numbers::pi_v<float>;
    if (degrees < 0.0f) degrees += 360.0f;
    if (degrees >= 360.0f) degrees -= 360.0f;
    return degrees;
}

// Writes the rotation rows right (c, s, 0), forward (-s, c, 0) and up (0, 0, 1). At 90 degrees
// forward becomes (-1, 0, 0), which HeadingDegrees reads back as 90.
void Game::SetHeadingDegrees(GameAddr entity, float degrees) {
    const float h = Radians(degrees);
    const GameAddr matrix = memory_.Get<GameAddr>(entity + entity::kMatrixPtr);
    if (PoolOf(entity) == Pool::Ped) memory_.Set<float>(entity + ped::kHeading, h);
    if (!matrix) {
        memory_.Set<float>(entity + entity::kPlacementHeading, h);
        return;
    }
    const float c = std::cos(h), s = std::sin(h);
    const float rows[3][3] = {{c, s, 0.0f}, {-s, c, 0.0f}, {0.0f, 0.0f, 1.0f}};
    const std::uint32_t offsets[3] = {entity::kMatrixRight, entity::kMatrixForward, entity::kMatrixUp};
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k) memory_.Set<float>(matrix + offsets[r] + 4 * k, rows[r][k]);
}

int Game::Model(GameAddr entity) const { return memory_.Get<std::uint16_t>(entity + entity::kModelIndex); }

GameAddr Game::VehicleOfPed(GameAddr ped) const { return memory_.Get<GameAddr>(ped + ped::kVehicle); }

GameAddr Game::Driver(GameAddr vehicle) const { return memory_.Get<GameAddr>(vehicle + vehicle::kDriver); }

// Scans the whole ped pool for peds whose vehicle is this one, leaving out the driver.
std::vector<GameAddr> Game::Passengers(GameAddr vehicle) const {
    std::vector<GameAddr> inside;
    for (GameAddr ped : Entities(Pool::Ped))
        if (VehicleOfPed(ped) == vehicle && Driver(vehicle) != ped) inside.push_back(ped);
    return inside;
}

// Frees the ped's old seat and unseats the current driver, then links both ways and moves the ped
// to the vehicle's position.
void Game::PutPedIntoVehicle(GameAddr ped, GameAddr vehicle) {
    TakePedOutOfVehicle(ped);
    if (GameAddr driver = Driver(vehicle)) TakePedOutOfVehicle(driver);
    memory_.Set<GameAddr>(ped + ped::kVehicle, vehicle);
    memory_.Set<GameAddr>(vehicle + vehicle::kDriver, ped);
    SetPosition(ped, Position(vehicle));
}

void Game::PutPedIntoPassengerSeat(GameAddr ped, GameAddr vehicle, std::uint32_t seat) {
    TakePedOutOfVehicle(ped);
    // Passenger seat n is the word 4 times n bytes past the first passenger word; any ped already
    // sitting there is unseated first.
    const GameAddr at = vehicle + vehicle::kFirstPassenger + 4 * seat;
    if (GameAddr sitting = memory_.Get<GameAddr>(at)) TakePedOutOfVehicle(sitting);
    memory_.Set<GameAddr>(ped + ped::kVehicle, vehicle);
    memory_.Set<GameAddr>(at, ped);
    SetPosition(ped, Position(vehicle));
}

// Treats the kSeatCount words starting at the driver word as the seats and clears each one that
// holds this ped.
void Game::TakePedOutOfVehicle(GameAddr ped) {
    const GameAddr vehicle = VehicleOfPed(ped);
    if (!vehicle) return;
    for (std::uint32_t seat = 0; seat < vehicle::kSeatCount; ++seat)
        if (memory_.Get<GameAddr>(vehicle + vehicle::kDriver + 4 * seat) == ped)
            memory_.Set<GameAddr>(vehicle + vehicle::kDriver + 4 * seat, 0);
    memory_.Set<GameAddr>(ped + ped::kVehicle, 0);
}

// --- handlers ---

void Game::SetScriptHandler(std::uint16_t opcode, ScriptHandler handler) {
    // A second handler for the same opcode throws instead of replacing the first.
    if (!scriptHandlers_.emplace(opcode, std::move(handler)).second)
        throw std::logic_error("two handlers for script command " + Hex(opcode, 4));
}

void Game::SetRoutineHandler(GameAddr address, RoutineHandler handler) {
    if (!routineHandlers_.emplace(address, std::move(handler)).second)
        throw std::logic_error("two handlers for the game routine at " + Hex(address));
}

// Both entry points wrap their arguments in a ScriptCall and share RunCall.
bool Game::RunScriptCommand(std::uint16_t opcode, const host::ScriptArg* args, std::size_t count) {
    ScriptCall call(*this, opcode, args, count);
    return RunCall(call);
}

bool Game::RunCodedCommand(std::uint16_t opcode, const CodedCommand& command) {
    ScriptCall call(*this, opcode, command);
    return RunCall(call);
}

// A missing handler throws, and arguments are checked before the handler runs. Inputs and entities
// are logged before the handler and outputs after it. The entry is appended only once the handler
// returns, so commands nested inside it appear first, and a throwing handler leaves no entry.
bool Game::RunCall(ScriptCall& call) {
    const std::uint16_t opcode = call.Opcode();
    auto found = scriptHandlers_.find(opcode);
    if (found == scriptHandlers_.end()) throw GameFault("no handler for script command " + Hex(opcode, 4));
    CheckCommandArguments(*this, call);
    ScriptLogEntry entry;
    entry.opcode = opcode;
    entry.args = call.LoggedInputs();
    entry.entities = call.LoggedEntities();
    entry.result = found->second(*this, call);
    entry.outputs = call.LoggedOutputs();
    entry.frame = frame_;
    entry.event = currentEvent_;
    scriptLog_.push_back(std::move(entry));
    return scriptLog_.back().result;
}

Value Game::CallRoutine(GameAddr address, std::vector<Value> args) {
    auto found = routineHandlers_.find(address);
    if (found == routineHandlers_.end()) throw GameFault("no handler for the game routine at " + Hex(address));
    CheckRoutineArguments(*this, address, args);
    // The entry is appended before the handler runs, so nested calls follow it. It is then updated
    // by index, because push_back may reallocate. If the handler throws, the entry keeps an empty
    // result.
    const std::size_t logged = routineLog_.size();
    routineLog_.push_back({address, args, frame_, Value{}});
    const Value result = found->second(*this, args);
    routineLog_[logged].result = result;
    return result;
}

// Logs each write with its frame and a copy of its bytes, after writing them into memory.
void Game::PluginWrite(GameAddr address, const void* in, std::uint32_t size) {
    memory_.Write(address, in, size);
    const auto* bytes = static_cast<const std::uint8_t*>(in);
    writeLog_.push_back({frame_, address, std::vector<std::uint8_t>(bytes, bytes + size)});
}

// --- screen ---

int Game::ScreenWidth() const { return memory_.Get<std::int32_t>(game::kScreenWidth); }
int Game::ScreenHeight() const { return memory_.Get<std::int32_t>(game::kScreenHeight); }

void Game::SetScreenSize(int width, int height) {
    memory_.Set<std::int32_t>(game::kScreenWidth, width);
    memory_.Set<std::int32_t>(game::kScreenHeight, height);
}

// Handles are 1-based indices, so 0 is never issued; released fonts keep their slot, so handles
// are not reused.
host::FontHandle Game::CreateFont(int height, int weight, const std::string& face) {
    fonts_.push_back({height, weight, face, false});
    return fonts_.size();
}

void Game::ReleaseFont(host::FontHandle font) {
    // Handle 0, unknown handles and a second release all throw.
    if (font == 0 || font > fonts_.size() || fonts_[font - 1].released)
        throw GameFault("release of a font that is not held: " + std::to_string(font));
    fonts_[font - 1].released = true;
}

const FontRecord* Game::Font(host::FontHandle font) const {
    return font == 0 || font > fonts_.size() ? nullptr : &fonts_[font - 1];
}

// Draws are stored for the current frame only, marked if they come from the AltDraw pass; the next
// Frame clears them.
void Game::DrawFontText(host::FontHandle font, const std::string& text, int x, int y, std::uint32_t argb) {
    const FontRecord* record = Font(font);
    if (!record || record->released) throw GameFault("draw with a font that is not held: " + std::to_string(font));
    frameDraws_.push_back({text, x, y, argb, font, inAltPass_});
}

void Game::AddGamePrint(GamePrintEntry entry) {
    // Marked the same way as draws, so checks can tell the AltDraw pass apart.
    entry.altPass = inAltPass_;
    framePrints_.push_back(std::move(entry));
}

// --- logs ---

void Game::AddMessage(const std::string& text, std::uint32_t timeMs) { messages_.push_back({text, timeMs, frame_}); }

// Names never read give 0.
int Game::FileReads(const std::string& name) const {
    auto found = fileReads_.find(name);
    return found == fileReads_.end() ? 0 : found->second;
}

// Clears script, routine, write and message logs only; frame draws, prints and file-read counts
// are kept.
void Game::ClearLogs() {
    scriptLog_.clear();
    routineLog_.clear();
    writeLog_.clear();
    messages_.clear();
}

// Returns copies of the matching entries, in the order they ran.
std::vector<ScriptLogEntry> Game::CommandsWithOpcode(std::uint16_t opcode) const {
    std::vector<ScriptLogEntry> found;
    for (const ScriptLogEntry& entry : scriptLog_)
        if (entry.opcode == opcode) found.push_back(entry);
    return found;
}

}  // namespace sim
