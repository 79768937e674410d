#include "combat/signature_attacks.h"

// Still to come.
void SpecialAttackFrames(Fighter&, Fighter&) {}
void SpecialStep(Fighter&) {}
void CancelSpecial(Fighter&) {}
