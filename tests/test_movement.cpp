// Movement on the grid: one panel per press on the own half, the water stun,
// and the slides after a hit.
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_frame.h"
#include "battle/movement.h"
#include "battle/state/battle_state.h"
#include "combat/actions.h"
#include "support/battle_helpers.h"

using namespace battlefix;

namespace {

class Movement : public ::testing::Test {
 protected:
  void SetUp() override { SetUpFight(); }
};

struct MoveCase {
  const char* name;
  int side;
  int startRow, startColumn;
  int buttons[2];  // pressed this frame; -1 for none
  int endRow, endColumn;
};

// Both fighters use absolute screen directions; the first pressed of Up,
// Down, Left, Right is the only one tried.
constexpr MoveCase MoveCases[] = {
    {"p1 up", 1, 2, 2, {ButtonUp, -1}, 1, 2},
    {"p1 down", 1, 2, 2, {ButtonDown, -1}, 3, 2},
    {"p1 left", 1, 2, 2, {ButtonLeft, -1}, 2, 1},
    {"p1 right", 1, 2, 2, {ButtonRight, -1}, 2, 3},
    {"p2 up", 2, 2, 5, {ButtonUp, -1}, 1, 5},
    {"p2 down", 2, 2, 5, {ButtonDown, -1}, 3, 5},
    {"p2 left", 2, 2, 5, {ButtonLeft, -1}, 2, 4},
    {"p2 right", 2, 2, 5, {ButtonRight, -1}, 2, 6},
    {"up before left", 1, 2, 2, {ButtonLeft, ButtonUp}, 1, 2},
    {"down before right", 2, 2, 5, {ButtonRight, ButtonDown}, 3, 5},
    {"up before down", 1, 2, 2, {ButtonDown, ButtonUp}, 1, 2},
    {"left before right", 2, 2, 5, {ButtonRight, ButtonLeft}, 2, 4},
    // The first pressed direction is refused: no other one is tried.
    {"blocked up is not replaced by left", 1, 1, 2, {ButtonUp, ButtonLeft}, 1, 2},
    {"p1 top edge", 1, 1, 1, {ButtonUp, -1}, 1, 1},
    {"p1 bottom edge", 1, 3, 1, {ButtonDown, -1}, 3, 1},
    {"p1 back edge", 1, 2, 1, {ButtonLeft, -1}, 2, 1},
    {"p1 middle line", 1, 2, 3, {ButtonRight, -1}, 2, 3},
    {"p2 middle line", 2, 2, 4, {ButtonLeft, -1}, 2, 4},
    {"p2 back edge", 2, 3, 6, {ButtonRight, -1}, 3, 6},
};

}  // namespace

TEST_F(Movement, OnePanelPerPressOnTheOwnHalf) {
  for (const MoveCase& c : MoveCases) {
    SCOPED_TRACE(c.name);
    SetUpFight();
    Fighter& f = FighterOfSide(c.side);
    PlaceOn(f, c.startRow, c.startColumn);
    const int x = f.x;
    const int y = f.y;
    for (int b : c.buttons) {
      if (b >= 0) Press(f, b);
    }
    TryMove(f);
    EXPECT_EQ(f.row, c.endRow);
    EXPECT_EQ(f.column, c.endColumn);
    EXPECT_EQ(f.x, x + 96 * (c.endColumn - c.startColumn));
    EXPECT_EQ(f.y, y + 60 * (c.endRow - c.startRow));
    const bool moved = c.endRow != c.startRow || c.endColumn != c.startColumn;
    EXPECT_EQ(f.action, moved ? Step : Stand);
    if (moved) {
      EXPECT_EQ(PanelAt(c.startRow, c.startColumn).occupant, 0) << "the panel left is free";
    }
  }
}

TEST_F(Movement, AHeldDirectionDoesNotRepeat) {
  Fighter& f = Battle.P1;
  Hold(f, ButtonUp, 2);
  TryMove(f);
  EXPECT_EQ(f.row, 2);
  EXPECT_EQ(f.action, Stand);
}

TEST_F(Movement, OnlyFromStandAndNeverWhileSliding) {
  for (int action : {Hit, Down, Step, Shot, Throw, SpecialAttack, SpecialMove}) {
    SetUpFight();
    Battle.P1.action = action;
    Press(Battle.P1, ButtonUp);
    TryMove(Battle.P1);
    EXPECT_EQ(Battle.P1.row, 2) << "action " << action;
  }
  SetUpFight();
  Battle.P1.slideMode = 1;
  Battle.P1.slideTargetX = 400;
  Press(Battle.P1, ButtonUp);
  TryMove(Battle.P1);
  FighterInput(Battle.P1, Battle.P2);
  EXPECT_EQ(Battle.P1.row, 2);
}

