// Fields that a category adds to orvex-sim's report. Each category's report
// file registers its own functions with a static registration object, so the
// report grows with the categories without one file naming them all.
//
//   namespace {
//   void AddVehicleColours(const sim::Game& game, GameAddr vehicle, sim::Pool pool, nlohmann::json& entry) {...}
//   const EntityFieldsRegistration kColours{AddVehicleColours};
//   }
#pragma once
#include <nlohmann/json.hpp>
#include <vector>

#include "host/game_addr.h"
#include "host/sim/game.h"

struct PluginView;

// Adds fields to one entity of "world" (the player included).
using EntityFields = void (*)(const sim::Game& game, GameAddr entity, sim::Pool pool, nlohmann::json& entry);
// Adds fields to "world" itself.
using WorldFields = void (*)(const sim::Game& game, nlohmann::json& world);
// Adds fields to "state" (only while a plug-in is loaded).
using StateFields = void (*)(const sim::Game& game, const PluginView& view, nlohmann::json& state);

struct EntityFieldsRegistration {
    explicit EntityFieldsRegistration(EntityFields fields);
};
struct WorldFieldsRegistration {
    explicit WorldFieldsRegistration(WorldFields fields);
};
struct StateFieldsRegistration {
    explicit StateFieldsRegistration(StateFields fields);
};

const std::vector<EntityFields>& RegisteredEntityFields();
const std::vector<WorldFields>& RegisteredWorldFields();
const std::vector<StateFields>& RegisteredStateFields();
