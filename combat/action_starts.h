// The buttons that start actions from Stand: A the shot, B the special
// attack, C the request of the special move.
#pragma once

#include "battle/state/fighter.h"

// True while any object of the fighter's special attack is still out (bomb,
// whirlwinds, missiles, blade, wave, slash, or the fighter away on a slice).
bool SpecialObjectsOut(const Fighter& f);

// The action starts after the move, for a fighter that was in Stand and not
// sliding when the input step began. Each start that applies sets its action;
// the last one wins.
void ActionStarts(Fighter& self, Fighter& opponent);
