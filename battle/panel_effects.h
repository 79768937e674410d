// What the panel under a fighter does to it: fire, water, iron, light, dark,
// and stolen panels returning to their owner.
#pragma once

#include "battle/state/fighter.h"

// Panel effects for one fighter, once per fighting frame without darkening.
void PanelEffects(Fighter& self, Fighter& opponent);
