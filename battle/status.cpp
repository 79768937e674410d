#include "battle/status.h"

// Still to come.
void StatusUpkeep(Fighter&) {}
void StatusTimers(Fighter&) {}
void GaugeSmoothing(Fighter&) {}
void EffectTimers(Fighter&) {}
