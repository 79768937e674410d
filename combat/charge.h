// The charge of the charged shot: held A builds it, letting go of A with a
// full charge releases it as a Throw.
#pragma once

#include "battle/state/fighter.h"

// Part of the input step, whatever the fighter's action.
void ChargeStep(Fighter& self, const Fighter& opponent);
// Part of the action step: any action but Stand and Step drops the charge;
// the charge sounds follow the charge.
void ChargeUpkeep(Fighter& self);
