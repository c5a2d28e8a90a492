/*
 * Fills Settings from the "Options" section, one key at a time, with one helper for each kind of
 * field. Each key's default text matches the field's initial value in SettingsRecord, so a missing
 * key stores that value. Number, flag and first-colour keys whose text does not parse leave their
 * field as it is.
 */
#include "plugin/load_settings.h"

#include "files/ini_file.h"
#include "state/settings.h"

namespace {

constexpr const char* kOptionsSection = "Options";

// A value with no digit, or out of range for its field, leaves the field as it is.
void ReadNumber(const IniFile& ini, const char* key, const char* defaultText, std::int32_t& field) {
    if (auto number = ParseDecimal(ini.Get(key, defaultText))) field = *number;
}

void ReadFlag(const IniFile& ini, const char* key, const char* defaultText, std::uint8_t& field) {
    // Any nonzero number turns the flag on: "2" or "-1" store 1, and "0" stores 0.
    if (auto number = ParseDecimal(ini.Get(key, defaultText))) field = *number != 0 ? 1 : 0;
}

void ReadColor(const IniFile& ini, const char* key, const char* defaultText, std::uint32_t& field) {
    // The text is parsed as hexadecimal, so "FFFFFFFF" gives 0xFFFFFFFF; text that does not parse
    // keeps the old colour.
    if (auto color = ParseHexadecimal(ini.Get(key, defaultText))) field = *color;
}

// The second colour reads as 0 without a digit and as 0xFFFFFFFF when too large.
void ReadSaturatedColor(const IniFile& ini, const char* key, const char* defaultText, std::uint32_t& field) {
    field = ParseSaturatedHexadecimal(ini.Get(key, defaultText));
}

}  // namespace

void LoadSettings() {
    // Reads the settings file anew, then shares one parsing path with the overload below.
    IniFile ini(true, kSettingsFileName);
    LoadSettings(ini);
}

void LoadSettings(IniFile& ini) {
    // Returning before any read leaves every field, the font keys included, as it was when the
    // section is absent.
    if (!ini.SelectSection(kOptionsSection)) return;

    ReadNumber(ini, "OpenKey", "118", Settings.OpenKey);
    ReadFlag(ini, "FastBMX", "0", Settings.FastBMX);
    ReadFlag(ini, "SuperSprint", "0", Settings.SuperSprint);
    ReadFlag(ini, "AutoLean", "0", Settings.AutoLean);
    ReadFlag(ini, "PedsRecruitable", "0", Settings.PedsRecruitable);
    ReadFlag(ini, "NeverWanted", "0", Settings.NeverWanted);
    ReadFlag(ini, "CarGod", "0", Settings.CarGod);
    ReadFlag(ini, "NeverDirty", "0", Settings.NeverDirty);
    ReadFlag(ini, "CarsNeverLocked", "0", Settings.CarsNeverLocked);
    ReadFlag(ini, "SpecialGod", "0", Settings.SpecialGod);
    ReadFlag(ini, "AlwaysGod", "0", Settings.AlwaysGod);
    ReadFlag(ini, "MegaSprint", "0", Settings.MegaSprint);
    ReadFlag(ini, "NeverTired", "0", Settings.NeverTired);
    ReadFlag(ini, "FreeCutscenes", "0", Settings.FreeCutscenes);
    ReadFlag(ini, "FreeCutsceneCam", "0", Settings.FreeCutsceneCam);
    ReadFlag(ini, "CarFixLoop", "0", Settings.CarFixLoop);
    ReadFlag(ini, "Triggerbot", "0", Settings.Triggerbot);
    ReadFlag(ini, "CoordsDisplay", "0", Settings.CoordsDisplay);
    ReadFlag(ini, "SavedCarGod", "0", Settings.SavedCarGod);
    ReadFlag(ini, "RemoveSpeedLimit", "0", Settings.RemoveSpeedLimit);
    ReadFlag(ini, "Wallhack", "0", Settings.Wallhack);
    ReadFlag(ini, "ObjectWallhack", "0", Settings.ObjectWallhack);
    ReadFlag(ini, "VehicleWallhack", "0", Settings.VehicleWallhack);
    ReadFlag(ini, "CompactMenu", "0", Settings.CompactMenu);
    // Hotkeys, MiddleMouse and AITraction default to on, matching their initial value of 1.
    ReadFlag(ini, "Hotkeys", "1", Settings.Hotkeys);
    ReadFlag(ini, "UnlimitedAmmo", "0", Settings.UnlimitedAmmo);
    ReadFlag(ini, "MiddleMouse", "1", Settings.MiddleMouse);
    ReadFlag(ini, "AITraction", "1", Settings.AITraction);
    ReadNumber(ini, "PageLength", "25", Settings.PageLength);
    LoadFontSettings(ini);  // each build's font keys: the size stands here in the key order, the face or style below "FreezeWeatherTo"
    ReadNumber(ini, "MenuSize", "35", Settings.MenuSize);
    ReadFlag(ini, "FreezeTime", "0", Settings.FreezeTime);
    ReadNumber(ini, "FreezeHour", "0", Settings.FreezeHour);
    ReadNumber(ini, "FreezeMin", "0", Settings.FreezeMin);
    ReadFlag(ini, "FreezeWeather", "0", Settings.FreezeWeather);
    ReadNumber(ini, "FreezeWeatherTo", "-1", Settings.FreezeWeatherTo);
    ReadFlag(ini, "SuperSecretHaxingSetting", "1", Settings.SuperSecretHaxingSetting);
    ReadColor(ini, "TextColor1", "FFFFFFFF", Settings.TextColor1);
    // Unlike the keys above, this key is written even when its text has no digit.
    ReadSaturatedColor(ini, "TextColor2", "7F7F7F7F", Settings.TextColor2);
}
