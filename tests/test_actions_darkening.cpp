// The special move's request and its darkening through the real fighter
// update: B and C in one frame, the dark phase, the move, and its end.
#include <gtest/gtest.h>

#include "battle/battle_frame.h"
#include "combat/actions.h"
#include "support/battle_helpers.h"

using namespace battlefix;

namespace {

// Pressing B and C together with 50 SP starts both: the special attack's
// preparations run, then the request leaves the fighter in Stand with the
// darkening running.
TEST(ActionDarkening, SpecialAttackAndSpecialMoveInOneFrame) {
  SetUpFight({Knuckrow, JohnDoe});
  Fighter& f = Battle.P1;
  f.sp = 50;
  Press(f, ButtonB);
  Press(f, ButtonC);
  FighterUpdate();
  EXPECT_EQ(f.specialAttackKind, 2) << "the special attack was started";
  EXPECT_EQ(f.specialMoveKind, 2);
  EXPECT_EQ(f.action, Stand);
  EXPECT_EQ(f.sp, 0);
  EXPECT_EQ(f.timeStopOwner, 1);
  EXPECT_EQ(Battle.timeStop, TimeStopDarkening);
  EXPECT_EQ(f.specialAttackReady, 0);
}

// 60 frames of darkness, then the move; once the effect runs out the move is
// over, and the special attack recharges only after that.
TEST(ActionDarkening, SpecialMoveRunsInsideItsDarkening) {
  SetUpFight({JohnDoe, JohnDoe});
  Fighter& f = Battle.P1;
  f.sp = 100;
  Press(f, ButtonC);
  FighterUpdate();
  ReleaseAll(f);
  ASSERT_EQ(Battle.timeStop, TimeStopDarkening);
  int frames = 0;
  while (f.action != SpecialMove && frames < 100) {
    FighterUpdate();
    ++frames;
  }
  EXPECT_EQ(frames, 60);
  EXPECT_EQ(f.specialAttackRecharge, 0);
  frames = 0;
  while (f.timeStopOwner == 1 && frames < 200) {
    FighterUpdate();
    ++frames;
    if (f.timeStopOwner == 1) EXPECT_EQ(f.specialAttackRecharge, 0) << "frame " << frames;
  }
  EXPECT_EQ(f.action, Stand);
  EXPECT_EQ(f.specialMoveAllowed, 0);
  EXPECT_LE(frames, 91);
  frames = 0;
  while (f.specialAttackReady == 0 && frames < 100) {
    FighterUpdate();
    ++frames;
  }
  EXPECT_LE(frames, 12) << "ready again about 10 frames after the darkening";
}

// A fighter knocked out during a darkening falls once the darkening is over.
TEST(ActionDarkening, KnockOutWaitsForTheDarkening) {
  SetUpFight({JohnDoe, JohnDoe});
  Battle.P1.sp = 50;
  Press(Battle.P1, ButtonC);
  FighterUpdate();
  ReleaseAll(Battle.P1);
  Battle.P2.hp = 0;
  for (int i = 0; i < 30; ++i) FighterUpdate();
  EXPECT_EQ(Battle.battlePhase, Fighting);
  EXPECT_NE(Battle.P2.action, Down);
  int frames = 0;
  while (Battle.battlePhase != Finished && frames < 300) {
    FighterUpdate();
    ++frames;
  }
  EXPECT_EQ(Battle.timeStop, TimeStopNone);
  EXPECT_EQ(Battle.P2.action, Down);
  EXPECT_EQ(Battle.P1.won, 1);
}

}  // namespace
