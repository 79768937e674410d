// The action state machine: which buttons start which action, how long each
// action lasts, what holds it, the charge through the actions, the spawns at
// frame 2F, the knock-out, the blink and the special-attack recharge.
#include <gtest/gtest.h>

#include "combat/actions.h"
#include "combat/shots.h"
#include "support/actions_battle.h"

using namespace actions_test;

namespace {

constexpr int A = Btn(ButtonA);
constexpr int B = Btn(ButtonB);
constexpr int C = Btn(ButtonC);
constexpr int Up = Btn(ButtonUp);
constexpr int Down_ = Btn(ButtonDown);
constexpr int Left = Btn(ButtonLeft);
constexpr int Right = Btn(ButtonRight);

class ActionTest : public ::testing::Test {
 protected:
  void SetUp() override { StartFight(); }
};

// Within one frame the starts run in order and the last one that applies
// wins; a move always happens first, from the panel the fighter stood on.
TEST_F(ActionTest, ActionStartsAndTheirPrecedenceInOneFrame) {
  struct Case {
    const char* what;
    int buttons;
    int action, column, row;
  } cases[] = {
      {"Up", Up, Step, 2, 1},
      {"Down", Down_, Step, 2, 3},
      {"Left", Left, Step, 1, 2},
      {"Right", Right, Step, 3, 2},
      {"Left and Up: up only", Left | Up, Step, 2, 1},
      {"A", A, Shot, 2, 2},
      {"A with a move shows Shot", A | Up, Shot, 2, 1},
      {"A with a move right", A | Right, Shot, 3, 2},
      {"B", B, SpecialAttack, 2, 2},
      {"A and B: the special attack wins", A | B, SpecialAttack, 2, 2},
      {"move and B", Down_ | B, SpecialAttack, 2, 3},
  };
  for (const Case& c : cases) {
    StartFight();
    Frame(c.buttons);
    const Fighter& f = Battle.P1;
    EXPECT_EQ(f.action, c.action) << c.what;
    EXPECT_EQ(f.actionFrame, 0) << c.what;
    EXPECT_EQ(f.column, c.column) << c.what;
    EXPECT_EQ(f.row, c.row) << c.what;
    EXPECT_EQ(PanelAt(c.row, c.column).occupant, 1) << c.what;
  }
}

// Starts need Stand and no slide; a held button does not start again.
TEST_F(ActionTest, StartsOnlyFromStandAndOnlyOnAPress) {
  Fighter& f = Battle.P1;
  StartAction(f, Step);
  Frame(A);
  EXPECT_EQ(f.action, Step) << "A during a step starts nothing";

  StartFight();
  Battle.P1.slideMode = 1;
  Frame(A | Up);
  EXPECT_EQ(Battle.P1.action, Stand) << "a sliding fighter starts nothing";
  EXPECT_EQ(Battle.P1.row, 2);

  StartFight();
  Frames(5, A);  // the shot, then A still held
  Frame(A);
  EXPECT_EQ(Battle.P1.action, Stand) << "holding A does not shoot again";
  EXPECT_EQ(Battle.P1.charging, 1) << "holding A charges instead";
}

// How many frames each action lasts before Stand returns, per character.
TEST_F(ActionTest, EveryActionEndsAfterItsFrames) {
  struct Case {
    int character, action, frames;
  } cases[] = {
      {JohnDoe, Hit, 12},           {JohnDoe, Step, 6},           {JohnDoe, Shot, 5},
      {JohnDoe, Throw, 10},         {JohnDoe, SpecialAttack, 20}, {Knuckrow, SpecialAttack, 30},
      {Mk21, SpecialAttack, 40},    {JohnDoe, SpecialMove, 10},   {Mk21, SpecialMove, 20},
      {Gunmar, SpecialMove, 8},     {Go, SpecialMove, 8},         {Gears, SpecialAttack, 20},
  };
  for (const Case& c : cases) {
    StartFight(c.character, JohnDoe);
    Fighter& f = Battle.P1;
    StartAction(f, c.action);
    Frames(c.frames - 1);
    EXPECT_EQ(f.action, c.action) << "character " << c.character << " action " << c.action
                                  << " ended early";
    Frame();
    EXPECT_EQ(f.action, Stand) << "character " << c.character << " action " << c.action
                               << " did not end after " << c.frames;
  }
}

// While a darkening is in its effect phase, Hit and the owner's special move
// hold their last frame; other actions of the owner end as usual.
TEST_F(ActionTest, HitAndSpecialMoveHoldTheirLastFrameDuringTheEffect) {
  struct Case {
    int action;
    bool holds;
  } cases[] = {{Hit, true}, {SpecialMove, true}, {Shot, false}, {Step, false}};
  for (const Case& c : cases) {
    StartFight();
    Fighter& f = Battle.P1;
    f.timeStopOwner = 1;
    Battle.timeStop = TimeStopEffect;
    Battle.timeStopFrames = 90;
    StartAction(f, c.action);
    const int total = Battle.AnimationTable[JohnDoe][c.action].totalFrames;
    Frames(total + 10);
    if (c.holds) {
      EXPECT_EQ(f.action, c.action) << "action " << c.action;
      EXPECT_EQ(f.actionFrame, total - 1) << "action " << c.action;
    } else {
      EXPECT_EQ(f.action, Stand) << "action " << c.action;
    }
  }
}

// The opponent of a darkening's owner is frozen in any action but Hit, which
// keeps animating and can end.
TEST_F(ActionTest, OpponentOfTheOwnerAnimatesOnlyInHit) {
  Fighter& owner = Battle.P2;
  Fighter& f = Battle.P1;
  owner.timeStopOwner = 1;
  Battle.timeStop = TimeStopEffect;
  Battle.timeStopFrames = 90;
  StartAction(f, Shot);
  Frames(20);
  EXPECT_EQ(f.action, Shot);
  EXPECT_EQ(f.actionFrame, 0);

  Battle.timeStop = TimeStopEffect;
  Battle.timeStopFrames = 200;
  StartAction(f, Hit);
  Frames(11);
  EXPECT_EQ(f.actionFrame, 11);
  Battle.timeStop = TimeStopDarkening;
  Frames(5);
  EXPECT_EQ(f.actionFrame, 11) << "nothing animates during the dark phase";
}

// The shot leaves at frame 2 of the Shot action and marks the next column in
// the following frame.
TEST_F(ActionTest, ShotIsLaunchedAtFrameTwoOfTheShotAction) {
  Fighter& f = Battle.P1;
  Frame(A);
  Frame();
  EXPECT_EQ(f.shotActive, 0);
  Frame();
  EXPECT_EQ(f.shotActive, 1);
  EXPECT_EQ(f.shotRow, 2);
  EXPECT_EQ(PanelAt(2, 3).shotMark, 0);
  Frame();
  EXPECT_EQ(PanelAt(2, 3).shotMark, 1);
}

// Charges A for the given kind's character until the charge is ready;
// returns the frames it took from the press.
int ChargeUntilReady(int limit = 200) {
  for (int i = 1; i <= limit; ++i) {
    Frame(A);
    if (Battle.P1.chargeReady) return i;
  }
  return -1;
}

// Each kind's charge time, damage and combo hits; the charge starts counting
// once the 5-frame Shot that the press started is over.
TEST_F(ActionTest, EachKindChargesForItsTimeAndFiresItsShot) {
  struct Case {
    int kind, chargeTime, damage, hits;
  } cases[] = {{0, 40, 40, 5}, {1, 40, 40, 1}, {2, 80, 40, 1}, {3, 80, 40, 1}, {4, 40, 80, 2},
               {5, 80, 40, 1}, {6, 80, 40, 1}, {7, 80, 40, 1}, {8, 80, 40, 1}, {9, 40, 40, 1}};
  for (const Case& c : cases) {
    StartFight(c.kind, JohnDoe);
    Fighter& f = Battle.P1;
    const int frames = ChargeUntilReady();
    EXPECT_EQ(frames, 5 + c.chargeTime) << "kind " << c.kind;
    EXPECT_EQ(f.chargeShotKind, c.kind);
    EXPECT_EQ(f.chargeEffectCell, 8) << "kind " << c.kind << ": set to 7, then animated";
    EXPECT_EQ(ChargeTime(c.kind), c.chargeTime);

    Frames(3, A);
    EXPECT_EQ(f.chargeReady, 1) << "kind " << c.kind << ": a ready charge waits";
    Frame();  // A let go in Stand: the release
    EXPECT_EQ(f.action, Throw) << "kind " << c.kind;
    EXPECT_EQ(f.chargeShotFiring, 1);
    EXPECT_EQ(f.chargeShotDamage, c.damage) << "kind " << c.kind;
    EXPECT_EQ(f.chargeShotHits, c.hits) << "kind " << c.kind;
    EXPECT_EQ(f.charging, 0);
    EXPECT_EQ(f.chargeReady, 0);

    Frames(3);
    EXPECT_EQ(f.chargeShotActive, 0) << "kind " << c.kind << ": launched before frame 4";
    Frame();
    EXPECT_EQ(f.chargeShotActive, 1) << "kind " << c.kind << ": not launched at frame 4";
    EXPECT_EQ(f.chargeShotFiring, 0);
    EXPECT_EQ(f.specialShotOn, c.kind == 7 ? 1 : 0) << "kind " << c.kind;
    EXPECT_EQ(f.shurikenOn, c.kind == 9 ? 1 : 0) << "kind " << c.kind;
    EXPECT_EQ(f.chargeShotMoving, c.kind == 7 || c.kind == 9 ? 0 : 1) << "kind " << c.kind;
  }
}

// The random character draws a kind on the first frame of each charge and
// charges for that kind's time.
TEST_F(ActionTest, RandomCharacterChargesForTheKindItDrew) {
  int seen[ChargedShotKinds] = {};
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    StartFight(AsshukuKeishiki, JohnDoe, seed);
    const int frames = ChargeUntilReady();
    const int kind = Battle.P1.chargeShotKind;
    ASSERT_GE(kind, 0);
    ASSERT_LT(kind, ChargedShotKinds);
    seen[kind] = 1;
    EXPECT_EQ(frames, 5 + ChargeTime(kind)) << "seed " << seed << " kind " << kind;
  }
  int kinds = 0;
  for (int s : seen) kinds += s;
  EXPECT_GE(kinds, 5) << "the kind should be drawn at random";
}

