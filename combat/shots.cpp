#include "combat/shots.h"

#include "battle/state/battle_state.h"
#include "battle/state/grid.h"

namespace {

constexpr int HomingKind = 7;    // Gears' homing special shot
constexpr int ShurikenKind = 9;  // ShigotoShinobi's shuriken from the far edge

// A fighter that jumps forward (a slice, a jump-in slash) can leave its
// travelling shot's offset pointing past the grid for one frame: the grid
// helpers treat such cells as border and never write them.
void SetShotMark(int row, int column, int value) {
  SetPanelField(row, column, &Panel::shotMark, value);
}

void SetChargeShotMark(int row, int column, int value) {
  SetPanelField(row, column, &Panel::chargeShotMark, value);
}

// The homing shot and the shuriken mark the panel under them and clear the
// panels either side, so their mark follows them from panel to panel.
void MarkUnderProjectile(const Fighter& f) {
  MarkUnderObject(f.chargeShotRow, f.chargeShotColumn, &Panel::chargeShotMark, 1);
}

void EndChargedShot(Fighter& f) {
  f.chargeShotActive = 0;
  f.specialShotOn = 0;
  f.shurikenOn = 0;
}

// The normal shot: one column forward per frame from the owner's current
// column, so the shot shifts with its owner when the owner steps.
void NormalShotStep(Fighter& f) {
  if (!f.shotActive) {
    f.shotActive = 0;
    f.shotMoving = 0;
    f.shotOffset = 0;
    f.shotRow = 0;
    return;
  }
  const int fwd = Forward(f);
  if (f.shotMoving && !IsBorder(f.shotRow, f.column + f.shotOffset)) f.shotOffset += fwd;
  const int column = f.column + f.shotOffset;
  if (IsBorder(f.shotRow, column)) {
    SetShotMark(f.shotRow, column, 0);
    f.shotActive = 0;
  } else {
    SetShotMark(f.shotRow, column, 1);
  }
  SetShotMark(f.shotRow, column - fwd, 0);
}

void PlainChargedShotStep(Fighter& f) {
  const int fwd = Forward(f);
  if (f.chargeShotMoving && !IsBorder(f.chargeShotRow, f.column + f.chargeShotColumn)) {
    f.chargeShotColumn += fwd;
  }
  const int column = f.column + f.chargeShotColumn;
  if (IsBorder(f.chargeShotRow, column)) {
    SetChargeShotMark(f.chargeShotRow, column, 0);
    f.chargeShotActive = 0;
  } else {
    SetChargeShotMark(f.chargeShotRow, column, 1);
  }
  SetChargeShotMark(f.chargeShotRow, column - fwd, 0);
}

// Flies forward 10 px per frame; true once it has left the screen.
bool HomingForward(Fighter& f) {
  if (f.side == 1) {
    if (f.specialShotX < 640) {
      f.specialShotX += 10;
      return false;
    }
  } else if (f.specialShotX > -50) {
    f.specialShotX -= 10;
    return false;
  }
  return true;
}

// The homing shot flies straight until it reaches the column in front of
// the opponent; there it turns one row toward the opponent, once.
void HomingShotStep(Fighter& f, const Fighter& opponent) {
  const int rowTop = PanelAt(f.chargeShotRow, 1).top - 45;
  switch (f.specialShotState) {
    case 0: {
      if (HomingForward(f)) {
        EndChargedShot(f);
        break;
      }
      const int front = f.side == 1 ? opponent.column - 1 : opponent.column + 1;
      if (f.chargeShotColumn == front && f.chargeShotRow != opponent.row) {
        if (f.chargeShotRow > opponent.row) {
          f.chargeShotRow -= 1;
          f.specialShotState = 1;
        } else {
          f.chargeShotRow += 1;
          f.specialShotState = 2;
        }
      }
      break;
    }
    case 1:  // rising to the row above
      if (f.specialShotY > rowTop) {
        f.specialShotY -= 10;
      } else {
        f.specialShotState = 3;
      }
      break;
    case 2:  // dropping to the row below, in one frame
      if (f.specialShotY < rowTop) {
        f.specialShotY += 60;
      } else {
        f.specialShotState = 3;
      }
      break;
    default:
      if (HomingForward(f)) EndChargedShot(f);
      break;
  }
  f.chargeShotColumn = ColumnUnder(f.chargeShotRow, f.specialShotX + 25, f.chargeShotColumn);
  MarkUnderProjectile(f);
}

// The shuriken enters at the far edge of the screen and sweeps back toward
// its owner; it vanishes on reaching the owner's own panel.
void ShurikenStep(Fighter& f) {
  bool gone = false;
  if (f.side == 1) {
    if (f.shurikenX > -96) {
      f.shurikenX -= 20;
    } else {
      gone = true;
    }
  } else if (f.shurikenX < 640) {
    f.shurikenX += 20;
  } else {
    gone = true;
  }
  if (gone) EndChargedShot(f);

  f.chargeShotColumn = ColumnUnder(f.chargeShotRow, f.shurikenX + 48, f.chargeShotColumn);
  MarkUnderProjectile(f);
  if (f.chargeShotRow == f.row && f.chargeShotColumn == f.column) {
    SetChargeShotMark(f.chargeShotRow, f.chargeShotColumn, 0);
    f.shurikenOn = 0;
    f.chargeShotActive = 0;
  }
}

}  // namespace

int ChargeTime(int kind) {
  return (kind == 0 || kind == 1 || kind == 4 || kind == 9) ? 40 : 80;
}

int ChargedShotDamage(int kind) { return kind == 4 ? 80 : 40; }

int ChargedShotHits(int kind) {
  if (kind == 0) return 5;
  if (kind == 4) return 2;
  return 1;
}

void LaunchShot(Fighter& self) {
  self.shotActive = 1;
  self.shotMoving = 1;
  self.shotOffset = 0;
  self.shotRow = self.row;
}

void LaunchChargedShot(Fighter& self) {
  self.chargeShotFiring = 0;
  const int panelTop = PanelAt(self.row, self.column).top;
  if (self.chargeShotKind == HomingKind) {
    self.specialShotOn = 1;
    self.specialShotCell = 0;
    self.specialShotState = 0;
    if (self.character == Gears) {
      self.specialShotX = self.side == 1 ? self.x + 177 : self.x + 73;
    } else {
      self.specialShotX = self.side == 1 ? self.x + 137 : self.x - 47;
    }
    self.specialShotY = panelTop - 45;
  } else if (self.chargeShotKind == ShurikenKind) {
    self.shurikenOn = 1;
    self.shurikenCell = 0;
    self.shurikenX = self.side == 1 ? 640 : -96;
    self.shurikenY = panelTop - 30;
  } else {
    self.chargeShotMoving = 1;
    self.chargeShotColumn = 0;
  }
  self.chargeShotActive = 1;
  self.chargeShotRow = self.row;
}

void ShotStep(Fighter& self, Fighter& opponent) {
  NormalShotStep(self);

  if (self.specialShotOn == 1) {
    HomingShotStep(self, opponent);
  } else if (self.shurikenOn == 1) {
    ShurikenStep(self);
  } else if (self.chargeShotActive == 1) {
    PlainChargedShotStep(self);
  } else {
    self.chargeShotActive = 0;
    self.chargeShotMoving = 0;
    self.chargeShotColumn = 0;
    self.chargeShotRow = 0;
  }
}
