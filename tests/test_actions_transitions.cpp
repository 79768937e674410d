// The action step's hand-overs: the end of a darkening starting or ending
// the special move, the steps that carry a special on, the cancel on a hit,
// and the item bomb thrown at frame 2F of Throw.
#include <gtest/gtest.h>

#include "combat/actions.h"
#include "support/actions_battle.h"

using namespace actions_test;

namespace {

class ActionTransitionTest : public ::testing::Test {
 protected:
  void SetUp() override { StartFight(); }
};

// When the owner's darkening runs out the special move begins (the jump-in
// slash with a step); when its effect runs out the move is over.
TEST_F(ActionTransitionTest, EndOfTheDarkening) {
  struct Case {
    int kind, phase, itemInUse;
    int action, owner, sliceState;
  } cases[] = {
      {1, TimeStopDarkening, 0, SpecialMove, 1, 0},
      {7, TimeStopDarkening, 0, Step, 1, 1},
      {3, TimeStopEffect, 0, Stand, 0, 0},
      {0, TimeStopDarkening, 3, Stand, 1, 0},  // a darkening item has no move
  };
  for (const Case& c : cases) {
    StartFight();
    Fighter& f = Battle.P1;
    f.specialMoveKind = c.kind;
    f.timeStopOwner = 1;
    f.itemInUse = c.itemInUse;
    Battle.timeStop = c.phase;
    Battle.timeStopFrames = 1;  // counts down to 0 in this frame
    Frame();
    EXPECT_EQ(f.action, c.action) << "kind " << c.kind << " phase " << c.phase;
    EXPECT_EQ(f.timeStopOwner, c.owner) << "kind " << c.kind << " phase " << c.phase;
    EXPECT_EQ(f.sliceState, c.sliceState) << "kind " << c.kind;
    if (c.phase == TimeStopEffect) EXPECT_EQ(f.specialMoveAllowed, 0);
  }
}

// The vanishing slice: its leaving step goes on to the attack when the panel
// in front of the opponent is free, and back to Stand when it is not; the
// returning step puts the fighter back home.
TEST_F(ActionTransitionTest, SliceStepsCarryTheAttackOn) {
  const bool blocked[] = {false, true};
  for (bool b : blocked) {
    StartFight(ShigotoShinobi, JohnDoe);
    Fighter& f = Battle.P1;
    if (b) PanelAt(2, 4).objectHere = 1;
    Frame(Btn(ButtonB));
    ASSERT_EQ(f.action, Step);
    Frames(6);
    EXPECT_EQ(f.action, b ? Stand : SpecialAttack) << (b ? "blocked" : "free");
    EXPECT_EQ(f.away, b ? 0 : 1);
    EXPECT_EQ(f.sliceState, b ? 0 : 2);
    EXPECT_EQ(f.targetColumn, 5);
  }

  StartFight(ShigotoShinobi, JohnDoe);
  Fighter& f = Battle.P1;
  f.homeX = f.x;
  f.homeY = f.y;
  f.homeColumn = 2;
  f.homeRow = 2;
  PlaceFighter(f, 4, 1);
  f.sliceState = 3;
  f.away = 1;
  f.specialAttackKind = 10;
  StartAction(f, Step);
  Frames(6);
  EXPECT_EQ(f.action, Stand);
  EXPECT_EQ(f.column, 2);
  EXPECT_EQ(f.row, 2);
  EXPECT_EQ(f.x, f.homeX);
  EXPECT_EQ(PanelAt(1, 4).occupant, 0);
  EXPECT_EQ(PanelAt(2, 2).occupant, 1);
  EXPECT_EQ(f.sliceState + f.away + f.specialAttackKind, 0);
}

// The decoy's steps: broken, it steps out and counter-attacks; afterwards it
// steps back to where the decoy stood.
TEST_F(ActionTransitionTest, DecoyStepsCarryTheCounterAttackOn) {
  Fighter& f = Battle.P2;
  f.decoyState = 2;
  StartAction(f, Step);
  Frames(6);
  EXPECT_EQ(f.action, SpecialMove);
  EXPECT_EQ(f.decoyState, 3);
  EXPECT_EQ(f.away, 1);
  EXPECT_EQ(f.decoyTargetColumn, 2);

  StartFight();
  Fighter& g = Battle.P2;
  g.decoyX = g.x;
  g.decoyY = g.y;
  g.decoyColumn = 5;
  g.decoyRow = 2;
  PlaceFighter(g, 3, 3);
  g.decoyState = 4;
  g.specialMoveKind = 10;
  g.away = 1;
  StartAction(g, Step);
  Frames(6);
  EXPECT_EQ(g.action, Stand);
  EXPECT_EQ(g.column, 5);
  EXPECT_EQ(g.row, 2);
  EXPECT_EQ(PanelAt(3, 3).occupant, 0);
  EXPECT_EQ(g.decoyState + g.away + g.specialMoveKind, 0);
}

// The jump-in slash returns two panels back after its last step.
TEST_F(ActionTransitionTest, JumpInSlashStepsBack) {
  StartFight(Gunmar, JohnDoe);
  Fighter& f = Battle.P1;
  f.specialMoveKind = 7;
  f.timeStopOwner = 1;
  Battle.timeStop = TimeStopEffect;
  Battle.timeStopFrames = 80;
  f.sliceState = 1;
  StartAction(f, Step);
  Frames(6);
  EXPECT_EQ(f.action, SpecialMove);
  EXPECT_EQ(f.sliceState, 2);

  PlaceFighter(f, 4, 2);
  const int x = f.x;
  f.sliceState = 3;
  StartAction(f, Step);
  Frames(6);
  EXPECT_EQ(f.column, 2);
  EXPECT_EQ(f.x, x - 192);
  EXPECT_EQ(f.sliceState, 0);
  EXPECT_EQ(PanelAt(2, 4).occupant, 0);
}

// A hit or paralysis drops whatever special or item was running.
TEST_F(ActionTransitionTest, HitOrParalysisCancelsSpecials) {
  const int causes[] = {0, 1};
  for (int cause : causes) {
    StartFight();
    Fighter& f = Battle.P1;
    f.specialAttackKind = 4;
    f.specialMoveKind = 2;
    f.itemInUse = 1;
    if (cause == 0) StartAction(f, Hit);
    if (cause == 1) f.paralysed = 1, f.paralysisFrames = 10;
    Frame();
    EXPECT_EQ(f.specialAttackKind + f.specialMoveKind + f.itemInUse, 0) << "cause " << cause;
  }
  // A darkening item clears the special kinds so that the caption names it.
  StartFight();
  Battle.P1.itemInUse = 3;
  Battle.P1.specialMoveKind = 5;
  Frame();
  EXPECT_EQ(Battle.P1.specialMoveKind, 0);
}

// A thrown bomb leaves the hand at frame 4 of Throw; without an item in use
// the Throw launches the charged shot instead.
TEST_F(ActionTransitionTest, ThrowLaunchesTheBombOrTheChargedShot) {
  struct Case {
    int character, side, usedItem;
    int x, y;
  } cases[] = {{JohnDoe, 1, ParalysisBomb, 110 + 130, 150 + 65},
               {Go, 2, PoisonBomb, 278 + 50, 70 + 125},
               {Gears, 1, ConfusionBomb, 62 + 130, 70 + 125}};
  for (const Case& c : cases) {
    StartFight(c.character, c.character);
    Fighter& f = FighterOfSide(c.side);
    f.itemInUse = 1;
    f.usedItem = c.usedItem;
    f.chargeShotFiring = 1;
    StartAction(f, Throw);
    Frames(3);
    EXPECT_EQ(f.itemBombOn, 0);
    Frame();
    EXPECT_EQ(f.itemBombOn, 1) << "character " << c.character;
    EXPECT_EQ(f.itemBombX, c.x) << "character " << c.character;
    EXPECT_EQ(f.itemBombY, c.y) << "character " << c.character;
    EXPECT_EQ(f.bombEffect, c.usedItem + 1);
    EXPECT_EQ(f.chargeShotActive, 0) << "the bomb takes the Throw";
  }
  StartFight();
  Fighter& f = Battle.P1;
  f.itemInUse = 1;
  f.usedItem = MagmaPanel;  // a panel item lands by itself: nothing leaves the hand
  f.chargeShotFiring = 1;
  StartAction(f, Throw);
  Frames(4);
  EXPECT_EQ(f.itemBombOn + f.chargeShotActive, 0);
}

}  // namespace
