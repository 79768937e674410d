// The values the fighter update keeps for the heads-up display, refreshed
// every frame by the action step: the character window cell and the x of the
// HP, SP and combo numbers. Only the display reads them.
#pragma once

#include "battle/state/fighter.h"

void RefreshHudValues(Fighter& f);
