#include "screens/result.h"

// The result screen is still to come; until then the scene shows nothing.
void ResultScene() {}
