#include "battle/panel_effects.h"

// Still to come.
void PanelEffects(Fighter&, Fighter&) {}
