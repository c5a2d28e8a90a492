// Objects: creation and deletion, their position, heading, orientation and
// flags (static, visible, collision), attaching them to peds, the marker at a
// point and the ground's height.
#include <array>
#include <cmath>
#include <map>
#include <numbers>

#include "host/records/entity.h"
#include "host/sim/game.h"
#include "host/sim/game_fault.h"
#include "host/sim/handler_entities.h"
#include "host/sim/handler_groups.h"
#include "host/sim/object_pose.h"
#include "host/sim/spawn_models.h"

namespace sim {

namespace {

// The right, forward and up axes of a matrix, nine floats.
using Axes = std::array<float, 9>;

// What the game keeps of an object beyond its record, by the object's handle
// (a reused pool slot gives a new handle, so nothing carries over).
struct ObjectExtras {
    bool hasQuaternion = false;
    Quaternion quaternion;
    Axes axesWhenSet{};  // the matrix the quaternion gave
    std::int32_t attachedPed = -1;
    Vec3 offset;
    Vec3 angles;
};

std::map<std::int32_t, ObjectExtras> g_extras;

constexpr std::uint32_t kAxisOffsets[3] = {entity::kMatrixRight, entity::kMatrixForward, entity::kMatrixUp};

Axes ReadAxes(const Game& game, GameAddr object) {
    Axes axes{};
    const GameAddr matrix = game.Mem().Get<GameAddr>(object + entity::kMatrixPtr);
    if (!matrix) return {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int a = 0; a < 3; ++a)
        for (int k = 0; k < 3; ++k) axes[3 * a + k] = game.Mem().Get<float>(matrix + kAxisOffsets[a] + 4 * k);
    return axes;
}

void WriteAxes(Game& game, GameAddr object, const Axes& axes) {
    const GameAddr matrix = game.Mem().Get<GameAddr>(object + entity::kMatrixPtr);
    if (!matrix) return;
    for (int a = 0; a < 3; ++a)
        for (int k = 0; k < 3; ++k) game.Mem().Set<float>(matrix + kAxisOffsets[a] + 4 * k, axes[3 * a + k]);
}

// The rotation of a quaternion, as the game builds it (without normalising).
Axes AxesOf(const Quaternion& q) {
    const double x = q.x, y = q.y, z = q.z, w = q.w;
    const double m[9] = {
        1 - 2 * (y * y + z * z), 2 * (x * y + z * w),     2 * (x * z - y * w),      // right
        2 * (x * y - z * w),     1 - 2 * (x * x + z * z), 2 * (y * z + x * w),      // forward
        2 * (x * z + y * w),     2 * (y * z - x * w),     1 - 2 * (x * x + y * y),  // up
    };
    Axes axes{};
    for (int i = 0; i < 9; ++i) axes[i] = static_cast<float>(m[i]);
    return axes;
}

// The quaternion of a rotation; m(row, column) with the axes as columns.
Quaternion QuaternionOf(const Axes& axes) {
    auto m = [&axes](int row, int column) { return static_cast<double>(axes[3 * column + row]); };
    const double trace = m(0, 0) + m(1, 1) + m(2, 2);
    double x = 0, y = 0, z = 0, w = 1;
    if (trace > 0) {
        const double s = std::sqrt(trace + 1.0) * 2;
        w = s / 4, x = (m(2, 1) - m(1, 2)) / s, y = (m(0, 2) - m(2, 0)) / s, z = (m(1, 0) - m(0, 1)) / s;
    } else if (m(0, 0) > m(1, 1) && m(0, 0) > m(2, 2)) {
        const double s = std::sqrt(1.0 + m(0, 0) - m(1, 1) - m(2, 2)) * 2;
        w = (m(2, 1) - m(1, 2)) / s, x = s / 4, y = (m(0, 1) + m(1, 0)) / s, z = (m(0, 2) + m(2, 0)) / s;
    } else if (m(1, 1) > m(2, 2)) {
        const double s = std::sqrt(1.0 + m(1, 1) - m(0, 0) - m(2, 2)) * 2;
        w = (m(0, 2) - m(2, 0)) / s, x = (m(0, 1) + m(1, 0)) / s, y = s / 4, z = (m(1, 2) + m(2, 1)) / s;
    } else {
        const double s = std::sqrt(1.0 + m(2, 2) - m(0, 0) - m(1, 1)) * 2;
        w = (m(1, 0) - m(0, 1)) / s, x = (m(0, 2) + m(2, 0)) / s, y = (m(1, 2) + m(2, 1)) / s, z = s / 4;
    }
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w)};
}

