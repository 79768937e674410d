// What must hold in the game's records after every pass of the main loop:
// scenes, fades and cursors in range; in battle, fighters on playable panels
// that are marked as theirs, HP, SP, counters and timers within their
// ranges, marks only on playable panels, and the object stores consistent.
// Used by the fuzz runner and by tests; the game itself never calls it.
#pragma once

#include <cstddef>

struct InvariantBreach {
  char rule[160];    // the rule, in the game's words
  char detail[160];  // the values that broke it
};

// Checks every rule. Returns how many are broken; the first broken one is
// written to *first when it is not null.
int CheckInvariants(InvariantBreach* first);
