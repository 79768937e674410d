// The screen darkening shared by special moves and the darkening items:
// None -> Darkening (60 frames, nothing moves) -> Effect (up to 90 frames,
// only the owner and fighters in Hit animate) -> None. The battle frame
// counts timeStopFrames down; this step turns the states over when the count
// has run out.
#include "battle/darkening.h"

#include "app/catalogue.h"
#include "battle/items.h"
#include "battle/state/battle_state.h"
#include "platform/platform.h"

void StartDarkening(Fighter& user, Fighter& opponent) {
  user.actionFrame = 0;
  user.action = Stand;
  user.timeStopOwner = 1;
  // A darkening item's owner lets go of its darkening only on the first
  // frame after it: a darkening the opponent starts in that very frame
  // takes the ownership over, as a counter does, so that there is never
  // more than one owner (two would freeze each other's clocks and effects).
  opponent.timeStopOwner = 0;
  // A press of C or D by the opponent in this very frame is not taken.
  opponent.holdFrames[ButtonC] -= 1;
  opponent.holdFrames[ButtonD] -= 1;
  Battle.timeStop = TimeStopDarkening;
  Battle.timeStopFrames = 60;
  if (Battle.paused == 0) PlaySoundMem(Assets.DarkenSound, PlayBack);
}

namespace {

// The owner struck or numbed before its move has begun loses the darkening.
void Interruption(Fighter& f) {
  if (Battle.timeStop != TimeStopDarkening || f.timeStopOwner != 1) return;
  if (f.paralysed == 0 && f.action != Hit) return;
  Battle.timeStop = TimeStopNone;
  Battle.timeStopFrames = 0;
  f.timeStopOwner = 0;
  f.paralysed = 0;
  f.paralysisFrames = 0;
  f.decoyState = 0;
  StopSoundMem(Assets.DarkenSound);
}

void NoDarkening(Fighter& f) {
  Battle.timeStopFrames = 0;
  f.timeStopOwner = 0;
  if (f.itemInUse == 3) {
    // The darkening item is over: whatever it left on the panels goes too.
    for (auto& row : Battle.PanelGrid) {
      for (Panel& p : row) {
        if (p.slashMark == f.side) {
          p.warning = 0;
          p.slashMark = 0;
        }
      }
    }
    f.specialAttackKind = 0;
    f.specialMoveKind = 0;
    f.itemInUse = 0;
  }
  for (FallingMissile& m : Battle.FallingMissiles) m = FallingMissile{};
}

void EndEffect() {
  Battle.timeStop = TimeStopNone;
  Battle.timeStopFrames = 0;
  for (auto& row : Battle.PanelGrid) {
    for (Panel& p : row) p.specialMoveMark = 0;
  }
}

void Visibility(Fighter& f) {
  const bool finished = Battle.battlePhase == Finished;
  if (f.blinkCounter == 0) {
    // After the knock-out burst the fallen fighter stays out of sight.
    if (!(finished && Battle.phaseFrames >= 40)) f.visible = 1;
  } else if (finished && Battle.phaseFrames < 40) {
    f.visible = 1;
  }
}

}  // namespace

void ItemAndDarkeningStep(Fighter& self, Fighter& opponent) {
  const int32_t t = Battle.timeStopFrames;

  Interruption(self);

  if (t <= 0) {
    switch (Battle.timeStop) {
      case TimeStopNone:
        NoDarkening(self);
        break;
      case TimeStopDarkening:
        Battle.timeStop = TimeStopEffect;
        Battle.timeStopFrames = 90;
        break;
      case TimeStopEffect:
        EndEffect();
        break;
      default:
        break;
    }
  }

  Visibility(self);

  // The item's own work. It reads the count left (timeStopFrames, 90 on the
  // first Effect frame) at its start.
  if (Battle.timeStop == TimeStopEffect && self.itemInUse == 3 && opponent.timeStopOwner != 1) {
    ItemEffectStep(self, opponent);
  }
}
