#include "battle/darkening.h"

// Still to come.
void ItemAndDarkeningStep(Fighter&, Fighter&) {}
void StartDarkening(Fighter&, Fighter&) {}
