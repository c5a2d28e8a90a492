#include "state/recorder_state.h"

RecorderStateRecord RecorderState;
