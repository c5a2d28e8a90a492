/*
 * Holds the one cutscene state record that the plug-in shares.
 */
#include "state/cutscene_state.h"

CutsceneStateRecord CutsceneState;