// A charge begun while the opponent is in Hit keeps the previous kind.
TEST_F(ActionTest, ChargeBegunWhileTheOpponentReelsKeepsThePreviousKind) {
  StartFight(Mk21, JohnDoe);
  Fighter& f = Battle.P1;
  f.chargeShotKind = 7;
  StartAction(Battle.P2, Hit);
  Frames(5, A);  // the Shot: its press frame already counts a first charge frame
  Frame(A);
  ASSERT_EQ(f.chargeFrames, 1);
  EXPECT_EQ(f.chargeShotKind, 7);
  EXPECT_EQ(ChargeUntilReady(), 79) << "the rest of kind 7's 80 frames";
}

// A full charge survives a Step (even with A let go during it) and fires on
// the first Stand frame with A up; any other action drops it.
TEST_F(ActionTest, ChargeSurvivesStepButNoOtherAction) {
  Fighter& f = Battle.P1;
  ASSERT_GT(ChargeUntilReady(), 0);
  Frame(A | Up);
  ASSERT_EQ(f.action, Step);
  EXPECT_EQ(f.chargeReady, 1);
  Frame();  // A let go during the step
  EXPECT_EQ(f.action, Step);
  EXPECT_EQ(f.chargeReady, 1) << "a full charge survives a step";
  Frames(4);
  EXPECT_EQ(f.action, Step);
  Frame();  // the step ends in this frame's action step
  EXPECT_EQ(f.action, Stand);
  EXPECT_EQ(f.chargeReady, 1);
  Frame();
  EXPECT_EQ(f.action, Throw) << "fires on the first frame in Stand with A up";

  const int others[] = {Shot, Hit, Throw, SpecialAttack, SpecialMove};
  for (int action : others) {
    StartFight();
    Fighter& g = Battle.P1;
    ASSERT_GT(ChargeUntilReady(), 0);
    StartAction(g, action);
    Frame(A);
    EXPECT_EQ(g.chargeReady, 0) << "action " << action;
    EXPECT_EQ(g.charging, 0) << "action " << action;
    EXPECT_EQ(g.chargeFrames, 0) << "action " << action;
  }

  // A charge not yet full does not survive a step either... it keeps
  // building only while A is held.
  StartFight();
  Fighter& h = Battle.P1;
  Frames(20, A);
  Frame(A | Up);
  ASSERT_EQ(h.action, Step);
  Frame();
  EXPECT_EQ(h.charging, 0);
  EXPECT_EQ(h.chargeFrames, 16) << "the count stays, the charge no longer builds";
}

