// What the game refuses to take: a float that is no finite number, a model or
// weapon type it has no record of, and an entity that is gone or of another
// kind. The simulated game faults on each before any command or routine acts,
// so a test fails wherever the plug-in passes one on.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "host/routines.h"
#include "host/sim/game.h"
#include "host/sim/game_fault.h"
#include "host/sim/spawn_models.h"

namespace {

using host::Float;
using host::Int;

// These are the non-finite floats fed to the float arguments. NaN and both signs of infinity are
// used.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// A named call against the game. The callable receives the game, the removed ped and the live
// vehicle from SetUp, so cases can be listed in tables and run through ExpectRefused.
struct Call {
    const char* name;
    std::function<void(sim::Game&, GameAddr gonePed, GameAddr car)> run;
};

class GameRefusals : public ::testing::Test {
protected:
    void SetUp() override {
        // These models are marked loaded so that the accepting cases below can create vehicles 400
        // and 611 and object 1337.
        for (int model : {7, 400, 411, 611, 1337}) sim::SetModelLoaded(model);
        car = game.CreateEntity(sim::Pool::Vehicle, 411, {1, 2, 3}, 0.0f);
        // gonePed is created and removed at once, so its address refers to an entity the game no
        // longer has.
        gonePed = game.CreateEntity(sim::Pool::Ped, 7, {4, 5, 6}, 0.0f);
        game.RemoveEntity(gonePed);
    }

    // A call counts as refused only when it throws sim::GameFault and the message contains naming.
    // Returning normally adds a failure, and any other exception is not caught here and fails the
    // test. The script log must not grow.
    void ExpectRefused(const Call& call, const std::string& naming) {
        SCOPED_TRACE(call.name);
        const std::size_t logged = game.ScriptLog().size();
        try {
            call.run(game, gonePed, car);
            ADD_FAILURE() << "taken";
        } catch (const sim::GameFault& fault) {
            EXPECT_NE(std::string(fault.what()).find(naming), std::string::npos) << fault.what();
        }
        EXPECT_EQ(game.ScriptLog().size(), logged);  // refused before it acted
    }

