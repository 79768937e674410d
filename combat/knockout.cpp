#include "combat/knockout.h"

#include "app/catalogue.h"
#include "battle/state/battle_state.h"
#include "combat/actions.h"
#include "platform/platform.h"

namespace {

// Where each piece starts, around the centre of the fighter's body.
constexpr double FragmentOffset[KoFragmentsPerGroup][2] = {
    {0, -4},   {3, -3},      {4, 0}, {3, 3},     {0, 4}, {-3, 3},     {-4, 0}, {-3, -3},
    {0, -4},   {3.6, -3.6},  {4, 0}, {3.6, 3.6}, {0, 4}, {-3.6, 3.6}, {-4, 0}, {-3.6, -3.6},
};

constexpr int KoBurstFrame = 40;  // frames after the end of the battle

}  // namespace

void StartKoBurst(Fighter& self) {
  self.visible = 0;
  const bool tall = self.character == Gears || self.character == Go;
  int cx = 0;
  int cy = 0;
  if (tall) {
    cx = self.side == 1 ? self.x + 90 : self.x + 170;
    cy = self.y + 120;
  } else {
    cx = self.side == 1 ? self.x + 50 : self.x + 90;
    cy = self.y + 70;
  }
  KoFragment* group = Battle.KoFragments[self.side];
  for (int i = 0; i < KoFragmentsPerGroup; ++i) {
    group[i].active = 1;
    group[i].x = cx + FragmentOffset[i][0];
    group[i].y = cy + FragmentOffset[i][1];
    group[i].cell = 0;
  }
  PlaySoundMem(Assets.KoSound, PlayBack);  // heard even while paused
}

void KnockOutCheck(Fighter& self, Fighter& opponent) {
  if (self.hp >= 1) return;
  self.hp = 0;
  self.charging = 0;
  // During a darkening the fall waits until the darkening is over. Down has
  // a one-frame row, so it ends every frame and is set again here.
  if (Battle.timeStop == TimeStopNone) {
    StartAction(self, Down);
    Battle.battlePhase = Finished;
  }
  self.barrierOn = 0;
  self.poisoned = 0;
  self.confused = 0;
  self.decoyState = 0;
  self.invulnerableFrames = 0;
  opponent.won = 1;

  if (Battle.battlePhase == Finished && Battle.phaseFrames == KoBurstFrame) StartKoBurst(self);
}