double Radians(float degrees) { return degrees * std::numbers::pi / 180.0; }

// Turns about x, then y, then z (angles in degrees).
Axes AxesOfAngles(float ax, float ay, float az) {
    const double cx = std::cos(Radians(ax)), sx = std::sin(Radians(ax));
    const double cy = std::cos(Radians(ay)), sy = std::sin(Radians(ay));
    const double cz = std::cos(Radians(az)), sz = std::sin(Radians(az));
    // Columns of Rz * Ry * Rx.
    const double m[9] = {
        cz * cy,                 sz * cy,                 -sy,
        cz * sy * sx - sz * cx,  sz * sy * sx + cz * cx,  cy * sx,
        cz * sy * cx + sz * sx,  sz * sy * cx - cz * sx,  cy * cx,
    };
    Axes axes{};
    for (int i = 0; i < 9; ++i) axes[i] = static_cast<float>(m[i]);
    return axes;
}

void SetFlag(Game& game, GameAddr object, std::uint32_t mask, bool on) {
    const auto flags = game.Mem().Get<std::uint32_t>(object + entity::kFlags);
    game.Mem().Set<std::uint32_t>(object + entity::kFlags, on ? flags | mask : flags & ~mask);
}

// An attached object goes where its ped is.
void FollowPed(Game& game, GameAddr object) {
    const Attachment attachment = ObjectAttachment(game, object);
    if (!attachment.ped) return;
    const Vec3 at = game.Position(attachment.ped);
    game.SetPosition(object, {at.x + attachment.offset.x, at.y + attachment.offset.y, at.z + attachment.offset.z});
}

