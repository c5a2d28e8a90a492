// The game's script commands that the actions, hotkeys and key poller run,
// by opcode. Arguments in order; "gives" lists the outputs.
#pragma once
#include <cstdint>

namespace cmd {

constexpr std::uint16_t kPedPosition = 0x00A0;        // ped; gives x, y, z
constexpr std::uint16_t kVehiclePosition = 0x00AA;    // vehicle; gives x, y, z
constexpr std::uint16_t kPedInAnyVehicle = 0x00DF;    // ped; condition
constexpr std::uint16_t kClearWantedLevel = 0x0110;   // player number
constexpr std::uint16_t kAlwaysGodSwitch = 0x012C;    // ped, on (the game's own switch)
constexpr std::uint16_t kPedHeading = 0x0172;         // ped; gives degrees
constexpr std::uint16_t kVehicleHeading = 0x0174;     // vehicle; gives degrees
constexpr std::uint16_t kSetPedAmmo = 0x017A;         // ped, weapon type, rounds
constexpr std::uint16_t kSetMaxWantedLevel = 0x01F0;  // level
constexpr std::uint16_t kPlayerPed = 0x01F5;          // player number; gives the ped
constexpr std::uint16_t kSetPedHealth = 0x0223;       // ped, health
constexpr std::uint16_t kSetPedProofs = 0x02AB;       // ped, bullet, fire, explosion, collision, melee
constexpr std::uint16_t kSineDegrees = 0x02F6;        // degrees; gives the sine
constexpr std::uint16_t kCosineDegrees = 0x02F7;      // degrees; gives the cosine
constexpr std::uint16_t kWarpPedIntoVehicle = 0x036A; // ped, vehicle (as driver)
constexpr std::uint16_t kPedWeaponInSlot = 0x04B8;    // ped, slot; gives type, ammunition, model
constexpr std::uint16_t kSetForwardSpeed = 0x04BA;    // vehicle, speed
constexpr std::uint16_t kFreezePedPosition = 0x04D7;  // ped, frozen
constexpr std::uint16_t kPlayerHealth = 0x055E;       // player number, value
constexpr std::uint16_t kVehicleExists = 0x056E;      // vehicle; condition
constexpr std::uint16_t kSavedCarCommand = 0x0763;    // vehicle; run on "Save Current Car"
constexpr std::uint16_t kVehicleOfPed = 0x0811;       // ped; gives the vehicle (none on foot)
constexpr std::uint16_t kSetDirtLevel = 0x0878;       // vehicle, level
constexpr std::uint16_t kReplaceVehicle = 0x088C;     // vehicle, x, y, z
constexpr std::uint16_t kRepairVehicle = 0x0A30;      // vehicle

}  // namespace cmd
