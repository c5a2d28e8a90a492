// Reading the "Options" section of the settings file into Settings.
#pragma once
#include "files/number_text.h"

class IniFile;

// Fills Settings from the file; a missing file, section or key changes nothing.
void LoadSettings();
// The same from a file already read (its current section may change).
void LoadSettings(IniFile& ini);

// The menu font's two keys, from the section the caller has selected. Each
// deliverable reads its own: "FontSize" and "TextFont" for the Direct3D font,
// "QZFontSize" and "QZTextFont" for the game's font.
void LoadFontSettings(const IniFile& ini);
