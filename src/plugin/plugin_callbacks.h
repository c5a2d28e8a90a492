// The plug-in's callbacks on the game's events and the load order that binds
// them.
#pragma once
#include "menu/menu_callbacks.h"

// Runs the load order: fetches the weapon record for the editor, resets the
// recorder, then binds the deliverable's callbacks.
void LoadPlugin();

// Binds this deliverable's callbacks to the events (one definition per deliverable).
void RegisterPluginCallbacks();

void InitEditedWeaponInfo();
void UpdateFrame();
