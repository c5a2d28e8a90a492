// The object table in an objects file ("objects.ini", "objects1.ini", ...):
// section "Player" with the player's position, and one section per filled
// slot, named by the slot number plus one.
#pragma once
#include <cstdint>
#include <string>

// "objects", the number unless it is 0, then ".ini".
std::string ObjectsFileName(std::int32_t number);

// Writes the player's position and every object of the table into the file,
// keeping what else the file holds.
void SaveObjectsFile(std::int32_t number);

// Replaces the table with the objects of the file and moves the player to the
// saved position; a file that is not there leaves everything as it is.
void LoadObjectsFile(std::int32_t number);
