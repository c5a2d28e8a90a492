// The names of the saved teleports as the "Saved Teleports" page shows them,
// kept between drawings: the settings file is read again only when its size
// or its time of last writing has changed, or after a save into it, so a
// name edited by hand still shows on the next drawing.
#pragma once
#include <cstdint>

// Reads the names again when the file has changed since the last read; false
// when the file or its section "Teleports" is missing.
bool RefreshSavedTeleportNames();
// The name of row `row` (cut at 63 characters) as last read; empty when its
// key is missing.
const char* SavedTeleportNameOfRow(std::int32_t row);
// Makes the next refresh read the file, whatever its stamp says.
void ForgetSavedTeleportNames();
