/*
 * Sets up battles through the real BattleSetup and writes button state straight into a fighter's
 * controller. SetUpBattle resets everything, copies the choice into both fighters and the stage,
 * runs setup for each fighter and enters the battle scene with no fade; SetUpFight then skips the
 * countdown. Hold is the one writer behind Press, Release and ReleaseAll, and AgeButtons moves the
 * held counts on between frames.
 */
#include "support/battle_helpers.h"

#include "app/game_state.h"
#include "app/shell_state.h"
#include "battle/battle_setup.h"
#include "platform/platform.h"

namespace battlefix {

void SetUpBattle(const BattleChoice& choice, uint32_t seed) {
  platform::ResetForTests();
  platform::UseOffscreen(true);
  platform::SeedRand(seed);
  ResetGameState();
  Battle.P1.character = choice.character1;
  Battle.P2.character = choice.character2;
  Battle.P1.controlType = Battle.P1.activeControlType = choice.type1;
  Battle.P2.controlType = Battle.P2.activeControlType = choice.type2;
  Battle.StageChoice = choice.stageChoice;
  // Choices 0..5 are used as the stage; 6, random panels, sets the stage to Normal.
  Battle.battleStage = choice.stageChoice < 6 ? choice.stageChoice : Normal;
  BattleSetup(Battle.P1);
  BattleSetup(Battle.P2);
  Shell.CurrentScene = SceneBattle;
  Shell.FadeAlpha = 0;
}

void SetUpFight(const BattleChoice& choice, uint32_t seed) {
  SetUpBattle(choice, seed);
  Battle.battlePhase = Fighting;
  Battle.countdownCount = -1;
}

void Press(Fighter& f, int button) { Hold(f, button, 1); }

void Hold(Fighter& f, int button, int frames) {
  // ButtonSelect lives in its own fields, apart from the held array; a count of 0 or less marks
  // the button up.
  if (button == ButtonSelect) {
    f.heldSelect = frames > 0 ? 1 : 0;
    f.holdFramesSelect = frames;
  } else {
    f.held[button] = frames > 0 ? 1 : 0;
    f.holdFrames[button] = frames;
  }
}

void Release(Fighter& f, int button) { Hold(f, button, 0); }

void ReleaseAll(Fighter& f) {
  for (int b = 0; b < HeldButtonCount; ++b) Release(f, b);
  Release(f, ButtonSelect);
}

void AgeButtons(Fighter& f) {
  for (int b = 0; b < HeldButtonCount; ++b) {
    if (f.held[b]) f.holdFrames[b] += 1;
  }
  if (f.heldSelect) f.holdFramesSelect += 1;
}

// The old panel is cleared first, so the fighter's current row and column must be valid; note the
// row comes before the column here.
void PlaceOn(Fighter& f, int row, int column) {
  PanelAt(f.row, f.column).occupant = 0;
  const bool large = f.character == Gears || f.character == Go;
  const int baseX = large ? (f.side == 1 ? 62 : 278) : (f.side == 1 ? 110 : 350);
  const int homeColumn = f.side == 1 ? 2 : 5;
  f.x = baseX + 96 * (column - homeColumn);
  f.y = (large ? 70 : 150) + 60 * (row - 2);
  f.row = row;
  f.column = column;
  PanelAt(row, column).occupant = f.side;
}

}  // namespace battlefix