TEST_F(Movement, AStepRestartsTheActionClock) {
  Fighter& f = Battle.P1;
  f.actionFrame = 9;
  Press(f, ButtonDown);
  TryMove(f);
  EXPECT_EQ(f.action, Step);
  EXPECT_EQ(f.actionFrame, 0);
}

TEST_F(Movement, NeverOntoTheOpponentEvenOnAStolenPanel) {
  // Player 1 has stolen the panel at row 2, column 4.
  Battle.SideGrid[2][4] = 0;
  PlaceOn(Battle.P1, 2, 3);
  PlaceOn(Battle.P2, 2, 4);
  Press(Battle.P1, ButtonRight);
  TryMove(Battle.P1);
  EXPECT_EQ(Battle.P1.column, 3) << "player 2 stands there";

  PlaceOn(Battle.P2, 1, 5);
  Press(Battle.P1, ButtonRight);
  TryMove(Battle.P1);
  EXPECT_EQ(Battle.P1.column, 4) << "a stolen panel is the thief's to walk on";

  // Player 2 cannot walk back onto its panel while it is stolen.
  PlaceOn(Battle.P2, 2, 5);
  PlaceOn(Battle.P1, 1, 3);
  Release(Battle.P1, ButtonRight);
  Press(Battle.P2, ButtonLeft);
  TryMove(Battle.P2);
  EXPECT_EQ(Battle.P2.column, 5);
}

TEST_F(Movement, PlayerTwoCannotEnterAPanelPlayerOneStandsOn) {
  Battle.SideGrid[2][3] = 1;  // player 2 has stolen row 2, column 3
  PlaceOn(Battle.P2, 2, 4);
  PlaceOn(Battle.P1, 2, 3);
  Press(Battle.P2, ButtonLeft);
  TryMove(Battle.P2);
  EXPECT_EQ(Battle.P2.column, 4);
  PlaceOn(Battle.P1, 3, 1);
  TryMove(Battle.P2);
  EXPECT_EQ(Battle.P2.column, 3);
}

TEST_F(Movement, NeverOntoABlock) {
  PanelAt(1, 2).objectHere = 1;
  Press(Battle.P1, ButtonUp);
  TryMove(Battle.P1);
  EXPECT_EQ(Battle.P1.row, 2);
  EXPECT_EQ(Battle.P1.action, Stand);
}

TEST_F(Movement, WaterOfTheMoversOwnColourStunsIt) {
  struct WaterCase {
    int side;
    int image;
    int stun;
  };
  constexpr WaterCase cases[] = {
      {1, 4, 20}, {1, 5, 0}, {2, 5, 20}, {2, 4, 0}, {1, 2, 0}, {2, 3, 0},
  };
  for (const WaterCase& c : cases) {
    SetUpFight();
    Fighter& f = FighterOfSide(c.side);
    PanelAt(1, f.column).image = c.image;
    Press(f, ButtonUp);
    TryMove(f);
    EXPECT_EQ(f.row, 1);
    EXPECT_EQ(f.waterStunFrames, c.stun) << "side " << c.side << " image " << c.image;
  }
}

// A slide carries the sprite to the target x, 25 pixels a frame, or 125 for
// a fast blow-back; it ends exactly on the target.
TEST_F(Movement, SlidesInEveryDirection) {
  struct SlideCase {
    const char* name;
    int side, mode, fast;
    int startX, targetX;
    int framesToArrive;
  };
  constexpr SlideCase cases[] = {
      {"p1 forward", 1, 1, 0, 110, 206, 4},
      {"p2 forward", 2, 1, 0, 350, 254, 4},
      {"p1 back", 1, 2, 0, 206, 110, 4},
      {"p2 back", 2, 2, 0, 254, 350, 4},
      {"p1 fast back", 1, 2, 1, 302, 110, 2},
      {"p2 fast back", 2, 2, 1, 254, 446, 2},
      {"fast only counts backward", 1, 1, 1, 110, 206, 4},
  };
  for (const SlideCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpFight();
    Fighter& f = FighterOfSide(c.side);
    f.x = c.startX;
    f.slideMode = c.mode;
    f.slideFast = c.fast;
    f.slideTargetX = c.targetX;
    const int direction = c.targetX > c.startX ? 1 : -1;
    const int speed = (c.mode == 2 && c.fast) ? 125 : 25;
    for (int frame = 1; frame < c.framesToArrive; ++frame) {
      SlideStep(f);
      ASSERT_EQ(f.x, c.startX + direction * speed * frame);
      ASSERT_EQ(f.slideMode, c.mode);
    }
    SlideStep(f);
    EXPECT_EQ(f.x, c.targetX);
    EXPECT_EQ(f.slideMode, 0);
    EXPECT_EQ(f.slideFast, c.mode == 2 ? 0 : c.fast) << "only a backward slide clears the fast flag";
    SlideStep(f);
    EXPECT_EQ(f.x, c.targetX) << "a finished slide stays put";
  }
}

