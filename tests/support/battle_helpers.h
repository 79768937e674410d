// Helpers for battle tests that call the battle operations directly, without
// the main loop: a battle set up through the real setup, and button presses
// written straight into a fighter's virtual controller.
#pragma once

#include <cstdint>

#include "battle/state/battle_state.h"

namespace battlefix {

struct BattleChoice {
  int32_t character1 = JohnDoe;
  int32_t character2 = JohnDoe;
  int32_t stageChoice = Normal;  // 0..5 one kind, 6 random panels
  int32_t type1 = Keyboard;
  int32_t type2 = Keyboard;
};

// Program-start state, offscreen platform, seeded random numbers; then both
// fighters set up as the transition into a battle does. The battle is left in
// its countdown with the fade-in over.
void SetUpBattle(const BattleChoice& choice = {}, uint32_t seed = 1);
// The same, then straight into the fight.
void SetUpFight(const BattleChoice& choice = {}, uint32_t seed = 1);

// A press is a hold count of 1; a hold count above 1 is a button held down.
void Press(Fighter& f, int button);
void Hold(Fighter& f, int button, int frames);
void Release(Fighter& f, int button);
void ReleaseAll(Fighter& f);

// Ages every held button by one frame, as the controller read between two
// battle frames does for a button kept down.
void AgeButtons(Fighter& f);

// Puts the fighter on a panel, with the sprite where setup would put it.
void PlaceOn(Fighter& f, int row, int column);

}  // namespace battlefix
