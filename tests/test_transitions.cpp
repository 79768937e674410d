// Scene transitions: where each fade-out leads, the stage resolution and the
// rematch rules.
#include <gtest/gtest.h>

#include "app/game_state.h"
#include "app/shell_state.h"
#include "app/transitions.h"
#include "battle/state/battle_state.h"
#include "platform/platform.h"
#include "screens/select_state.h"

namespace {

// Each test starts from a reset platform and game state with a fade-out already requested, so the
// first RunTransition call has a pending request to act on.
class Transition : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ResetForTests();
    // A fixed seed makes the random stage draws below come out the same on every run.
    platform::SeedRand(7);
    ResetGameState();
    Shell.FadeOutRequest = 1;
  }
};

}  // namespace

// Leaving the title resets both selection cursors to their start places (P1 at column 0, P2 at
// column 1, both at row 0) and zeroes the stage cursor and stage choice, whatever they held
// before.
TEST_F(Transition, TitleOpensTheSelectionScreenWithFreshCursors) {
  Shell.CurrentScene = SceneTitle;
  Battle.P1.selectColumn = 4;
  Battle.P2.selectRow = 1;
  Select.StageCursor = 5;
  Battle.StageChoice = 3;
  Battle.P1.cpuPress[0] = 1;
  RunTransition();
  EXPECT_EQ(Shell.CurrentScene, SceneSelect);
  EXPECT_EQ(Shell.FadeOutRequest, 0);
  EXPECT_EQ(Select.SelectOverlayTarget, 1);
  EXPECT_EQ(Battle.P1.selectColumn, 0);
  EXPECT_EQ(Battle.P1.selectRow, 0);
  EXPECT_EQ(Battle.P2.selectColumn, 1);
  EXPECT_EQ(Battle.P2.selectRow, 0);
  EXPECT_EQ(Select.StageCursor, 0);
  EXPECT_EQ(Battle.StageChoice, 0);
  EXPECT_EQ(Battle.P1.cpuPress[0], 0) << "controllers are cleared at every transition";
}

// Step 0 of the selection screen goes back to the title and resets P1's control to the keyboard;
// step 4 starts the battle with the stage taken from the cursor; a step such as 2 leaves the scene
// where it is.
TEST_F(Transition, SelectionStepDecidesWhereToGo) {
  Shell.CurrentScene = SceneSelect;
  Select.SelectStep = 0;
  Battle.P1.controlType = Battle.P1.activeControlType = Pad;
  RunTransition();
  EXPECT_EQ(Shell.CurrentScene, SceneTitle);
  EXPECT_EQ(Battle.P1.controlType, Keyboard);
  EXPECT_EQ(Battle.P1.activeControlType, Keyboard);

  Shell.CurrentScene = SceneSelect;
  Select.SelectStep = 2;
  RunTransition();
  EXPECT_EQ(Shell.CurrentScene, SceneSelect) << "other steps change nothing";

  // With the cursor on 2, both the stage choice and the background come out as 2, the plain
  // one-to-one case.
  Select.SelectStep = 4;
  Select.StageCursor = 2;
  RunTransition();
  EXPECT_EQ(Shell.CurrentScene, SceneBattle);
  EXPECT_EQ(Battle.StageChoice, 2);
  EXPECT_EQ(Battle.battleStage, 2);
}

// Cursors 0 to 5 name a stage directly; 6 keeps choice 6 but draws a background from 0 to 5; 7
// draws a whole choice from 0 to 6.
TEST_F(Transition, StageResolution) {
  for (int cursor = 0; cursor <= 5; ++cursor) {
    Select.StageCursor = cursor;
    ResolveStage();
    EXPECT_EQ(Battle.StageChoice, cursor);
    EXPECT_EQ(Battle.battleStage, cursor);
  }
  // Random panels: a background of any kind.
  bool seen[6] = {};
  // Over 200 draws with the fixed seed, each of the six backgrounds is expected to turn up at
  // least once.
  for (int i = 0; i < 200; ++i) {
    Select.StageCursor = 6;
    ResolveStage();
    ASSERT_EQ(Battle.StageChoice, 6);
    ASSERT_GE(Battle.battleStage, 0);
    ASSERT_LE(Battle.battleStage, 5);
    seen[Battle.battleStage] = true;
  }
  for (bool s : seen) EXPECT_TRUE(s);
  // Random stage: panels and background agree, except a draw of 6, which is
  // the random-panel stage.
  bool sawRandomPanels = false;
  // A draw below 6 must give matching panels and background; a draw of 6 behaves like cursor 6 and
  // only needs a background in range.
  for (int i = 0; i < 200; ++i) {
    Select.StageCursor = 7;
    ResolveStage();
    ASSERT_GE(Battle.StageChoice, 0);
    ASSERT_LE(Battle.StageChoice, 6);
    if (Battle.StageChoice < 6) {
      ASSERT_EQ(Battle.battleStage, Battle.StageChoice);
    } else {
      sawRandomPanels = true;
      ASSERT_LE(Battle.battleStage, 5);
    }
  }
  EXPECT_TRUE(sawRandomPanels);
}

