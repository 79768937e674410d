// The block step: blocks soak up shots and marks, break below 1, get
// pushed by punches, and a special move breaks them outright.
#include <gtest/gtest.h>

#include <functional>

#include "app/catalogue.h"
#include "battle/state/battle_state.h"
#include "combat/hits.h"
#include "support/hits_field.h"

namespace {

// Each test starts from the hits field with one block of durability 300 on row 2, column 4; p1 and
// p2 refer to the global fighters, so whatever a test sets through them is what BlockStep reads.
class Blocks : public ::testing::Test {
 protected:
  void SetUp() override {
    hitsfield::SetUp();
    // Tests that loop over cases call SetUp again for each case, which rebuilds the field so that
    // block points at a fresh record and no damage carries over between cases.
    block = PlaceBlock(2, 4, 300);
  }
  Fighter& p1 = Battle.P1;
  Fighter& p2 = Battle.P2;
  FieldObject* block = nullptr;

  // Claims the first record whose kind is 0, resets it, places it relative to the panel's corner
  // and flags the panel as occupied; returns nullptr when no record is free.
  static FieldObject* PlaceBlock(int row, int column, int alive) {
    for (FieldObject& b : Battle.FieldObjects) {
      if (b.kind != 0) continue;
      b = FieldObject{};
      b.kind = 1;
      b.row = row;
      b.column = column;
      b.x = PanelAt(row, column).left + 8;
      b.y = PanelAt(row, column).top - 53;
      b.riseCell = 9;
      b.alive = alive;
      b.lifeFrames = 1500;
      b.visible = 1;
      PanelAt(row, column).objectHere = 1;
      return &b;
    }
    return nullptr;
  }
  Panel& P() { return PanelAt(2, 4); }
  // Counts the recorded PlaySoundMem calls made with the explosion sound; the tests read this as
  // the number of breaks and missile bursts.
  int Explosions() { return hitsfield::Count(platform::Call::PlaySoundMem, Assets.ExplosionSound); }
};

// Each case puts one mark on the block's panel, runs player 1's block step and expects the listed
// loss, every mark cleared and the block still standing. For example, a charged shot with
// chargeShotDamage 80 leaves 300 - 40 = 260. Only the two shots raise a spark, placed at the
// block's position plus (14, 28).
TEST_F(Blocks, EveryMarkWearsTheBlock) {
  struct Case {
    const char* what;
    std::function<void(Fighter& f, Panel& p)> place;
    int damage;
    bool spark;
  } cases[] = {
      {"shot", [](Fighter& f, Panel& p) { f.shotActive = 1; p.shotMark = 1; }, 1, true},
      {"charged shot", [](Fighter& f, Panel& p) {
         f.chargeShotActive = 1; f.chargeShotDamage = 80; p.chargeShotMark = 1; }, 40, true},
      {"bomb blast", [](Fighter&, Panel& p) { p.bombBlastMark = 1; }, 60, false},
      {"blast", [](Fighter&, Panel& p) { p.blastMark = 1; }, 60, false},
      {"punch", [](Fighter&, Panel& p) { p.punchMark = 1; }, 80, false},
      {"whirlwind", [](Fighter&, Panel& p) { p.whirlwindMark = 1; }, 60, false},
      {"missile", [](Fighter&, Panel& p) {
         Battle.MissileSlots[2] = {1, 0, 0, 4, 2}; p.missileMark = 1; }, 80, false},
      {"cannon", [](Fighter&, Panel& p) { p.cannonMark = 1; }, 60, false},
      {"blade", [](Fighter& f, Panel& p) { f.bladeOn = 1; p.bladeMark = 2; }, 60, false},
      {"wave of side 1", [](Fighter&, Panel& p) { p.waveMark = 1; }, 60, false},
      {"wave of side 2", [](Fighter&, Panel& p) { p.waveMark = 2; }, 60, false},
      {"slash", [](Fighter&, Panel& p) { p.slashMark = 2; }, 60, false},
      {"slice", [](Fighter&, Panel& p) { p.sliceMark = 1; }, 60, false},
  };
  for (const Case& c : cases) {
    SetUp();
    c.place(p1, P());
    BlockStep(p1);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(block->alive, 300 - c.damage);
    EXPECT_EQ(P().objectHere, 1) << "a block with durability left stands";
    EXPECT_EQ(block->sparkOn, c.spark ? 1 : 0);
    if (c.spark) {
      EXPECT_EQ(block->sparkX, block->x + 14);
      EXPECT_EQ(block->sparkY, block->y + 28);
    }
    const Panel& p = P();
    EXPECT_EQ(p.shotMark + p.chargeShotMark + p.bombBlastMark + p.blastMark + p.punchMark +
                  p.whirlwindMark + p.missileMark + p.cannonMark + p.bladeMark + p.waveMark +
                  p.slashMark + p.sliceMark,
              0);
  }
}

// The shot counts only in the step of the fighter whose shot is active: player 2's step leaves
// both the durability and the mark unchanged, and player 1's step costs 1 point and ends the shot.
TEST_F(Blocks, ShotStopsOnTheBlock) {
  p1.shotActive = 1;
  P().shotMark = 1;
  BlockStep(p2);
  EXPECT_EQ(block->alive, 300) << "player 2's step leaves player 1's shot alone";
  EXPECT_EQ(P().shotMark, 1);
  BlockStep(p1);
  EXPECT_EQ(block->alive, 299);
  EXPECT_EQ(p1.shotActive, 0);
}

TEST_F(Blocks, ChargedShotsEndOnTheBlock) {
  // Kinds 0, 7 and 9 all end the charged shot on the block, and kinds 7 and 9 also clear their
  // special-shot and shuriken flags.
  for (int kind : {0, 7, 9}) {
    SetUp();
    p2.chargeShotActive = 1;
    p2.chargeShotKind = kind;
    p2.specialShotOn = kind == 7;
    p2.shurikenOn = kind == 9;
    P().chargeShotMark = 1;
    BlockStep(p2);
    EXPECT_EQ(p2.chargeShotActive, 0);
    EXPECT_EQ(p2.specialShotOn + p2.shurikenOn, 0) << "kind " << kind;
  }
}

// Both marks land in one step: 50 - 60 - 60 = -70. The block breaks once and leaves a burst on the
// panel.
TEST_F(Blocks, BreaksWhenItsDurabilityRunsOut) {
  block->alive = 50;
  P().blastMark = 1;
  P().sliceMark = 1;
  BlockStep(p1);
  EXPECT_EQ(block->alive, -70);
  EXPECT_EQ(P().objectHere, 0);
  EXPECT_EQ(P().burstActive, 1);
  EXPECT_EQ(Explosions(), 1) << "the block breaks once";
}

// A durability of exactly 0 already counts as broken.
TEST_F(Blocks, LastPointTakenByAShot) {
  block->alive = 1;
  p1.shotActive = 1;
  P().shotMark = 1;
  BlockStep(p1);
  EXPECT_EQ(block->alive, 0);
  EXPECT_EQ(P().objectHere, 0);
  EXPECT_EQ(Explosions(), 1);
}

// The special move drops even a full 300 straight to 0 and consumes its mark.
TEST_F(Blocks, SpecialMoveBreaksAnyBlock) {
  P().specialMoveMark = 1;
  BlockStep(p1);
  EXPECT_EQ(block->alive, 0);
  EXPECT_EQ(P().objectHere, 0);
  EXPECT_EQ(P().burstActive, 1);
  EXPECT_EQ(P().specialMoveMark, 0);
  EXPECT_EQ(Explosions(), 1);
}

TEST_F(Blocks, PunchShovesTheBlockAway) {
  for (int push : {1, 2}) {
    SetUp();
    P().punchMark = 1;
    P().punchPush = push;
    BlockStep(p1);
    EXPECT_EQ(block->pushDirection, push);
  }
}

// Player 1's step leaves the block untouched. Player 2's step deactivates slot 4 and deals 80 (300
// to 220), while slot 5 stays active.
TEST_F(Blocks, MissileExplodesOnTheBlockAndStops) {
  Battle.MissileSlots[4] = {1, 0, 0, 4, 2};
  Battle.MissileSlots[5] = {1, 0, 0, 5, 3};
  P().missileMark = 1;
  BlockStep(p1);
  EXPECT_EQ(block->alive, 300) << "player 1 has no missile in the air";
  BlockStep(p2);
  EXPECT_EQ(block->alive, 220);
  EXPECT_EQ(P().burstActive, 1);
  EXPECT_EQ(P().objectHere, 1);
  EXPECT_EQ(Explosions(), 1) << "the missile explodes even when the block stands";
  EXPECT_EQ(Battle.MissileSlots[4].active, 0);
  EXPECT_EQ(Battle.MissileSlots[5].active, 1);
}

// The first wave of side 1 costs 60 (to 240) and sets waveHit1. The same side's next wave leaves
// its mark in place and does no damage; a side 2 wave still costs 60 (to 180).
TEST_F(Blocks, EachWaveStrikesTheBlockOnce) {
  P().waveMark = 1;
  BlockStep(p1);
  EXPECT_EQ(block->waveHit1, 1);
  P().waveMark = 1;
  BlockStep(p1);
  EXPECT_EQ(block->alive, 240);
  EXPECT_EQ(P().waveMark, 1) << "the same wave passes over";
  P().waveMark = 2;
  BlockStep(p1);
  EXPECT_EQ(block->alive, 180) << "the other side's wave still strikes";
  EXPECT_EQ(block->waveHit2, 1);
}

// The item bomb does no damage here: it ends player 1's item and resets the bomb column to -1.
TEST_F(Blocks, ItemBombStopsOnTheBlock) {
  p1.itemInUse = 1;
  p1.itemBombOn = 1;
  p1.itemBombColumn = 4;
  P().itemBombMark = 1;
  BlockStep(p1);
  EXPECT_EQ(block->alive, 300);
  EXPECT_EQ(P().itemBombMark, 0);
  EXPECT_EQ(p1.itemInUse, 0);
  EXPECT_EQ(p1.itemBombOn, 0);
  EXPECT_EQ(p1.itemBombColumn, -1);
}

TEST_F(Blocks, FighterOnTheMarkIsHitBeforeTheBlock) {
  // The hit step runs first and consumes the mark.
  hitsfield::Place(p2, 2, 4);
  P().blastMark = 1;
  HitStep(p2, p1);
  BlockStep(p1);
  EXPECT_EQ(p2.hp, 940);
  EXPECT_EQ(block->alive, 300);
}

// A record with kind 0 is skipped, so the mark stays on the panel for later steps.
TEST_F(Blocks, FreeRecordsAreIgnored) {
  block->kind = 0;
  P().blastMark = 1;
  BlockStep(p1);
  EXPECT_EQ(block->alive, 300);
  EXPECT_EQ(P().blastMark, 1);
}

}  // namespace
