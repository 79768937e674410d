// Blocks on the field through the real fighter update: the rise, the life
// that runs only while fighting without a darkening, the blink before the
// end, the step they bar, the shot they soak up, the slide when pushed, the
// explosion under a fighter, and the freed record.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/catalogue.h"
#include "battle/field_objects.h"
#include "battle/state/battle_state.h"
#include "support/battle_helpers.h"
#include "support/duel.h"

using duel::Panels;
using duel::PanelsWith;
using duel::Sounds;
using duel::Tick;
using duel::TickUntil;

namespace {

// P1 and P2 are references bound to the fighters inside Battle, so each test reads and moves the
// live fighters that the setup and the ticks act on.
Fighter& P1 = Battle.P1;
Fighter& P2 = Battle.P2;

// Both fighters JohnDoe on (2, 2) and (2, 5) unless moved, fighting.
void SetUpField() {
  duel::SetUp(JohnDoe, 1, 2, 2);
  battlefix::PlaceOn(P2, 2, 5);
}

// Returns a reference into Battle.FieldObjects, not a copy; the default index 0 is the record the
// tests expect the first PlaceBlock after a setup to fill.
FieldObject& Block(int index = 0) { return Battle.FieldObjects[index]; }

// A block placed and risen (its life not yet touched).
FieldObject& RisenBlock(int row, int column) {
  // EXPECT rather than ASSERT, so a refused placement is reported but the helper still returns a
  // record: the first one, from the fallback below.
  EXPECT_TRUE(PlaceBlock(row, column));
  for (FieldObject& o : Battle.FieldObjects) {
    // Kind 1 marks a live block; matching on row and column finds the block just placed even when
    // other blocks already stand, as in the slide cases.
    if (o.kind == 1 && o.row == row && o.column == column) {
      // Setting riseCell to 9 skips the rise: the first life test shows 9 is the cell on which a
      // block is up and starts spending its 1500 frames of life.
      o.riseCell = 9;
      return o;
    }
  }
  return Battle.FieldObjects[0];
}

TEST(FieldObjectLife, RisesForTenFramesThenLivesOnlyWhileFightingWithoutDarkening) {
  struct Case {
    const char* what;
    BattlePhase phase;
    TimeStop timeStop;
    bool counts;
  };
  // Only the first case counts down: a darkening, its effect phase, the countdown and the finished
  // phase each hold the life at 1500.
  const Case cases[] = {
      {"fighting", Fighting, TimeStopNone, true},
      {"in the dark phase", Fighting, TimeStopDarkening, false},
      {"in the effect phase", Fighting, TimeStopEffect, false},
      {"in the countdown", Countdown, TimeStopNone, false},
      {"after the knock-out", Finished, TimeStopNone, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUpField();
    Battle.battlePhase = c.phase;
    Battle.timeStop = c.timeStop;
    // With 500 frames the time stop cannot run out during the 29 ticks below, so the darkening
    // cases stay dark throughout.
    Battle.timeStopFrames = 500;  // a darkening nobody owns, long enough
    ASSERT_TRUE(PlaceBlock(2, 4));
    // The rise takes nine ticks: riseCell climbs 1 to 8 over the first eight while lifeFrames
    // stays at 1500 in every case.
    for (int cell = 1; cell <= 8; ++cell) {
      Tick();
      ASSERT_EQ(Block().riseCell, cell);
      ASSERT_EQ(Block().lifeFrames, 1500) << "no life counted while rising";
    }
    // On the ninth tick riseCell reaches 9, and in the counting case life drops on that same frame
    // to 1499; 20 more ticks give 1499 - 20 = 1479.
    Tick();
    EXPECT_EQ(Block().riseCell, 9);
    EXPECT_EQ(Block().lifeFrames, c.counts ? 1499 : 1500) << "counted from the frame it is up";
    Tick(20);
    EXPECT_EQ(Block().riseCell, 9);
    EXPECT_EQ(Block().lifeFrames, c.counts ? 1479 : 1500);
    // The panel stays marked as holding a block whether or not the life counts.
    EXPECT_EQ(PanelAt(2, 4).objectHere, 1);
  }
}

TEST(FieldObjectLife, APauseStopsTheRiseAndTheLife) {
  SetUpField();
  ASSERT_TRUE(PlaceBlock(2, 4));
  Tick(3);
  // The pause comes after three ticks, so riseCell is frozen at 3 and life at 1500 through the
  // next ten ticks.
  Battle.paused = 1;
  Tick(10);
  EXPECT_EQ(Block().riseCell, 3);
  EXPECT_EQ(Block().lifeFrames, 1500);
}

TEST(FieldObjectLife, BlinksFiveFramesHiddenFiveShownInItsLast500) {
  SetUpField();
  FieldObject& b = RisenBlock(1, 3);
  // 502 frames left; one tick leaves 501, one more than the 500-frame window in which the block
  // blinks.
  b.lifeFrames = 502;
  Tick();
  EXPECT_EQ(b.visible, 1) << "501 frames left: not blinking yet";
  std::string seen;
  for (int i = 0; i < 20; ++i) {
    Tick();
    // One character per tick: '#' while the block is drawn, '.' while it is hidden.
    seen += b.visible ? '#' : '.';
  }
  // The twenty ticks take life from 501 down to 481; the pattern repeats every ten ticks, five
  // hidden then five shown, and the first hidden run shows four because the record starts one tick
  // into it.
  EXPECT_EQ(seen, "....#####.....#####.");
}

TEST(FieldObjectLife, RunsOutFreesItsPanelAndItsRecord) {
  SetUpField();
  FieldObject& b = RisenBlock(2, 3);
  // With 2 frames left the block is still a live record after one tick; the next tick ends it.
  b.lifeFrames = 2;
  Tick();
  EXPECT_EQ(b.kind, 1);
  // The step is tried on the very tick the block runs out, and P1 stays on column 2, so the block
  // still bars the step on its last frame.
  battlefix::Press(P1, ButtonRight);
  Tick();
  battlefix::Release(P1, ButtonRight);
  EXPECT_EQ(P1.column, 2) << "still there as the step is tried";
  EXPECT_EQ(b.kind, 0) << "the record is free";
  // Every field listed is expected back at zero when the record is freed, not just kind.
  EXPECT_EQ(b.alive + b.lifeFrames + b.x + b.row + b.column + b.visible, 0)
      << "cleared field by field";
  EXPECT_EQ(PanelAt(2, 3).objectHere, 0);
  // After the release a fresh press on the next tick moves P1 onto the panel the block has left.
  battlefix::Press(P1, ButtonRight);
  Tick();
  EXPECT_EQ(P1.column, 3) << "the panel is free to step on";
}

TEST(FieldObjectLife, BarsTheStepOntoItsPanelFromAnySide) {
  struct Case {
    const char* what;
    int side, button;
    int fromRow, fromColumn, blockRow, blockColumn;
  };
  const Case cases[] = {
      {"player 1 to the right", 1, ButtonRight, 2, 2, 2, 3},
      {"player 1 upward", 1, ButtonUp, 2, 1, 1, 1},
      {"player 2 to the left", 2, ButtonLeft, 3, 5, 3, 4},
      {"player 2 downward", 2, ButtonDown, 2, 6, 3, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUpField();
    Fighter& f = c.side == 1 ? P1 : P2;
    // The fighter that is not stepping is sent to row 1 at the far column, so it cannot be what
    // bars the step.
    battlefix::PlaceOn(c.side == 1 ? P2 : P1, 1, c.side == 1 ? 6 : 1);
    battlefix::PlaceOn(f, c.fromRow, c.fromColumn);
    // Placed without RisenBlock and ticked only once, so the block bars the step while it is still
    // rising.
    PlaceBlock(c.blockRow, c.blockColumn);
    Tick();
    duel::Tap(f, c.button);
    EXPECT_EQ(f.row, c.fromRow);
    EXPECT_EQ(f.column, c.fromColumn);
    // A barred step leaves the fighter standing rather than in a move action.
    EXPECT_EQ(f.action, Stand);
  }
}

TEST(FieldObjectHits, SoaksUpAShotMeantForTheOpponent) {
  SetUpField();
  // The block at (2, 4) stands between P1 on (2, 2) and P2 on (2, 5), in the path of P1's shot.
  FieldObject& b = RisenBlock(2, 4);
  duel::Tap(P1, ButtonA);
  // TickUntil returns a positive count only when the condition is met within 10 ticks; the block
  // starts with 300 points, and the shot takes one point from it.
  ASSERT_GT(TickUntil(10, [&] { return b.alive < 300; }), 0);
  EXPECT_EQ(b.alive, 299);
  EXPECT_EQ(b.sparkOn, 1);
  // The spark is drawn 14 pixels right of and 28 pixels below the block's position.
  EXPECT_EQ(b.sparkX, b.x + 14);
  EXPECT_EQ(b.sparkY, b.y + 28);
  EXPECT_EQ(P1.shotActive, 0) << "the shot ends on the block";
  Tick(10);
  // Ten ticks later P2 still has all 1000 hp, so the shot never got past the block.
  EXPECT_EQ(P2.hp, 1000);
  EXPECT_EQ(b.sparkOn, 0) << "the spark runs five frames";
}

TEST(FieldObjectHits, ABrokenBlockIsGoneFromTheNextFrame) {
  SetUpField();
  FieldObject& b = RisenBlock(2, 4);
  // With one point left, the single point a shot takes breaks the block.
  b.alive = 1;
  duel::Tap(P1, ButtonA);
  ASSERT_GT(TickUntil(10, [&] { return b.alive < 1; }), 0);
  EXPECT_EQ(PanelAt(2, 4).objectHere, 0);
  // On the breaking tick the panel is already clear, and a burst and one explosion sound mark the
  // spot.
  EXPECT_EQ(PanelAt(2, 4).burstActive, 1);
  EXPECT_EQ(Sounds(Assets.ExplosionSound), 1);
  Tick();
  // The record itself is freed only on the following tick.
  EXPECT_EQ(duel::Blocks(), 0);
  EXPECT_EQ(PanelAt(2, 4).objectHere, 0);
}

// ------------------------------------------------------------ the slide

TEST(FieldObjectSlide, APushedBlockSlidesUntilABlockOrTheBorderStopsIt) {
  struct Pushed {
    // The same push encoding the punch test reads back: 1 for side 1, 2 for side 2.
    int column, push;  // push 0 still, 1 right, 2 left
  };
  struct Case {
    const char* what;
    std::vector<Pushed> blocks;
    std::vector<int> stops;  // the columns they end on, in the same order
  };
  // A pushed block stops on the column next to anything in its way: pushed right from 1 toward a
  // standing block on 5 it stops on 4, and two blocks pushed from 1 and 6 toward each other stop
  // on 3 and 4.
  const Case cases[] = {
      {"right to the border", {{2, 1}}, {6}},
      {"left to the border", {{5, 2}}, {1}},
      {"right up to a standing block", {{1, 1}, {5, 0}}, {4, 5}},
      {"left up to a standing block", {{6, 2}, {3, 0}}, {4, 3}},
      {"two toward each other", {{1, 1}, {6, 2}}, {3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUpField();
    // Both fighters go to row 1 so row 2 holds only blocks and nothing else stops a slide.
    battlefix::PlaceOn(P1, 1, 1);
    battlefix::PlaceOn(P2, 1, 6);
    // The checks below take record i to be the i-th block placed here, since a fresh setup fills
    // the records in order.
    for (const Pushed& k : c.blocks) RisenBlock(2, k.column).pushDirection = k.push;
    // Waits up to 60 ticks until every record has stopped sliding.
    ASSERT_GT(TickUntil(60,
                        [] {
                          for (const FieldObject& o : Battle.FieldObjects) {
                            if (o.pushDirection != 0) return false;
                          }
                          return true;
                        }),
              0);
    Panels expected;
    for (size_t i = 0; i < c.blocks.size(); ++i) {
      const FieldObject& o = Battle.FieldObjects[i];
      EXPECT_EQ(o.column, c.stops[i]) << "block " << i;
      // A stopped block rests 8 pixels right of the left edge of its panel.
      EXPECT_EQ(o.x, PanelAt(2, c.stops[i]).left + 8) << "block " << i;
      expected.emplace_back(2, c.stops[i]);
    }
    // Sorted so the listed order of the blocks does not matter to the comparison with PanelsWith.
    std::sort(expected.begin(), expected.end());
    // One more tick before reading the panels, so the marks have caught up with where the blocks
    // stopped.
    Tick();
    EXPECT_EQ(PanelsWith(&Panel::objectHere), expected) << "only the panels they stop on";
  }
}

TEST(FieldObjectSlide, MovesTwentyPixelsAFrameAndStopsOnlyWithoutADarkening) {
  SetUpField();
  FieldObject& b = RisenBlock(3, 2);
  b.pushDirection = 1;
  const int x = b.x;
  Tick();
  // One tick moves the pushed block 20 pixels.
  EXPECT_EQ(b.x, x + 20);
  Battle.timeStop = TimeStopEffect;
  Battle.timeStopFrames = 50;
  // Five ticks in the effect phase leave x unchanged.
  Tick(5);
  EXPECT_EQ(b.x, x + 20) << "the darkening holds it";
  Battle.timeStop = TimeStopNone;
  Battle.timeStopFrames = 0;
  // With the darkening over, two more ticks add 40 pixels: x + 20 + 40 = x + 60.
  Tick(2);
  EXPECT_EQ(b.x, x + 60);
}

// The punch shoves a block along the row, away from the puncher.
TEST(FieldObjectSlide, APunchSendsTheBlockAcrossToTheFarBorder) {
  for (int side : {1, 2}) {
    SCOPED_TRACE("side " + std::to_string(side));
    // Knuckrow stands on (2, 2) for side 1 or on (2, 5) for side 2, with the block on the next
    // column toward the middle.
    duel::Duel d = duel::SetUp(Knuckrow, side, 2, side == 1 ? 2 : 5);
    battlefix::PlaceOn(d.target, 1, side == 1 ? 6 : 1);
    FieldObject& b = RisenBlock(2, side == 1 ? 3 : 4);
    duel::Tap(d.user, ButtonB);
    ASSERT_GT(TickUntil(40, [&] { return b.pushDirection != 0; }), 0);
    // The push direction equals the puncher's side: 1 pushes right, away from a fighter of side 1,
    // and 2 pushes left.
    EXPECT_EQ(b.pushDirection, side);
    ASSERT_GT(TickUntil(40, [&] { return b.pushDirection == 0; }), 0);
    EXPECT_EQ(b.column, side == 1 ? 6 : 1);
    // The block has lost at least 80 of its 300 points, the punch's damage in the hit tables.
    EXPECT_LE(b.alive, 300 - 80);
    Tick();
    EXPECT_EQ(PanelsWith(&Panel::objectHere), Panels({{2, side == 1 ? 6 : 1}}));
  }
}

// ------------------------------------------------------------ the crush

// A block that ends up under a fighter explodes and strikes it as a special
// move does, credited to the other fighter's combo.
TEST(FieldObjectCrush, ABlockSlidOntoAFighterExplodesUnderIt) {
  for (int side : {1, 2}) {
    SCOPED_TRACE("fighter of side " + std::to_string(side));
    SetUpField();
    Fighter& f = side == 1 ? P1 : P2;
    Fighter& other = side == 1 ? P2 : P1;
    battlefix::PlaceOn(other, 1, side == 1 ? 6 : 1);
    // The fighter stands on row 3 and the block three columns away on the same row is pushed
    // toward it, so the block slides until it is under the fighter.
    battlefix::PlaceOn(f, 3, side == 1 ? 2 : 5);
    // A combo of 5 on the other fighter sets the damage: 300 + 2 x 5 = 310, so hp ends at 690, and
    // the combo is then spent to 0.
    other.combo = 5;
    FieldObject& b = RisenBlock(3, side == 1 ? 5 : 2);
    b.pushDirection = side == 1 ? 2 : 1;
    ASSERT_GT(TickUntil(30, [&] { return f.hp < 1000; }), 0);
    EXPECT_EQ(f.hp, 690);
    EXPECT_EQ(f.action, Hit);
    EXPECT_EQ(other.combo, 0);
    EXPECT_EQ(PanelAt(3, f.column).burstActive, 1);
    EXPECT_EQ(PanelAt(3, f.column).objectHere, 0);
    EXPECT_EQ(Sounds(Assets.ExplosionSound), 1);
    EXPECT_EQ(duel::Blocks(), 0) << "the record is freed";
  }
}

TEST(FieldObjectCrush, ABlockRisingUnderAFighterExplodesOnceRisen) {
  SetUpField();
  // P2 stands on (2, 5), so the block rises under it.
  ASSERT_TRUE(PlaceBlock(2, 5));  // under player 2
  // Eight ticks leave riseCell at 8: no damage yet and the record is still live.
  Tick(8);
  EXPECT_EQ(P2.hp, 1000);
  EXPECT_EQ(duel::Blocks(), 1);
  Tick();
  // 300 is the special-move damage with no combo behind it.
  EXPECT_EQ(P2.hp, 700) << "the frame it is up";
  EXPECT_EQ(duel::Blocks(), 0);
}

TEST(FieldObjectCrush, AnInvulnerableFighterIsStruckWhenItsWindowCloses) {
  SetUpField();
  P2.invulnerableFrames = 10;
  // P2 is invulnerable for 10 frames when the block comes up under it.
  FieldObject& b = RisenBlock(2, 5);
  // One tick short of risen, so the very next tick brings the block up and sets off the explosion.
  b.riseCell = 8;
  Tick();
  EXPECT_EQ(duel::Blocks(), 0) << "exploded";
  // The record is freed at once, but the special-move mark stays on the panel until the
  // invulnerability ends, and only then costs P2 300.
  EXPECT_EQ(PanelAt(2, 5).specialMoveMark, 1) << "the mark waits";
  ASSERT_GT(TickUntil(20, [] { return P2.hp < 1000; }), 0);
  EXPECT_EQ(P2.hp, 700);
}

}  // namespace
