// The knock-out: a fighter at 0 HP falls Down and the battle is finished;
// 40 frames later it bursts into sixteen pieces.
#pragma once

#include "battle/state/fighter.h"

// Part of the action step.
void KnockOutCheck(Fighter& self, Fighter& opponent);
// Places and activates the sixteen pieces of the fighter's side.
void StartKoBurst(Fighter& self);
