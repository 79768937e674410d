#include "combat/charge.h"

#include "app/catalogue.h"
#include "battle/state/battle_state.h"
#include "combat/actions.h"
#include "combat/shots.h"
#include "platform/platform.h"

namespace {

bool BattleRunning() {
  return !Battle.paused && Battle.timeStop == TimeStopNone && Battle.battlePhase == Fighting;
}

// The kind is chosen on the first frame of a charge. The random character
// draws one; the others shoot their own, except that a charge begun while
// the opponent reels from a hit keeps the kind of the previous one.
void ChooseKind(Fighter& self, const Fighter& opponent) {
  if (self.character == AsshukuKeishiki) {
    self.chargeShotKind = GetRand(9);
  } else if (opponent.action != Hit) {
    self.chargeShotKind = self.character;
  }
}

}  // namespace

void ChargeStep(Fighter& self, const Fighter& opponent) {
  const bool aHeld = Held(self, ButtonA);
  const bool nothingInFlight =
      self.chargeShotActive == 0 && self.specialShotOn == 0 && self.shurikenOn == 0;
  // A full charge survives a step even when A is let go during it.
  const bool keptThroughStep = !aHeld && self.action == Step && self.chargeReady == 1;

  if ((aHeld && nothingInFlight) || keptThroughStep) {
    if (BattleRunning()) self.chargeFrames += 1;
    if (self.chargeFrames == 1) ChooseKind(self, opponent);
    self.charging = 1;
    const int time = ChargeTime(self.chargeShotKind);
    if (self.chargeFrames >= time) {
      self.chargeReady = 1;
      if (self.chargeFrames == time) self.chargeEffectCell = 7;
    }
    return;
  }

  if (self.chargeReady == 1) {
    StartAction(self, Throw);
    self.chargeShotFiring = 1;
    self.chargeShotHits = ChargedShotHits(self.chargeShotKind);
    self.chargeShotDamage = ChargedShotDamage(self.chargeShotKind);
  }
  self.charging = 0;
  self.chargeReady = 0;
}

void ChargeUpkeep(Fighter& self) {
  if (self.action != Stand && self.action != Step) {
    self.chargeFrames = 0;
    self.charging = 0;
    self.chargeReady = 0;
  }

  if (!BattleRunning()) {
    StopSoundMem(Assets.ChargeSound);
    StopSoundMem(Assets.ChargeCompleteSound);
    return;
  }
  // Kept as the game has always behaved: the charge sound restarts on every
  // frame of the charge effect's first cycle.
  if (self.chargeEffectCycles == 1) PlaySoundMem(Assets.ChargeSound, PlayBack);
  if (!Battle.P1.charging && !Battle.P2.charging) StopSoundMem(Assets.ChargeSound);
  if (self.charging == 1 && self.chargeFrames == ChargeTime(self.chargeShotKind)) {
    PlaySoundMem(Assets.ChargeCompleteSound, PlayBack);
  }
}
