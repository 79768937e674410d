// Shots, the charge and the knock-out in a real battle run by the main loop
// from the keyboard.
#include <gtest/gtest.h>

#include "app/shell_state.h"
#include "battle/state/battle_state.h"
#include "screens/select_state.h"
#include "support/game_fixture.h"

namespace {

constexpr int KeyShot = 0x40;  // the C key is button A

class ActionBattle : public fixture::GameTest {
 protected:
  // Leaves the selection screen for a battle and waits for the fight.
  void EnterFight(int32_t c1, int32_t c2) {
    fixture::Passes(3);
    Battle.P1.character = c1;
    Battle.P2.character = c2;
    Battle.P1.controlType = Battle.P1.activeControlType = Keyboard;
    Battle.P2.controlType = Battle.P2.activeControlType = Pad;
    Select.StageCursor = 0;
    Select.SelectStep = 4;
    Shell.CurrentScene = SceneSelect;
    Shell.FadeOutRequest = 1;
    ASSERT_GT(fixture::RunUntil(40, [] { return Shell.CurrentScene == SceneBattle; }), 0);
    ASSERT_GT(fixture::RunUntil(400, [] { return Battle.battlePhase == Fighting; }), 0);
  }
};

// A key press reaches the fight a pass later; the shot then crosses the row.
TEST_F(ActionBattle, KeyboardShotCrossesTheRow) {
  EnterFight(JohnDoe, JohnDoe);
  // Player 2 steps out of the row first, so that the shot meets nobody.
  fixture::PadInput(1, PadUp);
  ASSERT_GT(fixture::RunUntil(5, [] { return Battle.P2.row == 1; }), 0);
  fixture::PadInput(1, 0);
  fixture::Keys(KeyShot);
  ASSERT_GT(fixture::RunUntil(5, [] { return Battle.P1.action == Shot; }), 0);
  fixture::Keys(0);
  ASSERT_GT(fixture::RunUntil(5, [] { return Battle.P1.shotActive == 1; }), 0);
  int columns = 0;
  while (Battle.P1.shotActive && columns < 10) {
    fixture::Pass();
    ++columns;
  }
  EXPECT_EQ(columns, 5) << "columns 3 to 6, then the border";
}

// Holding the shot key charges; letting go throws the charged shot.
TEST_F(ActionBattle, HeldKeyChargesAndReleasesTheChargedShot) {
  EnterFight(Mk21, JohnDoe);
  fixture::Keys(KeyShot);
  ASSERT_GT(fixture::RunUntil(60, [] { return Battle.P1.chargeReady == 1; }), 40);
  fixture::Keys(0);
  ASSERT_GT(fixture::RunUntil(5, [] { return Battle.P1.action == Throw; }), 0);
  EXPECT_EQ(Battle.P1.chargeShotDamage, 80);
  EXPECT_GT(fixture::RunUntil(10, [] { return Battle.P1.chargeShotActive == 1; }), 0);
}

// At 0 HP the fighter falls, bursts 40 frames later, and 120 frames after the
// end the result screen follows.
TEST_F(ActionBattle, KnockOutLeadsToTheResultScreen) {
  EnterFight(JohnDoe, Gears);
  Battle.P2.hp = 0;
  fixture::Pass();
  EXPECT_EQ(Battle.battlePhase, Finished);
  EXPECT_EQ(Battle.P2.action, Down);
  EXPECT_EQ(Battle.P1.won, 1);
  ASSERT_GT(fixture::RunUntil(60, [] { return Battle.KoFragments[2][0].active == 1; }), 0);
  EXPECT_EQ(Battle.phaseFrames, 40);
  EXPECT_EQ(Battle.P2.visible, 0);
  const double y = Battle.KoFragments[2][0].y;
  fixture::Pass();
  EXPECT_NEAR(Battle.KoFragments[2][0].y, y - 16 * 0.4, 1e-9) << "sixteen steps per frame";
  ASSERT_GT(fixture::RunUntil(100, [] { return Shell.FadeOutRequest == 1; }), 0);
  EXPECT_EQ(Battle.phaseFrames, 120);
  EXPECT_GT(fixture::RunUntil(40, [] { return Shell.CurrentScene == SceneResult; }), 0);
}

}  // namespace
