// The speed read-out at the bottom right of the screen while the player
// drives. Each deliverable brings its own: the game-font build shows none.
#pragma once

// Draws the read-out while its switch is on and the player drives.
void DrawSpeedometer();
