// Every switch of a per-frame effect on, in a loaded plug-in's records: the
// frame benchmarks' heaviest frame.
#pragma once
#include "plugin/plugin_view.h"

void SwitchEverythingOn(const PluginView& view);
