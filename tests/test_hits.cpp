// The hit step: damage through the barrier, the panels and the half-damage
// guard; what each mark credits; the charged-shot extras; special moves;
// the counter; invulnerability; colliding missiles, blades and waves.
#include <gtest/gtest.h>

#include <functional>

#include "app/catalogue.h"
#include "battle/state/battle_state.h"
#include "combat/hits.h"
#include "support/hits_field.h"

namespace {

using hitsfield::Under;

// Resets the hit field before each test; p1 and p2 are references to the two fighters in Battle.
class Hits : public ::testing::Test {
 protected:
  void SetUp() override { hitsfield::SetUp(); }
  Fighter& p1 = Battle.P1;
  Fighter& p2 = Battle.P2;
};

// The fighter hit and the one credited, for a target of either side.
struct Pair {
  Fighter& target;
  Fighter& attacker;
};
// Target side 2 means P2 is hit and P1 credited; any other side reverses them.
Pair Roles(int targetSide) {
  return targetSide == 2 ? Pair{Battle.P2, Battle.P1} : Pair{Battle.P1, Battle.P2};
}

// Each case is run for a target of either side; the decoy and the barrier each start with 100
// points.
TEST_F(Hits, ChargedShotDamageThroughBarrierPanelsAndGuard) {
  // A charged shot of 40 (kind 0) on the target's panel.
  enum Setup { Plain, Barrier, LightOwn, LightOther, DarkOwn, DarkOther, Guard, GuardOnDark,
               // Light and dark panels act only when their colour is the target's own: a light
               // panel halves 40 to 20 and a dark one doubles it to 80; a guard on either panel
               // still gives 20.
               GuardOnLight, Decoy, DecoyOnLight, DecoyWithBarrier };
  struct Case {
    const char* what;
    Setup setup;
    int hpLoss, barrierLoss, decoyLoss;
    bool flinches;
    bool guardLeft;
  } cases[] = {
      {"normal panel", Plain, 40, 0, 0, true, false},
      {"barrier takes it whole", Barrier, 0, 40, 0, false, false},
      {"light panel of own colour halves", LightOwn, 20, 0, 0, true, false},
      {"light panel of the other colour does nothing", LightOther, 40, 0, 0, true, false},
      {"dark panel of own colour doubles", DarkOwn, 80, 0, 0, true, false},
      {"dark panel of the other colour does nothing", DarkOther, 40, 0, 0, true, false},
      {"guard halves and is used up", Guard, 20, 0, 0, true, false},
      {"guard on dark halves, not doubles", GuardOnDark, 20, 0, 0, true, false},
      {"guard on light halves once", GuardOnLight, 20, 0, 0, true, false},
      {"decoy takes it", Decoy, 0, 0, 40, false, false},
      {"light panel acts on the real hp under a decoy", DecoyOnLight, 20, 0, 0, false, false},
      {"decoy is not shielded by the barrier", DecoyWithBarrier, 0, 0, 40, false, false},
  };
  for (int side = 1; side <= 2; ++side) {
    for (const Case& c : cases) {
      hitsfield::SetUp();
      auto [t, a] = Roles(side);
      // The other colour is 3 - side: 2 for side 1, 1 for side 2.
      const int own = t.side, other = 3 - t.side;
      t.decoyHp = 100;
      switch (c.setup) {
        case Barrier: t.barrierOn = 1; break;
        case LightOwn: hitsfield::SetPanel(t.row, t.column, Light, own); break;
        case LightOther: hitsfield::SetPanel(t.row, t.column, Light, other); break;
        case DarkOwn: hitsfield::SetPanel(t.row, t.column, Dark, own); break;
        case DarkOther: hitsfield::SetPanel(t.row, t.column, Dark, other); break;
        case Guard: t.halfDamageOn = 1; break;
        case GuardOnDark: t.halfDamageOn = 1; hitsfield::SetPanel(t.row, t.column, Dark, own); break;
        case GuardOnLight: t.halfDamageOn = 1; hitsfield::SetPanel(t.row, t.column, Light, own); break;
        case Decoy: t.decoyState = 1; break;
        case DecoyOnLight: t.decoyState = 1; hitsfield::SetPanel(t.row, t.column, Light, own); break;
        case DecoyWithBarrier: t.decoyState = 1; t.barrierOn = 1; break;
        default: break;
      }
      a.chargeShotActive = 1;
      a.chargeShotKind = 0;
      a.chargeShotDamage = 40;
      a.chargeShotHits = 5;
      // Under(t) is the panel the target stands on; the charged-shot mark there is what HitStep
      // acts on.
      Under(t).chargeShotMark = 1;

      HitStep(t, a);

      SCOPED_TRACE(testing::Message() << c.what << ", target side " << side);
      EXPECT_EQ(t.hp, 1000 - c.hpLoss);
      EXPECT_EQ(t.barrierHp, 100 - c.barrierLoss);
      EXPECT_EQ(t.decoyHp, 100 - c.decoyLoss);
      EXPECT_EQ(t.action, c.flinches ? Hit : Stand);
      // A flinching hit also grants 60 frames of invulnerability; a hit absorbed by the barrier or
      // the decoy grants none.
      EXPECT_EQ(t.invulnerableFrames, c.flinches ? 60 : 0);
      // No case leaves the guard on: it is spent even where the barrier or the decoy takes the
      // shot.
      EXPECT_EQ(t.halfDamageOn, c.guardLeft ? 1 : 0);
      EXPECT_EQ(Under(t).chargeShotMark, 0);
      EXPECT_EQ(a.chargeShotActive, 0);
      // The attacker's combo grows by chargeShotHits, 5, whoever absorbs the shot.
      EXPECT_EQ(a.combo, 5);
    }
  }
}

TEST_F(Hits, GuardIsUsedUpByTheFirstHitPastTheBarrier) {
  p2.halfDamageOn = 1;
  p2.barrierOn = 1;
  Under(p2).blastMark = 1;
  // The barrier takes the full 60 of the blast, 100 to 40, and the guard is not touched.
  HitStep(p2, p1);
  EXPECT_EQ(p2.barrierHp, 40);
  EXPECT_EQ(p2.halfDamageOn, 1) << "the barrier took the hit, the guard stays";

  p2.barrierOn = 0;
  Under(p2).blastMark = 1;
  HitStep(p2, p1);
  // With the barrier down the guard halves the blast: 1000 - 30 = 970.
  EXPECT_EQ(p2.hp, 970);
  EXPECT_EQ(p2.halfDamageOn, 0);

  Under(p2).blastMark = 1;
  // The second hit made P2 flinch and gave it 60 invulnerable frames; clearing them lets the third
  // hit land, now for the full 60: 970 - 60 = 910.
  p2.invulnerableFrames = 0;
  HitStep(p2, p1);
  EXPECT_EQ(p2.hp, 910) << "the next hit is full again";
}

// A normal shot takes one point from whatever absorbs it, with no panel doubling or halving and no
// use of the guard.
TEST_F(Hits, NormalShotTakesOnePointWhateverThePanel) {
  struct Case {
    const char* what;
    int barrier, decoy, guard, kind;
    int hpLoss, barrierLoss, decoyLoss;
  } cases[] = {
      {"plain", 0, 0, 0, Normal, 1, 0, 0},
      {"barrier", 1, 0, 0, Normal, 0, 1, 0},
      {"decoy", 0, 1, 0, Normal, 0, 0, 1},
      {"dark panel", 0, 0, 0, Dark, 1, 0, 0},
      {"light panel", 0, 0, 0, Light, 1, 0, 0},
      {"guard kept", 0, 0, 1, Normal, 1, 0, 0},
  };
  for (const Case& c : cases) {
    hitsfield::SetUp();
    p2.barrierOn = c.barrier;
    p2.decoyState = c.decoy;
    p2.decoyHp = 100;
    p2.halfDamageOn = c.guard;
    p2.combo = 4;
    hitsfield::SetPanel(p2.row, p2.column, c.kind, 2);
    p1.shotActive = 1;
    Under(p2).shotMark = 1;

    HitStep(p2, p1);

    SCOPED_TRACE(c.what);
    EXPECT_EQ(p2.hp, 1000 - c.hpLoss);
    EXPECT_EQ(p2.barrierHp, 100 - c.barrierLoss);
    EXPECT_EQ(p2.decoyHp, 100 - c.decoyLoss);
    EXPECT_EQ(p2.halfDamageOn, c.guard);
    EXPECT_EQ(p2.action, Stand) << "a shot never staggers";
    EXPECT_EQ(p2.invulnerableFrames, 0);
    EXPECT_EQ(p2.combo, 0);
    // Both branches give 0: the target of a normal shot earns no sp, decoy or not.
    EXPECT_EQ(p2.sp, c.decoy ? 0 : 0);
    // The shooter earns 1 sp and one combo step, and the target's combo of 4 is reset.
    EXPECT_EQ(p1.sp, 1);
    EXPECT_EQ(p1.combo, 1);
    EXPECT_EQ(p1.shotActive, 0);
    EXPECT_EQ(Under(p2).shotMark, 0);
    EXPECT_EQ(p2.hitEffectOn, 1);
  }
}

TEST_F(Hits, ShotMarksCountOnlyWhileTheAttackersShotFlies) {
  Under(p2).shotMark = 1;
  Under(p2).chargeShotMark = 1;
  // p1 has neither shot flying, so both marks stay and P2 keeps all its hp.
  HitStep(p2, p1);
  EXPECT_EQ(p2.hp, 1000);
  EXPECT_EQ(Under(p2).shotMark, 1);
  EXPECT_EQ(Under(p2).chargeShotMark, 1);
}

// Each mark's damage and credits, placed directly on the target's panel.
TEST_F(Hits, EveryMarkCreditsItsTable) {
  struct Case {
    const char* what;
    std::function<void(Fighter& t, Fighter& a)> place;
    int damage, attackerSp, targetSp, combo;
    bool flinch, invulnerable;
  } cases[] = {
      {"charged shot kind 0", [](Fighter& t, Fighter& a) {
         a.chargeShotActive = 1; a.chargeShotKind = 0; a.chargeShotDamage = 40; a.chargeShotHits = 5;
         Under(t).chargeShotMark = 1; }, 40, 4, 2, 5, true, true},
      {"charged shot kind 4", [](Fighter& t, Fighter& a) {
         a.chargeShotActive = 1; a.chargeShotKind = 4; a.chargeShotDamage = 80; a.chargeShotHits = 2;
         Under(t).chargeShotMark = 1; }, 80, 4, 2, 2, true, true},
      {"charged shot kind 1", [](Fighter& t, Fighter& a) {
         // Kinds 1, 2 and 5 take 40 and add one to the combo, and leave the target without
         // invulnerable frames.
         a.chargeShotActive = 1; a.chargeShotKind = 1; Under(t).chargeShotMark = 1; }, 40, 4, 2, 1, true, false},
      {"charged shot kind 2", [](Fighter& t, Fighter& a) {
         a.chargeShotActive = 1; a.chargeShotKind = 2; Under(t).chargeShotMark = 1; }, 40, 4, 2, 1, true, false},
      {"charged shot kind 5", [](Fighter& t, Fighter& a) {
         a.chargeShotActive = 1; a.chargeShotKind = 5; Under(t).chargeShotMark = 1; }, 40, 4, 2, 1, true, false},
      {"bomb blast", [](Fighter& t, Fighter&) { Under(t).bombBlastMark = 1; }, 60, 3, 1, 1, true, true},
      {"blast", [](Fighter& t, Fighter&) { Under(t).blastMark = 1; }, 60, 4, 2, 1, true, true},
      {"punch", [](Fighter& t, Fighter&) { Under(t).punchMark = 1; }, 80, 10, 5, 1, true, false},
      {"whirlwind", [](Fighter& t, Fighter&) { Under(t).whirlwindMark = 1; }, 60, 4, 2, 5, true, true},
      {"missile", [](Fighter& t, Fighter& a) {
         // The active missile is put in slot 2 for an attacker of side 1 and slot 4 for side 2;
         // the missile mark only strikes with such a missile on the target's panel.
         MissileSlot& m = Battle.MissileSlots[a.side == 1 ? 2 : 4];
         m.active = 1; m.row = t.row; m.column = t.column;
         Under(t).missileMark = 1; }, 80, 3, 1, 1, true, true},
      {"cannon", [](Fighter& t, Fighter& a) { a.cannonOn = 1; Under(t).cannonMark = 1; }, 60, 3, 1, 1, true, true},
      {"blade", [](Fighter& t, Fighter& a) { Under(t).bladeMark = a.side; }, 60, 3, 1, 1, true, true},
      {"wave", [](Fighter& t, Fighter& a) { Under(t).waveMark = a.side; }, 60, 3, 1, 1, true, true},
      {"slash", [](Fighter& t, Fighter& a) { Under(t).slashMark = a.side; }, 60, 3, 1, 1, true, true},
      {"slice", [](Fighter& t, Fighter&) { Under(t).sliceMark = 1; }, 60, 3, 1, 1, true, true},
      {"panel drop", [](Fighter& t, Fighter&) { Under(t).panelDropMark = 1; }, 40, 0, 0, 0, false, false},
  };
  for (int side = 1; side <= 2; ++side) {
    for (const Case& c : cases) {
      hitsfield::SetUp();
      auto [t, a] = Roles(side);
      t.combo = 7;
      a.combo = 3;
      a.sp = 10;
      t.sp = 10;
      c.place(t, a);

      HitStep(t, a);

      SCOPED_TRACE(testing::Message() << c.what << ", target side " << side);
      EXPECT_EQ(t.hp, 1000 - c.damage);
      EXPECT_EQ(a.sp, 10 + c.attackerSp);
      EXPECT_EQ(t.sp, 10 + c.targetSp);
      EXPECT_EQ(a.combo, 3 + c.combo);
      EXPECT_EQ(t.combo, 0) << "being hit resets the combo";
      EXPECT_EQ(t.action, c.flinch ? Hit : Stand);
      EXPECT_EQ(t.invulnerableFrames, c.invulnerable ? 60 : 0);
      const Panel& p = Under(t);
      // Summing the marks checks that none is left; the table places only one mark per case.
      EXPECT_EQ(p.chargeShotMark + p.bombBlastMark + p.blastMark + p.punchMark + p.whirlwindMark +
                    p.missileMark + p.cannonMark + p.bladeMark + p.waveMark + p.slashMark +
                    p.sliceMark + p.panelDropMark,
                0)
          << "the mark is consumed";
    }
  }
}

TEST_F(Hits, ProjectilesEndOnTheHit) {
  p1.cannonOn = 1;
  Under(p2).cannonMark = 1;
  p1.bladeOn = 1;
  Under(p2).bladeMark = 1;
  MissileSlot& first = Battle.MissileSlots[2];
  MissileSlot& second = Battle.MissileSlots[3];
  // Both missiles are placed on P2's panel.
  first = {1, 0, 0, p2.column, p2.row};
  second = {1, 0, 0, p2.column, p2.row};
  Under(p2).missileMark = 1;
  HitStep(p2, p1);
  EXPECT_EQ(p1.cannonOn, 0);
  EXPECT_EQ(p1.bladeOn, 0);
  EXPECT_EQ(first.active, 0) << "the first missile on the panel stops";
  // Only one missile ends per hit, the lower slot; the other stays active.
  EXPECT_EQ(second.active, 1) << "only one of them";
  EXPECT_EQ(Under(p2).burstActive, 1);
  // One burst on the panel and one explosion sound for the hit.
  EXPECT_EQ(hitsfield::Count(platform::Call::PlaySoundMem, Assets.ExplosionSound), 1);
}

TEST_F(Hits, MissileMarkNeedsAFlyingMissile) {
  Under(p2).missileMark = 1;
  // No missile is active, so the mark neither strikes nor clears.
  HitStep(p2, p1);
  EXPECT_EQ(p2.hp, 1000);
  EXPECT_EQ(Under(p2).missileMark, 1);
}

TEST_F(Hits, OwnerBoundMarksSpareTheirOwnSide) {
  // Mark value 2 is the target's own side, so all three marks are left untouched.
  Under(p2).bladeMark = 2;
  Under(p2).waveMark = 2;
  Under(p2).slashMark = 2;
  HitStep(p2, p1);
  EXPECT_EQ(p2.hp, 1000);
  EXPECT_EQ(Under(p2).bladeMark, 2);
  EXPECT_EQ(Under(p2).waveMark, 2);
  EXPECT_EQ(Under(p2).slashMark, 2);
}

TEST_F(Hits, HitSparkSitsOnTheBody) {
  struct Case {
    int side, character, dx, dy;
  } cases[] = {
      {1, JohnDoe, 40, 50}, {2, JohnDoe, 84, 50}, {1, Gears, 100, 100},
      {2, Gears, 162, 100}, {1, Go, 100, 100},    {2, Go, 162, 100},
  };
  for (const Case& c : cases) {
    hitsfield::SetUp();
    auto [t, a] = Roles(c.side);
    t.character = c.character;
    t.x = 300;
    t.y = 150;
    Under(t).sliceMark = 1;
    HitStep(t, a);
    SCOPED_TRACE(testing::Message() << "side " << c.side << " character " << c.character);
    EXPECT_EQ(t.hitEffectOn, 1);
    EXPECT_EQ(t.hitEffectX, 300 + c.dx);
    EXPECT_EQ(t.hitEffectY, 150 + c.dy);
  }
}

TEST_F(Hits, DecoyAttackerAndTargetEarnNoSp) {
  // With both fighters in decoy state neither earns sp, yet the attacker's combo still counts the
  // hit.
  p1.decoyState = 1;
  p2.decoyState = 1;
  p2.decoyHp = 100;
  Under(p2).punchMark = 1;
  HitStep(p2, p1);
  EXPECT_EQ(p1.sp, 0);
  EXPECT_EQ(p2.sp, 0);
  EXPECT_EQ(p1.combo, 1);
  // The punch's 80 comes off the decoy's 100, leaving 20.
  EXPECT_EQ(p2.decoyHp, 20);
  EXPECT_EQ(p2.action, Stand) << "a decoy never flinches";
}

TEST_F(Hits, ChargedShotExtras) {
  struct Case {
    const char* what;
    int kind;
    int targetSide, column;
    bool blockBehind;
    int sliceState;
    int expectColumn, expectSlideMode, expectSlideDx;
  } cases[] = {
      {"kind 1 pulls side 2 toward the attacker", 1, 2, 5, false, 0, 4, 1, -96},
      {"kind 1 pulls side 1 toward the attacker", 1, 1, 2, false, 0, 3, 1, 96},
      {"kind 1 cannot pull off the front column", 1, 2, 4, false, 0, 4, 0, 0},
      {"kind 2 pushes side 2 back", 2, 2, 5, false, 0, 6, 2, 96},
      {"kind 2 pushes side 1 back", 2, 1, 2, false, 0, 1, 2, -96},
      {"kind 2 stops at the border", 2, 2, 6, false, 0, 6, 0, 0},
      {"kind 2 stops at a block", 2, 2, 5, true, 0, 5, 0, 0},
      {"no extra while away on the slice", 2, 2, 5, false, 2, 5, 0, 0},
  };
  for (const Case& c : cases) {
    hitsfield::SetUp();
    auto [t, a] = Roles(c.targetSide);
    hitsfield::Place(t, 2, c.column);
    const int x = t.x;
    // The column behind the target is +1 for side 2 and -1 for side 1; a block there stops the
    // push.
    const int behind = c.column + (t.side == 2 ? 1 : -1);
    if (c.blockBehind) PanelAt(2, behind).objectHere = 1;
    t.sliceState = c.sliceState;
    a.chargeShotActive = 1;
    a.chargeShotKind = c.kind;
    Under(t).chargeShotMark = 1;

    HitStep(t, a);

    SCOPED_TRACE(c.what);
    // The 40 points land even when the pull or push is refused.
    EXPECT_EQ(t.hp, 960) << "the target is damaged in any case";
    EXPECT_EQ(t.action, Hit);
    EXPECT_EQ(t.column, c.expectColumn);
    EXPECT_EQ(t.slideMode, c.expectSlideMode);
    if (c.expectSlideMode != 0) {
      EXPECT_EQ(t.slideTargetX, x + c.expectSlideDx);
      // A moved target no longer occupies the panel it left.
      EXPECT_EQ(PanelAt(2, c.column).occupant, 0) << "the panel left behind is free";
    }
  }
}

TEST_F(Hits, ChargedShotAilmentsAndGuard) {
  struct Case {
    int kind;
    int paralysed, paralysisFrames, confused, confusionFrames, control, poisoned, poisonFrames;
    int attackerGuard;
  } cases[] = {
      {3, 0, 0, 0, 0, Keyboard, 0, 0, 1},
      {5, 1, 60, 0, 0, Keyboard, 0, 0, 0},
      {6, 0, 0, 1, 80, Confused, 0, 0, 0},
      {8, 0, 0, 0, 0, Keyboard, 1, 600, 0},
  };
  for (const Case& c : cases) {
    hitsfield::SetUp();
    p1.chargeShotActive = 1;
    p1.chargeShotKind = c.kind;
    Under(p2).chargeShotMark = 1;
    HitStep(p2, p1);
    SCOPED_TRACE(testing::Message() << "kind " << c.kind);
    EXPECT_EQ(p2.paralysed, c.paralysed);
    EXPECT_EQ(p2.paralysisFrames, c.paralysisFrames);
    EXPECT_EQ(p2.confused, c.confused);
    EXPECT_EQ(p2.confusionFrames, c.confusionFrames);
    EXPECT_EQ(p2.activeControlType, c.control);
    EXPECT_EQ(p2.poisoned, c.poisoned);
    EXPECT_EQ(p2.poisonFrames, c.poisonFrames);
    EXPECT_EQ(p1.halfDamageOn, c.attackerGuard);
    EXPECT_EQ(p1.halfDamageEffectOn, c.attackerGuard);
  }
}

TEST_F(Hits, HomingShotAndShurikenEndOnTheHit) {
  for (int kind : {7, 9}) {
    hitsfield::SetUp();
    p1.chargeShotActive = 1;
    p1.chargeShotKind = kind;
    p1.specialShotOn = 1;
    p1.shurikenOn = 1;
    Under(p2).chargeShotMark = 1;
    HitStep(p2, p1);
    // Kind 7 ends only the special shot and kind 9 only the shuriken.
    EXPECT_EQ(p1.specialShotOn, kind == 7 ? 0 : 1);
    EXPECT_EQ(p1.shurikenOn, kind == 9 ? 0 : 1);
  }
}

TEST_F(Hits, SpecialMoveDealsThreeHundredPlusTwiceTheCombo) {
  struct Case {
    const char* what;
    int combo, kind, ownerSide, barrier;
    int hpLoss, barrierLoss;
  } cases[] = {
      {"no combo", 0, Normal, 2, 0, 300, 0},
      {"combo 5", 5, Normal, 2, 0, 310, 0},
      {"combo 10", 10, Normal, 2, 0, 320, 0},
      {"combo 10 on dark", 10, Dark, 2, 0, 640, 0},
      {"combo 10 on light", 10, Light, 2, 0, 160, 0},
      {"combo 10 on dark of the other colour", 10, Dark, 1, 0, 320, 0},
      {"combo 10 against the barrier", 10, Normal, 2, 1, 0, 320},
  };
  for (const Case& c : cases) {
    hitsfield::SetUp();
    p1.combo = c.combo;
    // The attacker's poison is cured by the special move.
    p1.poisoned = 1;
    p1.sp = 20;
    p2.combo = 4;
    p2.barrierOn = c.barrier;
    p2.barrierHp = 1000;
    hitsfield::SetPanel(p2.row, p2.column, c.kind, c.ownerSide);
    Under(p2).specialMoveMark = 1;

    HitStep(p2, p1);

    SCOPED_TRACE(c.what);
    EXPECT_EQ(p2.hp, 1000 - c.hpLoss);
    EXPECT_EQ(p2.barrierHp, 1000 - c.barrierLoss);
    EXPECT_EQ(p1.combo, 0);
    EXPECT_EQ(p2.combo, 0);
    // The target earns 10 sp; the user's 20 stays unchanged.
    EXPECT_EQ(p2.sp, 10);
    EXPECT_EQ(p1.sp, 20) << "a special move earns its user nothing";
    EXPECT_EQ(p1.poisoned, 0);
    EXPECT_EQ(p2.action, c.barrier ? Stand : Hit);
    EXPECT_EQ(p2.invulnerableFrames, c.barrier ? 0 : 60);
    EXPECT_EQ(p2.hitEffectOn, 0) << "no spark for a special move";
    EXPECT_EQ(Under(p2).specialMoveMark, 0);
  }
}

TEST_F(Hits, ChargedShotComboFeedsTheSpecialMove) {
  p1.chargeShotActive = 1;
  p1.chargeShotKind = 0;
  p1.chargeShotHits = 5;
  Under(p2).chargeShotMark = 1;
  HitStep(p2, p1);
  ASSERT_EQ(p1.combo, 5);
  p2.invulnerableFrames = 0;
  Under(p2).specialMoveMark = 1;
  HitStep(p2, p1);
  // The charged shot's 5 hits become a combo of 5, so the special move takes 300 + 10 on top of
  // the first 40.
  EXPECT_EQ(p2.hp, 1000 - 40 - 310);
  EXPECT_EQ(p1.combo, 0);
  EXPECT_EQ(p2.combo, 0);
}

TEST_F(Hits, DashStrikesEachTargetOnce) {
  // Kind 9 sets lungeHitMe on the target, and the next special-move mark on it is neither struck
  // nor cleared.
  p1.specialMoveKind = 9;
  Under(p2).specialMoveMark = 1;
  HitStep(p2, p1);
  EXPECT_EQ(p2.hp, 700);
  EXPECT_EQ(p2.lungeHitMe, 1);
  p2.invulnerableFrames = 0;
  Under(p2).specialMoveMark = 1;
  HitStep(p2, p1);
  EXPECT_EQ(p2.hp, 700);
  EXPECT_EQ(Under(p2).specialMoveMark, 1) << "the sweeping mark is left alone";

  hitsfield::SetUp();
  p1.specialMoveKind = 8;
  Under(p2).specialMoveMark = 1;
  HitStep(p2, p1);
  // Kind 8 strikes but does not set lungeHitMe.
  EXPECT_EQ(p2.lungeHitMe, 0) << "only the dash marks its target";
}

TEST_F(Hits, CannonBlowsTheTargetToItsBackColumn) {
  struct Case {
    int targetSide, column, backColumn, dx;
  } cases[] = {{2, 4, 6, 192}, {2, 6, 6, 0}, {1, 3, 1, -192}, {1, 2, 1, -96}};
  for (const Case& c : cases) {
    hitsfield::SetUp();
    auto [t, a] = Roles(c.targetSide);
    hitsfield::Place(t, 2, c.column);
    const int x = t.x;
    a.specialMoveKind = 6;
    a.blowBack = 1;
    Under(t).specialMoveMark = 1;

    HitStep(t, a);

    SCOPED_TRACE(testing::Message() << "side " << c.targetSide << " column " << c.column);
    EXPECT_EQ(t.hp, 700);
    EXPECT_EQ(t.action, Hit);
    // No invulnerable frames are given, so the explosion on the back column can still strike.
    EXPECT_EQ(t.invulnerableFrames, 0) << "the back-column explosion follows";
    EXPECT_EQ(t.column, c.backColumn);
    EXPECT_EQ(t.slideMode, 2);
    EXPECT_EQ(t.slideFast, 1);
    EXPECT_EQ(t.slideTargetX, x + c.dx);
    EXPECT_EQ(PanelAt(2, c.column).occupant, 0);
    EXPECT_EQ(a.blowBack, 0);
    EXPECT_EQ(a.blowBackDone, 1);
  }
}

TEST_F(Hits, ItemBombInflictsItsAilmentOnly) {
  struct Case {
    int effect, poisonFrames, paralysisFrames, confusionFrames, control;
  } cases[] = {
      {1, 600, 0, 0, Keyboard}, {2, 0, 60, 0, Keyboard}, {3, 0, 0, 160, Confused}};
  for (const Case& c : cases) {
    hitsfield::SetUp();
    p1.itemInUse = 1;
    p1.itemBombOn = 1;
    p1.itemBombColumn = p2.column;
    p1.bombEffect = c.effect;
    Under(p2).itemBombMark = 1;
    HitStep(p2, p1);
    SCOPED_TRACE(testing::Message() << "effect " << c.effect);
    EXPECT_EQ(p2.poisonFrames, c.poisonFrames);
    EXPECT_EQ(p2.poisoned, c.poisonFrames ? 1 : 0);
    EXPECT_EQ(p2.paralysisFrames, c.paralysisFrames);
    EXPECT_EQ(p2.paralysed, c.paralysisFrames ? 1 : 0);
    EXPECT_EQ(p2.confusionFrames, c.confusionFrames);
    EXPECT_EQ(p2.activeControlType, c.control);
    EXPECT_EQ(p2.hp, 1000);
    EXPECT_EQ(p2.action, Stand);
    EXPECT_EQ(p1.sp + p1.combo + p2.hitEffectOn, 0);
    EXPECT_EQ(p1.itemInUse, 0);
    EXPECT_EQ(p1.itemBombOn, 0);
    // Once used up, the bomb's column goes back to -1.
    EXPECT_EQ(p1.itemBombColumn, -1);
    EXPECT_EQ(Under(p2).itemBombMark, 0);
  }

  // Without itemInUse, the item-bomb mark does nothing and stays on the panel.
  hitsfield::SetUp();
  p1.bombEffect = 1;
  Under(p2).itemBombMark = 1;
  HitStep(p2, p1);
  EXPECT_EQ(p2.poisoned, 0) << "no bomb in use, no effect";
  EXPECT_EQ(Under(p2).itemBombMark, 1);
}

TEST_F(Hits, PanelDropStrikesForFortyAndNothingElse) {
  p2.combo = 6;
  hitsfield::SetPanel(p2.row, p2.column, Dark, 2);
  Under(p2).panelDropMark = 1;
  HitStep(p2, p1);
  // On the target's own dark panel the 40 points double: 1000 - 80 = 920.
  EXPECT_EQ(p2.hp, 920);
  EXPECT_EQ(p2.combo, 0);
  EXPECT_EQ(p2.action, Stand);
  EXPECT_EQ(p2.hitEffectOn, 0);
  EXPECT_EQ(Under(p2).panelDropMark, 0);
}

TEST_F(Hits, CounterStanceTurnsAnyMarkIntoADarkening) {
  struct Case {
    const char* what;
    std::function<void(Fighter& t, Fighter& a)> place;
  } cases[] = {
      {"normal shot", [](Fighter& t, Fighter& a) { a.shotActive = 1; Under(t).shotMark = 1; }},
      {"charged shot", [](Fighter& t, Fighter& a) {
         a.chargeShotActive = 1; a.chargeShotKind = 2; Under(t).chargeShotMark = 1; }},
      {"bomb blast", [](Fighter& t, Fighter&) { Under(t).bombBlastMark = 1; }},
      {"blast", [](Fighter& t, Fighter&) { Under(t).blastMark = 1; }},
      {"punch", [](Fighter& t, Fighter&) { Under(t).punchMark = 1; }},
      {"whirlwind", [](Fighter& t, Fighter&) { Under(t).whirlwindMark = 1; }},
      {"missile", [](Fighter& t, Fighter& a) {
         Battle.MissileSlots[a.side == 1 ? 2 : 4] = {1, 0, 0, t.column, t.row};
         Under(t).missileMark = 1; }},
      {"cannon", [](Fighter& t, Fighter&) { Under(t).cannonMark = 1; }},
      {"blade", [](Fighter& t, Fighter& a) { Under(t).bladeMark = a.side; }},
      {"wave", [](Fighter& t, Fighter& a) { Under(t).waveMark = a.side; }},
      {"slash", [](Fighter& t, Fighter& a) { Under(t).slashMark = a.side; }},
      {"slice", [](Fighter& t, Fighter&) { Under(t).sliceMark = 1; }},
      {"item bomb", [](Fighter& t, Fighter& a) { a.itemInUse = 1; a.bombEffect = 1; Under(t).itemBombMark = 1; }},
      {"special move", [](Fighter& t, Fighter& a) { a.combo = 9; Under(t).specialMoveMark = 1; }},
      {"panel drop", [](Fighter& t, Fighter&) { Under(t).panelDropMark = 1; }},
  };
  for (int side = 1; side <= 2; ++side) {
    for (const Case& c : cases) {
      hitsfield::SetUp();
      auto [t, a] = Roles(side);
      t.counterStance = 1;
      t.action = SpecialMove;
      t.combo = 3;
      // The attacker starts as owner of the time stop and holds C for 1 frame and D for 5.
      a.timeStopOwner = 1;
      a.holdFrames[ButtonC] = 1;
      a.holdFrames[ButtonD] = 5;
      c.place(t, a);

      HitStep(t, a);

      SCOPED_TRACE(testing::Message() << c.what << ", target side " << side);
      EXPECT_EQ(t.hp, 1000);
      EXPECT_EQ(t.combo, 3);
      EXPECT_EQ(t.action, SpecialMove);
      EXPECT_EQ(t.poisoned + t.paralysed + t.confused + t.slideMode + t.sp, 0);
      EXPECT_EQ(a.sp, 0);
      EXPECT_EQ(t.counterStance, 0);
      EXPECT_EQ(t.counterArmed, 1);
      // The counter ends with the stance cleared, the counter armed and counterColumn at 0.
      EXPECT_EQ(t.counterColumn, 0);
      EXPECT_EQ(t.timeStopOwner, 1);
      EXPECT_EQ(a.timeStopOwner, 0);
      EXPECT_EQ(a.holdFrames[ButtonC], 0);
      // Hold C drops 1 to 0 and hold D 5 to 4.
      EXPECT_EQ(a.holdFrames[ButtonD], 4);
      EXPECT_EQ(Battle.timeStop, TimeStopDarkening);
      // The target takes over the time stop with a 60-frame darkening and one darken sound.
      EXPECT_EQ(Battle.timeStopFrames, 60);
      EXPECT_EQ(hitsfield::Count(platform::Call::PlaySoundMem, Assets.DarkenSound), 1);
      const Panel& p = Under(t);
      EXPECT_EQ(p.shotMark + p.chargeShotMark + p.bombBlastMark + p.blastMark + p.punchMark +
                    p.whirlwindMark + p.missileMark + p.cannonMark + p.bladeMark + p.waveMark +
                    p.slashMark + p.sliceMark + p.itemBombMark + p.specialMoveMark + p.panelDropMark,
                0)
          << "the mark is consumed";
    }
  }
}

TEST_F(Hits, CounterIsSilentWhilePaused) {
  Battle.paused = 1;
  p2.counterStance = 1;
  Under(p2).sliceMark = 1;
  HitStep(p2, p1);
  // While paused the counter still starts the darkening but plays no sound.
  EXPECT_EQ(Battle.timeStop, TimeStopDarkening);
  EXPECT_EQ(hitsfield::Count(platform::Call::PlaySoundMem, Assets.DarkenSound), 0);
}

TEST_F(Hits, InvulnerableTargetIsSkippedAndItsMarksKept) {
  p2.invulnerableFrames = 12;
  p1.shotActive = 1;
  Under(p2).shotMark = 1;
  Under(p2).blastMark = 1;
  Under(p2).specialMoveMark = 1;
  // With invulnerable frames left every mark stays on the panel and the shot keeps flying.
  HitStep(p2, p1);
  EXPECT_EQ(p2.hp, 1000);
  EXPECT_EQ(p1.combo, 0);
  EXPECT_EQ(Under(p2).shotMark, 1);
  EXPECT_EQ(Under(p2).blastMark, 1);
  EXPECT_EQ(Under(p2).specialMoveMark, 1);
  EXPECT_EQ(p1.shotActive, 1);

  p2.invulnerableFrames = 0;
  // The same marks strike once the frames are cleared.
  HitStep(p2, p1);
  // The shot and the blast have raised the combo to 2 by the special move.
  EXPECT_EQ(p2.hp, 1000 - 1 - 60 - 304) << "the marks strike once the window closes";
}

TEST_F(Hits, TwoMissilesMeetingDestroyEachOther) {
  // Player 1's missile and player 2's on (1, 4), away from both fighters.
  Battle.MissileSlots[2] = {1, 300, 100, 4, 1};
  Battle.MissileSlots[5] = {1, 300, 100, 4, 1};
  Battle.MissileSlots[3] = {1, 100, 200, 2, 3};
  PanelAt(1, 4).missileMark = 1;
  HitStep(p2, p1);
  EXPECT_EQ(Battle.MissileSlots[2].active, 0);
  EXPECT_EQ(Battle.MissileSlots[5].active, 0);
  // The missile on another panel flies on.
  EXPECT_EQ(Battle.MissileSlots[3].active, 1);
  EXPECT_EQ(PanelAt(1, 4).missileMark, 0);
  EXPECT_EQ(PanelAt(1, 4).burstActive, 1);
  EXPECT_EQ(hitsfield::Count(platform::Call::PlaySoundMem, Assets.ExplosionSound), 1)
      << "one explosion for the two";
  EXPECT_EQ(p2.hp, 1000);
}

TEST_F(Hits, MissilesInDifferentPanelsFlyOn) {
  Battle.MissileSlots[2] = {1, 300, 100, 4, 1};
  // Same row, but columns 4 and 5: the missiles do not meet.
  Battle.MissileSlots[4] = {1, 300, 100, 5, 1};
  HitStep(p2, p1);
  EXPECT_EQ(Battle.MissileSlots[2].active, 1);
  EXPECT_EQ(Battle.MissileSlots[4].active, 1);
}

TEST_F(Hits, BladesAndWavesMeeting) {
  struct Case {
    const char* what;
    int row1, column1, cell1, row2, column2, cell2;
    bool meet;
  } cases[] = {
      {"same panel", 2, 4, 3, 2, 4, 6, true},
      {"neighbours with equal cells", 2, 3, 5, 2, 4, 5, true},
      {"neighbours with different cells", 2, 3, 5, 2, 4, 6, false},
      {"two columns apart", 2, 2, 5, 2, 4, 5, false},
      {"different rows", 1, 4, 5, 2, 4, 5, false},
  };
  for (bool waves : {false, true}) {
    for (const Case& c : cases) {
      hitsfield::SetUp();
      hitsfield::Place(p1, 3, 1);
      hitsfield::Place(p2, 3, 6);
      if (waves) {
        p1.waveOn = 1; p1.waveRow = c.row1; p1.waveColumn = c.column1; p1.waveCell = c.cell1;
        p2.waveOn = 1; p2.waveRow = c.row2; p2.waveColumn = c.column2; p2.waveCell = c.cell2;
        PanelAt(c.row1, c.column1).waveMark = 1;
        PanelAt(c.row2, c.column2).waveMark = 2;
      } else {
        p1.bladeOn = 1; p1.bladeRow = c.row1; p1.bladeColumn = c.column1; p1.bladeCell = c.cell1;
        p2.bladeOn = 1; p2.bladeRow = c.row2; p2.bladeColumn = c.column2; p2.bladeCell = c.cell2;
        PanelAt(c.row1, c.column1).bladeMark = 1;
        PanelAt(c.row2, c.column2).bladeMark = 2;
      }

      HitStep(p2, p1);

      SCOPED_TRACE(testing::Message() << (waves ? "waves: " : "blades: ") << c.what);
      const int on1 = waves ? p1.waveOn : p1.bladeOn;
      const int on2 = waves ? p2.waveOn : p2.bladeOn;
      EXPECT_EQ(on1, c.meet ? 0 : 1);
      EXPECT_EQ(on2, c.meet ? 0 : 1);
      if (c.meet) {
        const Panel& a = PanelAt(c.row1, c.column1);
        const Panel& b = PanelAt(c.row2, c.column2);
        EXPECT_EQ(waves ? a.waveMark + b.waveMark : a.bladeMark + b.bladeMark, 0);
      }
      // A meeting of projectiles costs P2 nothing.
      EXPECT_EQ(p2.hp, 1000);
    }
  }
}

TEST_F(Hits, WaveStrikesEachTargetOnce) {
  Under(p2).waveMark = 1;
  HitStep(p2, p1);
  // A wave takes 60 once and sets waveHitMe; a second wave mark on the target is then left on the
  // panel without damage.
  EXPECT_EQ(p2.hp, 940);
  EXPECT_EQ(p2.waveHitMe, 1);
  p2.invulnerableFrames = 0;
  Under(p2).waveMark = 1;
  HitStep(p2, p1);
  EXPECT_EQ(p2.hp, 940);
  EXPECT_EQ(Under(p2).waveMark, 1);
}

TEST_F(Hits, BarrierTakesNoStaggerFromAnyMark) {
  p2.barrierOn = 1;
  p2.barrierHp = 1000;
  p1.chargeShotActive = 1;
  Under(p2).chargeShotMark = 1;
  Under(p2).punchMark = 1;
  Under(p2).sliceMark = 1;
  Under(p2).specialMoveMark = 1;
  HitStep(p2, p1);
  EXPECT_EQ(p2.hp, 1000);
  // Three hits before the special move: 300 + 2 x 3.
  EXPECT_EQ(p2.barrierHp, 1000 - 40 - 80 - 60 - 306);
  EXPECT_EQ(p2.action, Stand);
  EXPECT_EQ(p2.invulnerableFrames, 0);
}

}  // namespace
