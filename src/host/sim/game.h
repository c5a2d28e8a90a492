// The simulated game process: memory with the game's records, the entity
// pools, the script interpreter and routines (as handlers acting on that
// memory), the hooked events, keys, modules and the screen. It loads a
// plug-in library the way the game's loader does and runs frames.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/events.h"
#include "host/game_addr.h"
#include "host/script.h"
#include "host/sim/memory.h"
#include "host/sim/value.h"
#include "host/text.h"

struct PluginView;

namespace sim {

enum class Build { Orvex, HostFont };
enum class Pool { Ped = 0, Vehicle = 1, Building = 2, Object = 3 };
constexpr int kPoolCount = 4;

struct Vec3 {
    float x = 0, y = 0, z = 0;
};

// One script command as the game saw it.
struct ScriptLogEntry {
    std::uint16_t opcode = 0;
    std::vector<Value> args;     // inputs, entities as the game's handles
    std::vector<Value> outputs;  // what the command gave back
    std::vector<GameAddr> entities;  // entities passed as such, by address (not those a game's own script code passes as handles)
    bool result = false;
    int frame = 0;
    int event = -1;  // the host::GameEvent the command came from, -1 outside any
};

struct RoutineLogEntry {
    GameAddr address = 0;
    std::vector<Value> args;
    int frame = 0;
    Value result{};
};

// One write of the plug-in to game memory, through the host interface.
struct WriteLogEntry {
    int frame = 0;
    GameAddr address = 0;
    std::vector<std::uint8_t> bytes;
};

struct MessageLogEntry {
    std::string text;
    std::uint32_t timeMs = 0;
    int frame = 0;
};

struct FontDrawEntry {
    std::string text;
    int x = 0, y = 0;
    std::uint32_t argb = 0;
    host::FontHandle font = 0;
    bool altPass = false;  // drawn in the alt-draw pass
};

// The game font's state as its routines last set it; colours ARGB.
struct GameFontState {
    int style = 0;
    float scaleX = 1.0f, scaleY = 1.0f;
    std::uint32_t color = 0xFFFFFFFF;
    float fade = 255.0f;
    float slant = 0.0f;
    std::uint32_t dropColor = 0xFF000000;
    int alignment = 1;
    float wrapX = 0.0f;
    bool proportional = true;
    bool background = false, backgroundSecond = false;
    bool justify = false;
    int edge = 0;
};

struct GamePrintEntry {
    enum class Kind { Screen, Corner } kind = Kind::Screen;
    std::string text;
    float x = 0, y = 0;  // screen point, or distances from the right and bottom edges
    float offsetAcross = 0, offsetDown = 0;
    host::GameTextStyle style{};
    // Prints through the game's font routines: the pixel the game printed at
    // and the font state it printed with.
    bool byFontRoutines = false;
    float pixelX = 0, pixelY = 0;
    GameFontState font{};
    bool altPass = false;  // printed in the alt-draw pass
};

struct FontRecord {
    int height = 0, weight = 0;
    std::string face;
    bool released = false;
};

// A command read from the game's own script code (a library under
// emulation): inputs come as Int, Float or Text, entities as their handles;
// outputs are local variables of no fixed type (listed as OutInt), so the
// handler's own reads and writes decide the types.
struct CodedCommand {
    std::vector<host::ScriptArg> args;
    // The entity an argument's handle names (0 for none).
    std::function<GameAddr(std::size_t i, std::int32_t handle)> entityOf;
    // Writes the 32 bits of output i into its local variable.
    std::function<void(std::size_t i, std::uint32_t bits)> setLocal;
};

// One script command call, as a handler sees it.
class ScriptCall {
public:
    ScriptCall(class Game& game, std::uint16_t opcode, const host::ScriptArg* args, std::size_t count);
    ScriptCall(class Game& game, std::uint16_t opcode, const CodedCommand& coded);

    std::uint16_t Opcode() const { return opcode_; }
    std::size_t Count() const { return count_; }
    const host::ScriptArg& Arg(std::size_t i) const { return At(i); }
    std::int32_t Int(std::size_t i) const;
    float Float(std::size_t i) const;
    std::string Text(std::size_t i) const;
    GameAddr Entity(std::size_t i) const;  // 0 for a null or stale handle
    std::int32_t Handle(std::size_t i) const;
    void SetInt(std::size_t i, std::int32_t v);
    void SetFloat(std::size_t i, float v);
    void SetEntity(std::size_t i, GameAddr entity);

    std::vector<Value> LoggedInputs() const;
    std::vector<GameAddr> LoggedEntities() const;
    const std::vector<Value>& LoggedOutputs() const { return outputs_; }

private:
    const host::ScriptArg& At(std::size_t i) const;
    class Game& game_;
    std::uint16_t opcode_;
    const host::ScriptArg* args_;
    std::size_t count_;
    std::vector<Value> outputs_;
    const CodedCommand* coded_ = nullptr;
};

using ScriptHandler = std::function<bool(Game&, ScriptCall&)>;
using RoutineHandler = std::function<Value(Game&, const std::vector<Value>&)>;

class Game {
public:
    Game();
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The one game the host interface talks to.
    static Game& Current();

