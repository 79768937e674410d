// The heads-up display: name plates, UI frame, character windows, gauges and
// numbers, combo counters, item carousels and the time-stop captions.
#pragma once

#include <cstdint>

#include "combat/display_values.h"

#include "battle/state/fighter.h"

// Everything of the display but the time-stop captions, player 1's element
// before player 2's; the item carousels are drawn in their place in it.
void DrawHud();
// The name of the special move or item in force during a darkening.
void DrawTimeStopCaptions();
// One player's item carousel centred on x = centreX around the selected item.
void DrawItemCarousel(int32_t centreX, int32_t selected);


// Names shown for the items and the special moves (UTF-8), with the number
// of characters the layout counts 30 px wide each. nullptr / 0 outside the
// tables.
const char* ItemName(int32_t item);
int32_t ItemNameLength(int32_t item);
const char* SpecialMoveName(int32_t kind);
int32_t SpecialMoveNameLength(int32_t kind);
