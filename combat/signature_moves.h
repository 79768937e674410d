// Each character's special move (button C, 50 SP), played out inside the
// screen darkening.
#pragma once

#include "battle/state/fighter.h"

void SpecialMoveFrames(Fighter& self, Fighter& opponent);
