#include "screens/select.h"

// The selection screen is still to come; until then the scene shows nothing.
void SelectScene() {}
