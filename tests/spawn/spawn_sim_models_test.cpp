// The simulated game's model names against the plug-in's lists: every name
// of the "SA" vehicle and ped lists is a model the game knows, of its kind,
// and every object of the catalogue carries the game's number for its name.
#include <gtest/gtest.h>

#include "catalogues/object_models.h"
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

// The object catalogue's model numbers are those the game gives its names.
TEST(SpawnSimModels, EveryObjectOfTheCatalogueHasTheGamesNumberForItsName) {
    for (std::int32_t position = 0; position < 14535; ++position) {
        const char* name = ObjectModelName(position);
        ASSERT_EQ(ObjectModelId(position), sim::ModelNumber(name)) << "position " << position << ": " << name;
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
