// The actions of the weapon pages: the weapon list (page 19), the weapon
// skills (page 20), and the two Weapons entries that act when opened.
#pragma once
#include <cstdint>

// 19, the weapon list of Weapons > "Give Weapons" and "Set Weapon Type" and of
// Trainer Settings > "Ped Weapon": the weapon type of the row at SelItem.
void RunWeaponList();
// 20, Weapons > "Max Weapon Skill", "Min Weapon Skill", "Set Weapon Skill", by SelSub.
void RunWeaponSkills();

// Requests and loads the model of a weapon type, when the type has one.
void LoadWeaponModel(std::int32_t weapon);

// Weapons > "Remove All": the player loses every weapon.
void RemoveAllWeapons();
// Weapons > "Give Jetpack": the game's jetpack cheat.
void GiveJetpack();
