// Page codes: the code a page of the menu's third column writes into
// `ActivePage` while it is shown, and by which `ExecuteMenuAction` picks the
// page's action. Codes run from 0 to 69; 47 and 62 name no page.
#pragma once
#include <cstdint>

// One past the largest code, 69. A table indexed by page code needs this many entries, including
// the unused 47 and 62.
constexpr std::int32_t kPageCodeCount = 70;

// The constants are grouped by menu area, not by number, so a new code must be checked against the
// whole list for a clash.
constexpr std::int32_t kPageWorldTeleports = 0;
constexpr std::int32_t kPageCarSpawning = 1;
constexpr std::int32_t kPageChangeCarModel = 2;
constexpr std::int32_t kPagePlayerModel = 3;
constexpr std::int32_t kPageCarGodMode = 4;
constexpr std::int32_t kPageCarFixLoop = 5;
constexpr std::int32_t kPageNeverDirty = 6;
constexpr std::int32_t kPageCarColor = 7;
constexpr std::int32_t kPageRandomCarColor = 8;
constexpr std::int32_t kPageRandomNaturalColor = 9;
constexpr std::int32_t kPageFuckUpCar = 24;
constexpr std::int32_t kPageOtherVehicle = 40;
constexpr std::int32_t kPageCarcols = 52;
constexpr std::int32_t kPagePopulated = 28;
constexpr std::int32_t kPageWalkstyles = 29;
constexpr std::int32_t kPageWeaponList = 19;
constexpr std::int32_t kPageWeaponSkills = 20;
constexpr std::int32_t kPageTimePresets = 21;
constexpr std::int32_t kPageWeather = 22;
// Served by RunMissions.
constexpr std::int32_t kPageMissions = 25;
constexpr std::int32_t kPagePlayerStats = 32;
constexpr std::int32_t kPageSavedCarOptions = 23;
// Served by RunObjectSpawning, which picks the entry by SelSub.
constexpr std::int32_t kPageObjectSpawning = 26;
constexpr std::int32_t kPagePedSpawning = 30;
constexpr std::int32_t kPageMapSection = 31;
constexpr std::int32_t kPageCustomModel = 41;
constexpr std::int32_t kPageCustomPedOrSpecial = 42;
constexpr std::int32_t kPageStoryCars = 45;
constexpr std::int32_t kPageInteriorId = 16;
constexpr std::int32_t kPageSavedTeleports = 51;
constexpr std::int32_t kPageHorseshoes = 53;
constexpr std::int32_t kPageSnapshots = 54;
constexpr std::int32_t kPageOysters = 55;
constexpr std::int32_t kPagePlayerTeleports = 56;
constexpr std::int32_t kPageCarRecording = 46;
constexpr std::int32_t kPageCutsceneList = 64;
constexpr std::int32_t kPageWeaponState = 60;
constexpr std::int32_t kPageHeldWeaponType = 61;
constexpr std::int32_t kPageSelectEditedWeapon = 65;
constexpr std::int32_t kPageSelectEditedSkill = 66;
constexpr std::int32_t kPageWeaponFlags = 67;
// The largest code in use.
constexpr std::int32_t kPageHandlingCar = 69;

// "Misc": the rows of "Helpful" and "Fun" write the code of their action group.
constexpr std::int32_t kPageSpecialGod = 10;
// The "Misc" codes 10 to 18 skip 16, which is kPageInteriorId above.
constexpr std::int32_t kPageAlwaysGod = 11;
constexpr std::int32_t kPageNeverWanted = 12;
constexpr std::int32_t kPageCarsNeverLocked = 13;
constexpr std::int32_t kPageFreeCutscenes = 14;
constexpr std::int32_t kPageFreeCutsceneCam = 15;
constexpr std::int32_t kPageSaveGame = 17;
constexpr std::int32_t kPageCoordsDisplay = 18;
constexpr std::int32_t kPageMenuSwitches = 27;
// The six traffic codes are consecutive, so a level is kPageNoTraffic plus its place: High Traffic
// is 33 + 4 = 37.
constexpr std::int32_t kPageNoTraffic = 33;  // to 38, "Very High Traffic"
constexpr std::int32_t kPageVeryLowTraffic = 34;
constexpr std::int32_t kPageLowTraffic = 35;
constexpr std::int32_t kPageNormalTraffic = 36;
constexpr std::int32_t kPageHighTraffic = 37;
constexpr std::int32_t kPageVeryHighTraffic = 38;
constexpr std::int32_t kPagePlayerControl = 39;
// 43 and 44 fill the gap between 42 and 45 above, and 48 to 50 fill the gap between 47 and 51.
constexpr std::int32_t kPageSpawnPlayer = 43;
constexpr std::int32_t kPageFunPlayer = 44;
constexpr std::int32_t kPageKillExplode = 48;
constexpr std::int32_t kPageFunWorld = 49;
constexpr std::int32_t kPageHelpfulPlayer = 50;
constexpr std::int32_t kPageHudColors = 57;
constexpr std::int32_t kPageFreezeCamera = 58;
constexpr std::int32_t kPageFunCamera = 59;
constexpr std::int32_t kPageCutsceneInput = 63;
// With this code, each code from 0 to 69 except 47 and 62 is used exactly once in this file.
constexpr std::int32_t kPageCheats = 68;
