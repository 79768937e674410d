// The screen darkening: 60 frames in which nothing moves, then the effect of
// the special move or item that asked for it.
#pragma once

#include "battle/state/fighter.h"

// Item and darkening step of one fighter (step 2 of the fighter update).
void ItemAndDarkeningStep(Fighter& self, Fighter& opponent);
// Starts a darkening owned by user.
void StartDarkening(Fighter& user, Fighter& opponent);
