// The battle picture, painted whole every battle frame from the battle state.
#pragma once

void DrawBattleScreen();
