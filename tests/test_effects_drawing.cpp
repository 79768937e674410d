// The projectiles and effects of the battle picture: each element's image,
// cell, place and facing, the order inside each layer, where the layers fall
// in the whole picture, and the cells that are out of their sheet.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/catalogue.h"
#include "app/game_state.h"
#include "battle/state/battle_state.h"
#include "render/effects_drawing.h"
#include "support/render_scene.h"

using platform::Call;
using platform::RecordedCall;
using namespace render_test;

namespace {

// Tests that loop over cases reset the game state, give handles and lay out the battle themselves
// for each case; the others draw from the fixture's starting state.
class EffectsDrawing : public RenderTest {};

// The calls one layer operation makes.
std::vector<RecordedCall> Record(void (*layer)()) {
  // Recording is cleared and switched on only around the one layer call, so the result holds that
  // layer's calls and none made during setup; it is switched off again before the calls are copied
  // out.
  platform::ClearRecording();
  platform::SetRecording(true);
  layer();
  platform::SetRecording(false);
  std::vector<RecordedCall> calls;
  for (int i = 0; i < platform::RecordedCount(); ++i) calls.push_back(platform::Recorded(i));
  return calls;
}

// Layer 7 always draws the six resting bamboo spears; most checks look past them.
std::vector<RecordedCall> WithoutSpears(const std::vector<RecordedCall>& calls) {
  std::vector<RecordedCall> kept;
  for (const RecordedCall& c : calls) {
    // Spears are recognised by handle alone, so spear calls from either fighter are dropped.
    if (c.handle != Assets.BambooSpearImage) kept.push_back(c);
  }
  return kept;
}

std::string DescribeAll(const std::vector<RecordedCall>& calls) {
  // Each call goes on its own indented line, appended to failure messages to show what was
  // actually drawn.
  std::string text;
  for (const RecordedCall& c : calls) text += "\n  " + Describe(c);
  return text;
}

// In the laid-out battle player 1 (sprite at (60, 150)) stands on panel
// (2, 2) with its corner at (128, 240), player 2 (sprite at (400, 150)) on
// panel (2, 5) at (416, 240).
Fighter& P1() { return Battle.P1; }
// Short accessors to the global fighters, used inside the case tables' lambdas.
Fighter& P2() { return Battle.P2; }

// ---------------------------------------------------------------------------
// One element at a time
// ---------------------------------------------------------------------------

struct OneElement {
  const char* name;
  // The layer under test: DrawMissilesAndBlades (layer 5), DrawProjectiles (layer 7) or
  // DrawEffects (layer 8).
  void (*layer)();
  // Runs after the reset and layout, so the values it writes override those the layout put in
  // place.
  std::function<void()> set;
  // A function rather than a value, because the handles are given only inside the loop, after the
  // table is built.
  std::function<int()> handle;
  // DrawGraph for a plain element, DrawTurnGraph for a mirrored one.
  Call call;
  int x, y;
  bool mirrored;
};

TEST_F(EffectsDrawing, EachElementDrawsItsCellAtItsPlace) {
  const Call Plain = Call::DrawGraph;
  const Call Turned = Call::DrawTurnGraph;
  // Stored x and y pass straight through, even negative ones such as the shuriken's -76. In layers
  // 5 and 7 player 2's element is mirrored, but layer 8 draws both players plain. First aid and
  // damage halving land on the x of the fighter's panel corner (128 and 416). The punches sit at
  // frames 12 and 23, which with 3 frames per cell are cells 4 and 7.
  const OneElement cases[] = {
      // Layer 5
      {"player 1 missile, lower slot", DrawMissilesAndBlades,
       [] { Battle.MissileSlots[3] = {1, 100, 50, 0, 0}; },
       [] { return Assets.Missile1Images[0]; }, Plain, 100, 50, false},
      {"player 2 missile", DrawMissilesAndBlades,
       [] { Battle.MissileSlots[4] = {1, 300, 110, 0, 0}; },
       [] { return Assets.Missile1Images[1]; }, Turned, 300, 110, true},
      {"player 1 blade", DrawMissilesAndBlades,
       [] { P1().bladeOn = 1; P1().bladeCell = 5; P1().bladeX = 200; P1().bladeY = 210; },
       [] { return Assets.WaveImages[5]; }, Plain, 200, 210, false},
      {"player 2 blade", DrawMissilesAndBlades,
       [] { P2().bladeOn = 1; P2().bladeCell = 7; P2().bladeX = 150; P2().bladeY = 90; },
       [] { return Assets.WaveImages[7]; }, Turned, 150, 90, true},
      // Layer 7
      {"player 1 long sword", DrawProjectiles,
       [] { P1().longSwordOn = 1; P1().longSwordCell = 2; P1().longSwordX = 180; P1().longSwordY = 230; },
       [] { return Assets.LongSwordImages[2]; }, Plain, 180, 230, false},
      {"player 2 long sword", DrawProjectiles,
       [] { P2().longSwordOn = 1; P2().longSwordCell = 3; P2().longSwordX = 170; P2().longSwordY = 230; },
       [] { return Assets.LongSwordImages[3]; }, Turned, 170, 230, true},
      {"player 1 punch", DrawProjectiles,
       [] {
         Battle.AnimationTable[JohnDoe][SpecialAttack].framesPerCell = 3;
         P1().specialAttackKind = 2; P1().action = SpecialAttack; P1().actionFrame = 12; P1().punchReach = 100;
       },
       [] { return Assets.SmashImages[0]; }, Plain, 130, 159, false},
      {"player 2 punch", DrawProjectiles,
       [] {
         Battle.AnimationTable[JohnDoe][SpecialAttack].framesPerCell = 3;
         P2().specialAttackKind = 2; P2().action = SpecialAttack; P2().actionFrame = 23; P2().punchReach = -100;
       },
       [] { return Assets.SmashImages[1]; }, Turned, 254, 159, true},
      {"player 1 slash", DrawProjectiles,
       [] { P1().slashOn = 1; P1().slashCell = 1; P1().slashX = 220; P1().slashY = 150; },
       [] { return Assets.WideSwordImages[1]; }, Plain, 220, 150, false},
      {"player 2 slash", DrawProjectiles,
       [] { P2().slashOn = 1; P2().slashCell = 2; P2().slashX = 320; P2().slashY = 150; },
       [] { return Assets.WideSwordImages[2]; }, Turned, 320, 150, true},
      {"player 1 homing shot (charged shot of Gears)", DrawProjectiles,
       [] { P1().specialShotOn = 1; P1().specialShotCell = 2; P1().specialShotX = 237; P1().specialShotY = 195; },
       [] { return Assets.SpecialChargeShotImages[2]; }, Plain, 237, 195, false},
      {"player 2 homing shot", DrawProjectiles,
       [] { P2().specialShotOn = 1; P2().specialShotCell = 3; P2().specialShotX = 353; P2().specialShotY = 135; },
       [] { return Assets.SpecialChargeShotImages[3]; }, Turned, 353, 135, true},
      {"player 1 wave", DrawProjectiles,
       [] { P1().waveOn = 1; P1().waveCell = 4; P1().waveX = 100; P1().waveY = 250; },
       [] { return Assets.RitasizeImages[4]; }, Plain, 100, 250, false},
      {"player 2 wave, its own cells", DrawProjectiles,
       [] { P2().waveOn = 1; P2().waveCell = 12; P2().waveX = 380; P2().waveY = 250; },
       [] { return Assets.RitasizeImages[12]; }, Turned, 380, 250, true},
      {"player 1 dream sword", DrawProjectiles,
       [] { P1().dreamSwordOn = 1; P1().dreamSwordCell = 3; P1().dreamSwordX = 250; P1().dreamSwordY = 100; },
       [] { return Assets.DreamSwordImages[3]; }, Plain, 250, 100, false},
      {"player 2 dream sword", DrawProjectiles,
       [] { P2().dreamSwordOn = 1; P2().dreamSwordCell = 0; P2().dreamSwordX = 50; P2().dreamSwordY = 100; },
       [] { return Assets.DreamSwordImages[0]; }, Turned, 50, 100, true},
      {"player 1 shuriken", DrawProjectiles,
       [] { P1().shurikenOn = 1; P1().shurikenCell = 5; P1().shurikenX = 620; P1().shurikenY = 210; },
       [] { return Assets.ShurikenImages[5]; }, Plain, 620, 210, false},
      {"player 2 shuriken", DrawProjectiles,
       [] { P2().shurikenOn = 1; P2().shurikenCell = 1; P2().shurikenX = -76; P2().shurikenY = 210; },
       [] { return Assets.ShurikenImages[1]; }, Turned, -76, 210, true},
      // Layer 8: always plain
      {"player 1 barrier", DrawEffects,
       [] { P1().barrierOn = 1; P1().barrierCell = 4; },
       [] { return Assets.BarrierImages[4]; }, Plain, 110, 155, false},
      {"player 2 barrier, Gears stands taller", DrawEffects,
       [] { P2().character = Gears; P2().barrierOn = 1; P2().barrierCell = 0; },
       [] { return Assets.BarrierImages[0]; }, Plain, 398, 140, false},
      {"player 1 poison", DrawEffects,
       [] { P1().poisoned = 1; P1().ailmentCell = 3; },
       [] { return Assets.PoisonEffectImages[3]; }, Plain, 70, 133, false},
      {"player 1 poison on Gears", DrawEffects,
       [] { P1().character = Gears; P1().poisoned = 1; P1().ailmentCell = 1; },
       [] { return Assets.PoisonEffectImages[1]; }, Plain, 120, 133, false},
      {"player 2 poison", DrawEffects,
       [] { P2().poisoned = 1; P2().ailmentCell = 2; },
       [] { return Assets.PoisonEffectImages[2]; }, Plain, 458, 133, false},
      {"player 2 poison on Go", DrawEffects,
       [] { P2().character = Go; P2().poisoned = 1; P2().ailmentCell = 0; },
       [] { return Assets.PoisonEffectImages[0]; }, Plain, 534, 185, false},
      {"player 1 confusion", DrawEffects,
       [] { P1().confused = 1; P1().ailmentCell = 4; },
       [] { return Assets.ConfusionEffectImages[4]; }, Plain, 70, 128, false},
      {"player 1 confusion on Go", DrawEffects,
       [] { P1().character = Go; P1().confused = 1; P1().ailmentCell = 4; },
       [] { return Assets.ConfusionEffectImages[4]; }, Plain, 120, 180, false},
      {"player 2 confusion on Gears", DrawEffects,
       [] { P2().character = Gears; P2().confused = 1; P2().ailmentCell = 1; },
       [] { return Assets.ConfusionEffectImages[1]; }, Plain, 534, 128, false},
      {"player 1 first aid", DrawEffects,
       [] { P1().itemInUse = 2; P1().healEffectFrame = 6; },
       [] { return Assets.HealEffectImages[6]; }, Plain, 128, 174, false},
      {"player 2 first aid on Go", DrawEffects,
       [] { P2().character = Go; P2().itemInUse = 2; P2().healEffectFrame = 7; },
       [] { return Assets.HealEffectImages[7]; }, Plain, 416, 270, false},
      {"player 1 charge", DrawEffects,
       [] { P1().charging = 1; P1().chargeEffectCell = 7; },
       [] { return Assets.ChargeEffectImages[7]; }, Plain, 108, 150, false},
      {"player 2 charge on Gears", DrawEffects,
       [] { P2().character = Gears; P2().charging = 1; P2().chargeEffectCell = 17; },
       [] { return Assets.ChargeEffectImages[17]; }, Plain, 396, 120, false},
      {"player 2 hit spark", DrawEffects,
       [] { P2().hitEffectOn = 1; P2().hitEffectCell = 4; P2().hitEffectX = 440; P2().hitEffectY = 190; },
       [] { return Assets.ShotDamageImages[4]; }, Plain, 440, 190, false},
      {"block spark", DrawEffects,
       [] { FieldObject& o = Battle.FieldObjects[7]; o.sparkOn = 1; o.sparkCell = 3; o.sparkX = 250; o.sparkY = 200; },
       [] { return Assets.ShotDamageImages[3]; }, Plain, 250, 200, false},
      {"panel explosion", DrawEffects,
       [] { Panel& p = PanelAt(1, 3); p.burstActive = 1; p.burstFrame = 13; p.effectX = 227; p.effectY = 151; },
       [] { return Assets.ExplosionImages[13]; }, Plain, 227, 151, false},
      {"whirlwind", DrawEffects,
       [] { Panel& p = PanelAt(3, 6); p.whirlwindOn = 1; p.whirlwindCell = 2; p.whirlwindX = 525; p.whirlwindY = 213; },
       [] { return Assets.KogarashiImages[2]; }, Plain, 525, 213, false},
      {"knock-out piece, coordinates truncated toward zero", DrawEffects,
       [] { Battle.KoFragments[2][5] = {1, -0.5, 100.9, 2}; },
       [] { return Assets.KoImages[2]; }, Plain, 0, 100, false},
      {"player 1 damage halving", DrawEffects,
       [] { P1().halfDamageEffectOn = 1; P1().halfDamageEffectCell = 5; },
       [] { return Assets.HalfDamageEffectImages[5]; }, Plain, 128, 174, false},
      {"player 2 damage halving on Go, no lower", DrawEffects,
       [] { P2().character = Go; P2().halfDamageEffectOn = 1; P2().halfDamageEffectCell = 0; },
       [] { return Assets.HalfDamageEffectImages[0]; }, Plain, 416, 174, false},
  };
  // Each case starts from a fresh state, handles and layout, so an element switched on by one case
  // cannot appear in the next.
  for (const OneElement& c : cases) {
    SCOPED_TRACE(c.name);
    ResetGameState();
    GiveFakeHandles();
    LayOutBattle();
    c.set();
    const std::vector<RecordedCall> calls = WithoutSpears(Record(c.layer));
    // Stops the case before calls[0] is read when anything other than one call was made.
    ASSERT_EQ(calls.size(), 1u) << DescribeAll(calls);
    EXPECT_EQ(calls[0].handle, c.handle()) << Describe(calls[0]);
    EXPECT_EQ(calls[0].call, c.call) << Describe(calls[0]);
    EXPECT_EQ(calls[0].x, c.x);
    EXPECT_EQ(calls[0].y, c.y);
    // No element in this table is drawn with blending.
    EXPECT_EQ(calls[0].blendMode, BlendNone);
  }
}

TEST_F(EffectsDrawing, NothingOnDrawsOnlyTheRestingSpears) {
  // With nothing switched on, layers 5 and 8 make no calls and layer 7 makes only the six spear
  // calls.
  EXPECT_TRUE(Record(DrawMissilesAndBlades).empty());
  EXPECT_TRUE(Record(DrawEffects).empty());
  const std::vector<RecordedCall> calls = Record(DrawProjectiles);
  ASSERT_EQ(calls.size(), 6u) << DescribeAll(calls);
  // Three spears of player 1 plain at x 640, then three of player 2 mirrored
  // at x -128: both just off the screen.
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    // The first three calls belong to player 1, the last three to player 2.
    const Fighter& f = i < 3 ? P1() : P2();
    EXPECT_EQ(calls[i].handle, Assets.BambooSpearImage);
    EXPECT_EQ(calls[i].call, i < 3 ? Call::DrawGraph : Call::DrawTurnGraph);
    // The expected x is the fighter's own spearX, so the check follows whatever the layout left
    // there.
    EXPECT_EQ(calls[i].x, f.spearX);
  }
}

