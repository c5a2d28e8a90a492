#include "menu/screen_overlays.h"

// Nothing is drawn here yet: the tag ped and the overlays join this run in
// the order its declaration lists.
void DrawScreenOverlays() {}
