// Labels over objects, pickups and vehicles, the health tags, the speed
// read-out, the coordinates line and the tag ped of the typed cheat code: what
// is drawn where on the simulated screen.
#include <cmath>

#include "effects/effects_fixture.h"
#include "host/records/model_info.h"
#include "host/routines.h"

namespace {

using sim::Effects;
using sim::GamePrintEntry;

constexpr float kScreenCentreX = 960.0f;
constexpr float kScreenCentreY = 540.0f;

class WorldLabelsTest : public EffectsFixture {
protected:
    // The camera stands at (100, 190, 12) looking north: a point at
    // (100, 190 + d, 12) lands on the screen's centre at depth d.
    void LookNorth() { sim::SetCamera(*game, {100, 190, 12}, 0.0f); }

    const std::vector<GamePrintEntry>& Prints() const { return game->FramePrints(); }

    std::vector<std::string> PrintTexts() const {
        std::vector<std::string> texts;
        for (const GamePrintEntry& p : game->FramePrints()) texts.push_back(p.text);
        return texts;
    }

    GameAddr Object(int model, sim::Vec3 at) { return game->CreateEntity(sim::Pool::Object, model, at, 0.0f); }
};

TEST_F(WorldLabelsTest, ObjectLabelHasSixLinesScaledByDistance) {
    struct Case {
        float depth;
        bool shown;
        float factor;
    };
    const Case cases[] = {{2.5f, true, 1.0f}, {20.0f, true, 0.25f}, {100.0f, true, 0.25f}, {4.0f, true, 1.0f},
                          {600.0f, false, 0.0f}, {-5.0f, false, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        Start();
        LookNorth();
        View().settings->ObjectWallhack = 1;
        const GameAddr object = Object(1337, {100, 190 + c.depth, 12});
        Mem().Set<std::uint8_t>(object + entity::kType, 0x4 | 0x8);
        Mem().Set<float>(object + object::kMass, 25.5f);
        Mem().Set<float>(object + object::kElasticity, 0.25f);
        Mem().Set<float>(object + object::kHealth, 1000.0f);
        Mem().Set<std::uint32_t>(object + entity::kFlags, object::kStaticFlag);
        game->Frame();
        if (!c.shown) {
            EXPECT_TRUE(Prints().empty());
            continue;
        }
        EXPECT_EQ(PrintTexts(), (Lines{"modelId: 1337", "type: 4", "mass: 25.5", "elasticity: 0.25", "health: 1000",
                                       "static: 1"}));
        // Through the game's font, line under line from the projected point
        // in whole pixels (1080ths of the shorter side are pixels here).
        sim::Vec3 screen;
        ASSERT_TRUE(sim::ProjectPoint(*game, {100, 190 + c.depth, 12}, screen));
        EXPECT_NEAR(screen.x, kScreenCentreX, 0.01f);
        EXPECT_NEAR(screen.y, kScreenCentreY, 0.01f);
        for (std::size_t i = 0; i < Prints().size(); ++i) {
            const GamePrintEntry& p = Prints()[i];
            EXPECT_EQ(p.kind, GamePrintEntry::Kind::Screen);
            EXPECT_TRUE(p.byFontRoutines);
            EXPECT_EQ(p.pixelX, std::trunc(screen.x));
            EXPECT_EQ(p.pixelY, std::trunc(screen.y + static_cast<float>(i) * 24.0f * c.factor));
            EXPECT_FLOAT_EQ(p.style.width, c.factor);
            EXPECT_FLOAT_EQ(p.style.height, c.factor);
            EXPECT_EQ(p.style.color, 0xFFFFFFFFu);
            EXPECT_EQ(p.style.dropColor, 0xFF000000u);
        }
    }
}

TEST_F(WorldLabelsTest, PickupsShowTheirAmountInTheirFormat) {
    struct Case {
        int model;
        bool pickup;
        std::int32_t amount;
        const char* first;
    };
    const Case cases[] = {
        {1212, true, 500, "500$"},
        {346, true, 30, "Pistol Ammo: 30"},
        {372, true, 7, "Tec-9 Ammo: 7"},
        {346, false, 0, "modelId: 346"},
        {1337, true, 9, "modelId: 1337"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        Start();
        LookNorth();
        View().settings->ObjectWallhack = 1;
        const GameAddr object = Object(c.model, {100, 200, 12});
        if (c.pickup) sim::AttachPickup(*game, object, c.amount);
        game->Frame();
        ASSERT_FALSE(Prints().empty());
        EXPECT_EQ(Prints()[0].text, c.first);
        EXPECT_NEAR(Prints()[0].x, kScreenCentreX, 0.01f);
        EXPECT_EQ(Prints().size(), c.pickup && c.model != 1337 ? 1u : 6u);
    }
}

TEST_F(WorldLabelsTest, VehicleLabelNamesTheModelAndHealthAtItsProjectedPoint) {
    LookNorth();
    View().settings->VehicleWallhack = 1;
    game->SetPosition(car, {102, 210, 12});
    Mem().Set<float>(car + vehicle::kHealth, 650.5f);
    game->Frame();
    ASSERT_EQ(Prints().size(), 1u);
    EXPECT_EQ(Prints()[0].text, "admiral HP: 650.5");
    sim::Vec3 screen;
    ASSERT_TRUE(sim::ProjectPoint(*game, {102, 210, 12}, screen));
    EXPECT_EQ(Prints()[0].pixelX, std::trunc(screen.x));
    EXPECT_EQ(Prints()[0].pixelY, std::trunc(screen.y));
    EXPECT_GT(Prints()[0].pixelX, kScreenCentreX);

    // A model the game gives no information for gets no label; a name with no
    // end is read only up to its bound.
    sim::RemoveModelInfo(*game, kAdmiral);
    game->Frame();
    EXPECT_TRUE(Prints().empty());
    const GameAddr info = sim::ModelInfoRecord(*game, kBmx);
    Mem().Write(info + model_info::kName, "ABCDEFGHIJKLMNOP", 16);
    game->CreateEntity(sim::Pool::Vehicle, kBmx, {100, 205, 12}, 0.0f);
    game->Frame();
    ASSERT_EQ(Prints().size(), 1u);
    EXPECT_EQ(Prints()[0].text.substr(0, 11), "ABCDEFGHIJ ");
}

TEST_F(WorldLabelsTest, HealthTagsOverEveryPedOrOnlyThePlayerWithTheMultiplayerModule) {
    struct Case {
        bool module;
        std::uint8_t haxing;
        std::size_t tags;
    };
    for (const Case& c : {Case{false, 1, 2}, Case{true, 1, 1}, Case{true, 0, 2}}) {
        Start();
        LookNorth();
        if (c.module) game->LoadModule("SAMP.dll");
        View().settings->SuperSecretHaxingSetting = c.haxing;
        View().settings->Wallhack = 1;
        Mem().Set<float>(otherPed + ped::kArmour, 50.0f);
        game->Frame();
        const Lines expected = c.tags == 2 ? Lines{"100 HP 0 AR", "100 HP 50 AR"} : Lines{"100 HP 0 AR"};
        EXPECT_EQ(PrintTexts(), expected) << c.module << " " << int(c.haxing);
    }
    // A ped in a vehicle gets the vehicle's name at the vehicle, once per ped.
    Start();
    LookNorth();
    View().settings->Wallhack = 1;
    game->PutPedIntoVehicle(otherPed, car);
    game->Frame();
    EXPECT_EQ(PrintTexts(), (Lines{"100 HP 0 AR", "100 HP 0 AR", "admiral"}));
    // The tag stands at the head: above the ped's position.
    sim::Vec3 head;
    ASSERT_TRUE(sim::ProjectPoint(*game, {kPlayerSpot.x, kPlayerSpot.y, kPlayerSpot.z + 0.7f}, head));
    EXPECT_EQ(Prints()[0].pixelY, std::trunc(head.y));
}

TEST_F(WorldLabelsTest, SpeedReadOutInTheCornerWhileDriving) {
    View().toggles->SpeedometerOn = 1;
    game->Frame();
    EXPECT_TRUE(Prints().empty());
    const GameAddr vehicle = Drive(kAdmiral);
    Mem().Set<float>(vehicle + entity::kMoveSpeed, 0.375f);
    Mem().Set<float>(vehicle + entity::kMoveSpeed + 4, 0.5f);
    game->Frame();
    ASSERT_EQ(Prints().size(), 1u);
    EXPECT_EQ(Prints()[0].text, "109");  // 0.625 * 175 = 109.375
    EXPECT_EQ(Prints()[0].kind, GamePrintEntry::Kind::Corner);
    EXPECT_FLOAT_EQ(Prints()[0].x, 50.0f);
    EXPECT_FLOAT_EQ(Prints()[0].y, 100.0f);
}

TEST_F(WorldLabelsTest, TheGameFontBuildShowsNoSpeedReadOutAndComputesNoSpeed) {
    Start("", sim::Build::HostFont);
    const GameAddr vehicle = Drive(kAdmiral);
    Mem().Set<float>(vehicle + entity::kMoveSpeed, 0.375f);
    // "Vehicle Options" > "Other" > "Speedometer" still flips the switch; the
    // menu is closed again before the frame that is looked at.
    std::string keys = "F7 NUMPAD2 NUMPAD2 NUMPAD5";
    for (int i = 0; i < 7; ++i) keys += " NUMPAD2";
    keys += " NUMPAD5";
    for (int i = 0; i < 9; ++i) keys += " NUMPAD2";
    game->PlayKeys(keys + " NUMPAD5 F7");
    EXPECT_EQ(View().toggles->SpeedometerOn, 1);
    game->ClearLogs();
    game->Frame();
    EXPECT_TRUE(Prints().empty());
    for (const sim::RoutineLogEntry& call : game->RoutineLog()) {
        EXPECT_NE(call.address, host::kFindPlayerVehicleRoutine);
        EXPECT_NE(call.address, host::kVectorLengthRoutine);
    }
}

TEST_F(WorldLabelsTest, CoordinatesLineShowsPositionHeadingAndSpeed) {
    View().settings->CoordsDisplay = 1;
    View().settings->TextColor1 = 0xFF112233;
    game->SetHeadingDegrees(Player(), 90.0f);
    Mem().Set<float>(Player() + entity::kSpeedReading, 1.5f);
    auto line = [&]() -> std::string {
        for (const sim::FontDrawEntry& d : game->FrameDraws())
            if (d.x == 300 && d.y == 0 && d.argb == 0xFF112233u) return d.text;
        return "";
    };
    game->Frame();
    EXPECT_EQ(line(), "100.00 200.00 10.00 90.00 SPEED: 1.50");
    // In a vehicle the action vehicle's reading counts.
    const GameAddr vehicle = Drive(kAdmiral);
    Mem().Set<float>(vehicle + entity::kSpeedReading, 33.25f);
    game->Frame();
    EXPECT_EQ(line(), "100.00 220.00 10.00 90.00 SPEED: 33.25");
}

TEST_F(WorldLabelsTest, CheatCodeCreatesTheTagPedThatAttacksAndCarriesItsTag) {
    LookNorth();
    game->LoadModule("cleo.asi");
    game->TypeCheat("QUIETLANTERNMAKESNOISE");
    game->Frame();
    const std::int32_t handle = *View().tagPed;
    ASSERT_EQ(handle, 513);  // the third ped
    const GameAddr tagPed = game->EntityFromHandle(sim::Pool::Ped, handle);
    ExpectPosition(game->Position(tagPed), kPlayerSpot);
    EXPECT_EQ(Mem().Get<std::uint16_t>(tagPed + ped::kAccuracyWord), 0xFFFF);
    EXPECT_EQ(Mem().Get<std::uint8_t>(tagPed + ped::kCombatByte), 0);
    EXPECT_TRUE(sim::ModelLoaded(355));
    ASSERT_EQ(game->CommandsWithOpcode(0x01B2).size(), 1u);
    EXPECT_EQ(game->CommandsWithOpcode(0x01B2)[0].args.at(1).i, 30);
    EXPECT_EQ(Effects().attacks[tagPed], Player());
    EXPECT_EQ(PrintTexts(), (Lines{"MossyQuill427"}));

    // At health 1.0 the ped is down: health 0 and the down command each run.
    Mem().Set<float>(tagPed + ped::kHealth, 1.0f);
    game->ClearLogs();
    game->Frame();
    EXPECT_FLOAT_EQ(Mem().Get<float>(tagPed + ped::kHealth), 0.0f);
    EXPECT_EQ(game->CommandsWithOpcode(0x05BE).size(), 1u);
    EXPECT_TRUE(game->CommandsWithOpcode(0x05E2).empty());
    EXPECT_EQ(PrintTexts(), (Lines{"wtf fucking godmode"}));

    // Once the game has removed the ped, it is forgotten and nothing is written.
    game->RemoveEntity(tagPed);
    game->CreateEntity(sim::Pool::Ped, 7, {0, 0, 0}, 0.0f);  // a newcomer in the same slot
    game->ClearLogs();
    game->Frame();
    EXPECT_EQ(*View().tagPed, -1);
    EXPECT_TRUE(Prints().empty());
    EXPECT_TRUE(game->CommandsWithOpcode(0x05BE).empty());
}

// In a vehicle the game's position command gives the vehicle's position; the
// tag ped starts where the player's own record puts him.
TEST_F(WorldLabelsTest, TheTagPedStartsAtThePlayersRecordedPositionInAVehicle) {
    const GameAddr vehicle = Drive(kAdmiral);
    game->SetPosition(vehicle, {300.0f, 400.0f, 20.0f});
    game->SetPosition(Player(), {104.0f, 205.0f, 11.0f});
    game->LoadModule("cleo.asi");
    game->TypeCheat("QUIETLANTERNMAKESNOISE");
    game->Frame();
    const GameAddr tagPed = game->EntityFromHandle(sim::Pool::Ped, *View().tagPed);
    ASSERT_NE(tagPed, 0u);
    ExpectPosition(game->Position(tagPed), {104.0f, 205.0f, 11.0f});
}

TEST_F(WorldLabelsTest, CheatCodeWithoutTheScriptModuleIsNeverTested) {
    game->TypeCheat("QUIETLANTERNMAKESNOISE");
    game->Frame();
    EXPECT_EQ(*View().tagPed, -1);
    EXPECT_TRUE(game->CommandsWithOpcode(0x0ADC).empty());
}

}  // namespace