// Through the battle frame: a Step lasts six frames, then a new press is
// needed, and the fighter can go on stepping as long as it is pressed anew.
TEST_F(Movement, StepsAgainAndAgainWithNewPresses) {
  Fighter& f = Battle.P1;
  Press(f, ButtonUp);
  FighterUpdate();
  EXPECT_EQ(f.row, 1);
  EXPECT_EQ(f.action, Step);
  EXPECT_EQ(PanelAt(1, 2).occupant, 1) << "the new panel is taken at the end of the frame";
  EXPECT_EQ(PanelAt(2, 2).occupant, 0);

  // Held on: no second move, and Stand comes back after the six Step frames.
  int framesInStep = 1;
  for (int i = 0; i < 10 && f.action == Step; ++i) {
    AgeButtons(f);
    FighterUpdate();
    if (f.action == Step) ++framesInStep;
  }
  EXPECT_EQ(framesInStep, 6);
  EXPECT_EQ(f.action, Stand);
  AgeButtons(f);
  FighterUpdate();
  EXPECT_EQ(f.row, 1) << "holding the button does not step again";

  // Fresh presses walk the fighter around its half.
  const int route[] = {ButtonRight, ButtonDown, ButtonDown, ButtonLeft, ButtonLeft, ButtonUp};
  const int rows[] = {1, 2, 3, 3, 3, 2};
  const int columns[] = {3, 3, 3, 2, 1, 1};
  for (int i = 0; i < 6; ++i) {
    ReleaseAll(f);
    Press(f, route[i]);
    FighterUpdate();
    ReleaseAll(f);
    for (int k = 0; k < 6; ++k) FighterUpdate();
    EXPECT_EQ(f.row, rows[i]) << "move " << i;
    EXPECT_EQ(f.column, columns[i]) << "move " << i;
    EXPECT_EQ(f.action, Stand);
  }
  for (int r = 1; r <= 3; ++r) {
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(PanelAt(r, k).occupant, (r == 2 && k == 1) ? 1 : 0) << r << "," << k;
    }
  }
}

TEST_F(Movement, AWaterStunnedFighterGetsNoInput) {
  Battle.P1.waterStunFrames = 5;
  Press(Battle.P1, ButtonUp);
  FighterUpdate();
  EXPECT_EQ(Battle.P1.row, 2);
  Battle.P1.waterStunFrames = 0;
  FighterUpdate();
  EXPECT_EQ(Battle.P1.row, 1);
}

TEST_F(Movement, SlidesRunInTheBattleFrameOnlyWhileFighting) {
  Fighter& f = Battle.P2;
  f.slideMode = 2;
  f.slideTargetX = 446;
  f.column = 6;
  Battle.battlePhase = Countdown;
  FighterUpdate();
  EXPECT_EQ(f.x, 350);
  Battle.battlePhase = Fighting;
  FighterUpdate();
  EXPECT_EQ(f.x, 375);
}

// The stun is 20 when set and the panel effects take it to 19 in the same
// frame: the fighter's input is gone for exactly the 19 frames that follow.
// Disabled until the panel effects count the stun down; enable it with them.
TEST_F(Movement, SteppingOntoWaterTakesTheInputForNineteenFrames) {
  Battle.StageKindGrid[1][2] = Water;
  PanelAt(1, 2).image = 2 * Water;  // player 1's colour
  Press(Battle.P1, ButtonUp);
  FighterUpdate();
  ASSERT_EQ(Battle.P1.row, 1);
  EXPECT_EQ(Battle.P1.waterStunFrames, 19);

  int framesWithoutInput = 0;
  for (int frame = 0; frame < 40; ++frame) {
    ReleaseAll(Battle.P1);
    if (Battle.P1.action == Stand) Press(Battle.P1, ButtonDown);  // tries every frame
    FighterUpdate();
    if (Battle.P1.row != 1) break;
    ++framesWithoutInput;
  }
  // Frames 1..5 still show the Step; the press on frame 20 is the first one
  // that reaches the input step.
  EXPECT_EQ(framesWithoutInput, 19);
  EXPECT_EQ(Battle.P1.row, 2);
  EXPECT_EQ(Battle.P1.waterStunFrames, 0) << "leaving the water clears the stun";
}
