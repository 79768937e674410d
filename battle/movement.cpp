#include "battle/movement.h"

#include "battle/state/battle_state.h"
#include "combat/actions.h"

namespace {

constexpr int ColumnWidth = 96;  // pixels between two columns
constexpr int RowHeight = 60;    // pixels between two rows
constexpr int WaterStunStart = 20;
constexpr int SlideSpeed = 25;
constexpr int FastSlideSpeed = 125;

struct Direction {
  int button;
  int dRow;
  int dColumn;
};

// Tried in this order; the first one pressed this frame is the only one.
constexpr Direction Directions[4] = {
    {ButtonUp, -1, 0},
    {ButtonDown, 1, 0},
    {ButtonLeft, 0, -1},
    {ButtonRight, 0, 1},
};

// Player 1 walks on owner 0 and never where player 2 stands; player 2 the
// other way round. The border (-1) belongs to nobody.
bool MayEnter(const Fighter& f, int row, int column) {
  if (row < 0 || row >= GridRows || column < 0 || column >= GridColumns) return false;
  const int32_t owner = Battle.SideGrid[row][column];
  const Panel& panel = PanelAt(row, column);
  if (f.side == 1) return owner == 0 && panel.occupant != 2;
  return owner == 1 && panel.occupant != 1;
}

}  // namespace

void TryMove(Fighter& f) {
  if (f.action != Stand || f.slideMode != 0) return;

  const Direction* dir = nullptr;
  for (const Direction& d : Directions) {
    if (Pressed(f, d.button)) {
      dir = &d;
      break;
    }
  }
  if (dir == nullptr) return;

  const int row = f.row + dir->dRow;
  const int column = f.column + dir->dColumn;
  if (!MayEnter(f, row, column)) return;
  Panel& target = PanelAt(row, column);
  if (target.objectHere != 0) return;

  // Water of the mover's own colour takes its input away for a while.
  const int32_t ownWater = 2 * Water + (f.side == 1 ? 0 : 1);
  if (target.image == ownWater) f.waterStunFrames = WaterStunStart;

  f.x += dir->dColumn * ColumnWidth;
  f.y += dir->dRow * RowHeight;
  PanelAt(f.row, f.column).occupant = 0;
  f.row = row;
  f.column = column;
  StartAction(f, Step);
}

void SlideStep(Fighter& f) {
  if (f.slideMode == 0) return;

  // Mode 1 runs toward the opponent's half, mode 2 toward the own back edge.
  const bool towardRight = (f.slideMode == 1) == (f.side == 1);
  const int step = (f.slideMode == 2 && f.slideFast == 1) ? FastSlideSpeed : SlideSpeed;

  bool arrived;
  if (towardRight) {
    f.x += step;
    arrived = f.x >= f.slideTargetX;
  } else {
    f.x -= step;
    arrived = f.x <= f.slideTargetX;
  }
  if (!arrived) return;

  f.x = f.slideTargetX;
  if (f.slideMode == 2) f.slideFast = 0;
  f.slideMode = 0;
}