TEST_F(EffectsDrawing, SpearsFollowTheirOwnRows) {
  // Only player 1 is moved: its three spears share x 300, and each takes the y of its own entry in
  // spearY, in order.
  P1().spearX = 300;
  P1().spearY[0] = 100;
  P1().spearY[1] = 160;
  P1().spearY[2] = 220;
  const std::vector<RecordedCall> calls = Record(DrawProjectiles);
  ASSERT_EQ(calls.size(), 6u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(calls[k].x, 300);
    EXPECT_EQ(calls[k].y, P1().spearY[k]);
  }
}

// ---------------------------------------------------------------------------
// Bombs
// ---------------------------------------------------------------------------

TEST_F(EffectsDrawing, BombsTurnAboutTheirCentreAndPlayerTwosAreHalfATurnRound) {
  // Both bombs use effect 0 and angle 0.75, and DrawRotaGraph places each at its own x and y.
  // Player 2's bomb is turned half round by a scale of -1.0 rather than by the mirror flag, which
  // stays 0 for both.
  P1().bombOn = 1;
  P1().bombEffect = 0;
  P1().bombX = 300;
  P1().bombY = 200;
  P1().bombAngle = 0.75;
  P2().bombOn = 1;
  P2().bombEffect = 0;
  P2().bombX = 340;
  P2().bombY = 210;
  P2().bombAngle = 0.75;
  const std::vector<RecordedCall> calls = WithoutSpears(Record(DrawProjectiles));
  ASSERT_EQ(calls.size(), 2u) << DescribeAll(calls);
  const int xs[] = {300, 340};
  const int ys[] = {200, 210};
  const double scales[] = {1.0, -1.0};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(calls[i].call, Call::DrawRotaGraph);
    EXPECT_EQ(calls[i].handle, Assets.BombImages[0]);
    EXPECT_EQ(calls[i].x, xs[i]);
    EXPECT_EQ(calls[i].y, ys[i]);
    EXPECT_DOUBLE_EQ(calls[i].scale, scales[i]);
    EXPECT_DOUBLE_EQ(calls[i].angle, 0.75);
    EXPECT_EQ(calls[i].mirrored, 0);
  }
}

