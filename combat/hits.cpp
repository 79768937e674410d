// The hit step: every mark lying on the panel under the target is applied,
// in a fixed order, and consumed. Marks that hold a side (blade, wave,
// slash) hit only a fighter of the other side; the others hit whoever
// stands on them, credited to the attacker of this call.
#include "combat/hits.h"

#include <cstdlib>

#include "app/catalogue.h"
#include "battle/state/battle_state.h"
#include "battle/state/grid.h"
#include "combat/damage.h"
#include "platform/platform.h"

namespace {

// Credits of the marks that go through the common feedback.
constexpr HitCredit ShotCredit{1, 0, 1, false, false};
constexpr HitCredit BombBlastCredit{3, 1, 1, true, true};
constexpr HitCredit BlastCredit{4, 2, 1, true, true};
constexpr HitCredit PunchCredit{10, 5, 1, true, false};
constexpr HitCredit WhirlwindCredit{4, 2, 5, true, true};
constexpr HitCredit SpecialAttackCredit{3, 1, 1, true, true};  // missile, cannon, blade, wave, slash, slice

// Charged-shot kinds with a side effect of their own.
constexpr int32_t PullKind = 1;
constexpr int32_t PushKind = 2;
constexpr int32_t GuardKind = 3;
constexpr int32_t ParalysisKind = 5;
constexpr int32_t ConfusionKind = 6;
constexpr int32_t HomingKind = 7;
constexpr int32_t PoisonKind = 8;
constexpr int32_t ShurikenKind = 9;

// The special move whose cannon blows the target back, and the dash that
// may strike each target only once.
constexpr int32_t CannonMove = 6;
constexpr int32_t DashMove = 9;

// Missile records 2 and 3 belong to side 1, 4 and 5 to side 2.
int FirstMissileSlot(const Fighter& f) { return f.side == 2 ? 4 : 2; }

bool AnyMissileFlies(const Fighter& f) {
  const int first = FirstMissileSlot(f);
  return Battle.MissileSlots[first].active != 0 || Battle.MissileSlots[first + 1].active != 0;
}

void Burst(int32_t row, int32_t column) {
  if (InGrid(row, column)) PanelAt(row, column).burstActive = 1;
  PlayExplosionSound();
}

// The side of the other player, as held by the owner-bound marks.
int32_t OtherSide(const Fighter& f) { return f.side == 2 ? 1 : 2; }

// A one-column slide after a kind-1 or kind-2 charged shot: only onto a
// free panel of the target's own side, and never during the decoy's
// counter-attack.
void Shove(Fighter& t, int32_t direction, int32_t mode) {
  const int32_t column = t.column + direction;
  if (!InGrid(t.row, column)) return;
  if (Battle.SideGrid[t.row][column] != OwnerValue(t)) return;
  if (PanelAt(t.row, column).objectHere != 0) return;
  if (t.decoyState == 3) return;
  PanelAt(t.row, t.column).occupant = 0;
  t.column = column;
  t.slideTargetX = t.x + 96 * direction;
  t.slideMode = mode;
}

void ChargeShotSideEffect(Fighter& t, Fighter& a) {
  const int32_t towardAttacker = t.side == 1 ? 1 : -1;
  switch (a.chargeShotKind) {
    case PullKind:
      Shove(t, towardAttacker, 1);
      break;
    case PushKind:
      Shove(t, -towardAttacker, 2);
      break;
    case GuardKind:
      a.halfDamageOn = 1;
      a.halfDamageEffectOn = 1;
      a.halfDamageEffectCell = 0;
      break;
    case ParalysisKind:
      t.paralysed = 1;
      t.paralysisFrames = 60;
      break;
    case ConfusionKind:
      t.confused = 1;
      t.confusionFrames = 80;
      t.activeControlType = Confused;
      break;
    case PoisonKind:
      t.poisoned = 1;
      t.poisonFrames = 600;
      break;
    default:
      break;
  }
}

// A special-attack mark worth d: damage, feedback, unless countered.
void StrikeWith(Fighter& t, Fighter& a, int32_t d, const HitCredit& credit) {
  if (TryCounter(t, a)) return;
  ApplyDamage(t, d);
  HitFeedback(t, a, credit);
}

void ShotMarkCheck(Fighter& t, Fighter& a, Panel& p) {
  if (p.shotMark == 0 || a.shotActive != 1) return;
  if (!TryCounter(t, a)) {
    ApplyShotDamage(t);
    HitFeedback(t, a, ShotCredit);
  }
  p.shotMark = 0;
  a.shotActive = 0;
}

void ChargeShotMarkCheck(Fighter& t, Fighter& a, Panel& p) {
  if (p.chargeShotMark == 0 || a.chargeShotActive != 1) return;
  p.chargeShotMark = 0;
  a.chargeShotActive = 0;
  if (a.chargeShotKind == HomingKind) a.specialShotOn = 0;
  if (a.chargeShotKind == ShurikenKind) a.shurikenOn = 0;
  if (TryCounter(t, a)) return;

  ApplyDamage(t, a.chargeShotDamage);
  const bool invulnerable = a.chargeShotKind != PullKind && a.chargeShotKind != PushKind &&
                            a.chargeShotKind != ParalysisKind;
  HitFeedback(t, a, HitCredit{4, 2, a.chargeShotHits, true, invulnerable});
  // A fighter away on its vanishing slice is out of reach of the extras.
  if (t.sliceState != 2) ChargeShotSideEffect(t, a);
}

void MissileChecks(Fighter& t, Fighter& a, Panel& p) {
  if (!AnyMissileFlies(a)) return;
  if (p.missileMark != 0) {
    p.missileMark = 0;
    if (!TryCounter(t, a)) {
      ApplyDamage(t, 80);
      HitFeedback(t, a, SpecialAttackCredit);
    }
    p.burstActive = 1;
    PlayExplosionSound();
    const int first = FirstMissileSlot(a);
    for (int i = first; i < first + 2; ++i) {
      MissileSlot& m = Battle.MissileSlots[i];
      if (m.active != 0 && m.column == t.column && m.row == t.row) {
        m.active = 0;
        break;
      }
    }
  }
  // Missiles of the two sides that meet destroy each other.
  const int mine = FirstMissileSlot(a), theirs = FirstMissileSlot(t);
  for (int i = mine; i < mine + 2; ++i) {
    for (int j = theirs; j < theirs + 2; ++j) {
      MissileSlot& m = Battle.MissileSlots[i];
      MissileSlot& n = Battle.MissileSlots[j];
      if (m.active == 0 || n.active == 0 || m.column != n.column || m.row != n.row) continue;
      m.active = 0;
      n.active = 0;
      if (InGrid(m.row, m.column)) PanelAt(m.row, m.column).missileMark = 0;
      Burst(m.row, m.column);
    }
  }
}

// Two flying objects in one row meet when they share a column, or stand in
// neighbouring columns showing the same animation cell.
bool Meet(int32_t row1, int32_t column1, int32_t cell1, int32_t row2, int32_t column2,
          int32_t cell2) {
  if (row1 != row2) return false;
  if (column1 == column2) return true;
  return std::abs(column1 - column2) == 1 && cell1 == cell2;
}

void BladeChecks(Fighter& t, Fighter& a, Panel& p) {
  if (p.bladeMark == OtherSide(t)) {
    p.bladeMark = 0;
    a.bladeOn = 0;
    StrikeWith(t, a, 60, SpecialAttackCredit);
  }
  if (a.bladeOn != 0 && t.bladeOn != 0 &&
      Meet(a.bladeRow, a.bladeColumn, a.bladeCell, t.bladeRow, t.bladeColumn, t.bladeCell)) {
    a.bladeOn = 0;
    t.bladeOn = 0;
    if (InGrid(a.bladeRow, a.bladeColumn)) PanelAt(a.bladeRow, a.bladeColumn).bladeMark = 0;
    if (InGrid(t.bladeRow, t.bladeColumn)) PanelAt(t.bladeRow, t.bladeColumn).bladeMark = 0;
  }
}

void WaveChecks(Fighter& t, Fighter& a, Panel& p) {
  // A wave sweeps past its target on several panels but strikes it once.
  if (p.waveMark == OtherSide(t) && t.waveHitMe == 0) {
    p.waveMark = 0;
    t.waveHitMe = 1;
    StrikeWith(t, a, 60, SpecialAttackCredit);
  }
  if (a.waveOn != 0 && t.waveOn != 0 &&
      Meet(a.waveRow, a.waveColumn, a.waveCell, t.waveRow, t.waveColumn, t.waveCell)) {
    a.waveOn = 0;
    t.waveOn = 0;
    if (InGrid(a.waveRow, a.waveColumn)) PanelAt(a.waveRow, a.waveColumn).waveMark = 0;
    if (InGrid(t.waveRow, t.waveColumn)) PanelAt(t.waveRow, t.waveColumn).waveMark = 0;
  }
}

void ItemBombCheck(Fighter& t, Fighter& a, Panel& p) {
  if (p.itemBombMark == 0 || a.itemInUse != 1) return;
  p.itemBombMark = 0;
  a.itemInUse = 0;
  a.itemBombOn = 0;
  a.itemBombColumn = -1;
  if (TryCounter(t, a)) return;
  switch (a.bombEffect) {
    case 1:
      t.poisoned = 1;
      t.poisonFrames = 600;
      break;
    case 2:
      t.paralysed = 1;
      t.paralysisFrames = 60;
      break;
    case 3:
      t.confused = 1;
      t.confusionFrames = 160;
      t.activeControlType = Confused;
      break;
    default:
      break;
  }
}

// The cannon of the cannon special move throws its target to the back
// column of its side, at the fast slide.
void BlowBack(Fighter& t) {
  const int32_t oldColumn = t.column;
  t.slideMode = 2;
  if (InGrid(t.row, t.column)) PanelAt(t.row, t.column).occupant = 0;
  if (t.side == 1) {
    t.column = 1;
    t.slideTargetX = t.x - 96 * (oldColumn - 1);
  } else {
    t.column = 6;
    t.slideTargetX = t.x + 96 * (6 - oldColumn);
  }
  t.slideFast = 1;
}

void SpecialMoveCheck(Fighter& t, Fighter& a, Panel& p) {
  if (p.specialMoveMark == 0 || t.lungeHitMe != 0) return;
  p.specialMoveMark = 0;
  if (!TryCounter(t, a)) {
    const bool cannon = a.specialMoveKind == CannonMove && a.blowBack == 1;
    // 300 + 2 x combo: the panel rules halve or double the whole of it.
    ApplyDamage(t, 2 * (150 + a.combo));
    if (!IsDecoy(t)) t.sp += 10;
    a.combo = 0;
    t.combo = 0;
    Flinch(t, !cannon);
    a.poisoned = 0;
    if (cannon) {
      BlowBack(t);
      a.blowBack = 0;
      a.blowBackDone = 1;
    }
  }
  if (a.specialMoveKind == DashMove) t.lungeHitMe = 1;
}

void PanelDropCheck(Fighter& t, Fighter& a, Panel& p) {
  if (p.panelDropMark == 0) return;
  p.panelDropMark = 0;
  if (TryCounter(t, a)) return;
  ApplyDamage(t, 40);
  t.combo = 0;
}

}  // namespace