// While a charged shot of any form travels, holding A builds no new charge.
TEST_F(ActionTest, NoChargeWhileAChargedShotTravels) {
  const int flags[] = {0, 1, 2};
  for (int which : flags) {
    StartFight();
    Fighter& f = Battle.P1;
    Frames(5, A);
    if (which == 0) f.chargeShotActive = 1;
    if (which == 1) f.specialShotOn = 1;
    if (which == 2) f.shurikenOn = 1;
    f.chargeShotMoving = 0;
    Frame(A);
    EXPECT_EQ(f.chargeFrames, 0) << "form " << which;
    EXPECT_EQ(f.charging, 0) << "form " << which;
  }
}

// The special attack and the special move request.
TEST_F(ActionTest, SpecialAttackStartsAndItsRandomRowIsRewritten) {
  StartFight(Kaguya, JohnDoe);
  Frame(B);
  EXPECT_EQ(Battle.P1.specialAttackKind, 3);
  EXPECT_EQ(Battle.P1.specialAttackReady, 0);
  EXPECT_EQ(Battle.P1.specialAttackRecharge, 0);

  StartFight(AsshukuKeishiki, JohnDoe, 7);
  Frame(B);
  const Fighter& f = Battle.P1;
  EXPECT_GE(f.specialAttackKind, 1);
  EXPECT_LE(f.specialAttackKind, 10);
  const AnimationRow& row = Battle.AnimationTable[AsshukuKeishiki][SpecialAttack];
  EXPECT_GE(row.framesPerCell, 1);
  EXPECT_LE(row.framesPerCell, 5);
  EXPECT_EQ(row.totalFrames, 10 * row.framesPerCell);

  StartFight(ShigotoShinobi, JohnDoe);
  Frame(B);
  EXPECT_EQ(Battle.P1.action, Step) << "the slice leaves with a step";
  EXPECT_EQ(Battle.P1.sliceState, 1);
  EXPECT_EQ(Battle.P1.homeColumn, 2);
}

