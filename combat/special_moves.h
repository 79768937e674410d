// Special moves, played out inside the screen darkening.
#pragma once

#include "battle/state/fighter.h"

void SpecialMoveFrames(Fighter& self, Fighter& opponent);