TEST_F(EffectsDrawing, BothBombsOfAFighterShowTheCellSetLast) {
  // The special attack's bomb is in the air when a paralysis bomb is thrown:
  // both now show the paralysis cell. Special-attack bombs come first.
  P1().bombOn = 1;
  // bombEffect is one field per fighter, so player 1's special-attack bomb and item bomb both draw
  // BombImages[2], the value set last. Player 2's item bomb draws BombImages[3] at scale -1.0.
  P1().bombX = 300;
  P1().bombY = 200;
  P1().itemBombOn = 1;
  P1().itemBombX = 250;
  P1().itemBombY = 180;
  // The item bomb keeps its own angle of 2.0.
  P1().itemBombAngle = 2.0;
  P1().bombEffect = 2;
  P2().itemBombOn = 1;
  P2().itemBombX = 200;
  P2().itemBombY = 150;
  P2().bombEffect = 3;
  const std::vector<RecordedCall> calls = WithoutSpears(Record(DrawProjectiles));
  ASSERT_EQ(calls.size(), 3u) << DescribeAll(calls);
  EXPECT_EQ(calls[0].handle, Assets.BombImages[2]);
  EXPECT_EQ(calls[0].x, 300);
  EXPECT_EQ(calls[1].handle, Assets.BombImages[2]);
  EXPECT_EQ(calls[1].x, 250);
  EXPECT_DOUBLE_EQ(calls[1].angle, 2.0);
  EXPECT_EQ(calls[2].handle, Assets.BombImages[3]);
  EXPECT_DOUBLE_EQ(calls[2].scale, -1.0);
}

