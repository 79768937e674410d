#include "battle/pause.h"

// Still to come.
void PauseControl(Fighter&) {}
void WatcherPauseControl() {}