TEST_F(ActionTest, SpecialMoveRequestSpendsFiftySpUnlessRefused) {
  struct Case {
    const char* what;
    int character;
    int sp;
    bool blockInFront, invulnerable, opponentTwoAhead;
    bool granted;
  } cases[] = {
      {"enough SP", JohnDoe, 50, false, false, false, true},
      {"too little SP", JohnDoe, 49, false, false, false, false},
      {"block in front of the block move", Knuckrow, 60, true, false, false, false},
      {"block move with a free front", Knuckrow, 60, false, false, false, true},
      {"counter stance while invulnerable", Magnarian, 100, false, true, false, false},
      {"counter stance", Magnarian, 100, false, false, false, true},
      {"jump-in slash onto the opponent", Gunmar, 50, false, false, true, false},
      {"jump-in slash", Gunmar, 50, false, false, false, true},
  };
  for (const Case& c : cases) {
    StartFight(c.character, JohnDoe);
    Fighter& f = Battle.P1;
    f.sp = c.sp;
    if (c.blockInFront) PanelAt(2, 3).objectHere = 1;
    if (c.invulnerable) f.invulnerableFrames = 5;
    if (c.opponentTwoAhead) PlaceFighter(Battle.P2, 4, 2);
    Frame(C);
    if (c.granted) {
      EXPECT_EQ(f.sp, c.sp - 50) << c.what;
      EXPECT_EQ(f.specialMoveKind, c.character + 1) << c.what;
      EXPECT_EQ(f.specialAttackReady, 0) << c.what;
      EXPECT_EQ(f.specialMoveAllowed, 1) << c.what;
    } else {
      EXPECT_EQ(f.sp, c.sp) << c.what;
      EXPECT_EQ(f.specialMoveKind, 0) << c.what;
      EXPECT_EQ(f.specialAttackReady, 1) << c.what;
    }
  }
  StartFight(Magnarian, JohnDoe);
  Battle.P1.sp = 50;
  Frame(C);
  EXPECT_EQ(Battle.P1.action, SpecialMove) << "the counter stance starts at once";
  EXPECT_EQ(Battle.P1.counterStance, 1);
}