// ---------------------------------------------------------------------------
// Conditions of single elements
// ---------------------------------------------------------------------------

TEST_F(EffectsDrawing, PunchShowsOnTheFifthToEighthCellsOfTheSpecialAttack) {
  Battle.AnimationTable[JohnDoe][SpecialAttack].framesPerCell = 3;
  // With 3 frames per cell, frames 12 to 23 are cells 4 to 7 (12 / 3 = 4, 23 / 3 = 7). Frame 11 is
  // cell 3 and 24 is cell 8, both outside. Kind 1, or a Stand action, draws no punch at any frame.
  struct Case {
    int kind;
    int action;
    int actionFrame;
    bool drawn;
  } cases[] = {
      {2, SpecialAttack, 11, false}, {2, SpecialAttack, 12, true}, {2, SpecialAttack, 23, true},
      {2, SpecialAttack, 24, false}, {1, SpecialAttack, 15, false}, {2, Stand, 15, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " action " << c.action << " frame "
                                    << c.actionFrame);
    // The cases share one state without a reset, so each sets all three fields the punch depends
    // on.
    P1().specialAttackKind = c.kind;
    P1().action = c.action;
    P1().actionFrame = c.actionFrame;
    const std::vector<RecordedCall> calls = WithoutSpears(Record(DrawProjectiles));
    EXPECT_EQ(calls.size(), c.drawn ? 1u : 0u) << DescribeAll(calls);
  }
}

