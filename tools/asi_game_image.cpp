/*
 * Builds the game's code range for the emulated library and dispatches every entry into it. The
 * constructor maps and fills the range, writes the probe word, and at each hook site writes a call
 * (a jump for AltDraw) to a per-site routine. It then makes OnGameCode the handler for the range.
 * OnGameCode lets the image's own instructions run, counts and dispatches calls to the routines in
 * routines_, and throws for any other address. PatchedSites compares each site's current bytes
 * with original_, which ChainForeignHook rewrites when it puts another hook in front of a site.
 */
#include "asi_game_image.h"

#include <cstring>

#include "host/sim/game_fault.h"

namespace asi {

namespace {

// The probe word passed to the constructor is stored here, at the start of the code after the
// range's first 0x1000 bytes.
constexpr std::uint32_t kProbeAddress = 0x401000;
// Each site gets its own 16-byte slot counted up from here: 31 sites fill 0x850000 to 0x8501E0,
// well below kForeignCodeBase.
constexpr std::uint32_t kCalleeBase = 0x850000;  // the sites' routines, inside the code range
// ChainForeignHook writes its hooks from here, 16 bytes apiece, kept apart from the site routines'
// slots.
constexpr std::uint32_t kForeignCodeBase = 0x854000;
constexpr std::uint8_t kBreakpoint = 0xCC;
constexpr std::uint8_t kCall = 0xE8;
constexpr std::uint8_t kJump = 0xE9;
constexpr std::uint8_t kRet = 0xC3;
// One opcode byte followed by a 32-bit relative offset.
constexpr std::uint32_t kBranchSize = 5;

struct SiteList {
    host::GameEvent event;
    std::vector<std::uint32_t> addresses;
};

// The hooked places of the game's code, in the order the game passes them
// within a frame.
const SiteList kSiteLists[] = {
    {host::GameEvent::Frame, {0x53C077}},
    {host::GameEvent::Draw, {0x53E293}},
    {host::GameEvent::AltDraw, {0x57C324}},
    {host::GameEvent::GraphicsInit, {0x5BF3A1}},
    {host::GameEvent::GraphicsShutdown, {0x53D910}},
    {host::GameEvent::DeviceLost,
     {0x7F795B, 0x7F7A77, 0x7F817D, 0x7F831D, 0x7F8688, 0x7F87AA, 0x7F8B4A, 0x7F8C60, 0x7F9213, 0x7F932F, 0x7F9706,
      0x7F9A0C, 0x7F9B39}},
    {host::GameEvent::DeviceReset,
     {0x7F79E1, 0x7F7BAB, 0x7F8253, 0x7F83F3, 0x7F8714, 0x7F881B, 0x7F8BCA, 0x7F8CDD, 0x7F9299, 0x7F9463, 0x7F97DB,
      0x7F9A5F, 0x7F9B8C}},
};

// The offset counts from the end of the five-byte instruction: a call at 0x1000 to 0x2000 stores
// 0x2000 - 0x1005 = 0xFFB. For a backward target the unsigned subtraction wraps to the
// two's-complement offset, which memcpy lays down in host byte order.
std::vector<std::uint8_t> Branch(std::uint8_t opcode, std::uint32_t at, std::uint32_t target) {
    const std::uint32_t offset = target - (at + kBranchSize);
    std::vector<std::uint8_t> bytes{opcode, 0, 0, 0, 0};
    std::memcpy(bytes.data() + 1, &offset, 4);
    return bytes;
}

}  // namespace

GameImage::GameImage(Process& process, std::uint32_t probe) : process_(process), nextCode_(kForeignCodeBase) {
    Machine& m = process.machine;
    m.MapOwn(kGameCodeBegin, kGameCodeEnd - kGameCodeBegin);
    const std::vector<std::uint8_t> fill(kGameCodeEnd - kGameCodeBegin, kBreakpoint);
    m.Write(kGameCodeBegin, fill.data(), static_cast<std::uint32_t>(fill.size()));
    m.Set32(kProbeAddress, probe);

    std::uint32_t callee = kCalleeBase;
    for (const SiteList& list : kSiteLists) {
        for (std::uint32_t address : list.addresses) {
            // Only AltDraw sites are jumps, and they get no ret, because their routine returns to
            // the menu routine's caller.
            const bool jump = list.event == host::GameEvent::AltDraw;
            sites_.push_back({list.event, address, jump, callee});
            std::vector<std::uint8_t> code = Branch(jump ? kJump : kCall, address, callee);
            // original_ keeps only the five branch bytes, without the ret, so that it matches the
            // five bytes SiteBytes reads back.
            original_[address] = code;
            if (!jump) code.push_back(kRet);  // so the site can be entered as a routine
            m.Write(address, code.data(), static_cast<std::uint32_t>(code.size()));
            // The branch and the address after it are marked as the image's own code, so
            // OnGameCode lets them execute rather than looking for a routine there.
            ownCode_.insert(address);
            ownCode_.insert(address + kBranchSize);
            // The site's routine hands back its own address in EAX; the second
            // drawing point's is a method and records its object.
            routines_[callee] = [this, jump, callee](Machine& machine) {
                // Capturing this ties the routine to the GameImage; it must outlive any run that
                // enters the site.
                if (jump) menuObjects_.push_back(machine.Get(Reg::Ecx));
                machine.Return(callee);
            };
            // 16 bytes per site, so callee addresses never collide.
            callee += 0x10;
        }
    }
    // From here on every execution inside the code range goes through OnGameCode, the probe word
    // and the site branches included.
    m.SetRangeHandler(kGameCodeBegin, kGameCodeEnd,
                      [this](Machine& machine, std::uint32_t address) { OnGameCode(machine, address); });
}

void GameImage::OnGameCode(Machine& machine, std::uint32_t address) {
    // Image code is returned from without action, so the machine executes the bytes written there.
    if (ownCode_.count(address)) return;
    auto found = routines_.find(address);
    if (found == routines_.end())
        throw sim::GameFault("no handler for the game routine at " + HexAddress(address));
    // Addresses from kCalleeBase up (site routines and foreign hooks) are not counted, so
    // RoutineCalls holds only the game routines the library reached.
    if (address < kCalleeBase) ++routineCalls_[address];
    found->second(machine);
}

std::uint32_t GameImage::EnterEvent(host::GameEvent event) {
    // Sites are searched in kSiteLists order, so for DeviceLost only the first of its thirteen
    // addresses is entered. An event with no site returns 0.
    for (const GameSite& site : sites_)
        if (site.event == event) return EnterSite(site);
    return 0;
}

std::uint32_t GameImage::EnterSite(const GameSite& site) {
    // The third argument is kMenuObject for a jump site and 0 otherwise; the jump site's routine
    // records what it sees in ECX.
    return process_.machine.Call(site.address, {}, site.jump ? kMenuObject : 0);
}

std::vector<std::uint8_t> GameImage::SiteBytes(const GameSite& site) {
    std::vector<std::uint8_t> bytes(kBranchSize);
    process_.machine.Read(site.address, bytes.data(), kBranchSize);
    return bytes;
}

int GameImage::PatchedSites() {
    int patched = 0;
    // A bool adds as 0 or 1, so this counts the sites whose current five bytes differ from what
    // original_ holds.
    for (const GameSite& site : sites_) patched += SiteBytes(site) != original_.at(site.address);
    return patched;
}

// Each call takes a fresh 16-byte slot at nextCode_. The counter lives in its own heap block held
// by foreignRuns_, so the returned reference stays valid as the vector grows.
const int& GameImage::ChainForeignHook(const GameSite& site) {
    // call <site's routine>; ret  (a jump site's routine returns to the
    // menu routine's caller itself, so the hook jumps on)
    const std::uint32_t hook = nextCode_;
    std::vector<std::uint8_t> code = Branch(site.jump ? kJump : kCall, hook, site.callee);
    if (!site.jump) code.push_back(kRet);
    nextCode_ += 0x10;
    Machine& m = process_.machine;
    m.Write(hook, code.data(), static_cast<std::uint32_t>(code.size()));
    // The hook's own address is left out of ownCode_, so OnGameCode first runs the counting
    // routine stored at routines_[hook].
    ownCode_.insert(hook + kBranchSize);
    foreignRuns_.push_back(std::make_unique<int>(0));
    int* runs = foreignRuns_.back().get();
    // Counts its runs and then runs on as plain code.
    routines_[hook] = [runs](Machine&) { ++*runs; };
    std::vector<std::uint8_t> redirected = Branch(site.jump ? kJump : kCall, site.address, hook);
    m.Write(site.address, redirected.data(), kBranchSize);
    // Recording the redirect as the site's original bytes means PatchedSites treats the foreign
    // hook as the game's own code and counts only changes made after it.
    original_[site.address] = redirected;
    return *runs;
}

}  // namespace asi