// No special starts while any object of the last special attack is out.
TEST_F(ActionTest, SpecialBlockClosedWhileObjectsAreOut) {
  for (int which = 0; which < 9; ++which) {
    StartFight();
    Fighter& f = Battle.P1;
    f.sp = 100;
    switch (which) {
      case 0: f.bombOn = 1; break;
      case 1: f.whirlwindOut = 1; break;
      case 2: Battle.MissileSlots[2].active = 1; break;
      case 3: Battle.MissileSlots[3].active = 1; break;
      case 4: f.bladeOn = 1; break;
      case 5: f.waveOn = 1; break;
      case 6: f.slashOn = 1; break;
      case 7: f.away = 1; break;
      case 8: f.specialAttackReady = 0; break;
    }
    Frame(B | C);
    EXPECT_EQ(f.action, Stand) << "case " << which;
    EXPECT_EQ(f.sp, 100) << "case " << which;
  }
  StartFight();
  Battle.MissileSlots[4].active = 1;  // player 2's missile does not block player 1
  Frame(B);
  EXPECT_EQ(Battle.P1.action, SpecialAttack);
}

// The special attack comes back 10 frames after its last object has ended,
// never during a special action or a darkening.
TEST_F(ActionTest, SpecialAttackRechargesTenFramesAfterItsObjectsEnd) {
  Fighter& f = Battle.P1;
  f.specialAttackReady = 0;
  f.specialAttackRecharge = 0;
  f.bladeOn = 1;
  Frames(30);
  EXPECT_EQ(f.specialAttackReady, 0);
  EXPECT_EQ(f.specialAttackRecharge, 0);
  f.bladeOn = 0;
  Frames(9);
  EXPECT_EQ(f.specialAttackReady, 0);
  EXPECT_EQ(f.specialAttackRecharge, 45);
  Frame();
  EXPECT_EQ(f.specialAttackReady, 1);
  EXPECT_EQ(f.specialAttackRecharge, 50);

  StartFight();
  Battle.P1.specialAttackReady = 0;
  Battle.P1.specialAttackRecharge = 0;
  Battle.timeStop = TimeStopEffect;
  Battle.timeStopFrames = 100;
  Frames(20);
  EXPECT_EQ(Battle.P1.specialAttackRecharge, 0) << "no recharge during a darkening";
  Battle.timeStop = TimeStopNone;
  Battle.timeStopFrames = 0;
  StartAction(Battle.P1, SpecialMove);
  Battle.AnimationTable[JohnDoe][SpecialMove].totalFrames = 1000;
  Frames(20);
  EXPECT_EQ(Battle.P1.specialAttackRecharge, 0) << "no recharge during a special move";
}

