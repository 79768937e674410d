// Battle setup: puts one fighter, the panels and the battle globals into their
// starting position.
#pragma once

#include "battle/state/fighter.h"

void BattleSetup(Fighter& self);
