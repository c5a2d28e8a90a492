// The actions behind the pages of "Current Weapon Info", the Weapon Info
// Editor and the Handling Editor: the state and type of the weapon in the
// player's hand, the weapon-information record the editor works on and its
// flags, and the handling entry the handling editor works on.
#pragma once

// 60, Current Weapon Info > "State: %s": freeze, freeze to, set to, unfreeze.
void RunWeaponStateChoice();
// 61, Current Weapon Info > "Type: %s": the weapon type of the weapon in hand.
void RunHeldWeaponType();
// 65, Weapon Info Editor > "Select Weapon".
void RunSelectEditedWeapon();
// 66, Weapon Info Editor > "Select Skill".
void RunSelectEditedSkill();
// 67, Weapon Info Editor > "Edit Flags": one flag of the edited record toggled.
void RunToggleWeaponFlag();
// 69, Handling Editor > "Select Car", "Input Car", by SelSub.
void RunSelectHandlingCar();