TEST_F(EffectsDrawing, FallingMissilesTakeTheColoursOfWhoeverHoldsTheDarkening) {
  // Entries 2 and 6 are active and 8 is not, so a drawn case gives exactly two calls, in entry
  // order.
  Battle.FallingMissiles[2] = {1, 500, 80, 6, 1, 0};
  Battle.FallingMissiles[6] = {1, 404, 40, 5, 2, 0};
  Battle.FallingMissiles[8] = {0, 308, 40, 4, 2, 0};
  // No owner draws no falling missile. Player 1 owning gives cell 0 plain, player 2 owning gives
  // cell 1 mirrored, for both entries alike even though their other fields differ.
  struct Case {
    int p1Owner, p2Owner;
    int cell;  // -1 none drawn
    Call call;
  } cases[] = {
      {0, 0, -1, Call::DrawGraph},
      {1, 0, 0, Call::DrawGraph},
      {0, 1, 1, Call::DrawTurnGraph},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "owners " << c.p1Owner << "/" << c.p2Owner);
    P1().timeStopOwner = c.p1Owner;
    P2().timeStopOwner = c.p2Owner;
    const std::vector<RecordedCall> calls = WithoutSpears(Record(DrawProjectiles));
    if (c.cell == -1) {
      EXPECT_TRUE(calls.empty()) << DescribeAll(calls);
      continue;
    }
    ASSERT_EQ(calls.size(), 2u) << DescribeAll(calls);
    const int xs[] = {500, 404};
    const int ys[] = {80, 40};
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(calls[i].handle, Assets.Missile2Images[c.cell]);
      EXPECT_EQ(calls[i].call, c.call);
      EXPECT_EQ(calls[i].x, xs[i]);
      EXPECT_EQ(calls[i].y, ys[i]);
    }
  }
}

