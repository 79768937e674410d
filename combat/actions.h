// The action state machine: buttons start actions, actions animate and end,
// the knock-out ends the battle.
#pragma once

#include "battle/state/fighter.h"

// The input step: movement, action starts, the charge, items.
void FighterInput(Fighter& self, Fighter& opponent);
// The action step: one frame of the current action.
void FighterActionStep(Fighter& self, Fighter& opponent);
// Every action start sets the action and restarts its frame count together.
void StartAction(Fighter& f, int action);
