// Shots and charged shots: the launch and the travel along the row.
#pragma once

#include "battle/state/fighter.h"

void LaunchShot(Fighter& self);
void LaunchChargedShot(Fighter& self);
// Travel of both shots of self; the opponent matters only to the homing shot.
void ShotStep(Fighter& self, Fighter& opponent);
