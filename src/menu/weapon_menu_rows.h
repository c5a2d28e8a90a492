// The rows of the menu's weapon lists: row i names the game's weapon type i.
// The weapon pages of Weapons, Trainer Settings, Current Weapon Info and the
// Weapon Info Editor all show them.
#pragma once
#include <cstdint>

#include "menu/menu_page.h"

constexpr std::int32_t kWeaponMenuRowCount = 49;

extern const ListRow WeaponMenuRows[kWeaponMenuRowCount];
