// Each character's special attack (button B): the start values set when B
// starts it, the per-frame work inside the action step, the special step
// that moves what they throw, and their cancellation on a hit.
//
// Kind = character + 1 (the random character draws one per use):
//  1 lobbed bomb        2 two-panel punch     3 whirlwinds
//  4 aimed explosion    5 twin missiles       6 cannon shot
//  7 travelling blade   8 U-shaped wave       9 slash two columns ahead
// 10 vanishing slice
#pragma once

#include "battle/state/fighter.h"

// The start values of the kind in `specialAttackKind`, set by the input step
// when B starts the attack (before the action itself starts).
void PrepareSpecialAttack(Fighter& self);

// The frame-keyed work of the running attack, and of what outlives it on
// the fighter (the cannon, the whirlwinds' sound), inside the action step.
void SpecialAttackFrames(Fighter& self, Fighter& opponent);

// Moves the flying objects: the lobbed bomb, the thrown item bomb, the
// missiles, the blade and the wave. Run for player 1 then player 2 whenever
// no darkening is in force, whatever the battle phase.
void SpecialStep(Fighter& f);

// A hit or paralysis cancels what of the attack has not left the fighter:
// warnings, the punch, the aiming cursor, the slice.
void CancelSpecial(Fighter& self);