TEST_F(EffectsDrawing, SlashFacesTheOtherWayOnlyDuringTheCounterAttackFromBehind) {
  // For this character the slash keeps its usual facing (player 1 plain, player 2 mirrored) at
  // decoy states 0 and 4, and flips only at state 3.
  struct Case {
    int player;
    int decoyState;
    bool mirrored;
  } cases[] = {
      {1, 0, false}, {1, 3, true}, {1, 4, false}, {2, 0, true}, {2, 3, false}, {2, 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "player " << c.player << " decoy state " << c.decoyState);
    ResetGameState();
    GiveFakeHandles();
    LayOutBattle();
    Fighter& f = c.player == 1 ? P1() : P2();
    f.character = ShigotoShinobi;
    f.slashOn = 1;
    f.slashCell = 0;
    f.decoyState = c.decoyState;
    const std::vector<RecordedCall> calls = WithoutSpears(Record(DrawProjectiles));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].call, c.mirrored ? Call::DrawTurnGraph : Call::DrawGraph);
  }
}

TEST_F(EffectsDrawing, BorderPanelsNeverShowExplosionsOrWhirlwinds) {
  // Corners (0, 0) and (4, 7) and edge panel (2, 0) lie on the grid's outer rows and columns; with
  // explosions and whirlwinds switched on there, layer 8 still draws nothing.
  for (Panel* p : {&PanelAt(0, 0), &PanelAt(4, 7), &PanelAt(2, 0)}) {
    p->burstActive = 1;
    p->burstFrame = 3;
    p->whirlwindOn = 1;
    p->whirlwindCell = 1;
  }
  EXPECT_TRUE(Record(DrawEffects).empty());
}

// Cells outside their sheet draw nothing instead of reading past the handles.
// The knock-out burst really does cycle its pieces through a fourth cell.
TEST_F(EffectsDrawing, CellsOutsideTheirSheetDrawNothing) {
  // Each cell is negative or one past the last one drawn elsewhere in these tests: explosion 13,
  // charge 17, spark 4, bomb effect 3, shuriken 5 and blade 7 draw, while the next value up does
  // not. Fighters off the grid (row 5, column -1) draw no barrier or first aid, and a character of
  // CharacterTotal draws no punch.
  struct Case {
    const char* name;
    void (*layer)();
    std::function<void()> set;
  } cases[] = {
      {"knock-out piece on cell 3", DrawEffects, [] { Battle.KoFragments[1][0] = {1, 10.0, 10.0, 3}; }},
      {"knock-out piece on cell -1", DrawEffects, [] { Battle.KoFragments[2][15] = {1, 10.0, 10.0, -1}; }},
      {"idle explosion cell", DrawEffects, [] { PanelAt(2, 3).burstActive = 1; PanelAt(2, 3).burstFrame = -1; }},
      {"explosion past its last cell", DrawEffects, [] { PanelAt(2, 3).burstActive = 1; PanelAt(2, 3).burstFrame = 14; }},
      {"charge cell 18", DrawEffects, [] { P1().charging = 1; P1().chargeEffectCell = 18; }},
      {"block spark cell 5", DrawEffects, [] { Battle.FieldObjects[0].sparkOn = 1; Battle.FieldObjects[0].sparkCell = 5; }},
      {"barrier of a fighter off the grid", DrawEffects, [] { P2().barrierOn = 1; P2().row = 5; }},
      {"first aid of a fighter off the grid", DrawEffects, [] { P1().itemInUse = 2; P1().column = -1; }},
      {"bomb with no ailment cell", DrawProjectiles, [] { P1().bombOn = 1; P1().bombEffect = 4; }},
      {"wave cell 16", DrawProjectiles, [] { P2().waveOn = 1; P2().waveCell = 16; }},
      {"shuriken cell 6", DrawProjectiles, [] { P1().shurikenOn = 1; P1().shurikenCell = 6; }},
      {"punch of a character out of range", DrawProjectiles,
       [] { P1().character = CharacterTotal; P1().specialAttackKind = 2; P1().action = SpecialAttack; }},
      {"blade cell 8", DrawMissilesAndBlades, [] { P1().bladeOn = 1; P1().bladeCell = 8; }},
  };
  // The same fresh start per case as the single-element table.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetGameState();
    GiveFakeHandles();
    LayOutBattle();
    c.set();
    const std::vector<RecordedCall> calls = WithoutSpears(Record(c.layer));
    EXPECT_TRUE(calls.empty()) << DescribeAll(calls);
  }
}

