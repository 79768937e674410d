#include "battle/panel_change.h"

#include "app/catalogue.h"
#include "battle/state/battle_state.h"
#include "battle/state/grid.h"
#include "platform/platform.h"

namespace {

constexpr int HeldCell = 3;
constexpr int LandingSoundCell = 4;
constexpr int FlashFirstCell = 5;
constexpr int FallSpeed = 30;

int FallStartY(int row) { return 61 * row - 114; }
int LandedY(int row) { return 61 * row + 111; }

}  // namespace

void StartFallingPanel(int row, int column, bool sound) {
  if (!InGrid(row, column)) return;
  Panel& p = PanelAt(row, column);
  p.dropY = FallStartY(row);
  p.changeActive = 1;
  if (sound) PlaySoundMem(Assets.PanelChange1Sound, PlayBack);
}

// The landing is tested before the hold. A landed panel stays landed (each
// later frame sets it back onto its place), so the landing sound is heard
// on the frames the landed panel shows the fifth cell, however the fall and
// the cells fell in step.
void AdvanceFallingPanel(int row, int column) {
  if (!InGrid(row, column)) return;
  Panel& p = PanelAt(row, column);
  if (p.changeActive != 1) return;
  if (!Battle.paused) p.dropY += FallSpeed;
  const bool landed = p.dropY >= LandedY(row);
  if (landed) {
    p.dropY = LandedY(row);
    if (p.changeCell == LandingSoundCell && !Battle.paused) {
      PlaySoundMem(Assets.PanelChange2Sound, PlayBack);
    }
  } else if (p.changeCell >= HeldCell) {
    p.changeCell = HeldCell;
  }
}

void StartFlashPanel(int row, int column) {
  if (!InGrid(row, column)) return;
  Panel& p = PanelAt(row, column);
  p.dropY = LandedY(row);
  p.changeCell = FlashFirstCell;
  p.changeActive = 1;
  if (!Battle.paused && Battle.timeStop == TimeStopNone && Battle.battlePhase == Fighting) {
    PlaySoundMem(Assets.PanelChange2Sound, PlayBack);
  }
}