    // --- plug-in ---
    void SetSupportedBuild(bool supported) { supportedBuild_ = supported; }
    bool SupportedBuild() const { return supportedBuild_; }
    void LoadPlugin(Build build);
    void UnloadPlugin();
    bool PluginLoaded() const { return library_ != nullptr; }
    Build LoadedBuild() const { return build_; }
    const PluginView& View() const;  // the loaded plug-in's state

    // --- frames and events ---
    void SetAltDraw(bool on) { altDraw_ = on; }
    void Frame();          // FrameEvent, DrawEvent, then AltDrawEvent where set
    void Frames(int count);
    void FireEvent(host::GameEvent event);
    // Work of the game's own at the start of each frame, before FrameEvent
    // (reading the controls, for one).
    void AddFrameStartStep(std::function<void(Game&)> step) { frameStartSteps_.push_back(std::move(step)); }
    // The game creates its graphics device once at start, before its first
    // frame (GraphicsInitEvent). Call once after LoadPlugin, as the game does.
    void StartGraphics();
    int FrameNumber() const { return frame_; }

    struct EventEntry {
        host::PlainCallback plain = nullptr;  // null for a wrapping callable
        std::function<void()> callable;
    };
    const std::vector<EventEntry>& EventEntries(host::GameEvent event, host::EventList list) const;
    void AddEventEntry(host::GameEvent event, host::EventList list, EventEntry entry);
    // Whether a hook is installed on an event (first addition on a supported build).
    bool EventHooked(host::GameEvent event) const;
    // Where a library runs under emulation, the game's own code passes the
    // hooked points: each event enters its sites there instead of the lists.
    void SetEventSites(std::function<void(host::GameEvent)> sites) { eventSites_ = std::move(sites); }

    // --- keys ---
    void Press(int vk);    // goes down now: held, and a press pending
    void Release(int vk);
    std::uint16_t QueryKey(int vk);
    // Presses the keys, runs one frame and releases them.
    void Tap(std::initializer_list<int> keys);
    // Plays a key script: one frame per word ("F7 NUMPAD2 RCONTROL+NUMPAD1 . W*30").
    // Throws std::invalid_argument on a bad key name.
    void PlayKeys(const std::string& script);

    // --- modules, files ---
    void LoadModule(const std::string& name);
    void UnloadModule(const std::string& name);
    bool ModuleLoaded(const std::string& name) const;
    const std::set<std::string>& Modules() const { return modules_; }  // lower case
    void SetDataDirectory(const std::string& dir);
    const std::string& DataDirectory() const { return dataDir_; }
    void WriteFile(const std::string& name, const std::string& contents) const;
    std::string ReadFile(const std::string& name) const;  // empty when missing
    bool FileExists(const std::string& name) const;
    // How often the plug-in has asked where its files lie: once for each file
    // it opens to read or to write.
    int FileLookups() const { return fileLookups_; }
    void CountFileLookup() { ++fileLookups_; }

    // --- memory and world ---
    Memory& Mem() { return memory_; }
    const Memory& Mem() const { return memory_; }
    GameAddr PoolRecord(Pool pool) const;
    std::uint32_t PoolSize(Pool pool) const;
    GameAddr PoolSlotAddress(Pool pool, std::uint32_t slot) const;
    bool SlotUsed(Pool pool, std::uint32_t slot) const;
    std::vector<GameAddr> Entities(Pool pool) const;  // used slots, slot order

    // Creates an entity record in the first free slot; 0 when the pool is full.
    GameAddr CreateEntity(Pool pool, int model, Vec3 pos, float headingDegrees);
    void RemoveEntity(GameAddr entity);
    bool EntityExists(GameAddr entity) const;
    Pool PoolOf(GameAddr entity) const;  // throws when the address is no entity
    std::int32_t HandleOf(GameAddr entity) const;  // -1 for 0
    GameAddr EntityFromHandle(Pool pool, std::int32_t handle) const;

    GameAddr PlayerPed() const { return playerPed_; }
    Vec3 Position(GameAddr entity) const;
    void SetPosition(GameAddr entity, Vec3 pos);
    float HeadingDegrees(GameAddr entity) const;
    void SetHeadingDegrees(GameAddr entity, float degrees);
    int Model(GameAddr entity) const;
    GameAddr VehicleOfPed(GameAddr ped) const;
    GameAddr Driver(GameAddr vehicle) const;
    std::vector<GameAddr> Passengers(GameAddr vehicle) const;
    void PutPedIntoVehicle(GameAddr ped, GameAddr vehicle);  // as driver
    // Into passenger seat 0..7; a ped who sat there already is taken out.
    void PutPedIntoPassengerSeat(GameAddr ped, GameAddr vehicle, std::uint32_t seat);
    void TakePedOutOfVehicle(GameAddr ped);