void HitStep(Fighter& target, Fighter& attacker) {
  Fighter& t = target;
  Fighter& a = attacker;
  // Each check looks at the panel under the target as it is then: a charged
  // shot that pulls or pushes the target moves the later checks with it.
  auto under = [&t]() -> Panel& { return PanelAt(t.row, t.column); };
  // A fighter in its invulnerability window is passed over altogether: the
  // marks under it stay and may strike once the window closes.
  if (t.invulnerableFrames != 0) return;
  if (!InGrid(t.row, t.column)) return;

  ShotMarkCheck(t, a, under());
  ChargeShotMarkCheck(t, a, under());
  if (!InGrid(t.row, t.column)) return;
  if (under().bombBlastMark != 0) {
    under().bombBlastMark = 0;
    StrikeWith(t, a, 60, BombBlastCredit);
  }
  if (under().blastMark != 0) {
    under().blastMark = 0;
    StrikeWith(t, a, 60, BlastCredit);
  }
  if (under().punchMark != 0) {
    under().punchMark = 0;
    StrikeWith(t, a, 80, PunchCredit);
  }
  if (under().whirlwindMark != 0) {
    under().whirlwindMark = 0;
    StrikeWith(t, a, 60, WhirlwindCredit);
  }
  MissileChecks(t, a, under());
  if (under().cannonMark != 0) {
    under().cannonMark = 0;
    a.cannonOn = 0;
    StrikeWith(t, a, 60, SpecialAttackCredit);
  }
  BladeChecks(t, a, under());
  WaveChecks(t, a, under());
  if (under().slashMark == OtherSide(t)) {
    under().slashMark = 0;
    StrikeWith(t, a, 60, SpecialAttackCredit);
  }
  if (under().sliceMark != 0) {
    under().sliceMark = 0;
    StrikeWith(t, a, 60, SpecialAttackCredit);
  }
  ItemBombCheck(t, a, under());
  SpecialMoveCheck(t, a, under());
  if (!InGrid(t.row, t.column)) return;
  PanelDropCheck(t, a, under());
}
