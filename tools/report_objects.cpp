// The objects of "world": orientation, flags and attachment; and the plug-in's
// object table in "state".
#include "host/records/entity.h"
#include "host/sim/object_pose.h"
#include "plugin/plugin_view.h"
#include "report_fields.h"

namespace {

using nlohmann::json;

json Vec(const sim::Vec3& v) { return json::array({v.x, v.y, v.z}); }

// Returns at once for any pool but objects.
void AddObjectFields(const sim::Game& game, GameAddr entity, sim::Pool pool, json& entry) {
    if (pool != sim::Pool::Object) return;
    const sim::Quaternion q = sim::ObjectQuaternion(game, entity);
    const auto flags = game.Mem().Get<std::uint32_t>(entity + entity::kFlags);
    // The quaternion is written in x, y, z, w order.
    entry["rotation"] = json::array({q.x, q.y, q.z, q.w});
    entry["visible"] = (flags & entity::kFlagVisible) != 0;
    entry["static"] = (flags & entity::kFlagStatic) != 0;
    entry["collision"] = (flags & entity::kFlagUsesCollision) != 0;
    const sim::Attachment attachment = sim::ObjectAttachment(game, entity);
    // attachedTo is always present, null when no ped holds the object; offset and angles are added
    // only when one does.
    entry["attachedTo"] = attachment.ped ? json(game.HandleOf(attachment.ped)) : json(nullptr);
    if (attachment.ped) {
        entry["attachOffset"] = Vec(attachment.offset);
        entry["attachAngles"] = Vec(attachment.angles);
    }
}

// Lists only occupied spawner slots, keyed by the slot number as text since JSON object keys are
// strings; slots holding kNoHandle are left out.
void AddObjectTable(const sim::Game&, const PluginView& view, json& state) {
    const SpawnerStateRecord& spawner = *view.spawner;
    json slots = json::object();
    for (int slot = 0; slot < kObjectSlotCount; ++slot)
        if (spawner.SpawnedObjects[slot] != kNoHandle) slots[std::to_string(slot)] = spawner.SpawnedObjects[slot];
    // The remaining spawner values are copied as they are, whatever the slot table holds.
    state["objects"] = {
        {"SpawnedObjects", slots},
        {"NextObjectSlot", spawner.NextObjectSlot},
        {"SelectedObject", spawner.SelectedObject},
        {"ObjectFlight", spawner.ObjectFlight},
        {"FlyingObject", spawner.FlyingObject},
        {"FlyHeight", spawner.FlyHeight},
        {"ObjectSpawnHeading", spawner.ObjectSpawnHeading},
    };
}

// These two objects register the entity and state callbacks during static initialization and are
// not read afterwards.
const EntityFieldsRegistration kObjectFields{AddObjectFields};
const StateFieldsRegistration kObjectTable{AddObjectTable};

}  // namespace
