#include "combat/signature_moves.h"

// Still to come.
void SpecialMoveFrames(Fighter&, Fighter&) {}
