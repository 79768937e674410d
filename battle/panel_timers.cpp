/*
 * Steps each panel's time-based effects once per pass: whirlwind, then burst, then the
 * panel-change animation, then each field object's spark. Whirlwinds stand still during a
 * darkening; bursts and panel changes keep running.
 */
#include "battle/panel_timers.h"

#include "battle/state/battle_state.h"

namespace {

void WhirlwindTimer(Panel& p) {
  if (Battle.timeStop != TimeStopNone || p.whirlwindOn != 1) return;
  if (Battle.battleFrame % 4 == 0) p.whirlwindCell = p.whirlwindCell == 0 ? 1 : 0;
  p.whirlwindFrames -= 1;
  if (p.whirlwindFrames <= 0) {
    p.whirlwindOn = 0;
    p.whirlwindMark = 0;
    if (Battle.P1.whirlwindOut == 1) Battle.P1.whirlwindOut = 0;
    if (Battle.P2.whirlwindOut == 1) Battle.P2.whirlwindOut = 0;
  }
}

// The explosions of the cannon's back-column strike end the cannon's special
// move: its marks on the two outer columns go and so does the combo.
void EndCannonStrike() {
  for (int row = 1; row <= 3; ++row) {
    PanelAt(row, 1).specialMoveMark = 0;
    PanelAt(row, 6).specialMoveMark = 0;
  }
  // P1 is tested first, so at most one fighter's combo is cleared.
  if (Battle.P1.timeStopOwner == 1) {
    Battle.P1.combo = 0;
  } else if (Battle.P2.timeStopOwner == 1) {
    Battle.P2.combo = 0;
  }
}

void BurstTimer(Panel& p) {
  if (!p.burstActive) return;
  p.burstFrame += 1;
  if (p.burstFrame < 14) return;
  p.bombBlastMark = 0;
  p.blastMark = 0;
  if (Battle.timeStop == TimeStopEffect &&
      (Battle.P1.specialMoveKind == 6 || Battle.P2.specialMoveKind == 6)) {
    EndCannonStrike();
  }
  p.burstActive = 0;
  // Left at -1, the next burst ends on its 15th frame, as the count climbs to 14.
  p.burstFrame = -1;
  p.warning = 0;
}

void PanelChangeTimer(Panel& p) {
  if (!p.changeActive) return;
  // One cell every second frame: from cell 0 the count reaches 11 after about 22 frames, so cell
  // 10 lasts two frames.
  if (Battle.battleFrame % 2 == 0) p.changeCell += 1;
  if (p.changeCell >= 11) {
    p.changeActive = 0;
    p.changeCell = 0;
  }
}

}  // namespace

void PanelTimers() {
  for (auto& row : Battle.PanelGrid) {
    for (Panel& p : row) {
      WhirlwindTimer(p);
      BurstTimer(p);
      PanelChangeTimer(p);
    }
  }

  for (FieldObject& o : Battle.FieldObjects) {
    if (!o.sparkOn) continue;
    // Shows cells 1 to 4, then switches off.
    if (++o.sparkCell > 4) {
      o.sparkOn = 0;
      o.sparkCell = 0;
    }
  }
}
