#include "battle/movement.h"

// Still to come.
void TryMove(Fighter&) {}
void SlideStep(Fighter&) {}