    // --- handlers ---
    // One handler per opcode and per routine; a second one is a mistake.
    void SetScriptHandler(std::uint16_t opcode, ScriptHandler handler);
    void SetRoutineHandler(GameAddr address, RoutineHandler handler);
    // Puts another handler in place of a command's own (for tests that make
    // the game misbehave).
    void ReplaceScriptHandler(std::uint16_t opcode, ScriptHandler handler) { scriptHandlers_[opcode] = std::move(handler); }
    bool RunScriptCommand(std::uint16_t opcode, const host::ScriptArg* args, std::size_t count);
    bool RunCodedCommand(std::uint16_t opcode, const CodedCommand& command);
    Value CallRoutine(GameAddr address, std::vector<Value> args);
    // The game keeps the last letters and digits typed on the keyboard,
    // newest first, for its cheat codes (script command 0x0ADC tests them).
    // A key going down adds its character; TypeCheat adds a whole text.
    void TypeCheat(const std::string& code);
    std::string TypedKeys() const;  // newest first
    void ClearTypedKeys();

    // --- screen ---
    int ScreenWidth() const;
    int ScreenHeight() const;
    void SetScreenSize(int width, int height);
    host::FontHandle CreateFont(int height, int weight, const std::string& face);
    void ReleaseFont(host::FontHandle font);
    const FontRecord* Font(host::FontHandle font) const;
    const std::vector<FontRecord>& Fonts() const { return fonts_; }
    void DrawFontText(host::FontHandle font, const std::string& text, int x, int y, std::uint32_t argb);
    void AddGamePrint(GamePrintEntry entry);

    // --- logs ---
    const std::vector<ScriptLogEntry>& ScriptLog() const { return scriptLog_; }
    const std::vector<RoutineLogEntry>& RoutineLog() const { return routineLog_; }
    const std::vector<WriteLogEntry>& WriteLog() const { return writeLog_; }
    // A write of the plug-in to game memory: made and logged.
    void PluginWrite(GameAddr address, const void* in, std::uint32_t size);
    const std::vector<MessageLogEntry>& Messages() const { return messages_; }
    void AddMessage(const std::string& text, std::uint32_t timeMs);
    // What the last frame drew (menu font and game font).
    const std::vector<FontDrawEntry>& FrameDraws() const { return frameDraws_; }
    const std::vector<GamePrintEntry>& FramePrints() const { return framePrints_; }
    void ClearLogs();
    // Failures the plug-in caught in its callbacks (other than the game's own faults).
    void NoteCaughtFailure() { ++caughtFailures_; }
    int CaughtFailures() const { return caughtFailures_; }
    // Times the plug-in opened a file of the data directory for reading, by name.
    void NoteFileRead(const std::string& name) { ++fileReads_[name]; }
    int FileReads(const std::string& name) const;
    // Script commands with this opcode since the logs were last cleared.
    std::vector<ScriptLogEntry> CommandsWithOpcode(std::uint16_t opcode) const;

private:
    bool RunCall(ScriptCall& call);
    void SetUpWorld();
    bool KeyHeld(int vk) const;  // a left or right modifier holds the generic one
    void AddTypedKey(char key);
    void RegisterHandlers();

    Memory memory_;
    bool supportedBuild_ = true;
    bool altDraw_ = false;
    bool inAltPass_ = false;
    int frame_ = 0;
    int currentEvent_ = -1;  // the event being fired, -1 outside any
    void* library_ = nullptr;
    const PluginView* view_ = nullptr;
    Build build_ = Build::Orvex;

    std::vector<EventEntry> events_[host::kGameEventCount][2];
    std::function<void(host::GameEvent)> eventSites_;
    bool hooked_[host::kGameEventCount] = {};

    struct KeyState {
        bool held = false;
        bool pending = false;
    };
    KeyState keys_[256];

    std::set<std::string> modules_;  // lower case
    std::string dataDir_;
    bool ownsDataDir_ = false;
    int fileLookups_ = 0;

    GameAddr poolRecords_[kPoolCount] = {};
    GameAddr playerPed_ = 0;

    std::map<std::uint16_t, ScriptHandler> scriptHandlers_;
    std::map<GameAddr, RoutineHandler> routineHandlers_;
    std::vector<std::function<void(Game&)>> frameStartSteps_;

    std::vector<FontRecord> fonts_;
    std::vector<ScriptLogEntry> scriptLog_;
    std::vector<RoutineLogEntry> routineLog_;
    std::vector<WriteLogEntry> writeLog_;
    std::vector<MessageLogEntry> messages_;
    std::vector<FontDrawEntry> frameDraws_;
    std::vector<GamePrintEntry> framePrints_;
    int caughtFailures_ = 0;
    std::map<std::string, int> fileReads_;
};

}  // namespace sim
