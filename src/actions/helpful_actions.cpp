// The actions of "Misc" > "Helpful": god modes, the game's save screen,
// traffic density, the player's record switches and maximum health, his
// visibility, and the interiors.
#include <cstdint>
#include <iterator>

#include "actions/god_modes.h"
#include "actions/misc_rows.h"
#include "actions/page_codes.h"
#include "actions/player_info.h"
#include "actions/player_ped.h"
#include "actions/script_commands.h"
#include "common/messages.h"
#include "host/memory.h"
#include "host/records/entity.h"
#include "host/records/game_globals.h"
#include "host/script.h"
#include "state/feature_toggles.h"
#include "state/settings.h"

namespace {

// Written into the adrenaline time field on every adrenaline switch, whichever way the bit goes.
constexpr std::int32_t kAdrenalineTimeReset = -1;
// The maximum health is stored in one byte. Doubling 200 gives 400, which is written as 255.
constexpr std::uint32_t kMaxHealthByteLimit = 255;
constexpr const char* kMaxHealthSet = "Set";
constexpr const char* kUnlocked = "Unlocked";

// The game's entry-exit identifiers, switched on by "Unlock All Interiors".
constexpr const char* kEntryExitNames[] = {
    "ABATOIR", "AMMUN1",  "CARMOD1", "FDREST1", "GF1",     "JETINT",  "LACS1",   "LAHS1B",  "MAFCAS",  "MAFCAS2",
    "SMASHTV", "SVVGHO1", "SWEETS",  "TSDINER", "WUZIBET", "BARBERS", "BDUPS1",  "CARMOD2", "CARTER",  "GF2",
    "LAHS1A",  "LASTRIP", "RYDERS",  "SVVGHO2", "VGHSB1",  "VGHSB3",  "BARBER2", "BDUPS",   "BIKESCH", "BROTHL1",
    "CARLS",   "CARMOD3", "CHANGER", "CSSPRT",  "DRIVES",  "DRIVES2", "GENOTB",  "GF3",     "LAHSB4",  "OGLOCS",
    "PAPER",   "PDOMES",  "PDOMES2", "POLICE3", "SEXSHOP", "S1TEST",  "STRIP2",  "STUDIO",  "TATTO3",  "AMMUN2",
    "DINER1",  "DIRBIKE", "GF4",     "LAHS2A",  "LAHSS6",  "SFHSM2",  "X711S2",  "CSDESGN", "DINER2",  "FDPIZA",
    "GANG",    "GF5",     "GYM1",    "LACRAK",  "LAHSB3",  "MADDOGS", "MDDOGS",  "SFHSB1",  "SVHOT1",  "VGHSM2",
    "AMMUN3",  "AMMUN5",  "BROTHEL", "GF6",     "GYM2",    "LAHSB1",  "POLICE1", "RCPLAY",  "REST2",   "SFHSB2",
    "SFHSS2",  "SVCUNT",  "SVSFSM",  "X7_11S",  "8TRACK",  "AMMUN4",  "GYM3",    "LAHSB2",  "OFTEST",  "BURHOUS",
    "SFHSS1",  "SVLAMD",  "FDCHICK", "LAHS2B",  "SFHSB3",  "SVGNMT2", "SVVGMD",  "DESHOUS", "FDBURG",  "POLICE2",
    "SVGNMT1", "TRICAS",  "SVSFMD",  "VGHSM3",  "X711S3",  "BAR2",    "SVLASM",  "BARBER3", "MOROOM",  "SVLABIG",
    "CSEXL",   "AIRPOR2", "AIRPORT", "CSCHP",   "MOTEL1",  "SFHSM1",  "VGHSS1",  "VGSHM2",  "VGSHM3",  "VGSHS2",
    "TATTOO",  "X7_11C",  "BAR1",    "DAMIN",   "FDDONUT", "TATTO2",  "X7_11D",  "ATRIUME", "ATRIUMX", "CLOTHGP",
    "GENWRHS", "UFOBAR",  "X7_11B",
};
// Fails the build if a name is added or dropped without updating the count of 133.
static_assert(std::size(kEntryExitNames) == 133);

// Settings.SpecialGod holds the current state and decides which way the next run goes. Without a
// player ped nothing changes, not even the setting.
void SwitchSpecialGod() {
    const GameAddr player = PlayerPed();
    if (player == 0) return;
    if (Settings.SpecialGod != 0) {
        Settings.SpecialGod = 0;
        SpecialGodOff(player);
    } else {
        Settings.SpecialGod = 1;
        SpecialGodOn(player);
    }
}

// Same pattern as the special mode: a nonzero Settings.AlwaysGod runs AlwaysGodOff and clears the
// setting, and zero runs AlwaysGodOn and sets it.
void SwitchAlwaysGod() {
    const GameAddr player = PlayerPed();
    if (player == 0) return;
    if (Settings.AlwaysGod != 0) {
        Settings.AlwaysGod = 0;
        AlwaysGodOff(player);
    } else {
        Settings.AlwaysGod = 1;
        AlwaysGodOn(player);
    }
}

// Only asks the game for its save screen; no state is kept here.
void ShowSaveScreen() { host::RunScriptCommand(cmd::kShowSaveScreen); }

// Vehicle and ped density, set once.
template <int Tenths>
void SetTraffic() {
    // Tenths over ten: SetTraffic<0> gives 0.0, <5> gives 0.5, <10> gives 1.0 and <10000> gives
    // 1000.0. The same value goes to vehicles and peds.
    const float multiplier = static_cast<float>(Tenths) / 10.0f;
    host::RunScriptCommand(cmd::kVehicleDensity, host::Float(multiplier));
    host::RunScriptCommand(cmd::kPedDensity, host::Float(multiplier));
}

// The maximum health byte, changed by `change` and kept at most 255.
template <std::uint32_t (*Change)(std::uint32_t)>
void ChangeMaxHealth() {
    // Without a player-info record it returns before any message is shown.
    const GameAddr record = PlayerInfoRecord();
    if (record == 0) return;
    const GameAddr at = record + game::kPlayerInfoMaxHealth;
    // The byte is widened to 32 bits before the change, so doubling cannot wrap around. For
    // example, 200 becomes 400 and is then clamped; halving 255 gives 127.
    const std::uint32_t changed = Change(host::Read<std::uint8_t>(at));
    host::Write<std::uint8_t>(at, static_cast<std::uint8_t>(changed > kMaxHealthByteLimit ? kMaxHealthByteLimit
                                                                                            : changed));
    ShowMessage(kMaxHealthSet);
}

std::uint32_t Doubled(std::uint32_t value) { return value * 2; }
std::uint32_t Halved(std::uint32_t value) { return value / 2; }

// The template argument is the offset of a byte in the player-info record; each menu row gets its
// own instance bound to one offset.
template <std::uint32_t Offset>
void FlipRecordByte() {
    FlipPlayerInfoByte(Offset);
}

void SwitchAdrenaline() {
    const GameAddr record = PlayerInfoRecord();
    if (record == 0) return;
    const GameAddr flagsAt = record + game::kPlayerInfoFlags;
    // XOR flips only the adrenaline bit. The time is then reset, so a fresh switch does not
    // inherit an old countdown.
    host::Write<std::uint32_t>(flagsAt, host::Read<std::uint32_t>(flagsAt) ^ game::kPlayerInfoAdrenalineBit);
    host::Write<std::int32_t>(record + game::kPlayerInfoAdrenalineTime, kAdrenalineTimeReset);
}

void SwitchPlayerVisible() {
    const GameAddr player = PlayerPed();
    if (player == 0) return;
    // The ped's own visible flag is read and its opposite is sent, so each run inverts visibility
    // rather than forcing one state.
    const bool visible = (host::Read<std::uint32_t>(player + entity::kFlags) & entity::kFlagVisible) != 0;
    host::RunScriptCommand(cmd::kPedVisible, host::Ped(player), host::Int(visible ? 0 : 1));
}

void UnlockAllInteriors() {
    // The message is shown first, before the general interior access command and the 133
    // entry-exit switches are sent.
    ShowMessage(kUnlocked);
    host::RunScriptCommand(cmd::kInteriorsAccess, host::Int(1));
    for (const char* name : kEntryExitNames)
        host::RunScriptCommand(cmd::kSwitchEntryExit, host::Text(name), host::Int(1));
}

// Each row names a page code, a row number, an optional setting to flip between 0 and 1, and an
// optional routine. RunMiscRow picks the first row matching the active page and selected row. Rows
// 6 and 7 share a page code, so only the row number tells them apart.
const MiscRowAction kHelpfulRows[] = {
    {kPageSpecialGod, 0, nullptr, SwitchSpecialGod},
    {kPageAlwaysGod, 1, nullptr, SwitchAlwaysGod},
    {kPageNeverWanted, 2, &Settings.NeverWanted},
    {kPageCarsNeverLocked, 3, &Settings.CarsNeverLocked},
    {kPageSaveGame, 4, nullptr, ShowSaveScreen},
    {kPageCoordsDisplay, 5, &Settings.CoordsDisplay},
    {kPageMenuSwitches, 6, &Settings.Hotkeys},
    {kPageMenuSwitches, 7, &Settings.MiddleMouse},
    {kPageNoTraffic, 8, nullptr, SetTraffic<0>},
    {kPageVeryLowTraffic, 9, nullptr, SetTraffic<1>},
    {kPageLowTraffic, 10, nullptr, SetTraffic<5>},
    {kPageNormalTraffic, 11, nullptr, SetTraffic<10>},
    {kPageHighTraffic, 12, nullptr, SetTraffic<20>},
    {kPageVeryHighTraffic, 13, nullptr, SetTraffic<10000>},
    {kPageHelpfulPlayer, 14, &Settings.Triggerbot},
    {kPageHelpfulPlayer, 15, &FeatureToggles.PedsDropMoreMoney},
    {kPageHelpfulPlayer, 16, &FeatureToggles.RemoveEntityGodmode},
    {kPageHelpfulPlayer, 17, nullptr, ChangeMaxHealth<Doubled>},
    {kPageHelpfulPlayer, 18, nullptr, ChangeMaxHealth<Halved>},
    {kPageHelpfulPlayer, 19, nullptr, FlipRecordByte<game::kPlayerInfoFastReload>},
    {kPageHelpfulPlayer, 20, nullptr, FlipRecordByte<game::kPlayerInfoFireproof>},
    {kPageHelpfulPlayer, 21, nullptr, FlipRecordByte<game::kPlayerInfoFreeHealthcare>},
    {kPageHelpfulPlayer, 22, nullptr, FlipRecordByte<game::kPlayerInfoFreeJail>},
    {kPageHelpfulPlayer, 23, nullptr, SwitchAdrenaline},
    {kPageHelpfulPlayer, 24, nullptr, SwitchPlayerVisible},
    {kPageHelpfulPlayer, 25, nullptr, UnlockAllInteriors},
    {kPageHelpfulPlayer, 26, &FeatureToggles.Aimbot},
};

}  // namespace

// Called on the select key; a page and row pair with no entry in the table does nothing.
void RunHelpfulRow() { RunMiscRow(kHelpfulRows); }
