// A real 32-bit plug-in library (.asi) loaded into the simulated game under
// x86 emulation, as the game's loader would: mapped at its image base, its
// imports served, its TLS callbacks and entry point run (so its static
// initialisers run), over a game image whose hook sites the library patches.
// The simulated game's events then enter those sites.
#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "asi_game_image.h"
#include "asi_machine.h"
#include "asi_pe_file.h"
#include "asi_process.h"

namespace asi {

// The code an import's slot points to: its model, or a fault naming it where
// the emulation has none.
std::uint32_t ImportStub(Process& process, const std::string& library, const std::string& name);

class AsiLibrary {
public:
    // `probe` is the word the game image holds at 0x401000.
    AsiLibrary(sim::Game& game, const std::string& path, std::uint32_t probe = kProbeUs10);
    ~AsiLibrary();
    AsiLibrary(const AsiLibrary&) = delete;
    AsiLibrary& operator=(const AsiLibrary&) = delete;

    // Maps the library and runs its start-up; throws AsiFault or
    // sim::GameFault when the run cannot go on.
    void Load();
    // Runs the library's shut-down (static destructors included).
    void Unload();
    bool Loaded() const { return loaded_; }

    GameImage& Image() { return *image_; }
    Machine& Engine() { return *machine_; }
    Process& Emulated() { return *process_; }
    const std::vector<PeImport>& Imports() const { return pe_.imports; }

    // What the emulation saw, for orvex-sim's report.
    nlohmann::json Report();

private:
    void MapImage();
    void BindImports();
    void SetUpTls();
    void RunTlsCallbacks(std::uint32_t reason);
    void SetUpGraphicsDevice();

    sim::Game& game_;
    PeFile pe_;
    std::unique_ptr<Machine> machine_;
    std::unique_ptr<Process> process_;
    std::unique_ptr<GameImage> image_;
    bool loaded_ = false;
    int sitesPatchedAtLoad_ = 0;
};

}  // namespace asi
