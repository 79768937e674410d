// A small battle field for the hit, darkening and display tests: both
// fighters standing on a normal stage in the middle row, fake asset handles
// (every handle of the catalogue a distinct number), recording on.
#pragma once

#include <cstdint>

#include "battle/state/battle_state.h"
#include "platform/platform.h"

namespace hitsfield {

// Resets everything and lays out the field: player 1 on (2, 2), player 2 on
// (2, 5), 1000 HP each, the battle Fighting, no darkening.
void SetUp();

// Puts a fighter on another panel (occupancy and x, y follow).
void Place(Fighter& f, int32_t row, int32_t column);

// Gives a panel a kind shown in the colour of owner side 1 or 2.
void SetPanel(int32_t row, int32_t column, int32_t kind, int32_t ownerSide);

// The panel under a fighter.
Panel& Under(const Fighter& f);

// Counting and finding recorded calls.
int Count(platform::Call call, int32_t handle = -1);
// Index of the first recorded call of this kind and handle at or after
// `from`, or -1.
int Find(platform::Call call, int32_t handle, int from = 0);

}  // namespace hitsfield
