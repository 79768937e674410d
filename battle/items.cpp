#include "battle/items.h"

// Still to come.
void InventoryInput(Fighter&, Fighter&) {}
void ItemEffectStep(Fighter&, Fighter&) {}
void ItemBombFlight(Fighter&) {}
void PanelItemLanding(Fighter&) {}