// ---------------------------------------------------------------------------
// Order inside the layers and in the whole picture
// ---------------------------------------------------------------------------

void EverythingOn() {
  // Switches on every element of the three layers for both fighters, leaving cells and positions
  // as they are, so the handle sequences depend only on which elements draw and in what order.
  // Player 1 holds the darkening, so the one falling missile uses cell 0. The punches sit at frame
  // 12, so they show. The two knock-out pieces use cells 0 and 1.
  Battle.MissileSlots[2].active = 1;
  Battle.MissileSlots[3].active = 1;
  Battle.MissileSlots[4].active = 1;
  Battle.MissileSlots[5].active = 1;
  Battle.AnimationTable[JohnDoe][SpecialAttack].framesPerCell = 3;
  for (Fighter* f : {&Battle.P1, &Battle.P2}) {
    f->bladeOn = 1;
    f->longSwordOn = 1;
    f->bombOn = 1;
    f->itemBombOn = 1;
    f->specialAttackKind = 2;
    f->action = SpecialAttack;
    f->actionFrame = 12;
    f->slashOn = 1;
    f->specialShotOn = 1;
    f->waveOn = 1;
    f->dreamSwordOn = 1;
    f->shurikenOn = 1;
    f->barrierOn = 1;
    f->poisoned = 1;
    f->confused = 1;
    f->itemInUse = 2;
    f->charging = 1;
    f->hitEffectOn = 1;
    f->halfDamageEffectOn = 1;
  }
  Battle.P1.timeStopOwner = 1;
  Battle.FallingMissiles[0].active = 1;
  Battle.FieldObjects[3].sparkOn = 1;
  PanelAt(1, 1).burstActive = 1;
  PanelAt(1, 1).burstFrame = 0;
  PanelAt(1, 1).whirlwindOn = 1;
  Battle.KoFragments[1][0].active = 1;
  Battle.KoFragments[2][0].active = 1;
  Battle.KoFragments[2][0].cell = 1;
}

std::vector<int> Handles(const std::vector<RecordedCall>& calls) {
  // Only handles are kept, so the order checks ignore places.
  std::vector<int> handles;
  for (const RecordedCall& c : calls) handles.push_back(c.handle);
  return handles;
}

