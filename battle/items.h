// The twelve items: choosing one in the inventory, using it, and what each
// does (bombs, first aid, panel items, panel steal, barrier, panel return).
#pragma once

#include "battle/state/fighter.h"

// The inventory part of the input step (after movement and action starts).
void InventoryInput(Fighter& self, Fighter& opponent);
// The effect of the item in use, inside the item and darkening step.
void ItemEffectStep(Fighter& self, Fighter& opponent);
// The flight of a thrown item bomb, inside the special step.
void ItemBombFlight(Fighter& self);
// A panel item landing, inside the status upkeep.
void PanelItemLanding(Fighter& self);
