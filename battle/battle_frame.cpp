#include "battle/battle_frame.h"

// The battle frame is still to come.
void BattleFrameStep() {}
