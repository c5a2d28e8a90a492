// The game's camera behind the player: it follows his moves and turns from
// frame to frame (behind his vehicle while he drives), stays where it is while
// frozen, placed elsewhere or taken by a cutscene, and comes back behind him
// when the game restores it.
#include <cmath>
#include <functional>

#include "effects/effects_fixture.h"

namespace {

constexpr float kScreenCentreX = 960.0f;
constexpr sim::Vec3 kFarSpot{-1500.0f, 800.0f, 40.0f};
constexpr float kWest = 90.0f;

class CameraFollowTest : public EffectsFixture {
protected:
    // Moves and turns the entity the camera should follow, then runs a frame.
    void MoveAndTurn(GameAddr entity) {
        game->SetPosition(entity, kFarSpot);
        game->SetHeadingDegrees(entity, kWest);
        game->Frame();
    }

    // Behind the spot, looking west along the heading: the spot and a point
    // further west lie on the screen's middle column, the spot the nearer.
    bool BehindFarSpot() const {
        sim::Vec3 spot, ahead;
        if (!sim::ProjectPoint(*game, kFarSpot, spot)) return false;
        if (!sim::ProjectPoint(*game, {kFarSpot.x - 10.0f, kFarSpot.y, kFarSpot.z}, ahead)) return false;
        return std::fabs(spot.x - kScreenCentreX) < 0.5f && std::fabs(ahead.x - kScreenCentreX) < 0.5f &&
               spot.z < ahead.z && spot.z < 20.0f;
    }
};

TEST_F(CameraFollowTest, TheCameraFollowsThePlayerUnlessHeldOrFrozen) {
    struct Case {
        const char* what;
        std::function<void()> before;  // before the player moves
        bool behind;
        std::function<void()> then = nullptr;  // and a frame after it
        bool behindThen = false;
    };
    const Case cases[] = {
        {"nothing in the way", [] {}, true},
        {"Freeze Camera", [&] { View().toggles->CameraFrozen = 1; game->Frame(); }, false},
        {"placed elsewhere", [&] { sim::SetCamera(*game, {100, 190, 12}, 0.0f); }, false},
        {"placed elsewhere, then restored by Free Cutscene Cam",
         [&] { sim::SetCamera(*game, {100, 190, 12}, 0.0f); }, false,
         [&] { View().settings->FreeCutsceneCam = 1; }, true},
        {"a cutscene's, until it ends",
         [&] {
             View().toggles->CutsceneRequested = 1;
             sim::Effects().cutsceneLoaded = true;
             game->Frame();
         },
         false, [&] { sim::Effects().cutsceneFinished = true; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start();
        c.before();
        MoveAndTurn(Player());
        EXPECT_EQ(BehindFarSpot(), c.behind);
        if (!c.then) continue;
        c.then();
        game->Frame();
        EXPECT_EQ(BehindFarSpot(), c.behindThen);
    }
}

TEST_F(CameraFollowTest, WhileThePlayerDrivesTheCameraFollowsHisVehicle) {
    const GameAddr vehicle = Drive(kAdmiral);
    MoveAndTurn(vehicle);
    EXPECT_TRUE(BehindFarSpot());
}

}  // namespace
