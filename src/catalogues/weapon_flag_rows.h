// The flags of the game's weapon-information record that the "Edit Flags"
// page of the Weapon Info Editor shows and toggles, in row order.
#pragma once
#include <cstdint>

struct WeaponFlagRow {
    const char* format;  // the label with "%d" for the bit
    std::uint32_t mask;
};

constexpr std::int32_t kWeaponFlagRowCount = 19;

constexpr WeaponFlagRow WeaponFlagRows[kWeaponFlagRowCount] = {
    {"1st Person: %d", 0x4},         {"Aim with Arm: %d", 0x2},     {"Can Aim: %d", 0x1},
    {"Continuous Fire: %d", 0x400},  {"Crouch Fire: %d", 0x2000},   {"Expands: %d", 0x40000},
    {"Heavy: %d", 0x200},            {"Long Reload: %d", 0x8000},   {"Move Aim: %d", 0x10},
    {"Move Fire: %d", 0x20},         {"Freeaim Only: %d", 0x8},     {"Rand Speed: %d", 0x20000},
    {"Reload: %d", 0x1000},          {"Reload 2 Start: %d", 0x4000}, {"Slowdown: %d", 0x10000},
    {"Throwable: %d", 0x100},        {"Dual Wield: %d", 0x800},     {"Unknown 6: %d", 0x40},
    {"Unknown 7: %d", 0x80},
};
