// Each character's special attack (button B): the per-frame work inside the
// action step, the special step that moves what they throw, and their
// cancellation.
#pragma once

#include "battle/state/fighter.h"

void SpecialAttackFrames(Fighter& self, Fighter& opponent);
// Run for player 1 then player 2 whenever no darkening is in force.
void SpecialStep(Fighter& f);
void CancelSpecial(Fighter& self);
