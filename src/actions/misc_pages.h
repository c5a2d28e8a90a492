// The actions behind the "Misc" pages other than "Helpful" and "Fun", run by
// ExecuteMenuAction on the select key.
#pragma once

// 48 "Kill/Explode": kills every ped of the row's models but the player.
void RunKillExplode();
// 68 "Cheats": row 0 flips the game's cheat flag, the others run a cheat.
void RunCheats();
// 63 "Cutscene Input": asks the game for the typed cutscene.
void RunCutsceneInput();
// 64 "Cutscene List": asks the game for the cutscene at CutsceneSel.
void RunCutsceneList();
// 57 "HUD Colors": row 5 saves the table to its file, row 6 loads it.
void RunHudColors();
