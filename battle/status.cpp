#include "battle/status.h"

#include <cstdlib>

#include "battle/items.h"
#include "battle/panel_effects.h"
#include "battle/state/battle_state.h"
#include "battle/state/grid.h"
#include "input/virtual_controller.h"

namespace {

bool Every(int n) { return Battle.battleFrame % n == 0; }

// Moves a shown value toward the true one: big gaps close 10 at a time, the
// last few points one at a time so the number visibly ticks into place.
void Follow(int32_t& shown, int32_t real) {
  const int32_t gap = real - shown;
  if (gap == 0) return;
  const int32_t step = std::abs(gap) > 10 ? 10 : 1;
  shown += gap > 0 ? step : -step;
}

// Velocities of the sixteen pieces of a knocked-out fighter: two rings of
// eight directions, the outer ring a little wider on the diagonals.
constexpr double FragmentVelocity[KoFragmentsPerGroup][2] = {
    {0, -0.4}, {0.2, -0.2}, {0.4, 0}, {0.2, 0.2}, {0, 0.4}, {-0.2, 0.2}, {-0.4, 0}, {-0.2, -0.2},
    {0, -0.4}, {0.3, -0.3}, {0.4, 0}, {0.3, 0.3}, {0, 0.4}, {-0.3, 0.3}, {-0.4, 0}, {-0.3, -0.3},
};

void KoFragmentTimers(const Fighter& f) {
  KoFragment* group = Battle.KoFragments[f.side];

  if (Every(3)) {
    for (int i = 0; i < KoFragmentsPerGroup; ++i) {
      if (!group[i].active) continue;
      if (++group[i].cell > 3) group[i].cell = 0;
    }
  }

  // Kept as the game has always behaved: the group moves one step for every
  // active piece in the whole store, so a single burst of sixteen pieces
  // flies sixteen steps per frame.
  int activeSlots = 0;
  for (const auto& g : Battle.KoFragments) {
    for (const KoFragment& k : g) activeSlots += k.active ? 1 : 0;
  }
  for (int n = 0; n < activeSlots; ++n) {
    for (int i = 0; i < KoFragmentsPerGroup; ++i) {
      group[i].x += FragmentVelocity[i][0];
      group[i].y += FragmentVelocity[i][1];
    }
  }
}

void ChargeEffectTimer(Fighter& f) {
  if (!f.charging) {
    f.chargeEffectCell = 0;
    f.chargeEffectCycles = 0;
    return;
  }
  f.chargeEffectCell += 1;
  if (!f.chargeReady) {
    if (f.chargeEffectCell > 6) f.chargeEffectCell = 0;
  } else if (f.chargeEffectCell > 15) {
    f.chargeEffectCell = 7;
  }
  if (f.chargeEffectCell == 0) f.chargeEffectCycles += 1;
}

// A sword or slash effect that has run its four cells ends the special
// move's strike: its marks go and the combo of the move is over.
void EndSpecialMoveEffect(Fighter& f, int32_t& on, int32_t& cell) {
  on = 0;
  cell = 0;
  ClearOnAllPanels(&Panel::specialMoveMark);
  f.combo = 0;
}

void SwordAndSlashTimers(Fighter& f) {
  if (f.longSwordOn && Every(2)) {
    if (++f.longSwordCell > 3) EndSpecialMoveEffect(f, f.longSwordOn, f.longSwordCell);
  }

  if (f.slashOn && Battle.timeStop == TimeStopNone) {
    if (Every(2) && ++f.slashCell > 3) {
      f.slashOn = 0;
      f.slashCell = 0;
      for (auto& row : Battle.PanelGrid) {
        for (Panel& p : row) {
          if (p.slashMark == f.side) p.slashMark = 0;
        }
      }
    }
  } else if (f.slashOn && f.timeStopOwner == 1) {
    if (Every(2) && ++f.slashCell > 3) EndSpecialMoveEffect(f, f.slashOn, f.slashCell);
  }

  if (f.dreamSwordOn && Every(2)) {
    if (++f.dreamSwordCell > 3) EndSpecialMoveEffect(f, f.dreamSwordOn, f.dreamSwordCell);
  }
}

}  // namespace

void StatusUpkeep(Fighter& f) {
  if (f.hp > f.maxHp) f.hp = f.maxHp;  // the only cap on healing
  if (f.barrierHp < 1) {
    f.barrierHp = 0;
    f.barrierOn = 0;
  }
  PanelItemLanding(f);
  PanelOwnershipPass();
}

void StatusTimers(Fighter& f) {
  // Poison stops counting at 1 HP: it never kills, and at 1 HP it never
  // wears off either.
  if (f.poisoned && f.hp > 1) {
    f.poisonFrames -= 1;
    if (f.poisonFrames % 5 == 0) f.hp -= 1;
  }
  if (f.poisoned && f.poisonFrames <= 0) {
    f.poisoned = 0;
    f.poisonFrames = 0;
  }

  if (f.paralysed) {
    f.paralysisFrames -= 1;
    if (f.paralysisFrames <= 0) {
      f.paralysed = 0;
      f.paralysisFrames = 0;
    }
  }

  if (f.confused) {
    f.confusionFrames -= 1;
    if (f.confusionFrames <= 0) {
      f.confused = 0;
      f.confusionFrames = 0;
      f.activeControlType = f.controlType;
      ClearVirtualController(f);
    }
  }
}

void GaugeSmoothing(Fighter& f) {
  Follow(f.shownHp, f.hp);
  Follow(f.shownSp, f.sp);
}

void EffectTimers(Fighter& f) {
  const bool noDarkening = Battle.timeStop == TimeStopNone;

  ChargeEffectTimer(f);
  SwordAndSlashTimers(f);
  KoFragmentTimers(f);

  if (f.hitEffectOn && ++f.hitEffectCell > 4) {
    f.hitEffectOn = 0;
    f.hitEffectCell = 0;
  }
  if (f.itemInUse == 2 && ++f.healEffectFrame > 7) {  // first aid
    f.itemInUse = 0;
    f.healEffectFrame = 0;
  }
  if (f.barrierOn && Every(2) && ++f.barrierCell > 4) f.barrierCell = 0;
  if ((f.poisoned || f.confused) && Every(2) && ++f.ailmentCell > 4) f.ailmentCell = 0;
  if (f.halfDamageEffectOn && ++f.halfDamageEffectCell > 7) {
    f.halfDamageEffectOn = 0;
    f.halfDamageEffectCell = 0;
  }
  if (noDarkening && Every(2) && ++f.bladeCell > 7) f.bladeCell = 0;
  if (noDarkening && Battle.battlePhase == Fighting && Every(3)) {
    if (++f.specialShotCell > 3) f.specialShotCell = 0;
    if (++f.shurikenCell > 5) f.shurikenCell = 0;
  }
}
