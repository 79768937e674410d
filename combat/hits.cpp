#include "combat/hits.h"

// Still to come.
void HitStep(Fighter&, Fighter&) {}
void ApplyDamage(Fighter&, int32_t) {}
void BlockStep(Fighter&) {}
