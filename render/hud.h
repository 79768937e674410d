// The heads-up display: name plates, UI frame, character windows, gauges and
// numbers, combo counters, item carousels and the time-stop captions.
#pragma once

#include <cstdint>

void DrawHud();
// The name of the special move or item in force during a darkening.
void DrawTimeStopCaptions();
// One player's item carousel centred on x = centreX around the selected item.
void DrawItemCarousel(int32_t centreX, int32_t selected);
