// The simulated game's model names against the plug-in's lists: every name
// of the "SA" vehicle and ped lists is a model the game knows, of its kind.
#include <gtest/gtest.h>

#include "catalogues/ped_models.h"
#include "catalogues/vehicle_models.h"
#include "state/settings.h"
#include "host/sim/spawn_models.h"

namespace {

TEST(SpawnSimModels, EveryNameOfTheSaListsIsAModelOfItsKind) {
    GameMode = 0;
    for (int position = 0; position <= 211; ++position) {
        const char* name = VehicleModelName(position);
        EXPECT_TRUE(sim::VehicleModel(sim::ModelNumber(name))) << name;
    }
    for (int position = 0; position <= 274; ++position) {
        const char* name = PedModelName(position);
        EXPECT_TRUE(sim::PedModel(sim::ModelNumber(name))) << name;
    }
}

TEST(SpawnSimModels, NamesMatchWithoutRegardToCase) {
    EXPECT_EQ(sim::ModelNumber("admiral"), 445);
    EXPECT_EQ(sim::ModelNumber("ADMIRAL"), 445);
    EXPECT_EQ(sim::ModelNumber("Bfost"), 10);
    EXPECT_EQ(sim::ModelNumber("PLAYER"), 0);
    EXPECT_EQ(sim::ModelNumber("6ATV"), sim::kNoModel);
    EXPECT_EQ(sim::ModelNumber(""), sim::kNoModel);
    EXPECT_TRUE(sim::CarModel(445));
    EXPECT_FALSE(sim::CarModel(481));  // bmx
    EXPECT_FALSE(sim::CarModel(10));
}

}  // namespace
