// The game's script commands that the actions, spawners, hotkeys and key poller run,
// by opcode. Arguments in order; "gives" lists the outputs.
#pragma once
#include <cstdint>

namespace cmd {

constexpr std::uint16_t kPedPosition = 0x00A0;        // ped; gives x, y, z
constexpr std::uint16_t kVehiclePosition = 0x00AA;    // vehicle; gives x, y, z
constexpr std::uint16_t kPedInAnyVehicle = 0x00DF;    // ped; condition
constexpr std::uint16_t kClearWantedLevel = 0x0110;   // player number
constexpr std::uint16_t kAlwaysGodSwitch = 0x012C;    // ped, on (the game's own switch)
constexpr std::uint16_t kPedHeading = 0x0172;         // ped; gives degrees
constexpr std::uint16_t kVehicleHeading = 0x0174;     // vehicle; gives degrees
constexpr std::uint16_t kSetPedAmmo = 0x017A;         // ped, weapon type, rounds
constexpr std::uint16_t kSetMaxWantedLevel = 0x01F0;  // level
constexpr std::uint16_t kPlayerPed = 0x01F5;          // player number; gives the ped
constexpr std::uint16_t kSetPedHealth = 0x0223;       // ped, health
constexpr std::uint16_t kSetPedProofs = 0x02AB;       // ped, bullet, fire, explosion, collision, melee
constexpr std::uint16_t kSineDegrees = 0x02F6;        // degrees; gives the sine
constexpr std::uint16_t kCosineDegrees = 0x02F7;      // degrees; gives the cosine
constexpr std::uint16_t kWarpPedIntoVehicle = 0x036A; // ped, vehicle (as driver)
constexpr std::uint16_t kPedWeaponInSlot = 0x04B8;    // ped, slot; gives type, ammunition, model
constexpr std::uint16_t kSetForwardSpeed = 0x04BA;    // vehicle, speed
constexpr std::uint16_t kFreezePedPosition = 0x04D7;  // ped, frozen
constexpr std::uint16_t kPlayerHealth = 0x055E;       // player number, value
constexpr std::uint16_t kVehicleExists = 0x056E;      // vehicle; condition
constexpr std::uint16_t kSavedCarCommand = 0x0763;    // vehicle; run on "Save Current Car"
constexpr std::uint16_t kVehicleOfPed = 0x0811;       // ped; gives the vehicle (none on foot)
constexpr std::uint16_t kSetDirtLevel = 0x0878;       // vehicle, level
constexpr std::uint16_t kReplaceVehicle = 0x088C;     // vehicle, x, y, z
constexpr std::uint16_t kRepairVehicle = 0x0A30;      // vehicle

// Spawning.

constexpr std::uint16_t kPedExists = 0x056D;          // ped; condition
constexpr std::uint16_t kDriverOfVehicle = 0x046C;    // vehicle; gives the ped

// Models.
constexpr std::uint16_t kRequestModel = 0x0247;       // model
constexpr std::uint16_t kModelLoaded = 0x0248;        // model; condition
constexpr std::uint16_t kModelAvailable = 0x07DE;     // model; condition
constexpr std::uint16_t kModelIsCar = 0x0A00;         // model; condition
constexpr std::uint16_t kLoadSpecialCharacter = 0x023C;  // slot, name
constexpr std::uint16_t kRequestAnimation = 0x04ED;   // name

// Creation.
constexpr std::uint16_t kCreateVehicle = 0x00A5;      // model, x, y, z; gives the vehicle
constexpr std::uint16_t kCreatePed = 0x009A;          // ped type, model, x, y, z; gives the ped
constexpr std::uint16_t kCreateObject = 0x0107;       // model, x, y, z; gives the object

// What is done with what was created.
constexpr std::uint16_t kSetVehicleHeading = 0x0175;  // vehicle, degrees
constexpr std::uint16_t kWarpIntoVehicleAsPassenger = 0x0430;  // ped, vehicle, seat
constexpr std::uint16_t kGiveWeapon = 0x01B2;         // ped, weapon type, rounds
constexpr std::uint16_t kReleasePed = 0x01C2;         // ped
constexpr std::uint16_t kReleaseVehicle = 0x01C3;     // vehicle
constexpr std::uint16_t kPlayerGroup = 0x07AF;        // player; gives the group
constexpr std::uint16_t kAddPedToGroup = 0x0631;      // ped, group
constexpr std::uint16_t kRecruitSetting = 0x0A20;     // 0, 1
constexpr std::uint16_t kNextNumberPlate = 0x0674;    // model, plate
constexpr std::uint16_t kRadioStation = 0x041E;       // station
constexpr std::uint16_t kStoryVehicleSetting = 0x053F;  // vehicle, 0 or 1
constexpr std::uint16_t kVehicleFloatSetting = 0x08A4;  // vehicle, value
constexpr std::uint16_t kVehicleProofs = 0x02AC;      // vehicle, five proofs
constexpr std::uint16_t kVehicleIntSetting = 0x0852;  // vehicle, value
constexpr std::uint16_t kDeleteVehicle = 0x00A6;      // vehicle
constexpr std::uint16_t kAttachVehicle = 0x0683;      // vehicle, to vehicle, offset x, y, z, rotation x, y, z
constexpr std::uint16_t kAttachedVehicleSetting = 0x099A;  // vehicle, value; run on each attached copy

// The player.
constexpr std::uint16_t kResetPedTasks = 0x0792;      // ped
constexpr std::uint16_t kSetPlayerModel = 0x09C7;     // player, model
constexpr std::uint16_t kSetWalkStyle = 0x0245;       // ped, style name
constexpr std::uint16_t kMapSectionOn = 0x0776;       // name
constexpr std::uint16_t kMapSectionOff = 0x0777;      // name

// Weapons and clothes.
constexpr std::uint16_t kWeaponModel = 0x0781;        // weapon type; gives the model number
constexpr std::uint16_t kRemoveAllWeapons = 0x048F;   // ped
constexpr std::uint16_t kCurrentWeapon = 0x0470;      // ped; gives the weapon type in hand
constexpr std::uint16_t kSetFloatStat = 0x062A;       // stat number, value
constexpr std::uint16_t kSetPlayerClothes = 0x087B;   // player, texture name, model name, body part
constexpr std::uint16_t kRebuildPlayer = 0x070D;      // player

// Time, weather and missions.
constexpr std::uint16_t kSetTimeOfDay = 0x00C0;       // hours, minutes
constexpr std::uint16_t kSetTimeScale = 0x015D;       // scale
constexpr std::uint16_t kForceWeather = 0x01B6;       // weather
constexpr std::uint16_t kFailCurrentMission = 0x045C; // no arguments
constexpr std::uint16_t kStartMission = 0x0417;       // mission number
// Per-frame effects, the flight aids and the tag ped.
constexpr std::uint16_t kPlayerTargetsPed = 0x0457;   // player number, ped; condition
constexpr std::uint16_t kCutsceneLoaded = 0x06B9;     // condition
constexpr std::uint16_t kStartCutscene = 0x02E7;
constexpr std::uint16_t kCutsceneFinished = 0x02E9;   // condition
constexpr std::uint16_t kClearCutscene = 0x02EA;
constexpr std::uint16_t kFade = 0x016A;               // time, direction
constexpr std::uint16_t kPlayerControl = 0x01B4;      // player number, on
constexpr std::uint16_t kRestoreCamera = 0x015A;
constexpr std::uint16_t kPedVelocity = 0x083D;        // ped; gives x, y, z
constexpr std::uint16_t kSetPedVelocity = 0x083C;     // ped, x, y, z
constexpr std::uint16_t kPedHealthInt = 0x0226;       // ped; gives the health
constexpr std::uint16_t kSetPedHeading = 0x0173;      // ped, degrees
constexpr std::uint16_t kPedAttacksPed = 0x05E2;      // attacker, target
constexpr std::uint16_t kTagPedDown = 0x05BE;         // ped; run while the tag ped is down
constexpr std::uint16_t kTestCheatCommand = 0x0ADC;   // code; condition: the player has just typed it

// Teleports.
constexpr std::uint16_t kSetPedPosition = 0x00A1;     // ped, x, y, z
constexpr std::uint16_t kSetVehiclePosition = 0x00AB; // vehicle, x, y, z
constexpr std::uint16_t kSelectInterior = 0x04BB;     // interior (area) number
// The path recorder.
constexpr std::uint16_t kVehicleQuaternion = 0x07C5;     // vehicle; gives x, y, z, w
constexpr std::uint16_t kSetVehicleQuaternion = 0x07C6;  // vehicle, x, y, z, w
constexpr std::uint16_t kFreezeVehiclePosition = 0x0519; // vehicle, frozen
constexpr std::uint16_t kPassengerCount = 0x01E9;        // vehicle; gives the number of passengers

// Objects.
constexpr std::uint16_t kObjectExists = 0x03CA;        // object; condition
constexpr std::uint16_t kObjectHeading = 0x0176;       // object; gives degrees
constexpr std::uint16_t kSetObjectHeading = 0x0177;    // object, degrees
constexpr std::uint16_t kObjectPosition = 0x01BB;      // object; gives x, y, z
constexpr std::uint16_t kSetObjectPosition = 0x01BC;   // object, x, y, z
constexpr std::uint16_t kSetObjectStatic = 0x0550;     // object, 1 static or 0
constexpr std::uint16_t kSetObjectVisible = 0x0750;    // object, visible
constexpr std::uint16_t kSetObjectCollision = 0x0382;  // object, collides
constexpr std::uint16_t kSetObjectDynamic = 0x0392;    // object, dynamic
constexpr std::uint16_t kDeleteObject = 0x0108;        // object
constexpr std::uint16_t kReleaseObject = 0x01C4;       // object
constexpr std::uint16_t kAttachObjectToPed = 0x069B;   // object, ped, offset x, y, z, angles x, y, z
constexpr std::uint16_t kDetachObject = 0x0682;        // object, x, y, z, collides
constexpr std::uint16_t kSetObjectRotation = 0x0453;   // object, angles x, y, z (degrees)
constexpr std::uint16_t kObjectQuaternion = 0x07C3;    // object; gives x, y, z, w
constexpr std::uint16_t kSetObjectQuaternion = 0x07C4; // object, x, y, z, w
constexpr std::uint16_t kMarkPoint = 0x03A1;           // x, y, z, 1.0: a marker there for this frame
constexpr std::uint16_t kGroundHeight = 0x02CE;        // x, y, z; gives the ground's z below the point

// Sounds and animations of the information pages.
constexpr std::uint16_t kLoadSound = 0x03CF;          // slot, sound number
constexpr std::uint16_t kSoundLoaded = 0x03D0;        // slot; condition
constexpr std::uint16_t kPlaySound = 0x03D1;          // slot
constexpr std::uint16_t kPedPlaysAnimation = 0x0611;  // ped, animation name; condition
constexpr std::uint16_t kAnimationTime = 0x0613;      // ped, animation name; gives the time

// Misc: the world, the player and cutscenes.
constexpr std::uint16_t kCreatePlayer = 0x0053;       // player number, x, y, z; gives the player
constexpr std::uint16_t kVehicleDensity = 0x01EB;     // multiplier
constexpr std::uint16_t kRandomFloat = 0x0208;        // lowest, highest; gives the number
constexpr std::uint16_t kExplodeVehicle = 0x020B;     // vehicle
constexpr std::uint16_t kCreatePickup = 0x0213;       // model, type, x, y, z; gives the pickup
constexpr std::uint16_t kLoadCutscene = 0x02E4;       // name
constexpr std::uint16_t kPedVisible = 0x0337;         // ped, visible
constexpr std::uint16_t kShowSaveScreen = 0x03D8;
constexpr std::uint16_t kPedDensity = 0x03DE;         // multiplier
constexpr std::uint16_t kCutsceneName = 0x054C;       // name, before the cutscene is loaded
constexpr std::uint16_t kSwitchEntryExit = 0x07FB;    // name, on
constexpr std::uint16_t kInteriorsAccess = 0x09E6;    // on

}  // namespace cmd
