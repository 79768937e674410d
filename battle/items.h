// The twelve items: choosing one in the inventory, using it, and what each
// does (bombs, first aid, panel items, panel steal, barrier, panel return).
#pragma once

#include "battle/state/fighter.h"

// The inventory part of the input step, after movement and the action
// starts: L and R turn the carousel whatever the fighter is doing; D uses
// the selected item only when the input step found the fighter standing
// (in Stand and not sliding) before anything else started this frame.
void InventoryInput(Fighter& self, Fighter& opponent, bool standing);

// The work of a darkening item (panel steal, barrier, panel return) during
// its own darkening's effect, inside the item and darkening step.
void ItemEffectStep(Fighter& self, Fighter& opponent);

// The flight of a thrown item bomb, inside the special step.
void ItemBombFlight(Fighter& self);

// A thrown panel item changing its panel, inside the status upkeep.
void PanelItemLanding(Fighter& self);
