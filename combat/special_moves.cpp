#include "combat/special_moves.h"

// Still to come.
void SpecialMoveFrames(Fighter&, Fighter&) {}