// From battle, pause cursor 1 leads to selection and 2 to the title, a finished fight leads to the
// result screen with phaseFrames reset, and cursor 0 mid-fight stays put.
TEST_F(Transition, BattleLeavesByThePauseMenuOrAfterTheEnd) {
  struct Case {
    int pauseCursor, phase, scene;
  } cases[] = {
      {1, Fighting, SceneSelect}, {2, Fighting, SceneTitle}, {0, Finished, SceneResult},
      {0, Fighting, SceneBattle},  // nothing to do
  };
  for (const Case& c : cases) {
    ResetGameState();
    Shell.CurrentScene = SceneBattle;
    Battle.pauseCursor = c.pauseCursor;
    Battle.battlePhase = c.phase;
    Battle.phaseFrames = 120;
    Select.StageCursor = 4;
    RunTransition();
    EXPECT_EQ(Shell.CurrentScene, c.scene) << "cursor " << c.pauseCursor;
    if (c.scene == SceneSelect) {
      EXPECT_EQ(Select.SelectOverlayTarget, 1);
      EXPECT_EQ(Select.StageCursor, 0);
    }
    if (c.scene == SceneResult) {
      EXPECT_EQ(Battle.phaseFrames, 0);
    }
  }
}

// A confused P1 gets its chosen Pad control back when the battle ends, and a Cpu side stays Cpu.
TEST_F(Transition, EndOfBattleMakesControlTypesAgreeWithTheChosenOne) {
  Shell.CurrentScene = SceneBattle;
  Battle.battlePhase = Finished;
  Battle.P1.controlType = Pad;
  Battle.P1.activeControlType = Confused;
  Battle.P2.controlType = Cpu;
  Battle.P2.activeControlType = Cpu;
  RunTransition();
  EXPECT_EQ(Battle.P1.activeControlType, Pad);
  EXPECT_EQ(Battle.P1.controlType, Pad);
  EXPECT_EQ(Battle.P2.activeControlType, Cpu);
}

TEST_F(Transition, RematchKeepsTheStageButRedrawsTheRandomPanelBackground) {
  // After a random stage (cursor 7) the drawn stage is kept.
  Shell.CurrentScene = SceneResult;
  Select.StageCursor = 7;
  Battle.StageChoice = 3;
  Battle.battleStage = 3;
  Battle.pauseCursor = 0;
  RunTransition();
  EXPECT_EQ(Shell.CurrentScene, SceneBattle);
  EXPECT_EQ(Battle.StageChoice, 3);
  EXPECT_EQ(Battle.battleStage, 3);

  // After the random-panel stage the panels stay random and the background is
  // drawn again.
  bool changed = false;
  // The loop stops at the first redraw that lands off background 0; within 50 tries one such draw
  // is expected.
  for (int i = 0; i < 50 && !changed; ++i) {
    Shell.CurrentScene = SceneResult;
    // RunTransition clears the request, as the first test checks, so it is set again on every
    // pass.
    Shell.FadeOutRequest = 1;
    Select.StageCursor = 6;
    Battle.StageChoice = 6;
    Battle.battleStage = 0;
    Battle.pauseCursor = 0;
    RunTransition();
    ASSERT_EQ(Battle.StageChoice, 6);
    changed = Battle.battleStage != 0;
  }
  EXPECT_TRUE(changed);
}

// Besides the rematch on cursor 0, the result menu leads to selection on cursor 1 and to the title
// on cursor 2.
TEST_F(Transition, ResultMenuLeavesForSelectionOrTitle) {
  Shell.CurrentScene = SceneResult;
  Battle.pauseCursor = 1;
  RunTransition();
  EXPECT_EQ(Shell.CurrentScene, SceneSelect);
  Shell.CurrentScene = SceneResult;
  Battle.pauseCursor = 2;
  RunTransition();
  EXPECT_EQ(Shell.CurrentScene, SceneTitle);
}
