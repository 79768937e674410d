#include "battle/battle_setup.h"

// Battle setup is still to come.
void BattleSetup(Fighter&) {}
