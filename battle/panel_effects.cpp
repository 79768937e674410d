#include "battle/panel_effects.h"

#include "battle/state/battle_state.h"
#include "platform/platform.h"

bool StandsOnKind(const Fighter& f, int kind) {
  if (f.row < 0 || f.row >= GridRows || f.column < 0 || f.column >= GridColumns) return false;
  return PanelAt(f.row, f.column).image == 2 * kind + (f.side - 1);
}

void PanelEffects(Fighter& self, Fighter&) {
  if (StandsOnKind(self, Fire)) {
    // Fire burns 1 HP every tenth frame but never takes the last one.
    if (self.hp > 1 && Battle.battleFrame % 10 == 0) self.hp -= 1;
  } else if (StandsOnKind(self, Water)) {
    // Set to 20 by the step onto the water and counted down here in the same
    // frame: the fighter gets no input step in the 19 frames that follow.
    self.waterStunFrames -= 1;
    if (self.waterStunFrames < 0) self.waterStunFrames = 0;
  } else if (StandsOnKind(self, Iron)) {
    if (!self.paralysed && self.decoyState < 2 && GetRand(120) == 0) {
      self.paralysed = 1;
      self.paralysisFrames = 60;
    }
  }
  // Leaving the water, even by a slide, clears the stun at once.
  if (!StandsOnKind(self, Water)) self.waterStunFrames = 0;
}

namespace {

// A stolen panel runs down only once the stolen neighbour deeper in its true
// owner's half has gone back.
void RunDownStolenPanel(int row, int column) {
  Panel& p = PanelAt(row, column);
  const int neighbourColumn = p.trueOwner == 1 ? column + 1 : column - 1;
  if (neighbourColumn < 0 || neighbourColumn >= GridColumns) {
    p.stealFrames -= 1;  // beyond the field: nothing holds it
    return;
  }
  if (PanelAt(row, neighbourColumn).stealFrames == 0) p.stealFrames -= 1;
}

}  // namespace

void PanelOwnershipPass() {
  const bool running = Battle.paused == 0;
  const bool fighting =
      running && Battle.timeStop == TimeStopNone && Battle.battlePhase == Fighting;

  for (int r = 0; r < GridRows; ++r) {
    for (int c = 0; c < GridColumns; ++c) {
      Panel& p = PanelAt(r, c);
      if (fighting && p.stolen) RunDownStolenPanel(r, c);

      if (p.stolen && p.stealFrames <= 0) {
        // Nobody may be standing on it or away from home when it goes back.
        if (Battle.P1.away || Battle.P2.away || p.occupant) {
          p.stealFrames = 1;
        } else {
          p.stolen = 0;
          Battle.SideGrid[r][c] = p.trueOwner;
          p.ownerShown = p.trueOwner;
          p.stealFrames = 0;
        }
      }

      // In its last 200 frames a stolen panel blinks between both colours.
      if (running && p.stolen && p.stealFrames <= 200) {
        p.stealBlink += 1;
        p.ownerShown = p.stealBlink < 10 ? 0 : 1;
        if (p.stealBlink >= 20) p.stealBlink = 0;
      }

      p.image = 2 * Battle.StageKindGrid[r][c] + (p.ownerShown != 0 ? 1 : 0);
    }
  }
}
