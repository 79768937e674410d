// Globals of the selection screen. The transitions of the scene machine
// write some of them (the step, the overlay target, the stage cursor).
#pragma once

#include <cstdint>

struct SelectState {
  int32_t SelectStep;           // 0, 1 control types; 2 characters; 3 stage; 4 confirmed
  int32_t SelectOverlayTarget;  // 1 shows the overlay, 0 hides it
  int32_t SelectOverlayAlpha;   // 0..255; a step takes input only once it has arrived
  int32_t StageCursor;          // 0..7
  int32_t StageCursorX;         // x of the stage cursor image
  int32_t SelectRouletteCounter;  // counts per-player updates; paces the random cell
};

extern SelectState Select;

void ResetSelectState();
