/*
 * Defines the toggles, edited values and spawn options at their member defaults.
 */
#include "state/feature_toggles.h"

FeatureTogglesRecord FeatureToggles;
EditValuesRecord EditValues;
SpawnOptionsRecord SpawnOptions;
