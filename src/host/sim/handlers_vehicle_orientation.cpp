// Vehicles: orientation as a quaternion, freezing a vehicle in place, and the
// number of its passengers.
#include <cmath>

#include "host/records/entity.h"
#include "host/sim/game.h"
#include "host/sim/handler_entities.h"
#include "host/sim/handler_groups.h"

namespace sim {

namespace {

// The rotation's columns are the matrix's right, forward and up vectors.
struct Rotation {
    float m[3][3];
};

constexpr std::uint32_t kAxes[3] = {entity::kMatrixRight, entity::kMatrixForward, entity::kMatrixUp};

GameAddr RequireMatrix(Game& game, GameAddr vehicle) {
    const GameAddr matrix = game.Mem().Get<GameAddr>(vehicle + entity::kMatrixPtr);
    if (!matrix) throw GameFault("vehicle without a matrix: " + Hex(vehicle));
    return matrix;
}

Rotation ReadRotation(Game& game, GameAddr matrix) {
    Rotation r{};
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            r.m[row][column] = game.Mem().Get<float>(matrix + kAxes[column] + 4 * static_cast<std::uint32_t>(row));
    return r;
}

void WriteRotation(Game& game, GameAddr matrix, const Rotation& r) {
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            game.Mem().Set<float>(matrix + kAxes[column] + 4 * static_cast<std::uint32_t>(row), r.m[row][column]);
}

struct Quaternion {
    float x, y, z, w;
};

Quaternion ToQuaternion(const Rotation& r) {
    const auto& m = r.m;
    const float trace = m[0][0] + m[1][1] + m[2][2];
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        return {(m[2][1] - m[1][2]) / s, (m[0][2] - m[2][0]) / s, (m[1][0] - m[0][1]) / s, 0.25f * s};
    }
    if (m[0][0] > m[1][1] && m[0][0] > m[2][2]) {
        const float s = std::sqrt(1.0f + m[0][0] - m[1][1] - m[2][2]) * 2.0f;
        return {0.25f * s, (m[0][1] + m[1][0]) / s, (m[0][2] + m[2][0]) / s, (m[2][1] - m[1][2]) / s};
    }
    if (m[1][1] > m[2][2]) {
        const float s = std::sqrt(1.0f + m[1][1] - m[0][0] - m[2][2]) * 2.0f;
        return {(m[0][1] + m[1][0]) / s, 0.25f * s, (m[1][2] + m[2][1]) / s, (m[0][2] - m[2][0]) / s};
    }
    const float s = std::sqrt(1.0f + m[2][2] - m[0][0] - m[1][1]) * 2.0f;
    return {(m[0][2] + m[2][0]) / s, (m[1][2] + m[2][1]) / s, 0.25f * s, (m[1][0] - m[0][1]) / s};
}

// As the game does it: no normalisation, so a zero quaternion gives the
// unrotated matrix.
Rotation FromQuaternion(const Quaternion& q) {
    Rotation r{};
    r.m[0][0] = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    r.m[0][1] = 2.0f * (q.x * q.y - q.z * q.w);
    r.m[0][2] = 2.0f * (q.x * q.z + q.y * q.w);
    r.m[1][0] = 2.0f * (q.x * q.y + q.z * q.w);
    r.m[1][1] = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    r.m[1][2] = 2.0f * (q.y * q.z - q.x * q.w);
    r.m[2][0] = 2.0f * (q.x * q.z - q.y * q.w);
    r.m[2][1] = 2.0f * (q.y * q.z + q.x * q.w);
    r.m[2][2] = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    return r;
}

void RegisterVehicleOrientationHandlers(Game& game) {
    // vehicle quaternion: vehicle; gives x, y, z, w
    game.SetScriptHandler(0x07C5, [](Game& g, ScriptCall& call) {
        const Quaternion q = ToQuaternion(ReadRotation(g, RequireMatrix(g, RequireVehicle(g, call, 0))));
        call.SetFloat(1, q.x);
        call.SetFloat(2, q.y);
        call.SetFloat(3, q.z);
        call.SetFloat(4, q.w);
        return true;
    });
    // set vehicle quaternion: vehicle, x, y, z, w
    game.SetScriptHandler(0x07C6, [](Game& g, ScriptCall& call) {
        const GameAddr matrix = RequireMatrix(g, RequireVehicle(g, call, 0));
        WriteRotation(g, matrix, FromQuaternion({call.Float(1), call.Float(2), call.Float(3), call.Float(4)}));
        return true;
    });
    // freeze vehicle position: vehicle, flag. Nothing moves vehicles in the
    // simulation on its own, so there is no motion to stop; the command only
    // checks its vehicle.
    game.SetScriptHandler(0x0519, [](Game& g, ScriptCall& call) {
        RequireVehicle(g, call, 0);
        call.Int(1);
        return true;
    });
    // number of passengers: vehicle; gives the count (the driver not counted)
    game.SetScriptHandler(0x01E9, [](Game& g, ScriptCall& call) {
        call.SetInt(1, static_cast<std::int32_t>(g.Passengers(RequireVehicle(g, call, 0)).size()));
        return true;
    });
}

const HandlerGroupRegistration kVehicleOrientationHandlers(RegisterVehicleOrientationHandlers);

}  // namespace

}  // namespace sim
