// The pause menu of the battle: each player's Start opens and closes it; a
// human watching two computer players drives it from the keyboard or pad 1.
#pragma once

#include "battle/state/fighter.h"

void PauseControl(Fighter& f);
void WatcherPauseControl();
