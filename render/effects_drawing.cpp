#include "render/effects_drawing.h"

// Still to come.
void DrawMissilesAndBlades() {}
void DrawProjectiles() {}
void DrawEffects() {}
