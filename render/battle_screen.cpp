#include "render/battle_screen.h"

// Still to come.
void DrawBattleScreen() {}
