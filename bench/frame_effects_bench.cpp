// The plug-in's per-frame cost with every switch on and full pools: the
// frame callback (all per-frame effects, the push and "Airbreak") and the
// drawing callbacks (labels, tags, overlays). Counts the heap allocations
// made from the plug-in's own code and the files opened while frames run;
// run it under callgrind for the instructions of the plug-in's code.
//
//   frame_effects_bench [frames]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "file_open_count.h"
#include "heap_count.h"
#include "host/records/entity.h"
#include "host/records/game_globals.h"
#include "host/sim/effects_world.h"
#include "host/sim/game.h"
#include "plugin/plugin_view.h"
#include "switch_everything_on.h"

namespace {

// Fills every pool, the player driving the first vehicle, the camera over
// the crowd so that labels are drawn.
void FillWorld(sim::Game& game, const PluginView& view) {
    int i = 0;
    while (game.CreateEntity(sim::Pool::Ped, 7, {static_cast<float>(i % 20), 30.0f + static_cast<float>(i / 20), 10.0f}, 0.0f))
        ++i;
    GameAddr first = 0;
    for (int v = 0; GameAddr vehicle = game.CreateEntity(sim::Pool::Vehicle, 445, {static_cast<float>(v % 20), 40.0f + static_cast<float>(v / 20), 10.0f}, 0.0f); ++v)
        if (!first) first = vehicle;
    for (int o = 0; GameAddr object = game.CreateEntity(sim::Pool::Object, o % 3 == 0 ? 1212 : 1337, {static_cast<float>(o % 20), 50.0f + static_cast<float>(o / 20), 10.0f}, 0.0f); ++o) {
        if (o % 3 == 0) sim::AttachPickup(game, object, o);
        if (o == 0) view.spawner->SpawnedObjects[0] = game.HandleOf(object);
    }
    game.PutPedIntoVehicle(game.PlayerPed(), first);
    game.Mem().Set<GameAddr>(game::kPlayerInfo + game::kPlayerInfoVehicle, first);
    *view.savedCar = game.HandleOf(first);
    sim::SetCamera(game, {10.0f, 20.0f, 15.0f}, 0.0f, -10.0f);
    sim::Effects().targetedPed = game.Entities(sim::Pool::Ped).back();
}

}  // namespace

// The frames measured; callgrind collects from here.
__attribute__((noinline)) void RunMeasuredFrames(sim::Game& game, int frames) {
    for (int f = 0; f < frames; ++f) game.Frame();
}

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 100;
    sim::Game game;
    game.LoadPlugin(sim::Build::Orvex);
    game.StartGraphics();
    game.Frame();  // the settings load
    const PluginView& view = game.View();
    FillWorld(game, view);
    SwitchEverythingOn(view);
    game.Frame();  // warm-up
    std::size_t prints = game.FramePrints().size();
    game.ClearLogs();

    g_countingAllocations = g_countingFileOpens = true;
    RunMeasuredFrames(game, frames);
    g_countingAllocations = g_countingFileOpens = false;

    std::printf("frames: %d\n", frames);
    std::printf("pools: %zu peds, %zu vehicles, %zu objects\n", game.Entities(sim::Pool::Ped).size(),
                game.Entities(sim::Pool::Vehicle).size(), game.Entities(sim::Pool::Object).size());
    std::printf("script commands per frame: %zu\n", game.ScriptLog().size() / static_cast<std::size_t>(frames));
    std::printf("game-font prints per frame: %zu\n", prints);
    std::printf("heap allocations per frame, all: %.2f\n", static_cast<double>(g_allocations) / frames);
    std::printf("plug-in heap allocations per frame: %.2f\n", static_cast<double>(g_pluginAllocations) / frames);
    std::printf("files opened per frame: %.2f\n", static_cast<double>(g_fileOpens) / frames);
    return 0;
}
