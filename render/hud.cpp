#include "render/hud.h"

// Still to come.
void DrawHud() {}
void DrawTimeStopCaptions() {}
void DrawItemCarousel(int32_t, int32_t) {}
