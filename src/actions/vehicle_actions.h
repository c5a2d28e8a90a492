// The actions behind the "Vehicle Options" pages, run by ExecuteMenuAction on
// the select key. They act on the action vehicle ("Saved Car Options" lives
// with the action vehicle itself).
#pragma once
#include "host/game_addr.h"

// 4, 5, 6 "Car God Mode": the three switches.
void RunCarGodMode();
void RunCarFixLoop();
void RunNeverDirty();
// 7 "Color 1" to "Color 4": the colour at CarColorSel into colour SelSub.
void RunCarColor();
// 8 "Random Car Color", 9 "Random Natural Color".
void RunRandomCarColor();
void RunRandomNaturalColor();
// 24 "Other" rows 0 and 1: "Fuck Up Car", "Fuck Up Mode".
void RunFuckUpRows();
// 40 "Other" rows 2 to 9, by SelItem.
void RunOtherVehicleRows();
// 52 "Carcols Entries": the model's colour variation SelItem.
void RunCarcolsEntry();

// Attaches a copy to a target vehicle at its centre with a rotation
// (degrees about x, y and z), and makes the copy proof against collisions.
void AttachVehicleCopy(GameAddr copy, GameAddr target, float x, float y, float z);

// Shows "Not in Car".
void ShowNotInCar();
