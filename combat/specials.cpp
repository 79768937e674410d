#include "combat/specials.h"

// Still to come.
void SpecialAttackFrames(Fighter&, Fighter&) {}
void SpecialStep(Fighter&) {}
void CancelSpecial(Fighter&) {}
