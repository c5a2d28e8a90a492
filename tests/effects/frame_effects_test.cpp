// The per-frame effects: one row per switch, what it writes into the game or
// commands in one frame; then the steps whose order, pulse or state matter.
#include <functional>

#include "effects/effects_fixture.h"
#include "host/records/model_info.h"
#include "host/records/pad.h"
#include "host/routines.h"
#include "host/virtual_keys.h"

namespace {

using sim::Effects;

// Helpers that turn record fields into game addresses and read them back.
class FrameEffectsTest : public EffectsFixture {
protected:
    // Asks the game's own weapon-info routine for the record of a weapon type at a skill level;
    // rows write into that record or read it back.
    GameAddr WeaponInfo(int type, int skill) {
        return static_cast<GameAddr>(
            game->CallRoutine(host::kGetWeaponInfoRoutine, {sim::Value::OfInt(type), sim::Value::OfInt(skill)}).i);
    }
    // Weapon slots form an array at kWeaponSlots on the ped, kWeaponSlotSize bytes each, so slot 2
    // lies at kWeaponSlots plus twice the size.
    GameAddr Slot(GameAddr ped, int slot) { return ped + ped::kWeaponSlots + ped::kWeaponSlotSize * slot; }
    GameAddr Info(std::uint32_t field) { return game::kPlayerInfo + field; }
    // Bullets likewise lie in one array at kBullets, kBulletSize bytes apart.
    GameAddr Bullet(int i) { return game::kBullets + game::kBulletSize * i; }
    GameAddr CameraEntry(std::uint32_t field) { return game::kCamera + field; }
    float F(GameAddr at) { return Mem().Get<float>(at); }
    // The plug-in's records, asked anew since each case loads it afresh.
    FeatureTogglesRecord& T() { return *View().toggles; }
    SettingsRecord& S() { return *View().settings; }
    std::int16_t Word(GameAddr at) { return Mem().Get<std::int16_t>(at); }
};

// Each row starts a fresh game, sets one switch, clears the logs and runs one frame; then the
// script commands, without the fixture's questions, must equal the row's list exactly, its check
// must pass, and no message may have been shown.
TEST_F(FrameEffectsTest, EachSwitchWritesOrCommandsItsEffectInOneFrame) {
    struct Case {
        const char* name;
        std::function<void()> arrange;  // sets the switch and what it needs
        Lines commands;                 // besides the questions of the fixture
        std::function<void()> check;
    };
    const auto none = [] {};
    const Case cases[] = {
        {"nothing on", none, {}, none},
        {"Aimbot",
         [&] {
             T().Aimbot = 1;
             // targetedPed is the ped the simulator reports the player aiming at; the two 0457
             // lines ask this for the player (handle 1) and the other ped (257).
             Effects().targetedPed = otherPed;
             // Bullet 0 belongs to the player and is expected moved onto the target, 0.7 above its
             // spot; bullet 1, fired by the other ped, keeps its y at 0.
             Mem().Set<GameAddr>(Bullet(0), Player());
             Mem().Set<GameAddr>(Bullet(1), otherPed);
             // The 55 written into the skill-1 weapon range must show up as the target range of
             // the skill-0 record.
             Mem().Set<float>(WeaponInfo(0, 1) + game::kWeaponInfoWeaponRange, 55.0f);
         },
         {"0457 0 1", "0457 0 257"},
         [&] {
             EXPECT_FLOAT_EQ(F(Bullet(0) + game::kBulletPosition + 4), kOtherPedSpot.y);
             EXPECT_FLOAT_EQ(F(Bullet(0) + game::kBulletPosition + 8), kOtherPedSpot.z + 0.7f);
             EXPECT_FLOAT_EQ(F(Bullet(1) + game::kBulletPosition + 4), 0.0f);
             EXPECT_FLOAT_EQ(F(WeaponInfo(0, 0) + game::kWeaponInfoTargetRange), 55.0f);
         }},
        {"HardMode", [&] { T().HardMode = 1; }, {},
         [&] {
             for (GameAddr ped : {Player(), otherPed}) {
                 // HardMode writes combat byte 2 and accuracy word 0xFFFF into both peds, and
                 // 10000 into both ranges of weapon 0 at skill 2.
                 EXPECT_EQ(Mem().Get<std::uint8_t>(ped + ped::kCombatByte), 2);
                 EXPECT_EQ(Mem().Get<std::uint16_t>(ped + ped::kAccuracyWord), 0xFFFF);
             }
             EXPECT_FLOAT_EQ(F(WeaponInfo(0, 2) + game::kWeaponInfoTargetRange), 10000.0f);
             EXPECT_FLOAT_EQ(F(WeaponInfo(0, 2) + game::kWeaponInfoWeaponRange), 10000.0f);
         }},
        {"CameraFovLocked", [&] { T().CameraFovLocked = 1; T().CameraFov = 50.0f; }, {},
         [&] { EXPECT_FLOAT_EQ(F(CameraEntry(game::kCameraEntryFov)), 50.0f); }},
        {"CutsceneRequested",
         [&] {
             T().CutsceneRequested = 1;
             Effects().cutsceneLoaded = true;
             // The area byte 5 must be saved into CutsceneSavedArea in the same frame the request
             // becomes playing, and the request flag cleared.
             Mem().Set<std::uint8_t>(Player() + ped::kArea, 5);
         },
         {"06B9", "02E7", "02E9"},  // the playing step asks at once
         [&] {
             EXPECT_EQ(T().CutsceneRequested, 0);
             EXPECT_EQ(View().cutscene->CutscenePlaying, 1);
             EXPECT_EQ(View().cutscene->CutsceneSavedArea, 5);
         }},
        {"CutscenePlaying, finished",
         [&] {
             // On a finished cutscene the saved area 7 is written back to the player, and the
             // command list ends with 04BB 7.
             View().cutscene->CutscenePlaying = 1;
             View().cutscene->CutsceneSavedArea = 7;
             Effects().cutsceneFinished = true;
         },
         {"02E9", "016A 1 100", "01B4 0 1", "01B4 0 1", "015A", "02EA", "04BB 7"},
         [&] {
             EXPECT_EQ(View().cutscene->CutscenePlaying, 0);
             EXPECT_EQ(Mem().Get<std::uint8_t>(Player() + ped::kArea), 7);
         }},
        {"WeaponStateFrozen",
         [&] {
             T().WeaponStateFrozen = 1;
             // The chosen state 3 is written into the held slot, here slot 2.
             View().editValues->WeaponStateChoice = 3;
             Mem().Set<std::uint8_t>(Player() + ped::kCurrentWeaponSlot, 2);
         },
         {}, [&] { EXPECT_EQ(Mem().Get<std::int32_t>(Slot(Player(), 2) + ped::kWeaponSlotState), 3); }},
        {"CameraFrozen", [&] { T().CameraFrozen = 1; Mem().Set<std::uint16_t>(CameraEntry(game::kCameraEntryMode), 4); }, {},
         [&] { EXPECT_EQ(Mem().Get<std::uint16_t>(CameraEntry(game::kCameraEntryMode)), 0); }},
        {"WaterEffectsLevel", [&] { T().WaterEffectsLevel = 2.5f; }, {},
         [&] { EXPECT_FLOAT_EQ(F(Info(game::kPlayerInfoWaterLevel)), 2.5f); }},
        {"FastBMX on a BMX", [&] { S().FastBMX = 1; Drive(kBmx); Mem().Set<std::int16_t>(LocalPad() + pad::kCross, 255); }, {},
         [&] { EXPECT_EQ(Word(LocalPad() + pad::kCross), 0); }},
        {"SuperSprint on foot", [&] { S().SuperSprint = 1; Mem().Set<std::int16_t>(LocalPad() + pad::kCross, 255); }, {},
         [&] { EXPECT_EQ(Word(LocalPad() + pad::kCross), 0); }},
        {"AutoLean on a motorbike",
         [&] {
             S().AutoLean = 1;
             // A lean byte of 1 on the bike makes auto-lean overwrite the stick's 55 with 0 in the
             // first frame.
             Mem().Set<std::uint8_t>(Drive(kPcj600) + vehicle::kBikeLeanByte, 1);
             Mem().Set<std::int16_t>(LocalPad() + pad::kLeftStickY, 55);
         },
         {}, [&] { EXPECT_EQ(Word(LocalPad() + pad::kLeftStickY), 0); }},
        {"RemoveEntityGodmode", [&] { T().RemoveEntityGodmode = 1; },
         {"02AC 1 0 0 0 0 0", "02AB 1 0 0 0 0 0", "012C 1 0", "02AB 257 0 0 0 0 0", "012C 257 0"}, none},
        {"PedsDropMoreMoney", [&] { T().PedsDropMoreMoney = 1; }, {},
         [&] {
             // 32767 is the largest int16, written into both peds' money.
             EXPECT_EQ(Mem().Get<std::int16_t>(Player() + ped::kMoney), 32767);
             EXPECT_EQ(Mem().Get<std::int16_t>(otherPed + ped::kMoney), 32767);
         }},
        {"NoReload", [&] { T().NoReload = 1; }, {},
         [&] {
             // NoReload calls the reload routine exactly once, passing the address of the player's
             // slot 0.
             ASSERT_EQ(game->RoutineLog().size(), 1u);
             EXPECT_EQ(game->RoutineLog()[0].address, host::kReloadWeaponRoutine);
             EXPECT_EQ(game->RoutineLog()[0].args.at(0).i, Slot(Player(), 0));
         }},
        {"BouncingCars", [&] { T().BouncingCars = 1; }, {},
         [&] {
             // Five consecutive floats from kBounce must all read 1000.
             for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(F(car + vehicle::kBounce + 4 * i), 1000.0f);
         }},
        {"Triggerbot",
         [&] {
             S().Triggerbot = 1;
             // With a ped targeted, Triggerbot presses circle at 128.
             Effects().targetedPed = otherPed;
         },
         {"0457 0 1", "0457 0 257"}, [&] { EXPECT_EQ(Word(LocalPad() + pad::kCircle), 128); }},
        {"AITraction off",
         [&] {
             // Traction sits at kCarTraction on the parked car but at kTraction on the bike; both
             // must be zeroed.
             S().AITraction = 0;
             Mem().Set<std::uint32_t>(car + vehicle::kCarTraction, 7);
             Mem().Set<std::uint32_t>(Drive(kPcj600) + vehicle::kTraction, 7);
         },
         {},
         [&] {
             EXPECT_EQ(Mem().Get<std::uint32_t>(car + vehicle::kCarTraction), 0u);
             EXPECT_EQ(Mem().Get<std::uint32_t>(game->VehicleOfPed(Player()) + vehicle::kTraction), 0u);
         }},
        {"MegaSprint", [&] { S().MegaSprint = 1; }, {},
         [&] { EXPECT_FLOAT_EQ(F(Info(game::kPlayerInfoSprintEnergy)), 99.0f); }},
        {"SuperMegaSprint", [&] { T().SuperMegaSprint = 1; }, {},
         [&] { EXPECT_FLOAT_EQ(F(Info(game::kPlayerInfoSprintEnergy)), 999.0f); }},
        {"NeverTired", [&] { S().NeverTired = 1; }, {},
         [&] { EXPECT_FLOAT_EQ(F(Info(game::kPlayerInfoTiredness)), 999.0f); }},
        {"RemoveSpeedLimit",
         [&] {
             S().RemoveSpeedLimit = 1;
             // The speed limit is zeroed on the player and on the vehicle he drives alike.
             Mem().Set<float>(Player() + entity::kSpeedLimitValue, 3.0f);
             Mem().Set<float>(Drive(kAdmiral) + entity::kSpeedLimitValue, 3.0f);
         },
         {},
         [&] {
             EXPECT_FLOAT_EQ(F(Player() + entity::kSpeedLimitValue), 0.0f);
             EXPECT_FLOAT_EQ(F(game->VehicleOfPed(Player()) + entity::kSpeedLimitValue), 0.0f);
         }},
        {"PlayerControl off", [&] { T().PlayerControl = 0; }, {"01B4 0 0"}, none},
        {"ObjectFlight",
         [&] {
             // The object's handle goes into spawner slot 3; flying it issues commands on handle 1
             // and places it at the player's x and y, 100 and 200, with FlyHeight 50 as z.
             const GameAddr object = game->CreateEntity(sim::Pool::Object, 1337, {0, 0, 0}, 0.0f);
             View().spawner->SpawnedObjects[3] = game->HandleOf(object);
             View().spawner->FlyingObject = 3;
             View().spawner->FlyHeight = 50.0f;
             View().spawner->ObjectFlight = 1;
         },
         {"03CA 1", "00A0 1", "01BC 1 100 200 50"}, none},
        {"FreezeTime", [&] { S().FreezeTime = 1; S().FreezeHour = 5; S().FreezeMin = 30; }, {"00C0 5 30"}, none},
        {"FreezeWeather", [&] { S().FreezeWeather = 1; S().FreezeWeatherTo = 8; }, {"01B6 8"}, none},
        {"CollisionEnabled off",
         [&] {
             T().CollisionEnabled = 0;
             // The frame clears the 0x40001 bits and keeps 0x100; the speeds 0.1 and 0.2 show in
             // 083C as 5 and 10, fifty times over, and the z speed ends at 0.
             Mem().Set<std::uint32_t>(Player() + entity::kFlags, 0x40001 | 0x100);
             for (int k = 0; k < 3; ++k) Mem().Set<float>(Player() + entity::kMoveSpeed + 4 * k, 0.1f * (k + 1));
         },
         {"04D7 1 0", "04D7 1 0", "083D 1", "083C 1 5 10 0", "04D7 1 0"},
         [&] {
             EXPECT_EQ(Mem().Get<std::uint32_t>(Player() + entity::kFlags), 0x100u);
             EXPECT_FLOAT_EQ(F(Player() + entity::kMoveSpeed + 8), 0.0f);
         }},
        {"UnlimitedAmmo", [&] { S().UnlimitedAmmo = 1; Mem().Set<std::uint8_t>(Player() + ped::kCurrentWeaponSlot, 4); }, {},
         [&] { EXPECT_EQ(Mem().Get<std::int32_t>(Slot(Player(), 4) + ped::kWeaponSlotTotalAmmo), 99999); }},
        {"FreeCutscenes, Return pressed",
         [&] {
             S().FreeCutscenes = 1;
             // With Return down, the lock word 0xFF becomes 0x5F (bits 0x20 and 0x80 cleared) and
             // every lock byte drops to 0.
             Mem().Set<std::uint16_t>(LocalPad() + pad::kLockWord, 0xFF);
             for (int i = 0; i < pad::kLockByteCount; ++i) Mem().Set<std::uint8_t>(LocalPad() + pad::kLockBytes + i, 1);
             game->Press(vk::Return);
         },
         {"01B4 0 1", "02EA"},
         [&] {
             EXPECT_EQ(Mem().Get<std::uint16_t>(LocalPad() + pad::kLockWord), 0x5F);
             for (int i = 0; i < pad::kLockByteCount; ++i)
                 EXPECT_EQ(Mem().Get<std::uint8_t>(LocalPad() + pad::kLockBytes + i), 0);
         }},
        {"FreeCutsceneCam", [&] { S().FreeCutsceneCam = 1; }, {"015A"}, none},
        {"SpecialGod", [&] { S().SpecialGod = 1; }, {"0226 1", "055E 0 300"}, none},
        {"AlwaysGod", [&] { S().AlwaysGod = 1; }, {"02AB 1 1 1 1 1 1", "012C 1 1"}, none},
        {"CarsNeverLocked", [&] { S().CarsNeverLocked = 1; Mem().Set<std::int32_t>(Drive(kAdmiral) + vehicle::kLock, 2); }, {},
         [&] { EXPECT_EQ(Mem().Get<std::int32_t>(game->VehicleOfPed(Player()) + vehicle::kLock), 1); }},
        {"NeverWanted", [&] { S().NeverWanted = 1; }, {"01F0 0", "0110 0"}, none},
        {"SavedCarGod", [&] { S().SavedCarGod = 1; *View().savedCar = game->HandleOf(car); }, {"0A30 1"}, none},
        {"CarGod", [&] { S().CarGod = 1; Drive(kAdmiral); }, {"02AC 257 1 1 1 1 1"}, none},
        {"CarFixLoop", [&] { S().CarFixLoop = 1; Drive(kAdmiral); }, {"0A30 257"}, none},
        {"NeverDirty", [&] { S().NeverDirty = 1; Drive(kAdmiral); }, {"0878 257 0"}, none},
        {"Rainbow", [&] { View().menu->MenuColorMode = 9; }, {},
         [&] { EXPECT_EQ(View().settings->TextColor2, 0xFF000001u); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        c.arrange();
        game->ClearLogs();
        game->Frame();
        // Return is released after every frame, as only the FreeCutscenes row presses it.
        game->Release(vk::Return);
        EXPECT_EQ(Commands(), c.commands);
        c.check();
        EXPECT_TRUE(MessageTexts().empty());
    }
}

TEST_F(FrameEffectsTest, ResolvedWeaponSlotFollowsThePlayerOrTheChoice) {
    struct Case {
        int choice, held, expect;
    };
    // Choice -1 follows the slot the player holds; any other choice wins, so 5 beats a held 3.
    for (const Case& c : {Case{-1, 3, 3}, Case{-1, 7, 7}, Case{5, 3, 5}}) {
        // No Start here: one game runs all three cases, each frame seeing the last one's state.
        View().editValues->WeaponSlotChoice = c.choice;
        Mem().Set<std::uint8_t>(Player() + ped::kCurrentWeaponSlot, static_cast<std::uint8_t>(c.held));
        game->Frame();
        EXPECT_EQ(View().editValues->ResolvedWeaponSlot, c.expect) << c.choice << " " << c.held;
    }
}

TEST_F(FrameEffectsTest, PadPulsesAlternateAndShareOneFlag) {
    View().settings->SuperSprint = 1;
    std::vector<int> cross;
    // A held cross alternates 0 and 128 from frame to frame, one flag deciding which.
    for (int frame = 0; frame < 4; ++frame) {
        Mem().Set<std::int16_t>(LocalPad() + pad::kCross, 255);  // held
        game->Frame();
        cross.push_back(Word(LocalPad() + pad::kCross));
    }
    EXPECT_EQ(cross, (std::vector<int>{0, 128, 0, 128}));

    // Released, nothing is written and the flag stays.
    Mem().Set<std::int16_t>(LocalPad() + pad::kCross, 0);
    // With cross released nothing is written, and the flag keeps its last phase.
    game->Frame();
    EXPECT_EQ(Word(LocalPad() + pad::kCross), 0);

    // On a motorbike auto-lean writes without input, continuing the same flag.
    View().settings->AutoLean = 1;
    // Auto-lean shares that flag: after the sprint's last 128 the next write is 0, then -128, then
    // 0.
    Mem().Set<std::uint8_t>(Drive(kPcj600) + vehicle::kBikeLeanByte, 1);
    std::vector<int> stick;
    for (int frame = 0; frame < 3; ++frame) {
        game->Frame();
        stick.push_back(Word(LocalPad() + pad::kLeftStickY));
    }
    EXPECT_EQ(stick, (std::vector<int>{0, -128, 0}));
    EXPECT_EQ(Word(LocalPad() + pad::kCross), 0);  // no sprint in a vehicle
}

TEST_F(FrameEffectsTest, AutoLeanOnTheQuadOnlyWhileItsTestAnswersFalse) {
    View().settings->AutoLean = 1;
    const GameAddr quad = Drive(kQuad);
    // While the simulated lean test answers true for this quad, the stick keeps its 55 over two
    // frames; once cleared, the second frame writes -128.
    Effects().leanTestTrue.insert(quad);
    Mem().Set<std::int16_t>(LocalPad() + pad::kLeftStickY, 55);
    game->Frames(2);
    EXPECT_EQ(Word(LocalPad() + pad::kLeftStickY), 55);
    Effects().leanTestTrue.clear();
    game->Frames(2);
    EXPECT_EQ(Word(LocalPad() + pad::kLeftStickY), -128);
}

TEST_F(FrameEffectsTest, MultiplayerGuardClearsTriggerbotBeforeItActs) {
    struct Case {
        bool module;
        std::uint8_t haxing;
        bool cleared;
    };
    // The guard clears Triggerbot only with the module loaded and SuperSecretHaxingSetting at 1;
    // it also shows the message, and circle stays 0 since the guard runs before the trigger step.
    for (const Case& c : {Case{true, 1, true}, Case{true, 0, false}, Case{false, 1, false}}) {
        Start();
        if (c.module) game->LoadModule("SAMP.dll");
        View().settings->SuperSecretHaxingSetting = c.haxing;
        View().settings->Triggerbot = 1;
        Effects().targetedPed = otherPed;
        game->Frame();
        EXPECT_EQ(View().settings->Triggerbot, c.cleared ? 0 : 1);
        EXPECT_EQ(MessageTexts(), c.cleared ? Lines{"Nice try, foo'"} : Lines{});
        EXPECT_EQ(Word(LocalPad() + pad::kCircle), c.cleared ? 0 : 128);
    }
}

TEST_F(FrameEffectsTest, BothSprintsLeaveTheLargerEnergy) {
    View().settings->MegaSprint = 1;
    View().toggles->SuperMegaSprint = 1;
    // Both sprints on leave 999, the larger of 99 and 999.
    game->Frame();
    EXPECT_FLOAT_EQ(F(Info(game::kPlayerInfoSprintEnergy)), 999.0f);
}

TEST_F(FrameEffectsTest, RainbowCyclesItsCountersAndWritesOnlyInRainbowModes) {
    auto& menu = *View().menu;
    // "Default" steps the counters without writing the colour.
    menu.MenuColorMode = 11;
    // Mode 11 steps the counters for 255 frames yet leaves TextColor2 at its starting 0x7F7F7F7F.
    game->Frames(255);
    EXPECT_EQ(View().settings->TextColor2, 0x7F7F7F7Fu);
    // Blue stands at its bound; the next step skips green (already 0) and raises red.
    menu.MenuColorMode = 9;
    game->Frame();
    // One step in mode 9 gives 0xFF0100FF, two in mode 10 give 0xFF0300FF, and modes below 9 leave
    // the counters still, so three frames at 8 then one at 9 give 0xFF0400FF.
    EXPECT_EQ(View().settings->TextColor2, 0xFF0100FFu);
    // Fast: two steps a frame.
    menu.MenuColorMode = 10;
    game->Frame();
    EXPECT_EQ(View().settings->TextColor2, 0xFF0300FFu);
    // Below the rainbow modes nothing moves.
    menu.MenuColorMode = 8;
    game->Frames(3);
    menu.MenuColorMode = 9;
    game->Frame();
    EXPECT_EQ(View().settings->TextColor2, 0xFF0400FFu);
}

TEST_F(FrameEffectsTest, CutsceneEndRestoresTheAreaTakenBeforeTheRequest) {
    struct Case {
        const char* name;
        std::int32_t before;
        int finishKey;  // 0: the game reports the end
        std::uint8_t expect;
    };
    // AreaBeforeRequest 3 is restored over everything; -1 falls back to the area 9 held when the
    // request began; Return or space held ends the cutscene like the game's report.
    const Case cases[] = {
        {"page took the area", 3, 0, 3},
        {"no page took it", -1, 0, 9},
        {"Return held", -1, vk::Return, 9},
        {"space held", 3, vk::Space, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        Mem().Set<std::uint8_t>(Player() + ped::kArea, 9);
        View().cutscene->AreaBeforeRequest = c.before;
        View().toggles->CutsceneRequested = 1;
        game->Frame();  // not loaded yet: the request waits
        EXPECT_EQ(View().toggles->CutsceneRequested, 1);
        Effects().cutsceneLoaded = true;
        game->Frame();
        EXPECT_EQ(View().cutscene->CutscenePlaying, 1);
        // The area 14 set while playing must not be what is restored.
        Mem().Set<std::uint8_t>(Player() + ped::kArea, 14);  // the cutscene's own area
        game->Frame();
        EXPECT_EQ(View().cutscene->CutscenePlaying, 1);
        if (c.finishKey != 0) game->Press(c.finishKey);
        else Effects().cutsceneFinished = true;
        game->Frame();
        if (c.finishKey != 0) game->Release(c.finishKey);
        EXPECT_EQ(View().cutscene->CutscenePlaying, 0);
        EXPECT_EQ(Mem().Get<std::uint8_t>(Player() + ped::kArea), c.expect);
        // Ending resets AreaBeforeRequest to -1 in every case.
        EXPECT_EQ(View().cutscene->AreaBeforeRequest, -1);
    }
}

TEST_F(FrameEffectsTest, SecondPlayerGetsTheTwoPlayerEffects) {
    // Handles follow slot * 256 + generation: the second ped takes ped slot 2 (513), his car
    // vehicle slot 1 (257).
    const GameAddr second = game->CreateEntity(sim::Pool::Ped, 7, {0, 0, 0}, 0.0f);  // handle 513
    sim::SetSecondPlayer(*game, second);
    const GameAddr secondCar = game->CreateEntity(sim::Pool::Vehicle, kAdmiral, {0, 0, 0}, 0.0f);  // handle 257
    game->PutPedIntoVehicle(second, secondCar);
    auto& s = *View().settings;
    s.SpecialGod = s.AlwaysGod = s.NeverWanted = s.CarFixLoop = s.UnlimitedAmmo = 1;
    game->Frame();
    // Special god and always god run for the player, then the second player (055E with 0 then 1);
    // 01F0 comes once but 0110 for each; only the second player's car is repaired, as the player
    // walks.
    EXPECT_EQ(Commands(), (Lines{"0226 1", "055E 0 300", "0226 513", "055E 1 300", "02AB 1 1 1 1 1 1", "012C 1 1",
                                 "02AB 513 1 1 1 1 1", "012C 513 1", "01F0 0", "0110 0", "0110 1", "0A30 257"}));
    EXPECT_EQ(Mem().Get<std::int32_t>(Slot(second, 0) + ped::kWeaponSlotTotalAmmo), 99999);

    // A second player on foot with no vehicle held: nothing is repaired for him.
    game->TakePedOutOfVehicle(second);
    game->ClearLogs();
    game->Frame();
    // rfind with position 0 tests for a prefix: no command may begin with 0A30.
    for (const std::string& line : Commands()) EXPECT_NE(line.rfind("0A30", 0), 0u) << line;
}

TEST_F(FrameEffectsTest, WithoutAPlayerPedTheStepsThatNeedHimAreSkipped) {
    auto& s = *View().settings;
    auto& t = *View().toggles;
    t.Aimbot = t.NoReload = t.WeaponStateFrozen = 1;
    t.CollisionEnabled = 0;
    s.SuperSprint = s.FastBMX = s.AutoLean = s.Triggerbot = s.UnlimitedAmmo = s.SpecialGod = s.AlwaysGod = 1;
    s.RemoveSpeedLimit = s.CoordsDisplay = 1;
    t.CutsceneRequested = 1;
    Effects().cutsceneLoaded = true;
    game->RemoveEntity(Player());
    // With the player's ped gone, two frames must pass without throwing, and the cutscene request
    // stays pending since its step needs him.
    EXPECT_NO_THROW(game->Frames(2));
    EXPECT_EQ(t.CutsceneRequested, 1);
}

TEST_F(FrameEffectsTest, FlyingObjectInAFreeOrStaleSlotIsLeftAlone) {
    const GameAddr object = game->CreateEntity(sim::Pool::Object, 1337, {1, 2, 3}, 0.0f);
    View().spawner->ObjectFlight = 1;
    // The same flight is tried on a free slot, then on a handle whose object was removed, then
    // with FlyingObject -1; none may issue 01BC.
    View().spawner->FlyingObject = 2;  // a free slot
    game->Frame();
    View().spawner->SpawnedObjects[2] = game->HandleOf(object);
    game->RemoveEntity(object);  // the game freed it
    game->Frame();
    View().spawner->FlyingObject = -1;
    game->Frame();
    EXPECT_TRUE(game->CommandsWithOpcode(0x01BC).empty());
}

}  // namespace
