// The short actions of the hotkeys, each with its message. Vehicle hotkeys act
// on the action vehicle and do nothing, silently, while it does not exist.
#pragma once

void SwitchAirbreak();
void FlipVehicle();
void SwitchSpecialGod();
void FixVehicle();
void CleanVehicle();
void SwitchUnlimitedAmmo();
void SwitchAlwaysGod();
void SwitchCollision();
void StepThroughDoor();
void SwitchNeverWanted();
void SpeedUpVehicle();
void BrakeVehicle();
