#include "menu/menu_state.h"

MenuStateRecord MenuState;
ListPositionsRecord ListPositions;
TextInputsRecord TextInputs;
