/*
 * Fills the shared weapon row table, giving each row only its label.
 */
#include "menu/weapon_menu_rows.h"

// The 49 labels fill kWeaponMenuRowCount exactly, so row numbers stay equal to weapon type
// numbers, and constinit builds the table before any page reads it.
constinit const ListRow WeaponMenuRows[kWeaponMenuRowCount] = {
    "Unarmed",        "Brass Knuckle",   "Golf Club",       "Nightstick",         "Knife",
    "Baseball Bat",   "Shovel",          "Poolcue",         "Katana",             "Chainsaw",
    "Dildo 1",        "Dildo 2",         "Vibe 1",          "Vibe 2",             "Flowers",
    "Cane",           "Grenade",         "Tear Gas",        "Molotov",            "Rocket",
    "Heatseeking Rocket", "Freefall Bomb", "Pistol",        "Silenced Pistol",    "Desert Eagle",
    "Shotgun",        "Sawn-off",        "Spas-12",         "Micro Uzi",          "MP5",
    "AK-47",          "M4",              "Tec-9",           "Country rifle",      "Sniper rifle",
    "Rocket launcher", "HS Rocket launcher", "Flamethrower", "Minigun",            "Satchel Charge",
    "Detonator",      "Spraycan",        "Extinguisher",    "Camera",             "Nightvision",
    "Infrared",       "Parachute",       "Unused",          "Armour",
};
