// Stepping from panel to panel on the own half, and the knock-back slides.
#pragma once

#include "battle/state/fighter.h"

// The movement part of the input step.
void TryMove(Fighter& f);
// One frame of a slide.
void SlideStep(Fighter& f);
