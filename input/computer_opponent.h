// The computer opponent: writes virtual presses that reach the battle
// through the virtual controller one frame later.
#pragma once

#include "battle/state/fighter.h"

void RunComputerOpponent(Fighter& self, Fighter& opponent);
