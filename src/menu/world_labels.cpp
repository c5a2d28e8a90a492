#include "core/plugin_callbacks.h"

void DrawWorldLabels() {}
