// Hits: the marks on a fighter's panel become damage, SP, combo and
// stagger; the marks on panels holding blocks wear the blocks down.
#pragma once

#include <cstdint>

#include "battle/state/fighter.h"

void HitStep(Fighter& target, Fighter& attacker);
// The damage rule of every mark except the normal shot and the item bomb.
void ApplyDamage(Fighter& target, int32_t d);
// Marks against blocks; the fighter supplies the marks bound to an owner.
void BlockStep(Fighter& fighter);
