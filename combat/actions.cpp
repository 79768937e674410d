#include "combat/actions.h"

#include "app/catalogue.h"
#include "battle/items.h"
#include "battle/movement.h"
#include "battle/state/battle_state.h"
#include "battle/state/grid.h"
#include "combat/action_starts.h"
#include "combat/charge.h"
#include "combat/display_values.h"
#include "combat/knockout.h"
#include "combat/shots.h"
#include "combat/signature_attacks.h"
#include "combat/signature_moves.h"
#include "platform/platform.h"

namespace {

const AnimationRow& RowOf(const Fighter& f) {
  return Battle.AnimationTable[f.character][f.action];
}

// Sounds of the action step play only while the fight runs: not paused, no
// darkening, not finished.
void PlayBattleSound(int32_t handle) {
  if (Battle.paused || Battle.timeStop != TimeStopNone || Battle.battlePhase != Fighting) return;
  PlaySoundMem(handle, PlayBack);
}

void MoveTo(Fighter& f, int x, int y, int column, int row) {
  PanelAt(f.row, f.column).occupant = 0;
  f.x = x;
  f.y = y;
  f.column = column;
  f.row = row;
}

// A Step that ends may carry a special on: the leaving and returning steps
// of the vanishing slice, of the jump-in slash and of the decoy's
// counter-attack. True when the step was taken over.
bool StepContinuation(Fighter& self, Fighter& opponent) {
  const int fwd = Forward(self);

  if (self.specialMoveKind == 7 && self.timeStopOwner == 1) {
    if (self.sliceState == 1) {  // jump-in slash: in to strike
      self.sliceState = 2;
      StartAction(self, SpecialMove);
      return true;
    }
    if (self.sliceState == 3) {  // and back two panels
      MoveTo(self, self.x - 192 * fwd, self.y, self.column - 2 * fwd, self.row);
      self.sliceState = 0;
      StartAction(self, Stand);
      return true;
    }
  }

  if (self.decoyState == 2) {  // the decoy broke: counter-attack from behind
    self.decoyTargetColumn = opponent.column;
    self.decoyTargetRow = opponent.row;
    self.away = 1;
    self.decoyState = 3;
    StartAction(self, SpecialMove);
    return true;
  }
  if (self.decoyState == 4) {  // back home after the counter-attack
    MoveTo(self, self.decoyX, self.decoyY, self.decoyColumn, self.decoyRow);
    self.holdTimer = 0;
    self.specialMoveKind = 0;
    self.away = 0;
    self.decoyState = 0;
    StartAction(self, Stand);
    return true;
  }

  if (self.sliceState == 1) {  // vanishing slice: strike if the way is free
    self.targetColumn = opponent.column;
    self.targetRow = opponent.row;
    const Panel& front = PanelAt(opponent.row, opponent.column - fwd);
    if (front.objectHere == 0 && front.occupant == 0) {
      self.away = 1;
      self.sliceState = 2;
      StartAction(self, SpecialAttack);
    } else {
      self.sliceState = 0;
      StartAction(self, Stand);
    }
    return true;
  }
  if (self.sliceState == 3) {  // back home after the slice
    MoveTo(self, self.homeX, self.homeY, self.homeColumn, self.homeRow);
    self.holdTimer = 0;
    self.specialAttackKind = 0;
    self.away = 0;
    self.sliceState = 0;
    StartAction(self, Stand);
    return true;
  }
  return false;
}

// 1. Actions whose frames have run out end; a hit and a special move hold
// their last frame through the effect of a darkening.
void EndOfAction(Fighter& self, Fighter& opponent) {
  const int total = RowOf(self).totalFrames;
  if (self.actionFrame < total) return;
  if ((self.action == Hit || self.action == SpecialMove) && Battle.timeStop == TimeStopEffect) {
    self.actionFrame = total - 1;
    return;
  }
  if (self.action == Step && StepContinuation(self, opponent)) return;
  StartAction(self, Stand);
}

// 2 and 3. Shots and thrown bombs leave the hand at frame 2F of the
// animation.
void Spawns(Fighter& self) {
  const int launchFrame = 2 * RowOf(self).framesPerCell;
  if (self.actionFrame != launchFrame) return;

  if (self.action == Shot) {
    LaunchShot(self);
    PlayBattleSound(Assets.ShotSound);
    return;
  }
  if (self.action != Throw) return;

  if (self.itemInUse == 1 && self.usedItem >= PoisonBomb && self.usedItem <= ConfusionBomb) {
    const bool tall = self.character == Gears || self.character == Go;
    self.itemBombOn = 1;
    self.itemBombX = self.side == 1 ? self.x + 130 : self.x + 50;
    self.itemBombY = tall ? self.y + 125 : self.y + 65;
    self.bombEffect = self.usedItem + 1;
    PlayBattleSound(Assets.BombShotSound);
  } else if (self.itemInUse != 1 && self.chargeShotFiring == 1) {
    LaunchChargedShot(self);
    PlayBattleSound(Assets.ChargeShotSound);
  }
}

// 6. The darkening of this fighter's special move has run out: the move
// itself begins after the dark phase and is over after the effect phase.
void EndOfDarkening(Fighter& self) {
  if (Battle.timeStopFrames != 0 || self.timeStopOwner != 1 || self.itemInUse == 3) return;
  self.actionFrame = 0;
  if (Battle.timeStop == TimeStopDarkening) {
    if (self.specialMoveKind == 7) {
      self.sliceState = 1;  // the jump-in slash starts with a step
      StartAction(self, Step);
    } else {
      StartAction(self, SpecialMove);
    }
  } else if (Battle.timeStop == TimeStopEffect) {
    self.timeStopOwner = 0;
    self.specialMoveAllowed = 0;
    StartAction(self, Stand);
  }
}

// 8. A hit or paralysis cancels whatever special was running: the move's
// own take-backs first (the jump-in slash must be back before the slice's
// cancel looks at sliceState), then the attack's.
void CancelOnHit(Fighter& self, Fighter& opponent) {
  if (!self.paralysed && self.action != Hit) return;
  CancelSpecialMove(self, opponent);
  CancelSpecial(self);
  self.specialAttackKind = 0;
  self.specialMoveKind = 0;
  self.itemInUse = 0;
}

// 11. Positions and cells only the heads-up display reads.
void DisplayValues(Fighter& self) {
  RefreshHudValues(self);

  if (self.itemInUse == 3) {  // a darkening item names itself, not a special
    self.specialAttackKind = 0;
    self.specialMoveKind = 0;
  }
}

// 13. While invulnerable the fighter blinks, shown one frame in seven.
void InvulnerabilityBlink(Fighter& self, const Fighter& opponent) {
  if (self.invulnerableFrames < 1) {
    if (self.decoyState != 1) {
      self.blinkCounter = 0;
      if (self.hp > 0) self.visible = 1;
    }
    self.invulnerableFrames = 0;
    return;
  }
  if (Battle.paused) return;
  if (Battle.timeStop == TimeStopNone) self.invulnerableFrames -= 1;
  if (opponent.specialMoveKind == 6 && self.slideMode == 2) {
    // Blown back by the cannon: the back-column strike must find the target.
    self.invulnerableFrames = 0;
    self.blinkCounter = 0;
    self.visible = 1;
    return;
  }
  self.blinkCounter += 1;
  if (self.blinkCounter < 3) self.visible = 0;
  if (self.blinkCounter > 6) {
    self.blinkCounter = 0;
    self.visible = 1;
  }
}

// 14. The special attack comes back 10 frames after the last of its effects
// has ended. Kept as the game has always behaved: the action step runs
// while paused, and so does this recharge.
void SpecialAttackRecharge(Fighter& self) {
  if (Battle.timeStop != TimeStopNone || SpecialObjectsOut(self) || self.sliceState != 0 ||
      self.decoyState >= 2 || self.specialAttackReady != 0 || self.action == SpecialAttack ||
      self.action == SpecialMove) {
    return;
  }
  self.specialAttackRecharge += 5;
  if (self.specialAttackRecharge > 49) {
    self.specialAttackRecharge = 50;
    self.specialAttackReady = 1;
  }
}

}  // namespace

