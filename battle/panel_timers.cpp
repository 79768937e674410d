#include "battle/panel_timers.h"

// The panel timers are still to come.
void PanelTimers() {}