TEST_F(EffectsDrawing, EachLayerPaintsItsElementsInOrderPlayerOneFirst) {
  EverythingOn();
  const AssetHandles& a = Assets;
  // Layer 5: the four missile slots 2 to 5, then both blades.
  const std::vector<int> layer5 = {a.Missile1Images[0], a.Missile1Images[1], a.Missile1Images[0],
                                   a.Missile1Images[1], a.WaveImages[0],     a.WaveImages[0]};
  // Layer 7: long swords, then four bombs (each fighter's special and item bomb) and both punches.
  // Next come the six spears and the single falling missile, then five paired elements with player
  // 1 first in each pair.
  const std::vector<int> layer7 = {
      a.LongSwordImages[0], a.LongSwordImages[0], a.BombImages[0], a.BombImages[0], a.BombImages[0],
      a.BombImages[0], a.SmashImages[0], a.SmashImages[1], a.BambooSpearImage, a.BambooSpearImage,
      a.BambooSpearImage, a.BambooSpearImage, a.BambooSpearImage, a.BambooSpearImage,
      a.Missile2Images[0], a.WideSwordImages[0], a.WideSwordImages[0], a.SpecialChargeShotImages[0],
      a.SpecialChargeShotImages[0], a.RitasizeImages[0], a.RitasizeImages[0], a.DreamSwordImages[0],
      a.DreamSwordImages[0], a.ShurikenImages[0], a.ShurikenImages[0]};
  // Layer 8: the pairs of each fighter, then three sparks (two hits and the block spark of
  // FieldObjects[3]). After them come the explosion and whirlwind of panel (1, 1), the two
  // knock-out pieces, and the halving pair.
  const std::vector<int> layer8 = {
      a.BarrierImages[0], a.BarrierImages[0], a.PoisonEffectImages[0], a.PoisonEffectImages[0],
      a.ConfusionEffectImages[0], a.ConfusionEffectImages[0], a.HealEffectImages[0],
      a.HealEffectImages[0], a.ChargeEffectImages[0], a.ChargeEffectImages[0], a.ShotDamageImages[0],
      a.ShotDamageImages[0], a.ShotDamageImages[0], a.ExplosionImages[0], a.KogarashiImages[0],
      a.KoImages[0], a.KoImages[1], a.HalfDamageEffectImages[0], a.HalfDamageEffectImages[0]};

  const std::vector<RecordedCall> calls5 = Record(DrawMissilesAndBlades);
  const std::vector<RecordedCall> calls7 = Record(DrawProjectiles);
  const std::vector<RecordedCall> calls8 = Record(DrawEffects);
  EXPECT_EQ(Handles(calls5), layer5) << DescribeAll(calls5);
  EXPECT_EQ(Handles(calls7), layer7) << DescribeAll(calls7);
  EXPECT_EQ(Handles(calls8), layer8) << DescribeAll(calls8);

  // Under and over the fighters, player 1's element is plain and player 2's
  // mirrored, turn about (bombs turn by their scale instead); the effects on
  // top are never mirrored.
  for (const RecordedCall& c : calls7) {
    // Rotated bombs never set the mirror flag.
    if (c.call == Call::DrawRotaGraph) EXPECT_EQ(c.mirrored, 0);
  }
  const Call turns5[] = {Call::DrawGraph, Call::DrawTurnGraph, Call::DrawGraph,
                         Call::DrawTurnGraph, Call::DrawGraph, Call::DrawTurnGraph};
  // Layer 5 alternates plain and mirrored, player 1 first.
  for (size_t i = 0; i < calls5.size() && i < 6; ++i) EXPECT_EQ(calls5[i].call, turns5[i]) << i;
  // The last eight calls of layer 7 are the special-shot, wave, dream-sword and shuriken pairs.
  // Counting from 0 within them, even positions are player 1's plain calls and odd ones player 2's
  // mirrored calls.
  for (size_t i = calls7.size() - 8; i < calls7.size(); ++i) {
    EXPECT_EQ(calls7[i].call, (i - (calls7.size() - 8)) % 2 == 0 ? Call::DrawGraph : Call::DrawTurnGraph)
        << Describe(calls7[i]);
  }
  // No effect on top is ever mirrored.
  for (const RecordedCall& c : calls8) EXPECT_EQ(c.call, Call::DrawGraph) << Describe(c);
}

TEST_F(EffectsDrawing, DrawingLeavesTheGameStateAsItWas) {
  // With everything on, drawing all three layers leaves the hash of the game state unchanged.
  EverythingOn();
  const uint64_t before = HashGameState();
  Record(DrawMissilesAndBlades);
  Record(DrawProjectiles);
  Record(DrawEffects);
  EXPECT_EQ(HashGameState(), before);
}

// In the whole picture the missiles and blades lie between the shadows and
// the fighters, the projectiles over the fighters, the effects over those
// and under the heads-up display.
TEST_F(EffectsDrawing, LayersSitBetweenShadowsFightersAndDisplay) {
  // One element per layer is enough to place each layer against the shadows, the sprites and the
  // display.
  P1().bladeOn = 1;
  P1().shurikenOn = 1;
  P1().charging = 1;
  const std::vector<RecordedCall> calls = DrawOneFrame();
  // The last shadow call is taken, so the blade must follow every shadow drawn.
  const int shadow = FindAll(calls, Assets.ShadowImage).back();
  const int blade = Find(calls, Assets.WaveImages[0]);
  // Player 2's sprite sheet, as the assert message below names it.
  const int sprite = Find(calls, Assets.CharacterSheets[JohnDoe][1][0]);
  const int shuriken = Find(calls, Assets.ShurikenImages[0]);
  const int charge = Find(calls, Assets.ChargeEffectImages[0]);
  ASSERT_GE(shadow, 0);
  ASSERT_GE(sprite, 0) << "player 2's sprite";
  EXPECT_LT(shadow, blade);
  EXPECT_LT(blade, sprite);
  EXPECT_LT(sprite, shuriken);
  EXPECT_LT(shuriken, charge);
  // The name plate stands for the heads-up display, which must come after the charge effect.
  const int namePlate = Find(calls, Assets.CharacterNameImages[JohnDoe]);
  ASSERT_GE(namePlate, 0);
  EXPECT_LT(charge, namePlate);
}

}  // namespace