void RegisterObjectHandlers(Game& game) {
    g_extras.clear();

    // create object: model, x, y, z; gives the object (none when the pool is full)
    game.SetScriptHandler(0x0107, [](Game& g, ScriptCall& call) {
        const int model = call.Int(0);
        if (!ModelLoaded(model))
            throw GameFault("script command 0107 with model " + std::to_string(model) + ", which is not loaded");
        const GameAddr object = g.CreateEntity(Pool::Object, model, {call.Float(1), call.Float(2), call.Float(3)}, 0.0f);
        if (object) SetFlag(g, object, entity::kFlagVisible | entity::kFlagUsesCollision, true);
        call.SetEntity(4, object);
        return true;
    });
    // object exists?: object
    game.SetScriptHandler(0x03CA, [](Game& g, ScriptCall& call) {
        const GameAddr object = call.Entity(0);
        return object != 0 && g.PoolOf(object) == Pool::Object;
    });
    // delete object: object
    game.SetScriptHandler(0x0108, [](Game& g, ScriptCall& call) {
        const GameAddr object = RequireObject(g, call, 0);
        g_extras.erase(g.HandleOf(object));
        g.RemoveEntity(object);
        return true;
    });
    // release object to the game's clean-up: object
    game.SetScriptHandler(0x01C4, [](Game& g, ScriptCall& call) {
        RequireObject(g, call, 0);
        return true;
    });
    // object position: object; gives x, y, z
    game.SetScriptHandler(0x01BB, [](Game& g, ScriptCall& call) {
        const GameAddr object = RequireObject(g, call, 0);
        FollowPed(g, object);
        GivePosition(call, 1, g.Position(object));
        return true;
    });
    // set object position: object, x, y, z
    game.SetScriptHandler(0x01BC, [](Game& g, ScriptCall& call) {
        g.SetPosition(RequireObject(g, call, 0), {call.Float(1), call.Float(2), call.Float(3)});
        return true;
    });
    // object heading: object; gives degrees
    game.SetScriptHandler(0x0176, [](Game& g, ScriptCall& call) {
        call.SetFloat(1, g.HeadingDegrees(RequireObject(g, call, 0)));
        return true;
    });
    // set object heading: object, degrees
    game.SetScriptHandler(0x0177, [](Game& g, ScriptCall& call) {
        g.SetHeadingDegrees(RequireObject(g, call, 0), call.Float(1));
        return true;
    });
    // set object rotation: object, angles about x, y and z in degrees
    game.SetScriptHandler(0x0453, [](Game& g, ScriptCall& call) {
        WriteAxes(g, RequireObject(g, call, 0), AxesOfAngles(call.Float(1), call.Float(2), call.Float(3)));
        return true;
    });
    // object quaternion: object; gives x, y, z, w
    game.SetScriptHandler(0x07C3, [](Game& g, ScriptCall& call) {
        const Quaternion q = ObjectQuaternion(g, RequireObject(g, call, 0));
        call.SetFloat(1, q.x);
        call.SetFloat(2, q.y);
        call.SetFloat(3, q.z);
        call.SetFloat(4, q.w);
        return true;
    });
    // set object quaternion: object, x, y, z, w
    game.SetScriptHandler(0x07C4, [](Game& g, ScriptCall& call) {
        const GameAddr object = RequireObject(g, call, 0);
        const Quaternion q{call.Float(1), call.Float(2), call.Float(3), call.Float(4)};
        const Axes axes = AxesOf(q);
        WriteAxes(g, object, axes);
        ObjectExtras& extras = g_extras[g.HandleOf(object)];
        extras.hasQuaternion = true;
        extras.quaternion = q;
        extras.axesWhenSet = ReadAxes(g, object);
        return true;
    });
    // object flags: object, on
    struct FlagCommand {
        std::uint16_t opcode;
        std::uint32_t mask;
    };
    for (const FlagCommand& command : {FlagCommand{0x0550, entity::kFlagStatic}, FlagCommand{0x0750, entity::kFlagVisible},
                                       FlagCommand{0x0382, entity::kFlagUsesCollision}}) {
        game.SetScriptHandler(command.opcode, [mask = command.mask](Game& g, ScriptCall& call) {
            SetFlag(g, RequireObject(g, call, 0), mask, call.Int(1) != 0);
            return true;
        });
    }
    // object in the game's list of moving objects: object, on
    game.SetScriptHandler(0x0392, [](Game& g, ScriptCall& call) {
        RequireObject(g, call, 0);
        call.Int(1);
        return true;
    });
    // attach object to ped: object, ped, offset x, y, z, angles x, y, z
    game.SetScriptHandler(0x069B, [](Game& g, ScriptCall& call) {
        const GameAddr object = RequireObject(g, call, 0);
        const GameAddr ped = RequirePed(g, call, 1);
        ObjectExtras& extras = g_extras[g.HandleOf(object)];
        extras.attachedPed = g.HandleOf(ped);
        extras.offset = {call.Float(2), call.Float(3), call.Float(4)};
        extras.angles = {call.Float(5), call.Float(6), call.Float(7)};
        FollowPed(g, object);
        return true;
    });
    // detach object: object, x, y, z, collides; it stays at the point
    game.SetScriptHandler(0x0682, [](Game& g, ScriptCall& call) {
        const GameAddr object = RequireObject(g, call, 0);
        g_extras[g.HandleOf(object)].attachedPed = -1;
        g.SetPosition(object, {call.Float(1), call.Float(2), call.Float(3)});
        SetFlag(g, object, entity::kFlagUsesCollision, call.Int(4) != 0);
        return true;
    });
    // marker at a point for this frame: x, y, z, size
    game.SetScriptHandler(0x03A1, [](Game&, ScriptCall& call) {
        for (std::size_t i = 0; i < 4; ++i) call.Float(i);
        return true;
    });
    // ground height: x, y, z; gives the ground's z below the point
    game.SetScriptHandler(0x02CE, [](Game&, ScriptCall& call) {
        for (std::size_t i = 0; i < 3; ++i) call.Float(i);
        call.SetFloat(3, kGroundLevel);
        return true;
    });
}

const HandlerGroupRegistration kObjectHandlers(RegisterObjectHandlers);

}  // namespace

Quaternion ObjectQuaternion(const Game& game, GameAddr object) {
    const Axes axes = ReadAxes(game, object);
    const auto found = g_extras.find(game.HandleOf(object));
    if (found != g_extras.end() && found->second.hasQuaternion && found->second.axesWhenSet == axes)
        return found->second.quaternion;
    return QuaternionOf(axes);
}

Attachment ObjectAttachment(const Game& game, GameAddr object) {
    const auto found = g_extras.find(game.HandleOf(object));
    if (found == g_extras.end() || found->second.attachedPed < 0) return {};
    const GameAddr ped = game.EntityFromHandle(Pool::Ped, found->second.attachedPed);
    if (!ped) return {};
    return {ped, found->second.offset, found->second.angles};
}

}  // namespace sim
