// The plug-in loaded into the simulated game (as for the "Spawn" tests), the
// player standing at (100, 200, 10), and helpers that walk the menu to a
// "Vehicle Options" entry with the keys, put the player into a car and read
// a vehicle's bytes.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "host/records/entity.h"
#include "host/sim/vehicle_extras.h"
#include "spawn/spawn_fixture.h"

constexpr int kCarModel = 445;  // admiral

class VehicleFixture : public SpawnFixture {
protected:
    // From the closed menu: opens the menu on "Vehicle Options", moves to the
    // entry, opens its page and lets the page draw once. The logs start
    // afterwards.
    void OpenVehicleEntry(int entry) {
        std::string keys = "F7 NUMPAD2 NUMPAD2 NUMPAD5";
        for (int i = 0; i < entry; ++i) keys += " NUMPAD2";
        keys += " NUMPAD5 .";
        game->PlayKeys(keys);
        game->ClearLogs();
    }

    // A car of a model the game has loaded, with the player as its driver.
    GameAddr PlayerInCar(int model = kCarModel) {
        const GameAddr car = NewCar(model);
        game->PutPedIntoVehicle(Player(), car);
        return car;
    }

    GameAddr NewCar(int model = kCarModel) {
        sim::SetModelLoaded(model);
        return game->CreateEntity(sim::Pool::Vehicle, model, kPlayerSpot, 0.0f);
    }

    std::array<int, 4> Colors(GameAddr car) const {
        std::array<int, 4> colors{};
        for (std::uint32_t i = 0; i < 4; ++i) colors[i] = game->Mem().Get<std::uint8_t>(car + vehicle::kColors + i);
        return colors;
    }

    void SetColors(GameAddr car, std::array<int, 4> colors) {
        for (std::uint32_t i = 0; i < 4; ++i)
            game->Mem().Set<std::uint8_t>(car + vehicle::kColors + i, static_cast<std::uint8_t>(colors[i]));
    }

    // Seat 0 is the driver's, seats 1 to 8 passengers 0 to 7.
    GameAddr SeatAt(GameAddr car, std::uint32_t seat) const { return car + vehicle::kDriver + 4 * seat; }
    GameAddr Seat(GameAddr car, std::uint32_t seat) const { return game->Mem().Get<GameAddr>(SeatAt(car, seat)); }
    void SetSeat(GameAddr car, std::uint32_t seat, GameAddr ped) { game->Mem().Set<GameAddr>(SeatAt(car, seat), ped); }

    sim::VehicleExtras Extras(GameAddr car) const { return sim::ExtrasOf(*game, car); }
};
