/*
 * Defines the menu state, list positions and text inputs at their defaults.
 */
#include "state/menu_state.h"

MenuStateRecord MenuState;
ListPositionsRecord ListPositions;
TextInputsRecord TextInputs;
