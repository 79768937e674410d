#include "combat/action_starts.h"

#include "app/catalogue.h"
#include "battle/darkening.h"
#include "battle/state/battle_state.h"
#include "battle/state/grid.h"
#include "combat/actions.h"
#include "combat/signature_attacks.h"
#include "platform/platform.h"

namespace {

constexpr int SpecialMoveCost = 50;

bool BattleRunning() {
  return !Battle.paused && Battle.timeStop == TimeStopNone && Battle.battlePhase == Fighting;
}

void StartSpecialAttack(Fighter& self) {
  if (self.character == AsshukuKeishiki) {
    self.specialAttackKind = GetRand(9) + 1;
    // The random character's timing changes with every use, and the change
    // stays in the table for the rest of the run.
    AnimationRow& row = Battle.AnimationTable[AsshukuKeishiki][SpecialAttack];
    row.framesPerCell = GetRand(4) + 1;
    row.totalFrames = row.cellCount * row.framesPerCell;
  } else {
    self.specialAttackKind = self.character + 1;
  }

  PrepareSpecialAttack(self);
  if (self.specialAttackKind == 10) {
    StartAction(self, Step);  // the vanishing slice leaves with a step
  } else {
    StartAction(self, SpecialAttack);
  }
  self.specialAttackReady = 0;
  self.specialAttackRecharge = 0;
}

// Some special moves need room in front of the fighter.
bool SpecialMoveAllowedNow(const Fighter& self, int kind) {
  const int fwd = Forward(self);
  switch (kind) {
    case 2:  // a block needs a free front panel
      return InGrid(self.row, self.column + fwd) &&
             PanelAt(self.row, self.column + fwd).objectHere == 0;
    case 4:  // the counter stance cannot be taken while invulnerable
      return self.invulnerableFrames <= 0;
    case 7: {  // the jump-in slash lands two panels ahead
      if (IsBorder(self.row, self.column + 3 * fwd)) return false;
      const Panel& landing = PanelAt(self.row, self.column + 2 * fwd);
      return landing.objectHere == 0 && landing.occupant == 0;
    }
    default:
      return true;
  }
}

void StartCounterStance(Fighter& self) {
  self.hitEffectOn = 1;
  self.hitEffectCell = 0;
  self.hitEffectX = self.side == 1 ? self.x + 40 : self.x + 90;
  self.hitEffectY = self.y + 16;
  self.counterStance = 1;
  self.counterStanceFrames = 30;
  StartAction(self, SpecialMove);
  if (BattleRunning()) PlaySoundMem(Assets.CounterSound, PlayBack);
}

void RequestSpecialMove(Fighter& self, Fighter& opponent) {
  const int kind = self.character == AsshukuKeishiki ? GetRand(9) + 1 : self.character + 1;
  // A refused request changes nothing and costs nothing.
  if (!SpecialMoveAllowedNow(self, kind)) return;

  self.specialMoveKind = kind;
  self.specialMoveAllowed = 1;
  if (kind == 6) self.blowBack = 0;
  if (kind == 9) self.lungeStartX = self.x;
  if (kind == 10) self.decoyFrames = 1800;

  if (kind == 4) {
    StartCounterStance(self);
  } else {
    StartDarkening(self, opponent);
  }
  self.sp -= SpecialMoveCost;
  self.actionFrame = 0;
  self.specialAttackReady = 0;
  self.specialAttackRecharge = 0;
}

}  // namespace

bool SpecialObjectsOut(const Fighter& f) {
  const int firstSlot = f.side == 1 ? 2 : 4;
  return f.bombOn || f.whirlwindOut || Battle.MissileSlots[firstSlot].active ||
         Battle.MissileSlots[firstSlot + 1].active || f.bladeOn || f.waveOn || f.slashOn ||
         f.away;
}

void ActionStarts(Fighter& self, Fighter& opponent) {
  if (Pressed(self, ButtonA)) StartAction(self, Shot);

  if (SpecialObjectsOut(self) || self.specialAttackReady != 1) return;
  if (Pressed(self, ButtonB)) StartSpecialAttack(self);
  if (Pressed(self, ButtonC) && self.sp >= SpecialMoveCost) RequestSpecialMove(self, opponent);
}
