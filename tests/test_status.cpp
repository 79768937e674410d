// Ailments and their timers, the barrier and HP caps, the shown HP and SP
// that follow the true values, the effect animations and the panel timers.
#include <gtest/gtest.h>

#include "battle/panel_timers.h"
#include "battle/status.h"
#include "support/actions_battle.h"

using namespace actions_test;

namespace {

class StatusTest : public ::testing::Test {
 protected:
  void SetUp() override { StartFight(); }
  Fighter& f = Battle.P1;
};

// Poison takes 1 HP every 5 frames; it never kills and stops counting at 1 HP.
TEST_F(StatusTest, PoisonNeverKillsAndStopsAtOneHp) {
  struct Case {
    int hp, frames, steps;
    int hpAfter, framesAfter, poisonedAfter;
  } cases[] = {
      {1000, 600, 600, 880, 0, 0},  // a full poison: 120 HP over 600 frames
      {1000, 600, 4, 1000, 596, 1},
      {1000, 600, 5, 999, 595, 1},
      {2, 600, 5, 1, 595, 1},       // down to 1 HP ...
      {2, 600, 1000, 1, 595, 1},    // ... and then harmless for good
      {1, 600, 100, 1, 600, 1},
      {30, 10, 10, 28, 0, 0},
  };
  for (const Case& c : cases) {
    f.hp = c.hp;
    f.poisoned = 1;
    f.poisonFrames = c.frames;
    for (int i = 0; i < c.steps; ++i) StatusTimers(f);
    EXPECT_EQ(f.hp, c.hpAfter) << c.hp << " HP, " << c.frames << " frames, " << c.steps << " steps";
    EXPECT_EQ(f.poisonFrames, c.framesAfter) << c.hp << " HP, " << c.steps << " steps";
    EXPECT_EQ(f.poisoned, c.poisonedAfter) << c.hp << " HP, " << c.steps << " steps";
  }
}

TEST_F(StatusTest, ParalysisAndConfusionRunOut) {
  f.paralysed = 1;
  f.paralysisFrames = 60;
  for (int i = 0; i < 59; ++i) StatusTimers(f);
  EXPECT_EQ(f.paralysed, 1);
  StatusTimers(f);
  EXPECT_EQ(f.paralysed, 0);
  EXPECT_EQ(f.paralysisFrames, 0);

  // Confusion ends by handing the controller back to the player and
  // dropping the presses the confusion made.
  f.controlType = Pad;
  f.activeControlType = Confused;
  f.confused = 1;
  f.confusionFrames = 80;
  for (int i = 0; i < 79; ++i) StatusTimers(f);
  EXPECT_EQ(f.activeControlType, Confused);
  f.held[ButtonLeft] = 1;
  f.holdFrames[ButtonLeft] = 2;
  CpuPressed(f, ButtonLeft) = 1;
  StatusTimers(f);
  EXPECT_EQ(f.confused, 0);
  EXPECT_EQ(f.activeControlType, Pad);
  EXPECT_EQ(f.held[ButtonLeft], 0);
  EXPECT_EQ(f.holdFrames[ButtonLeft], 0);
  EXPECT_EQ(CpuPressed(f, ButtonLeft), 0);
}

// Ailments count down only while fighting without a darkening.
TEST_F(StatusTest, AilmentsFreezeDuringADarkening) {
  f.poisoned = 1;
  f.poisonFrames = 600;
  f.paralysed = 1;
  f.paralysisFrames = 60;
  Battle.P2.timeStopOwner = 1;
  Battle.timeStop = TimeStopEffect;
  Battle.timeStopFrames = 90;
  Frames(30);
  EXPECT_EQ(f.poisonFrames, 600);
  EXPECT_EQ(f.paralysisFrames, 60);
  EXPECT_EQ(f.hp, 1000);
}

// The shown values close big gaps 10 at a time and the last points one by one.
TEST_F(StatusTest, GaugesFollowTheTrueValues) {
  struct Case {
    int shown, real;
    int steps[8];
  } cases[] = {
      {1000, 975, {990, 980, 979, 978, 977, 976, 975, 975}},  // falls 10, 10, then 1s
      {0, 25, {10, 20, 21, 22, 23, 24, 25, 25}},
      {50, 45, {49, 48, 47, 46, 45, 45, 45, 45}},
      {100, 100, {100, 100, 100, 100, 100, 100, 100, 100}},
      {0, 100, {10, 20, 30, 40, 50, 60, 70, 80}},
  };
  for (const Case& c : cases) {
    f.shownHp = c.shown;
    f.hp = c.real;
    f.shownSp = c.shown;
    f.sp = c.real;
    for (int i = 0; i < 8; ++i) {
      GaugeSmoothing(f);
      EXPECT_EQ(f.shownHp, c.steps[i]) << c.shown << " to " << c.real << ", frame " << i + 1;
      EXPECT_EQ(f.shownSp, c.steps[i]) << c.shown << " to " << c.real << ", frame " << i + 1;
    }
  }
}

TEST_F(StatusTest, UpkeepCapsHpAndDropsAnEmptyBarrier) {
  f.hp = 1100;  // first aid at full HP heals nothing
  f.barrierOn = 1;
  f.barrierHp = 0;
  StatusUpkeep(f);
  EXPECT_EQ(f.hp, 1000);
  EXPECT_EQ(f.barrierOn, 0);
  f.barrierOn = 1;
  f.barrierHp = -30;
  StatusUpkeep(f);
  EXPECT_EQ(f.barrierHp, 0);
  EXPECT_EQ(f.barrierOn, 0);
  f.barrierOn = 1;
  f.barrierHp = 1;
  StatusUpkeep(f);
  EXPECT_EQ(f.barrierOn, 1);
}

// How long each effect runs before it ends, and how its counter wraps.
TEST_F(StatusTest, EffectAnimationsRunForTheirFrames) {
  struct Case {
    const char* what;
    int32_t Fighter::*flag;
    int32_t Fighter::*counter;
    int flagValue;
    int frames;  // frames until the flag drops
  } cases[] = {
      {"hit spark", &Fighter::hitEffectOn, &Fighter::hitEffectCell, 1, 5},
      {"first aid", &Fighter::itemInUse, &Fighter::healEffectFrame, 2, 8},
      {"half damage", &Fighter::halfDamageEffectOn, &Fighter::halfDamageEffectCell, 1, 8},
      {"long sword", &Fighter::longSwordOn, &Fighter::longSwordCell, 1, 8},
      {"dream sword", &Fighter::dreamSwordOn, &Fighter::dreamSwordCell, 1, 8},
      {"slash", &Fighter::slashOn, &Fighter::slashCell, 1, 8},
  };
  for (const Case& c : cases) {
    StartFight();
    Fighter& g = Battle.P1;
    Battle.battleFrame = 1000;  // the first frame is odd: the every-second-frame effects wait one
    g.*c.flag = c.flagValue;
    g.*c.counter = 0;
    int frames = 0;
    while (g.*c.flag == c.flagValue && frames < 50) {
      Battle.battleFrame += 1;
      EffectTimers(g);
      ++frames;
    }
    EXPECT_EQ(frames, c.frames) << c.what;
    EXPECT_EQ(g.*c.counter, 0) << c.what;
  }
}

// The swords of the special moves end their strike; the slash of a special
// attack clears only its own marks.
TEST_F(StatusTest, EndOfASwordClearsTheSpecialMoveMarksAndTheCombo) {
  f.longSwordOn = 1;
  f.longSwordCell = 3;
  f.combo = 7;
  PanelAt(2, 4).specialMoveMark = 1;
  PanelAt(1, 6).specialMoveMark = 1;
  Battle.battleFrame = 1000;
  EffectTimers(f);
  EXPECT_EQ(f.longSwordOn, 0);
  EXPECT_EQ(f.combo, 0);
  EXPECT_EQ(PanelAt(2, 4).specialMoveMark + PanelAt(1, 6).specialMoveMark, 0);

  StartFight();
  Fighter& g = Battle.P2;
  g.slashOn = 1;
  g.slashCell = 3;
  g.combo = 4;
  PanelAt(1, 2).slashMark = 2;
  PanelAt(2, 2).slashMark = 1;
  PanelAt(3, 3).specialMoveMark = 1;
  Battle.battleFrame = 1000;
  EffectTimers(g);
  EXPECT_EQ(g.slashOn, 0);
  EXPECT_EQ(PanelAt(1, 2).slashMark, 0);
  EXPECT_EQ(PanelAt(2, 2).slashMark, 1) << "the other side's slash stays";
  EXPECT_EQ(PanelAt(3, 3).specialMoveMark, 1);
  EXPECT_EQ(g.combo, 4);

  // During someone else's darkening the slash stands still.
  StartFight();
  Battle.P1.slashOn = 1;
  Battle.P1.slashCell = 3;
  Battle.P2.timeStopOwner = 1;
  Battle.timeStop = TimeStopEffect;
  Battle.battleFrame = 1000;
  EffectTimers(Battle.P1);
  EXPECT_EQ(Battle.P1.slashOn, 1);
  EXPECT_EQ(Battle.P1.slashCell, 3);
}

// Counters that wrap: every Nth frame, within their ranges.
TEST_F(StatusTest, WrappingEffectCounters) {
  struct Case {
    const char* what;
    int32_t Fighter::*counter;
    int every, last;
    bool needsFight;
  } cases[] = {
      {"barrier", &Fighter::barrierCell, 2, 4, false},
      {"ailment", &Fighter::ailmentCell, 2, 4, false},
      {"blade", &Fighter::bladeCell, 2, 7, false},
      {"homing shot", &Fighter::specialShotCell, 3, 3, true},
      {"shuriken", &Fighter::shurikenCell, 3, 5, true},
  };
  for (const Case& c : cases) {
    StartFight();
    Fighter& g = Battle.P1;
    g.barrierOn = 1;
    g.poisoned = 1;
    Battle.battleFrame = 0;
    int seen = 0;
    int advanced = 0;
    for (int frame = 1; frame <= 12 * c.every * (c.last + 1); ++frame) {
      Battle.battleFrame = frame;
      const int before = g.*c.counter;
      EffectTimers(g);
      if (g.*c.counter != before) {
        ++advanced;
        EXPECT_EQ(frame % c.every, 0) << c.what << " moved on frame " << frame;
      }
      EXPECT_LE(g.*c.counter, c.last) << c.what;
      if (g.*c.counter == c.last) ++seen;
    }
    EXPECT_EQ(advanced, 12 * (c.last + 1)) << c.what;
    EXPECT_GT(seen, 0) << c.what;
  }
  // The projectile cells stand still during a darkening and out of the fight.
  StartFight();
  Battle.timeStop = TimeStopDarkening;
  Battle.battleFrame = 999;
  EffectTimers(f);
  EXPECT_EQ(f.specialShotCell + f.bladeCell, 0);
  Battle.timeStop = TimeStopNone;
  Battle.battlePhase = Finished;
  EffectTimers(f);
  EXPECT_EQ(f.shurikenCell, 0);
}

// The charge effect cycles 0..6 while charging and 7..15 once the charge is
// full; its first wrap counts a cycle.
TEST_F(StatusTest, ChargeEffectCycles) {
  f.charging = 1;
  for (int i = 1; i <= 6; ++i) {
    EffectTimers(f);
    EXPECT_EQ(f.chargeEffectCell, i);
  }
  EXPECT_EQ(f.chargeEffectCycles, 0);
  EffectTimers(f);
  EXPECT_EQ(f.chargeEffectCell, 0);
  EXPECT_EQ(f.chargeEffectCycles, 1);
  for (int i = 0; i < 7; ++i) EffectTimers(f);
  EXPECT_EQ(f.chargeEffectCycles, 2);

  f.chargeReady = 1;
  f.chargeEffectCell = 7;
  for (int i = 8; i <= 15; ++i) {
    EffectTimers(f);
    EXPECT_EQ(f.chargeEffectCell, i);
  }
  EffectTimers(f);
  EXPECT_EQ(f.chargeEffectCell, 7);

  f.charging = 0;
  EffectTimers(f);
  EXPECT_EQ(f.chargeEffectCell, 0);
  EXPECT_EQ(f.chargeEffectCycles, 0);
}

// Whirlwinds, bursts and panel changes on the panels, and the spark of a
// struck block.
TEST_F(StatusTest, PanelTimers) {
  Panel& w = PanelAt(2, 5);
  w.whirlwindOn = 1;
  w.whirlwindMark = 1;
  w.whirlwindFrames = 20;
  Battle.P1.whirlwindOut = 1;
  Panel& b = PanelAt(1, 4);
  b.burstActive = 1;
  b.burstFrame = 0;
  b.bombBlastMark = 1;
  b.blastMark = 1;
  b.warning = 1;
  Panel& c = PanelAt(3, 3);
  c.changeActive = 1;
  c.changeCell = 5;
  Battle.FieldObjects[7].sparkOn = 1;

  int whirlwindEnd = 0, burstEnd = 0, changeEnd = 0, sparkEnd = 0;
  for (int frame = 1; frame <= 40; ++frame) {
    Battle.battleFrame = frame;
    PanelTimers();
    if (!whirlwindEnd && !w.whirlwindOn) whirlwindEnd = frame;
    if (!burstEnd && !b.burstActive) burstEnd = frame;
    if (!changeEnd && !c.changeActive) changeEnd = frame;
    if (!sparkEnd && !Battle.FieldObjects[7].sparkOn) sparkEnd = frame;
  }
  EXPECT_EQ(whirlwindEnd, 20);
  EXPECT_EQ(w.whirlwindMark, 0);
  EXPECT_EQ(Battle.P1.whirlwindOut, 0);
  EXPECT_EQ(burstEnd, 14);
  EXPECT_EQ(b.burstFrame, -1);
  EXPECT_EQ(b.bombBlastMark + b.blastMark + b.warning, 0);
  EXPECT_EQ(changeEnd, 12) << "cells 5 to 11 on every second frame";
  EXPECT_EQ(c.changeCell, 0);
  EXPECT_EQ(sparkEnd, 5);

  // Whirlwinds stand still during a darkening; bursts do not.
  StartFight();
  PanelAt(2, 5).whirlwindOn = 1;
  PanelAt(2, 5).whirlwindFrames = 3;
  PanelAt(1, 1).burstActive = 1;
  PanelAt(1, 1).burstFrame = 12;
  Battle.timeStop = TimeStopEffect;
  PanelTimers();
  PanelTimers();
  EXPECT_EQ(PanelAt(2, 5).whirlwindFrames, 3);
  EXPECT_EQ(PanelAt(1, 1).burstActive, 0);
}

// The explosions of the cannon's back-column strike end it: the marks of
// both outer columns go and so does the owner's combo.
TEST_F(StatusTest, CannonStrikeEndsWithItsExplosions) {
  Battle.P2.specialMoveKind = 6;
  Battle.P2.timeStopOwner = 1;
  Battle.P2.combo = 3;
  Battle.P1.combo = 2;
  Battle.timeStop = TimeStopEffect;
  for (int row = 1; row <= 3; ++row) {
    PanelAt(row, 1).specialMoveMark = 1;
    PanelAt(row, 6).specialMoveMark = 1;
  }
  PanelAt(2, 3).specialMoveMark = 1;
  PanelAt(2, 1).burstActive = 1;
  PanelAt(2, 1).burstFrame = 13;
  PanelTimers();
  for (int row = 1; row <= 3; ++row) {
    EXPECT_EQ(PanelAt(row, 1).specialMoveMark, 0);
    EXPECT_EQ(PanelAt(row, 6).specialMoveMark, 0);
  }
  EXPECT_EQ(PanelAt(2, 3).specialMoveMark, 1);
  EXPECT_EQ(Battle.P2.combo, 0);
  EXPECT_EQ(Battle.P1.combo, 2);
}

}  // namespace
