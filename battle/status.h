// Ailments, the barrier and the effect animations of a fighter, and the
// shown HP and SP that follow the true values.
#pragma once

#include "battle/state/fighter.h"

// Every frame, also while paused.
void StatusUpkeep(Fighter& f);
// Poison, paralysis and confusion countdowns: fighting, not paused, no darkening.
void StatusTimers(Fighter& f);
// Shown HP and SP move toward the true values: while not paused.
void GaugeSmoothing(Fighter& f);
// Effect animations of the fighter: while not paused.
void EffectTimers(Fighter& f);
