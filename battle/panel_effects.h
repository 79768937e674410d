// What the panel under a fighter does to it (fire, water, iron), the panel
// images, and stolen panels running down and returning to their owner.
#pragma once

#include "battle/state/fighter.h"

// Panel effects for one fighter, once per fighting frame without darkening.
void PanelEffects(Fighter& self, Fighter& opponent);

// True when the fighter stands on a panel of that kind shown in its own
// colour; a fighter on the other side's colour (a blinking stolen panel)
// gets no panel effect and no damage modifier.
bool StandsOnKind(const Fighter& f, int kind);

// The ownership pass over every panel (stolen panels count down, return and
// blink) and the refresh of every panel image. Runs in each fighter's status
// upkeep, so twice per battle frame.
void PanelOwnershipPass();