// A fighter at 0 HP falls Down and finishes the battle; the opponent wins.
TEST_F(ActionTest, KnockOutFinishesTheBattle) {
  Fighter& f = Battle.P2;
  f.hp = -5;
  f.poisoned = 1;
  f.confused = 1;
  f.barrierOn = 1;
  f.invulnerableFrames = 30;
  f.charging = 1;
  Frame();
  EXPECT_EQ(f.hp, 0);
  EXPECT_EQ(f.action, Down);
  EXPECT_EQ(Battle.battlePhase, Finished);
  EXPECT_EQ(Battle.P1.won, 1);
  EXPECT_EQ(f.won, 0);
  EXPECT_EQ(f.poisoned + f.confused + f.barrierOn + f.invulnerableFrames + f.charging, 0);
  Frames(10);
  EXPECT_EQ(f.action, Down) << "Down is set again every frame";
}

// During a darkening the fall waits until the darkening is over.
TEST_F(ActionTest, KnockOutDuringADarkeningWaitsForItsEnd) {
  const int phases[] = {TimeStopDarkening, TimeStopEffect};
  for (int phase : phases) {
    StartFight();
    Fighter& f = Battle.P1;
    Battle.P2.timeStopOwner = 1;
    Battle.timeStop = phase;
    Battle.timeStopFrames = 50;
    StartAction(f, Hit);
    f.hp = 0;
    Frames(5);
    EXPECT_NE(f.action, Down) << "phase " << phase;
    EXPECT_EQ(Battle.battlePhase, Fighting) << "phase " << phase;
    EXPECT_EQ(Battle.P2.won, 1) << "the winner is known at once";
    Battle.timeStop = TimeStopNone;
    Battle.timeStopFrames = 0;
    Battle.P2.timeStopOwner = 0;
    Frame();
    EXPECT_EQ(f.action, Down) << "phase " << phase;
    EXPECT_EQ(Battle.battlePhase, Finished) << "phase " << phase;
  }
}

// 40 frames into the end, the knocked-out fighter bursts into sixteen pieces
// around its centre, which then fly out sixteen steps per frame.
TEST_F(ActionTest, KoBurstAtPhaseFramesForty) {
  struct Case {
    int character, side;
    double cx, cy;
  } cases[] = {{JohnDoe, 1, 110 + 50, 150 + 70}, {JohnDoe, 2, 350 + 90, 150 + 70},
               {Gears, 1, 62 + 90, 70 + 120},    {Go, 2, 278 + 170, 70 + 120}};
  for (const Case& c : cases) {
    StartFight(c.character, c.character);
    Fighter& f = FighterOfSide(c.side);
    f.hp = 0;
    Frame();
    ASSERT_EQ(Battle.battlePhase, Finished);
    Battle.phaseFrames = 39;
    Frame();
    EXPECT_EQ(f.visible, 1);
    EXPECT_EQ(Battle.KoFragments[c.side][0].active, 0);
    Battle.phaseFrames = 40;
    Frame();
    EXPECT_EQ(f.visible, 0);
    const KoFragment* group = Battle.KoFragments[c.side];
    for (int i = 0; i < KoFragmentsPerGroup; ++i) EXPECT_EQ(group[i].active, 1) << i;
    EXPECT_EQ(Battle.KoFragments[3 - c.side][0].active, 0) << "only the loser bursts";
    EXPECT_DOUBLE_EQ(group[0].x, c.cx);
    EXPECT_DOUBLE_EQ(group[0].y, c.cy - 4);
    EXPECT_DOUBLE_EQ(group[9].x, c.cx + 3.6);
    EXPECT_DOUBLE_EQ(group[9].y, c.cy - 3.6);
    EXPECT_DOUBLE_EQ(group[5].x, c.cx - 3);

    Battle.phaseFrames = 41;
    Frame();
    EXPECT_NEAR(group[2].x, c.cx + 4 + 16 * 0.4, 1e-9);
    EXPECT_NEAR(group[9].y, c.cy - 3.6 - 16 * 0.3, 1e-9);
    EXPECT_EQ(f.visible, 0) << "a knocked-out fighter stays hidden";
  }
}

