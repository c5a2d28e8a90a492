// What the menu frame draws before the menu on every run, open or not.
#pragma once

// The tag ped's pursuit and name tag, then the speedometer, the health tags
// and the coordinates line, each while its switch is on.
void DrawScreenOverlays();
