// The actions behind the pages of the "Spawn" category, one per page code,
// run by ExecuteMenuAction on the select key.
#pragma once
#include <cstdint>

// 1 "Car Spawning": the vehicle at VehSel.
void RunCarSpawning();
// 2 "Change Car Model": the action vehicle becomes the model at CarModelSel.
void RunChangeCarModel();
// 3 "Player Model": the player becomes the ped at PedSel.
void RunPlayerModel();
// 28 "Populated": a police or emergency vehicle with its crew, by SelItem.
void RunPopulated();
// 29 "Walkstyles": the player's walk style, by SelItem.
void RunWalkstyles();
// 30 "Ped Spawning": a ped of the model at PedSel.
void RunPedSpawning();
// 31 "Load IPL" / "Remove IPL", by SelSub.
void RunMapSection();
// 41 "Custom Car" / "Custom Player", by SelSub.
void RunCustomModel();
// 42 "Custom Ped" and the four "Special Model" entries, by SelSub.
void RunCustomPedOrSpecialModel();
// 45 "Story Cars", by SelItem.
void RunStoryCars();

// The small operations of these actions.
void LoadSpecialModel(std::int32_t slot);
void IplOn();
void IplOff();
void SetPlayerWalkStyle(const char* name);
