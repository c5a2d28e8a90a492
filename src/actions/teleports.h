// The actions behind the pages of the "Teleporting" category but the saved
// teleports: fixed places and the map waypoint, the interior number, the
// collectibles and the game's peds. Each does nothing while the game holds
// no player ped.
#pragma once

// 0 "World Teleports", by SelItem: the action vehicle when there is one,
// else the player, to "Grove St.", "LS Airport" or the map waypoint.
void RunWorldTeleports();
// 16 "Set Interior ID": the player's area becomes InteriorId.
void RunSetInteriorId();
// 53, 54, 55 "Horseshoes", "Snapshots", "Oysters", by SelItem.
void RunHorseshoes();
void RunSnapshots();
void RunOysters();
// 56 "Player Teleports": the player to the listed ped at SelItem.
void RunPlayerTeleports();

// The interior editor's work on every run of the menu: InteriorId follows
// the player's area while the category's column 2 shows, and is applied
// (the player's area byte and the game's interior) while its page shows.
void FollowPlayerArea();
void ApplyInteriorId();
