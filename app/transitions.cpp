#include "app/transitions.h"

#include <initializer_list>

#include "app/shell_state.h"
#include "battle/battle_setup.h"
#include "battle/state/battle_state.h"
#include "input/virtual_controller.h"
#include "platform/platform.h"
#include "screens/select_state.h"

namespace {

void ResetSelectCursors() {
  Battle.P1.selectColumn = 0;
  Battle.P1.selectRow = 0;
  Battle.P2.selectColumn = 1;
  Battle.P2.selectRow = 0;
}

void SetUpBattle() {
  BattleSetup(Battle.P1);
  BattleSetup(Battle.P2);
}

}  // namespace

void ToTitle() {
  for (Fighter* f : {&Battle.P1, &Battle.P2}) {
    f->activeControlType = Keyboard;
    f->controlType = Keyboard;
  }
  ResetSelectCursors();
  Shell.CurrentScene = SceneTitle;
}

void ToSelect() {
  ToTitle();
  Select.SelectOverlayTarget = 1;
  Select.StageCursor = 0;
  Battle.StageChoice = 0;
  Shell.CurrentScene = SceneSelect;
}

void ResolveStage() {
  const int32_t cursor = Select.StageCursor;
  if (cursor >= 0 && cursor <= 5) {
    Battle.StageChoice = cursor;
    Battle.battleStage = cursor;
  } else if (cursor == 6) {
    // Random panels on a random background.
    Battle.StageChoice = 6;
    Battle.battleStage = GetRand(5);
  } else {
    // Random stage: a draw of 6 is exactly the random-panel stage.
    const int32_t r = GetRand(6);
    Battle.StageChoice = r;
    Battle.battleStage = r < 6 ? r : GetRand(5);
  }
}

void RunTransition() {
  Shell.FadeOutRequest = 0;
  ClearVirtualController(Battle.P1);
  ClearVirtualController(Battle.P2);

  switch (Shell.CurrentScene) {
    case SceneTitle:
      Select.SelectOverlayTarget = 1;
      ResetSelectCursors();
      Select.StageCursor = 0;
      Battle.StageChoice = 0;
      Shell.CurrentScene = SceneSelect;
      break;

    case SceneSelect:
      if (Select.SelectStep == 0) {
        ToTitle();
      } else if (Select.SelectStep == 4) {
        ResolveStage();
        SetUpBattle();
        Shell.CurrentScene = SceneBattle;
      }
      break;

    case SceneBattle:
      if (Battle.pauseCursor == 1) {
        ToSelect();
      } else if (Battle.pauseCursor == 2) {
        ToTitle();
      } else if (Battle.battlePhase == Finished) {
        // A fighter may still be confused when the battle ends (the status
        // timers stop with the battle). Its chosen control type wins, so the
        // result screen and a rematch see the player as they chose to play.
        for (Fighter* f : {&Battle.P1, &Battle.P2}) f->activeControlType = f->controlType;
        Battle.phaseFrames = 0;
        Shell.CurrentScene = SceneResult;
      }
      break;

    case SceneResult:
      if (Battle.pauseCursor == 0) {
        // Rematch: the stage of the last battle stays; only the random-panel
        // stage gets a new background (and new panels from battle setup).
        SetUpBattle();
        if (Select.StageCursor == 6) {
          Battle.StageChoice = 6;
          Battle.battleStage = GetRand(5);
        }
        Shell.CurrentScene = SceneBattle;
      } else if (Battle.pauseCursor == 1) {
        ToSelect();
      } else if (Battle.pauseCursor == 2) {
        ToTitle();
      }
      break;

    default:
      break;  // Boot never asks for a fade-out
  }
}
