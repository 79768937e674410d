// Each character's special move (button C, 50 SP), played out inside the
// screen darkening: the move's own frames once the dark phase is over, and
// its cancellation on a hit.
//
// Kind = character + 1 (the random character draws one per request):
//  1 long sword three panels ahead     2 a block placed in front
//  3 bamboo spears from the back column 4 counter stance and its shock
//  5 falling meteors                   6 cannon with blow-back
//  7 jump-in slash                     8 dream sword, two columns of three
//  9 dash along the row                10 decoy and counter-attack
//
// Every move strikes through specialMoveMark: 300 + 2 x the user's combo.
#pragma once

#include "battle/state/fighter.h"

// The frame-keyed work of the running move inside the action step, and what
// outlives the move on the fighter (the spears withdrawing, the decoy).
void SpecialMoveFrames(Fighter& self, Fighter& opponent);

// A hit or paralysis takes back what of the move can be taken back: the
// jump-in slash and the dash put the fighter back, the stance drops, the
// meteors vanish, a counter-attacking decoy goes home. Runs before the
// special attack's own cancel.
void CancelSpecialMove(Fighter& self, Fighter& opponent);
