#include "combat/damage.h"

#include "app/catalogue.h"
#include "battle/panel_effects.h"
#include "battle/state/battle_state.h"
#include "combat/hits.h"
#include "platform/platform.h"

void ApplyDamage(Fighter& target, int32_t d) {
  if (target.barrierOn == 1 && !IsDecoy(target)) {
    target.barrierHp -= d;
  } else if (StandsOnKind(target, Light) || target.halfDamageOn == 1) {
    // The guard is used up by this hit, and it wins over a Dark panel.
    target.hp -= d / 2;
    target.halfDamageOn = 0;
  } else if (StandsOnKind(target, Dark)) {
    target.hp -= 2 * d;
  } else if (IsDecoy(target)) {
    target.decoyHp -= d;
  } else {
    target.hp -= d;
  }
}

void ApplyShotDamage(Fighter& target) {
  if (target.barrierOn == 1) {
    target.barrierHp -= 1;
  } else if (IsDecoy(target)) {
    target.decoyHp -= 1;
  } else {
    target.hp -= 1;
  }
}

void Flinch(Fighter& target, bool invulnerable) {
  if (target.barrierOn != 0 || IsDecoy(target)) return;
  target.actionFrame = 0;
  target.action = Hit;
  if (invulnerable) target.invulnerableFrames = 60;
}

void HitFeedback(Fighter& target, Fighter& attacker, const HitCredit& credit) {
  if (!IsDecoy(attacker)) attacker.sp += credit.attackerSp;
  if (!IsDecoy(target)) target.sp += credit.targetSp;

  attacker.combo += credit.combo;
  target.combo = 0;

  // The spark sits on the body: the two big characters are drawn larger.
  target.hitEffectOn = 1;
  const bool big = target.character == Gears || target.character == Go;
  if (big) {
    target.hitEffectY = target.y + 100;
    target.hitEffectX = target.x + (target.side == 1 ? 100 : 162);
  } else {
    target.hitEffectY = target.y + 50;
    target.hitEffectX = target.x + (target.side == 1 ? 40 : 84);
  }

  if (credit.flinch) Flinch(target, credit.invulnerable);
}

bool TryCounter(Fighter& target, Fighter& attacker) {
  if (target.counterStance != 1) return false;
  target.counterStance = 0;
  target.timeStopOwner = 1;
  attacker.timeStopOwner = 0;
  // A press of C or D by the attacker in this very frame is not taken.
  attacker.holdFrames[ButtonC] -= 1;
  attacker.holdFrames[ButtonD] -= 1;
  Battle.timeStop = TimeStopDarkening;
  Battle.timeStopFrames = 60;
  // The shock of the counter runs from the fighter's own column once the
  // darkening is over.
  target.counterArmed = 1;
  target.counterColumn = 0;
  if (Battle.paused == 0) PlaySoundMem(Assets.DarkenSound, PlayBack);
  return true;
}

void PlayExplosionSound() { PlaySoundMem(Assets.ExplosionSound, PlayBack); }