    sim::Game game;
    GameAddr car = 0, gonePed = 0;
};

TEST_F(GameRefusals, FloatsThatAreNoFiniteNumbersAreRefusedByEveryCommandAndRoutine) {
    const Call calls[] = {
        {"set vehicle position", [](sim::Game&, GameAddr, GameAddr car) {
             host::RunScriptCommand(0x00AB, host::Vehicle(car), Float(1), Float(kNaN), Float(3));
         }},
        {"create vehicle", [](sim::Game&, GameAddr, GameAddr) {
             GameAddr out = 0;
             host::RunScriptCommand(0x00A5, Int(411), Float(kInfinity), Float(0), Float(0), host::OutVehicle(&out));
         }},
        {"sine", [](sim::Game&, GameAddr, GameAddr) {
             float out = 0;
             host::RunScriptCommand(0x02F6, Float(-kInfinity), host::OutFloat(&out));
         }},
        {"time scale", [](sim::Game&, GameAddr, GameAddr) { host::RunScriptCommand(0x015D, Float(kNaN)); }},
        {"place entity routine", [](sim::Game&, GameAddr, GameAddr car) { host::PlaceEntity(car, 0, kInfinity, 0); }},
        {"set position routine", [](sim::Game&, GameAddr, GameAddr car) { host::SetEntityPosition(car, kNaN, 0, 0); }},
    };
    for (const Call& call : calls) ExpectRefused(call, "argument");
    // The car keeps its created x of 1, so neither position call moved it before being refused.
    EXPECT_FLOAT_EQ(game.Position(car).x, 1.0f);
}

TEST_F(GameRefusals, ModelsAndWeaponTypesOutsideTheGamesRangesAreRefused) {
    struct Case {
        Call call;
        const char* naming;
    };
    // Together with the accepting test below, these cases pin vehicle models 400 to 611, weapon
    // types 0 and 46 as taken and 49, -1 and 60 as refused, and model numbers below 20000. Ped 7,
    // vehicle 411 and object 1337 are each refused where another kind is required.
    const Case cases[] = {
        {{"vehicle below 400", [](sim::Game&, GameAddr, GameAddr) {
              GameAddr out = 0;
              host::RunScriptCommand(0x00A5, Int(399), Float(0), Float(0), Float(0), host::OutVehicle(&out));
          }}, "vehicle model"},
        {{"vehicle above 611", [](sim::Game&, GameAddr, GameAddr) {
              GameAddr out = 0;
              host::RunScriptCommand(0x00A5, Int(612), Float(0), Float(0), Float(0), host::OutVehicle(&out));
          }}, "vehicle model"},
        {{"ped of a vehicle model", [](sim::Game&, GameAddr, GameAddr) {
              GameAddr out = 0;
              host::RunScriptCommand(0x009A, Int(4), Int(411), Float(0), Float(0), Float(0), host::OutPed(&out));
          }}, "ped model"},
        {{"object of a ped model", [](sim::Game&, GameAddr, GameAddr) {
              GameAddr out = 0;
              host::RunScriptCommand(0x0107, Int(7), Float(0), Float(0), Float(0), host::OutObject(&out));
          }}, "object model"},
        {{"pickup of a ped model", [](sim::Game&, GameAddr, GameAddr) {
              std::int32_t out = 0;
              host::RunScriptCommand(0x0213, Int(7), Int(3), Float(0), Float(0), Float(0), host::OutInt(&out));
          }}, "object model"},
        {{"player of a vehicle model", [](sim::Game&, GameAddr, GameAddr) {
              host::RunScriptCommand(0x09C7, Int(0), Int(400));
          }}, "ped model"},
        {{"number plate of a ped model", [](sim::Game&, GameAddr, GameAddr) {
              host::RunScriptCommand(0x0674, Int(7), host::Text("ORVEX"));
          }}, "vehicle model"},
        {{"availability past the model table", [](sim::Game&, GameAddr, GameAddr) {
              host::RunScriptCommand(0x07DE, Int(20000));
          }}, "model number"},
        {{"model information of -1", [](sim::Game&, GameAddr, GameAddr) { host::ModelInfo(-1); }}, "model number"},
        {{"request of a negative model", [](sim::Game&, GameAddr, GameAddr) { host::RequestModel(-1, 0); }}, "model"},
        {{"model index past the models", [](sim::Game&, GameAddr, GameAddr car) { host::SetEntityModelIndex(car, 20000); }},
         "model"},
        {{"ammunition of weapon type 49", [](sim::Game& g, GameAddr, GameAddr) {
              host::RunScriptCommand(0x017A, host::Ped(g.PlayerPed()), Int(49), Int(10));
          }}, "weapon type"},
        {{"weapon type -1", [](sim::Game& g, GameAddr, GameAddr) {
              host::RunScriptCommand(0x01B2, host::Ped(g.PlayerPed()), Int(-1), Int(10));
          }}, "weapon type"},
        {{"weapon information of type 60", [](sim::Game&, GameAddr, GameAddr) { host::GetWeaponInfo(60, 1); }},
         "weapon type"},
    };
    // naming is matched as a substring, so the shorter text "model" accepts any message that
    // mentions a model.
    for (const Case& c : cases) ExpectRefused(c.call, c.naming);
}

TEST_F(GameRefusals, EntitiesThatAreGoneOrOfAnotherKindAreRefused) {
    // gonePed was removed in SetUp, so each use of it here is refused. car is live but a vehicle,
    // and it is refused wherever a ped is required, as in the heading command and the alive test.
    const Call calls[] = {
        {"group of a gone ped", [](sim::Game&, GameAddr gonePed, GameAddr) {
             host::RunScriptCommand(0x0631, host::Ped(gonePed), Int(0));
         }},
        {"heading of a gone ped", [](sim::Game&, GameAddr gonePed, GameAddr) {
             host::RunScriptCommand(0x0173, host::Ped(gonePed), Float(90));
         }},
        {"a vehicle passed as a ped", [](sim::Game&, GameAddr, GameAddr car) {
             host::RunScriptCommand(0x0173, host::Ped(car), Float(90));
         }},
        {"position of a gone ped", [](sim::Game&, GameAddr gonePed, GameAddr) {
             host::SetEntityPosition(gonePed, 0, 0, 0);
         }},
        {"alive test of a vehicle", [](sim::Game&, GameAddr, GameAddr car) { host::PedIsAlive(car); }},
        {"model index of a gone ped", [](sim::Game&, GameAddr gonePed, GameAddr) {
             host::SetEntityModelIndex(gonePed, 7);
         }},
    };
    for (const Call& call : calls) ExpectRefused(call, "argument");
}

TEST_F(GameRefusals, TheEdgesOfEachRangeAndTheExistenceTestsAreTaken) {
    GameAddr made = 0;
    for (int model : {400, 611}) {
        // Negative zero and plus or minus 3.0e38 are finite, so they are taken. Only NaN and the
        // infinities are refused, whatever a value's size or sign.
        EXPECT_NO_THROW(host::RunScriptCommand(0x00A5, Int(model), Float(-0.0f), Float(3.0e38f), Float(-3.0e38f),
                                               host::OutVehicle(&made)));
        // A nonzero handle shows the vehicle was created at each edge of the model range.
        EXPECT_NE(made, 0u);
    }
    EXPECT_NO_THROW(host::RunScriptCommand(0x0107, Int(1337), Float(0), Float(0), Float(0), host::OutObject(&made)));
    // Weapon types 0 and 46 are the taken edges next to the refused -1 and 49.
    EXPECT_NO_THROW(host::RunScriptCommand(0x01B2, host::Ped(game.PlayerPed()), Int(0), Int(1)));
    EXPECT_NO_THROW(host::RunScriptCommand(0x01B2, host::Ped(game.PlayerPed()), Int(46), Int(1)));
    EXPECT_NO_THROW(host::RequestModel(0, 0));
    EXPECT_FALSE(host::RunScriptCommand(0x07DE, Int(19999)));  // no model, but inside the table
    // Asking whether a gone entity still exists is what a careful caller does.
    EXPECT_FALSE(host::RunScriptCommand(0x056D, host::Ped(gonePed)));
    EXPECT_TRUE(host::RunScriptCommand(0x056E, host::Vehicle(car)));
    // After removal the same car address turns the existence answer from true to false.
    game.RemoveEntity(car);
    EXPECT_FALSE(host::RunScriptCommand(0x056E, host::Vehicle(car)));
}

}  // namespace
