// The actions of "Missions" (page 25): start a mission, cancel the one in progress.
#pragma once

// 25, by SelSub: "Start Missions" fails the current mission and starts
// MissionNumber; "Cancel Current Mission" only fails the current one.
void RunMissions();