void FighterInput(Fighter& self, Fighter& opponent) {
  // Every start of this frame is judged on how the fighter stood when the
  // step began: a move or a shot started here does not stop an item used in
  // the same frame (the last start wins the action).
  const bool standing = self.action == Stand && self.slideMode == 0;
  if (standing) {
    TryMove(self);
    ActionStarts(self, opponent);
  }

  // The aimed explosion keeps aiming only while B is held.
  if (self.aiming && !Held(self, ButtonB)) {
    self.aiming = 0;
    self.actionFrame = 5 * Battle.AnimationTable[self.character][SpecialAttack].framesPerCell;
  }

  InventoryInput(self, opponent, standing);

  // The vanishing slice leaves with its step. When a later start of the same
  // frame (the special-move request, an item) took the action over, the
  // slice is abandoned; left pending, it would set off at the end of some
  // later step from a home the fighter has since left.
  if (self.sliceState == 1 && self.action != Step) self.sliceState = 0;
  ChargeStep(self, opponent);
}

void FighterActionStep(Fighter& self, Fighter& opponent) {
  EndOfAction(self, opponent);
  Spawns(self);
  ChargeUpkeep(self);
  SpecialAttackFrames(self, opponent);
  EndOfDarkening(self);
  SpecialMoveFrames(self, opponent);
  CancelOnHit(self, opponent);
  if (self.sp > 99) self.sp = 100;
  KnockOutCheck(self, opponent);
  DisplayValues(self);
  PanelAt(self.row, self.column).occupant = self.side;
  InvulnerabilityBlink(self, opponent);
  SpecialAttackRecharge(self);
}

void StartAction(Fighter& f, int action) {
  f.action = action;
  f.actionFrame = 0;
}
