// The parts of the simulated game's world that the per-frame effects, the
// flight aids, the world labels and the tag ped act on and that live outside
// the entity records: the camera, the pads, the cutscene, the player's
// controls, the targeted ped, the pickups and the model
// information records. Each new game starts from the defaults below.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "host/game_addr.h"
#include "host/sim/game.h"

namespace sim {

// Scratch memory where the host backend passes the vectors of routines that
// take or give them by address.
constexpr GameAddr kRoutineScratch = 0x1FFF0000;
constexpr std::uint32_t kRoutineScratchSize = 0x100;
// Its slots: the point a routine reads, the point it gives, and the two size
// factors of the projection.
constexpr GameAddr kScratchPointIn = kRoutineScratch;
constexpr GameAddr kScratchPointOut = kRoutineScratch + 0x10;
constexpr GameAddr kScratchSizeX = kRoutineScratch + 0x20;
constexpr GameAddr kScratchSizeY = kRoutineScratch + 0x24;

// The camera is a placeable record: its matrix (pointer at +0x14) gives the
// eye position and the right, forward and up directions the projection uses.
constexpr float kNearestDepth = 0.1f;

struct EffectsWorld {
    GameAddr pads[2] = {};  // pad records of players 0 and 1
    // Controls held on player 0's pad: the game sets these control words
    // (by offset) from the controls at the start of every frame.
    std::map<std::uint32_t, std::int16_t> heldControls;
    GameAddr targetedPed = 0;
    // The cutscene the game has loaded, started and finished.
    bool cutsceneLoaded = false;
    bool cutsceneRunning = false;
    bool cutsceneFinished = false;
    // How the game takes a cutscene asked for by name: the frames it needs
    // to load it and the frames it plays; -1: it never loads, or never ends
    // by itself.
    int cutsceneLoadFrames = -1;
    int cutscenePlayFrames = -1;
    int cutsceneLoadsAtFrame = -1;  // the frame the requested cutscene is loaded in
    int cutsceneEndsAtFrame = -1;   // the frame the running cutscene is finished in
    int cutscenesCleared = 0;
    int cameraRestores = 0;
    // The camera stays where it was put: placed by SetCamera, or taken by a
    // running cutscene, until the game restores it behind the player.
    // Otherwise it follows the player every frame.
    bool cameraHeld = false;
    bool playerControl[2] = {true, true};
    std::int32_t fadeTime = -1, fadeDirection = -1;
    std::map<GameAddr, GameAddr> attacks;  // attacker -> target
    std::set<GameAddr> leanTestTrue;       // vehicles whose lean test answers true
    std::map<GameAddr, GameAddr> pickups;  // object -> its pickup record
    GameAddr modelInfos = 0;               // block of model-information records
};

// The world of the running game.
EffectsWorld& Effects();

// Puts the camera at an eye position looking along a horizontal heading
// (degrees, 0 north, turning left) with a pitch (degrees, negative down).
// It stays there (no longer following the player) until restored.
void SetCamera(Game& game, Vec3 eye, float headingDegrees, float pitchDegrees = 0.0f);
// The camera behind the player again, following him from then on.
void RestoreCameraBehindPlayer(Game& game);
// Where a world point lands on the screen: false when it cannot be shown.
bool ProjectPoint(const Game& game, Vec3 point, Vec3& screen);

// Makes an object a pickup holding an amount.
void AttachPickup(Game& game, GameAddr object, std::int32_t amount);
// Makes a ped the second player (player 1); 0 removes the second player.
void SetSecondPlayer(Game& game, GameAddr ped);
// The model-information record of a model, 0 when the game has none.
GameAddr ModelInfoRecord(const Game& game, std::int32_t model);
// Takes a model's information record away, as for a number the game does not know.
void RemoveModelInfo(Game& game, std::int32_t model);

}  // namespace sim