// While invulnerable the fighter is shown one frame in seven; the count runs
// down only without a darkening and not while paused.
TEST_F(ActionTest, InvulnerableFighterBlinks) {
  Fighter& f = Battle.P1;
  f.invulnerableFrames = 15;
  int shown = 0;
  int pattern[14];
  for (int& v : pattern) {
    Frame();
    v = f.visible;
    shown += v;
  }
  const int expected[14] = {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1};
  for (int i = 0; i < 14; ++i) EXPECT_EQ(pattern[i], expected[i]) << "frame " << i + 1;
  EXPECT_EQ(f.invulnerableFrames, 1);
  Frame();
  Frame();
  EXPECT_EQ(f.invulnerableFrames, 0);
  EXPECT_EQ(f.visible, 1);
  EXPECT_EQ(f.blinkCounter, 0);

  StartFight();
  Battle.P1.invulnerableFrames = 10;
  Battle.timeStop = TimeStopEffect;
  Battle.timeStopFrames = 90;
  Frames(5);
  EXPECT_EQ(Battle.P1.invulnerableFrames, 10) << "frozen during a darkening";
  Battle.timeStop = TimeStopNone;
  Battle.paused = 1;
  const int counter = Battle.P1.blinkCounter;
  Frames(5);
  EXPECT_EQ(Battle.P1.invulnerableFrames, 10) << "frozen while paused";
  EXPECT_EQ(Battle.P1.blinkCounter, counter);

  StartFight(JohnDoe, SotaiKun);  // blown back by the cannon: shown at once
  Battle.P1.invulnerableFrames = 10;
  Battle.P1.slideMode = 2;
  Battle.P2.specialMoveKind = 6;
  Frame();
  EXPECT_EQ(Battle.P1.invulnerableFrames, 0);
  EXPECT_EQ(Battle.P1.visible, 1);
}

// The SP cap and the values the heads-up display reads.
TEST_F(ActionTest, DisplayValuesAndSpCap) {
  struct Case {
    int side, character, hp, combo, shownHp, shownSp, column;
    int portrait, hpX, spX, comboX;
  } cases[] = {
      {1, JohnDoe, 251, 9, 5, 5, 2, 0, 32 + 96 + 38, 96, 15},
      {1, JohnDoe, 251, 10, 50, 50, 2, 14, 32 + 96 + 48, 101, 45},
      {1, JohnDoe, 250, 10, 500, 100, 1, 28, 32 + 58, 106, 45},
      {1, Magnarian, 350, 0, 1400, 0, 3, 3 + 28, 224 + 68, 96, 15},
      {1, Kaguya, 201, 100, 9, 99, 2, 2 + 14, 128 + 38, 101, 75},
      {2, JohnDoe, 251, 0, 999, 0, 5, 42, 416 + 58, 534, 510},
      {2, Gears, 300, 12, 10, 10, 6, 7 + 56, 512 + 48, 539, 510},
      {2, Go, 100, 0, 1000, 100, 4, 8 + 70, 320 + 68, 544, 510},
  };
  for (const Case& c : cases) {
    StartFight(c.character, c.character);
    Fighter& f = FighterOfSide(c.side);
    PlaceFighter(f, c.column, 2);
    f.hp = c.hp;
    f.combo = c.combo;
    Battle.paused = 1;  // keeps the gauges where they are put
    f.shownHp = c.shownHp;
    f.shownSp = c.shownSp;
    Frame();
    EXPECT_EQ(f.portraitCell, c.portrait) << "side " << c.side << " hp " << c.hp;
    EXPECT_EQ(f.hpDigitsX, c.hpX) << "side " << c.side << " shownHp " << c.shownHp;
    EXPECT_EQ(f.spDigitsX, c.spX) << "side " << c.side << " shownSp " << c.shownSp;
    EXPECT_EQ(f.comboX, c.comboX) << "side " << c.side << " combo " << c.combo;
  }
  StartFight();
  Battle.P1.sp = 130;
  Battle.P2.sp = 99;
  Frame();
  EXPECT_EQ(Battle.P1.sp, 100);
  EXPECT_EQ(Battle.P2.sp, 99);
}

}  // namespace
