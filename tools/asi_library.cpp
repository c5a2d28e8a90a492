#include "asi_library.h"

#include "host/records/game_globals.h"
#include "host/routines.h"

namespace asi {

namespace {

constexpr std::uint32_t kProcessAttach = 1;
constexpr std::uint32_t kProcessDetach = 0;
constexpr std::uint32_t kTlsArray = kThreadBase + 0x2000;
constexpr std::uint32_t kDeviceMethods = 119;

// The C run time's _initterm(begin, end): calls each non-null pointer between.
const std::vector<std::uint8_t> kInitTerm = {
    0x56,                    // push esi
    0x57,                    // push edi
    0x8B, 0x74, 0x24, 0x0C,  // mov esi, [esp+12]
    0x8B, 0x7C, 0x24, 0x10,  // mov edi, [esp+16]
    0x39, 0xFE,              // next: cmp esi, edi
    0x73, 0x0D,              // jae done
    0x8B, 0x06,              // mov eax, [esi]
    0x85, 0xC0,              // test eax, eax
    0x74, 0x02,              // jz skip
    0xFF, 0xD0,              // call eax
    0x83, 0xC6, 0x04,        // skip: add esi, 4
    0xEB, 0xEF,              // jmp next
    0x5F,                    // done: pop edi
    0x5E,                    // pop esi
    0xC3,                    // ret
};

}  // namespace

AsiLibrary::AsiLibrary(sim::Game& game, const std::string& path, std::uint32_t probe)
    : game_(game), pe_(ReadPeFile(path)) {
    machine_ = std::make_unique<Machine>(game.Mem());
    // The library's stores into the game's memory are its writes, as the
    // Linux build's host logs them.
    machine_->ObserveGameWrites([&game](std::uint32_t address, const std::vector<std::uint8_t>& bytes) {
        game.PluginWrite(address, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    });
    process_ = std::make_unique<Process>(*machine_, game);
    image_ = std::make_unique<GameImage>(*process_, probe);
    ServeRoutineHandlers(*process_, *image_);
    ServeScriptInterpreter(*process_, *image_);
}

AsiLibrary::~AsiLibrary() {
    game_.SetEventSites(nullptr);
    if (!loaded_) return;
    try {
        Unload();
    } catch (...) {
        // Nothing to report to at this point.
    }
}

void AsiLibrary::Load() {
    MapImage();
    BindImports();
    SetUpTls();
    SetUpGraphicsDevice();
    RunTlsCallbacks(kProcessAttach);
    if (!machine_->Call(pe_.entryPoint, {pe_.imageBase, kProcessAttach, 0}))
        throw AsiFault("the library's entry point refused the load");
    loaded_ = true;
    sitesPatchedAtLoad_ = image_->PatchedSites();
    game_.SetEventSites([this](host::GameEvent event) { image_->EnterEvent(event); });
}

void AsiLibrary::Unload() {
    if (!loaded_) return;
    loaded_ = false;
    game_.SetEventSites(nullptr);
    RunTlsCallbacks(kProcessDetach);
    machine_->Call(pe_.entryPoint, {pe_.imageBase, kProcessDetach, 0});
}

void AsiLibrary::MapImage() {
    machine_->MapOwn(pe_.imageBase, pe_.imageSize);
    machine_->Write(pe_.imageBase, pe_.headers.data(), static_cast<std::uint32_t>(pe_.headers.size()));
    for (const PeSection& section : pe_.sections)
        machine_->Write(section.address, section.data.data(), static_cast<std::uint32_t>(section.data.size()));
}

void AsiLibrary::BindImports() {
    Machine& m = *machine_;
    std::uint32_t initTerm = 0;
    for (const PeImport& import : pe_.imports) {
        bool isData = false;
        std::uint32_t target = ImportedData(*process_, import.name, isData);
        if (!isData && import.name == "_initterm") {
            if (!initTerm) {
                // NewStub gives 16 bytes; the loop takes 30.
                initTerm = m.NewStub();
                m.NewStub();
                m.WriteStubCode(initTerm, kInitTerm);
            }
            target = initTerm;
        } else if (!isData) {
            target = ImportStub(*process_, import.library, import.name);
        }
        m.Set32(import.slot, target);
    }
}

std::uint32_t ImportStub(Process& process, const std::string& library, const std::string& name) {
    Machine& m = process.machine;
    const std::uint32_t stub = m.NewStub();
    const ImportModel* model = FindImportModel(name);
    const std::string fullName = library + "!" + name;
    m.SetHandler(stub, [model, fullName, &process](Machine& machine) {
        if (!model) throw AsiFault("the library called " + fullName + ", which the emulator does not serve");
        ++process.importCalls[model->name];
        if (model->leave) model->leave(machine);
        else machine.Return(model->serve(process), model->popBytes);
    });
    return stub;
}

void AsiLibrary::SetUpTls() {
    if (!pe_.hasTls) return;
    const PeTls& tls = pe_.tls;
    const std::uint32_t rawSize = tls.rawEnd - tls.rawStart;
    const std::uint32_t block = machine_->Allocate(rawSize + tls.zeroFill);
    std::vector<std::uint8_t> raw(rawSize);
    machine_->Read(tls.rawStart, raw.data(), rawSize);
    machine_->Write(block, raw.data(), rawSize);
    machine_->Set32(kTlsArray, block);
    machine_->Set32(tls.indexAddress, 0);
}

void AsiLibrary::RunTlsCallbacks(std::uint32_t reason) {
    if (!pe_.hasTls || !pe_.tls.callbacks) return;
    for (std::uint32_t at = pe_.tls.callbacks;; at += 4) {
        const std::uint32_t callback = machine_->Get32(at);
        if (!callback) break;
        machine_->Call(callback, {pe_.imageBase, reason, 0});
    }
}

void AsiLibrary::SetUpGraphicsDevice() {
    // The game's Direct3D device: an object whose methods the plug-in never
    // calls itself (it only hands the device to D3DXCreateFontA).
    Machine& m = *machine_;
    const std::uint32_t methods = m.Allocate(4 * kDeviceMethods);
    for (std::uint32_t slot = 0; slot < kDeviceMethods; ++slot) {
        const std::uint32_t stub = m.NewStub();
        m.Set32(methods + 4 * slot, stub);
        m.SetHandler(stub, [slot](Machine&) {
            throw AsiFault("the library called IDirect3DDevice9 method " + std::to_string(slot) +
                           ", which the emulator does not serve");
        });
    }
    const std::uint32_t device = m.Allocate(16);
    m.Set32(device, methods);
    game_.Mem().Map(game::kDirect3DDevicePtr, 4);
    game_.Mem().Set<std::uint32_t>(game::kDirect3DDevicePtr, device);
    // The game's routine that gives the device reads the pointer it keeps. It
    // belongs with the device, as the Direct3D extension library's calls do:
    // the Linux build's host makes its font without it.
    sim::Game& game = game_;
    image_->SetRoutine(host::kGraphicsDeviceRoutine, [&game](Machine& machine) {
        machine.Return(game.Mem().Get<std::uint32_t>(game::kDirect3DDevicePtr));
    });
}

nlohmann::json AsiLibrary::Report() {
    nlohmann::json routines = nlohmann::json::object();
    for (const auto& [address, count] : image_->RoutineCalls()) routines[HexAddress(address)] = count;
    return {
        {"sitesPatchedAtLoad", sitesPatchedAtLoad_},
        {"sitesPatched", image_->PatchedSites()},
        {"imports", process_->importCalls},
        {"gameRoutines", routines},
    };
}

}  // namespace asi
