// Shots and charged shots: the launch and the travel along the row.
#pragma once

#include "battle/state/fighter.h"

void LaunchShot(Fighter& self);
void LaunchChargedShot(Fighter& self);
// Travel of both shots of self; the opponent matters only to the homing shot.
void ShotStep(Fighter& self, Fighter& opponent);

// Charged shots come in ten kinds, 0..9: the character's own id, or a random
// one for the random character.
constexpr int ChargedShotKinds = 10;
// Frames A must be held before the charged shot of that kind is ready.
int ChargeTime(int kind);
// Damage and combo credit of the charged shot of that kind.
int ChargedShotDamage(int kind);
int ChargedShotHits(int kind);
