#include "combat/signature_moves.h"

#include "app/catalogue.h"
#include "battle/field_objects.h"
#include "battle/state/battle_state.h"
#include "battle/state/grid.h"
#include "combat/actions.h"
#include "platform/platform.h"

namespace {

enum SpecialMoveKind : int32_t {
  LongSword = 1,
  BlockOn = 2,
  BambooSpears = 3,
  CounterStance = 4,
  Meteors = 5,
  AddCannon = 6,
  JumpInSlash = 7,
  DreamSword = 8,
  Dash = 9,
  Decoy = 10,
};

enum DecoyState : int32_t {
  DecoyNone = 0,
  DecoyUp = 1,
  DecoyBroken = 2,
  DecoyCounterAttack = 3,
  DecoyReturning = 4,
};

// The slice of special attack 10 shares sliceState with the jump-in slash.
constexpr int32_t VanishingSlice = 10;

constexpr int PanelWidth = 96;
constexpr int PanelHeight = 60;
constexpr int ScreenWidth = 640;

int FramesPerCell(const Fighter& f) {
  return Battle.AnimationTable[f.character][SpecialMove].framesPerCell;
}
int TotalFrames(const Fighter& f) {
  return Battle.AnimationTable[f.character][SpecialMove].totalFrames;
}

bool AtFrame(const Fighter& f, int frame) {
  return f.action == SpecialMove && f.actionFrame == frame;
}

bool Tall(const Fighter& f) { return f.character == Gears || f.character == Go; }

// Unlike most combat sounds, the moves' sounds are heard during the effect
// of the darkening too.
void PlayMoveSound(int32_t handle) {
  if (Battle.paused || Battle.battlePhase != Fighting) return;
  PlaySoundMem(handle, PlayBack);
}

template <typename Visit>
void ForColumnOfThree(int row, int column, Visit visit) {
  for (int r = row - 1; r <= row + 1; ++r) visit(r, column);
}

void MarkMove(int row, int column) { MarkPlayable(row, column, &Panel::specialMoveMark, 1); }

// The back column of the side a fighter attacks: 6 for player 1, 1 for player 2.
int OpponentsBackColumn(const Fighter& f) { return f.side == 1 ? 6 : 1; }

bool SliceAttackRunning(const Fighter& f) {
  return f.specialAttackKind == VanishingSlice && f.sliceState != 0;
}

// Where the fighter stands when a move puts it somewhere else: the occupant
// of the panel it leaves is cleared; the action step marks the new one.
void MoveFighter(Fighter& f, int32_t x, int32_t y, int32_t column, int32_t row) {
  SetPanelField(f.row, f.column, &Panel::occupant, 0);
  f.x = x;
  f.y = y;
  f.column = column;
  f.row = row;
}

// ---------------------------------------------------------------- kind 1

// The long sword cuts the three panels ahead in the fighter's row.
void LongSwordFrames(Fighter& self) {
  if (!AtFrame(self, 2 * FramesPerCell(self))) return;
  const int fwd = Forward(self);
  self.longSwordOn = 1;
  self.longSwordCell = 0;
  self.longSwordX = self.side == 1 ? self.x + 110 : self.x - 170;
  self.longSwordY = self.y + 70;
  if (!IsBorder(self.row, self.column + fwd)) {
    for (int n = 1; n <= 3; ++n) MarkMove(self.row, self.column + n * fwd);
  }
  PlayMoveSound(Assets.SlashSound);
}

// ---------------------------------------------------------------- kind 2

void BlockOnFrames(Fighter& self) {
  if (!AtFrame(self, 1)) return;
  const int row = self.row;
  const int column = self.column + Forward(self);
  // With every record in use the block simply does not come.
  if (InGrid(row, column) && PanelAt(row, column).objectHere == 0) PlaceBlock(row, column);
  PlayMoveSound(Assets.PanelChange2Sound);
}

// ---------------------------------------------------------------- kind 3

constexpr int32_t SpearRows[3] = {188, 249, 309};
constexpr int32_t SpearRestSide1 = 640;  // off the right edge
constexpr int32_t SpearRestSide2 = -128; // off the left edge
constexpr int32_t SpearReachSide1 = 512;
constexpr int32_t SpearReachSide2 = 0;
constexpr int32_t SpearStep = 20;

int32_t SpearRest(const Fighter& f) { return f.side == 1 ? SpearRestSide1 : SpearRestSide2; }

// Held at full reach for ten frames, then the spears draw back.
void HoldSpears(Fighter& self, int32_t reach) {
  self.spearX = reach;
  self.spearFrames += 1;
  if (self.spearFrames > 9) {
    self.spearSide = 0;
    self.combo = 0;
  }
}

// Three spears thrust in from beyond the opponent's back column, one per
// row, and strike the whole column at once.
void BambooSpearFrames(Fighter& self) {
  const int back = OpponentsBackColumn(self);
  if (self.specialMoveKind == BambooSpears && AtFrame(self, 1)) {
    self.spearX = SpearRest(self);
    self.spearSide = self.side;
    for (int k = 0; k < 3; ++k) self.spearY[k] = SpearRows[k];
    self.spearFrames = 0;
    for (int row = 1; row <= 3; ++row) MarkMove(row, back);
    PlayMoveSound(Assets.SlashSound);
  }
  if (Battle.paused) return;

  switch (self.spearSide) {
    case 1:
      self.spearX -= SpearStep;
      if (self.spearX < SpearReachSide1 + 1) HoldSpears(self, SpearReachSide1);
      break;
    case 2:
      self.spearX += SpearStep;
      if (self.spearX >= SpearReachSide2) HoldSpears(self, SpearReachSide2);
      break;
    default:
      if (self.side == 1) {
        self.spearX += SpearStep;
        if (self.spearX > SpearRestSide1) self.spearX = SpearRestSide1;
      } else {
        self.spearX -= SpearStep;
        if (self.spearX < SpearRestSide2) self.spearX = SpearRestSide2;
      }
      for (int row = 1; row <= 3; ++row) PanelAt(row, back).specialMoveMark = 0;
      break;
  }
}

// ---------------------------------------------------------------- kind 4

// The stance waits at frame 0 for up to 30 fighting frames, counting the
// frame it was taken in. A mark that reaches the fighter meanwhile turns
// into a darkening of its own (the hit step); once that is over, a shock
// runs along the row one column a frame from frame 5F on.
void CounterStanceFrames(Fighter& self) {
  if (self.counterStance == 1) {
    self.actionFrame = 0;
    if (Battle.paused || Battle.timeStop != TimeStopNone || Battle.battlePhase != Fighting) return;
    self.counterStanceFrames -= 1;
    if (self.counterStanceFrames <= 0) {  // never struck: the SP are gone
      self.counterStance = 0;
      StartAction(self, Stand);
      self.combo = 0;
    }
    return;
  }
  if (self.action != SpecialMove) return;
  if (Battle.timeStop == TimeStopNone) {
    self.counterArmed = 0;
    self.counterColumn = 0;
    return;
  }
  // Only an armed counter sends a shock: unarmed, the shock would start on
  // the fighter's own panel.
  if (self.actionFrame < 5 * FramesPerCell(self) || Battle.paused || self.counterArmed != 1) return;

  // counterColumn is the shock's offset from the fighter's own column.
  const int fwd = Forward(self);
  if (!IsBorder(self.row, self.column + self.counterColumn)) {
    self.counterColumn += fwd;
  } else {
    self.combo = 0;
  }
  const int column = self.column + self.counterColumn;
  if (IsBorder(self.row, column)) {
    SetPanelField(self.row, column, &Panel::specialMoveMark, 0);
  } else {
    Panel& p = PanelAt(self.row, column);
    p.specialMoveMark = 1;
    p.burstActive = 1;
    PlayMoveSound(Assets.ExplosionSound);
  }
  SetPanelField(self.row, column - fwd, &Panel::specialMoveMark, 0);
}

// ---------------------------------------------------------------- kind 5

constexpr int MeteorDrop = 30;        // pixels a frame, down and across
constexpr int MeteorStartX = 575;     // from the target panel's left
constexpr int MeteorStartY = 580;     // above the target panel's top
constexpr int MeteorBurstX = 35;      // it bursts this far short of the left
constexpr int MeteorTargetTries = 10000;

void LaunchMeteor(FallingMissile& m, const Fighter& self, const Fighter& opponent) {
  const int32_t owner = opponent.side == 2 ? 1 : 0;
  // Any panel of the opponent's side; the opponent always owns the panel it
  // stands on, so the draw ends.
  for (int tries = 0; tries < MeteorTargetTries; ++tries) {
    const int column = GetRand(5) + 1;
    const int row = GetRand(2) + 1;
    if (Battle.SideGrid[row][column] != owner) continue;
    const Panel& p = PanelAt(row, column);
    m.active = 1;
    m.column = column;
    m.row = row;
    m.x = self.side == 1 ? p.left - MeteorStartX : p.left + MeteorStartX;
    m.y = p.top - MeteorStartY;
    m.used = 1;
    return;
  }
}

void FallMeteor(FallingMissile& m, const Fighter& self) {
  Panel& p = PanelAt(m.row, m.column);
  const int32_t burstX = self.side == 1 ? p.left - MeteorBurstX : p.left + MeteorBurstX;
  auto shortOfTarget = [&] { return self.side == 1 ? m.x < burstX : m.x > burstX; };
  if (shortOfTarget()) {
    m.x += self.side == 1 ? MeteorDrop : -MeteorDrop;
    m.y += MeteorDrop;
    p.warning = 1;
  }
  if (shortOfTarget()) return;
  p.burstActive = 1;
  p.specialMoveMark = 1;
  p.warning = 1;
  PlayMoveSound(Assets.ExplosionSound);
  m.x = self.side == 1 ? p.left - MeteorStartX : p.left + MeteorStartX;
  m.y = p.top - MeteorStartY;
  m.active = 0;
}

// One meteor is launched every 5 frames of the effect, ten in all; each
// falls for 18 frames onto a random panel of the opponent's side and its
// mark lives for one frame.
void MeteorFrames(Fighter& self, const Fighter& opponent) {
  if (self.action != SpecialMove) return;
  for (FallingMissile& m : Battle.FallingMissiles) {
    // The pause holds the effect's count still, so launching only while not
    // paused keeps it to one meteor per count of 5.
    if (Battle.timeStop == TimeStopEffect && Battle.timeStopFrames % 5 == 0 && !m.active &&
        !m.used && !Battle.paused) {
      LaunchMeteor(m, self, opponent);
      break;  // the meteors after it wait for the next frame
    }
    if (Battle.paused) continue;
    if (m.active) {
      FallMeteor(m, self);
    } else {
      SetPanelField(m.row, m.column, &Panel::specialMoveMark, 0);
    }
  }
  const FallingMissile& last = Battle.FallingMissiles[FallingMissileCount - 1];
  if (!last.active && last.used) self.combo = 0;
}

// ---------------------------------------------------------------- kind 6

// The cannon shot runs along the row from the fighter's column, one column
// a frame starting in the frame it is fired. Its hit throws the target to
// its back column (the hit step), where the whole back column explodes.
void CannonFrames(Fighter& self, const Fighter& opponent) {
  if (AtFrame(self, 1)) PlayMoveSound(Assets.CannonReadySound);
  if (AtFrame(self, 5 * FramesPerCell(self)) && self.blowBack == 0) {
    self.blowBack = 1;
    self.blowBackOffset = 0;
    PlayMoveSound(Assets.CannonFireSound);
  }

  const int fwd = Forward(self);
  if (self.blowBack) {
    if (!IsBorder(self.row, self.column + self.blowBackOffset) && !Battle.paused &&
        Battle.battlePhase == Fighting) {
      self.blowBackOffset += fwd;
    }
    const int column = self.column + self.blowBackOffset;
    if (IsBorder(self.row, column)) {
      SetPanelField(self.row, column, &Panel::specialMoveMark, 0);
      self.blowBack = 0;
      self.blowBackDone = 1;
    } else {
      PanelAt(self.row, column).specialMoveMark = 1;
    }
    SetPanelField(self.row, column - fwd, &Panel::specialMoveMark, 0);
  } else {
    self.blowBackOffset = 0;
  }

  if (Battle.timeStop == TimeStopEffect && self.blowBackDone == 1) {
    if (opponent.timeStopOwner != 1) {
      const int back = OpponentsBackColumn(self);
      for (int row = 1; row <= 3; ++row) {
        PanelAt(row, back).specialMoveMark = 1;
        PanelAt(row, back).burstActive = 1;
      }
      PlayMoveSound(Assets.ExplosionSound);
    }
    self.blowBackDone = 0;
  }
}

// ---------------------------------------------------------------- kind 7

// In with a step, a jump two panels forward at frame 1, a cut of the column
// ahead at 5F, then a stand of 15 frames from frame total - 2 before the
// step back (the step's end jumps home, in the action step).
void JumpInSlashFrames(Fighter& self) {
  if (self.action != SpecialMove || self.sliceState != 2) return;
  const int fwd = Forward(self);
  const int holdFrame = TotalFrames(self) - 2;

  if (self.actionFrame == 1) {
    MoveFighter(self, self.x + 2 * PanelWidth * fwd, self.y, self.column + 2 * fwd, self.row);
  }
  if (self.actionFrame == 5 * FramesPerCell(self)) {
    self.slashOn = 1;
    self.slashCell = 0;
    self.slashX = self.side == 1 ? self.x + 97 : self.x - 11;
    self.slashY = self.y + 34;
    ForColumnOfThree(self.row, self.column + fwd, MarkMove);
    PlayMoveSound(Assets.SlashSound);
  }
  if (self.actionFrame == holdFrame) {
    self.holdTimer = 15;
    return;
  }
  if (self.holdTimer <= 0 || Battle.paused || Battle.battlePhase != Fighting) return;
  self.holdTimer -= 1;
  if (self.holdTimer <= 1) {
    self.sliceState = 3;
    self.holdTimer = 0;
    StartAction(self, Step);
  }
}

// ---------------------------------------------------------------- kind 8

void DreamSwordFrames(Fighter& self) {
  if (!AtFrame(self, 3 * FramesPerCell(self))) return;
  const int fwd = Forward(self);
  self.dreamSwordOn = 1;
  self.dreamSwordCell = 0;
  if (Tall(self)) {
    self.dreamSwordX = self.side == 1 ? self.x + 150 : self.x - 42;
    self.dreamSwordY = self.y + 120;
  } else {
    self.dreamSwordX = self.side == 1 ? self.x + 116 : self.x - 128;
    self.dreamSwordY = self.y + 30;
  }
  if (!IsBorder(self.row, self.column + fwd)) {
    for (int n = 1; n <= 2; ++n) ForColumnOfThree(self.row, self.column + n * fwd, MarkMove);
  }
  PlayMoveSound(Assets.SlashSound);
}

// ---------------------------------------------------------------- kind 9

// The fighter dashes across the whole row, 50 px a frame, its mark sweeping
// the panel under it; its own panel stays its own (column and row do not
// change), and it is back at its start when the dash leaves the screen.
void DashFrames(Fighter& self, Fighter& opponent) {
  if (self.action != SpecialMove) return;
  if (self.actionFrame == 1) PlayMoveSound(Assets.RushSound);
  if (self.actionFrame < 4 * FramesPerCell(self) || opponent.timeStopOwner == 1) return;

  const bool go = self.character == Go;
  const int32_t farLeft = go ? -300 : -180;
  const int32_t reach = go ? 150 : 90;
  if (self.x < ScreenWidth && self.x > farLeft) {
    if (!Battle.paused && Battle.battlePhase == Fighting) self.x += 50 * Forward(self);
    self.lungeColumn = ColumnUnder(self.row, self.x + reach, self.lungeColumn);
    MarkUnderObject(self.row, self.lungeColumn, &Panel::specialMoveMark, 1);
    self.lunging = 1;
    return;
  }
  opponent.lungeHitMe = 0;
  self.lunging = 0;
  self.x = self.lungeStartX;
  for (auto& gridRow : Battle.PanelGrid) {
    for (Panel& p : gridRow) {
      if (p.slashMark == self.side) p.slashMark = 0;
    }
  }
  self.specialMoveKind = 0;
  StartAction(self, Stand);
  self.combo = 0;
}

// ---------------------------------------------------------------- kind 10

constexpr int32_t DecoyAlpha = 127;
constexpr int32_t SolidAlpha = 255;
constexpr int32_t DecoyDurability = 100;
constexpr int32_t DecoyTuck = 48;  // the turned-round sprite stands half a panel in

// The decoy blinks like an invulnerable fighter and runs out after its
// frames without a darkening. Kept as the game has always behaved: the
// action step runs while paused, and so does the decoy's count.
void DecoyStandsIn(Fighter& self) {
  self.drawAlpha = DecoyAlpha;
  if (!Battle.paused) {
    self.blinkCounter += 1;
    if (self.blinkCounter < 3) self.visible = 0;
    if (self.blinkCounter > 6) {
      self.blinkCounter = 0;
      self.visible = 1;
    }
  }
  if (Battle.timeStop == TimeStopNone) {
    self.decoyFrames -= 1;
    if (self.decoyFrames <= 0) {
      self.decoyState = DecoyNone;
      self.visible = 1;
      return;
    }
  }
  if (self.decoyHp >= 1) return;

  // Broken: the fighter steps out to answer from behind the opponent, and
  // remembers where to come back to.
  if (SliceAttackRunning(self)) {
    self.decoyX = self.homeX;
    self.decoyY = self.homeY;
    self.decoyColumn = self.homeColumn;
    self.decoyRow = self.homeRow;
  } else {
    self.decoyX = self.x;
    self.decoyY = self.y;
    self.decoyColumn = self.column;
    self.decoyRow = self.row;
  }
  self.decoyHp = 0;
  self.decoyState = DecoyBroken;
  self.visible = 1;
  StartAction(self, Step);
}

// Behind the opponent at frame 1, a cut back toward it at 2F, a stand of 30
// frames at total - 2, then the step home (the step's end, in the action
// step, puts the fighter back).
void DecoyCounterAttackFrames(Fighter& self) {
  if (self.action != SpecialMove || Battle.paused || Battle.timeStop != TimeStopNone) return;
  const int fwd = Forward(self);
  const int holdFrame = TotalFrames(self) - 2;

  if (self.actionFrame == 1) {
    const int32_t row = self.decoyTargetRow;
    const int32_t column = self.decoyTargetColumn + fwd;  // behind the opponent
    const bool free = !IsBorder(row, column) && PanelAt(row, column).objectHere == 0 &&
                      PanelAt(row, column).occupant == 0;
    if (free) {
      // Placed from the decoy's home, which is where the fighter stands
      // unless the slice had taken it in front of the opponent.
      const int32_t x =
          self.decoyX + (self.decoyTargetColumn - self.decoyColumn) * PanelWidth + DecoyTuck * fwd;
      const int32_t y = self.decoyY + (row - self.decoyRow) * PanelHeight;
      if (SliceAttackRunning(self)) SetPanelField(self.row, self.column, &Panel::occupant, 0);
      SetPanelField(self.decoyRow, self.decoyColumn, &Panel::occupant, 0);
      self.x = x;
      self.y = y;
      self.column = column;
      self.row = row;
    } else {
      self.decoyState = DecoyReturning;  // no room: the attack is abandoned
      StartAction(self, Step);
    }
    self.sliceState = 0;
    return;
  }

  if (self.actionFrame == 2 * FramesPerCell(self)) {
    self.slashOn = 1;
    self.slashCell = 0;
    self.slashX = self.side == 1 ? self.x - 11 : self.x + 97;
    self.slashY = self.y + 34;
    ForColumnOfThree(self.row, self.column - fwd, MarkMove);  // back toward the opponent
    PlayMoveSound(Assets.SlashSound);
  }
  if (self.actionFrame >= holdFrame) {
    if (self.holdTimer == 0) {
      ForColumnOfThree(self.row, self.column - fwd, [](int r, int k) {
        SetPanelField(r, k, &Panel::specialMoveMark, 0);
      });
      self.holdTimer = 30;
    } else {
      self.holdTimer -= 1;
    }
    self.actionFrame = holdFrame;
    if (self.holdTimer == 1) {
      self.decoyState = DecoyReturning;
      StartAction(self, Step);
    }
  }
}

void DecoyFrames(Fighter& self) {
  // Through its own darkening the fighter stands still; in the effect the
  // decoy goes up, unbreakable until the darkening is over.
  if (self.specialMoveKind == Decoy && self.timeStopOwner == 1 &&
      Battle.timeStop != TimeStopNone) {
    StartAction(self, Stand);
    if (Battle.timeStop == TimeStopEffect) {
      self.decoyState = DecoyUp;
      self.decoyHp = DecoyDurability;
    }
  }
  if (self.decoyState == DecoyUp) DecoyStandsIn(self);
  // A counter-attack whose frames ran out while a darkening kept its cut and
  // its stand from running is over: the fighter steps home as after the
  // stand, instead of staying behind the opponent for good.
  if (self.decoyState == DecoyCounterAttack && self.action == Stand) {
    self.holdTimer = 0;
    self.decoyState = DecoyReturning;
    StartAction(self, Step);
  }
  if (self.decoyState == DecoyCounterAttack) DecoyCounterAttackFrames(self);
  if (self.decoyState != DecoyUp) {
    self.drawAlpha = SolidAlpha;
    self.decoyHp = 0;
  }
}

void ClearSpecialMoveMarks() { ClearOnAllPanels(&Panel::specialMoveMark); }

}  // namespace

void SpecialMoveFrames(Fighter& self, Fighter& opponent) {
  switch (self.specialMoveKind) {
    case LongSword:
      LongSwordFrames(self);
      break;
    case BlockOn:
      BlockOnFrames(self);
      break;
    case CounterStance:
      CounterStanceFrames(self);
      break;
    case Meteors:
      MeteorFrames(self, opponent);
      break;
    case AddCannon:
      CannonFrames(self, opponent);
      break;
    case JumpInSlash:
      JumpInSlashFrames(self);
      break;
    case DreamSword:
      DreamSwordFrames(self);
      break;
    case Dash:
      DashFrames(self, opponent);
      break;
    default:
      break;
  }
  // The spears finish their thrust and withdraw whatever becomes of the
  // move; at rest they wait off the screen.
  if (self.specialMoveKind == BambooSpears || self.spearX != SpearRest(self)) {
    BambooSpearFrames(self);
  }
  // The decoy outlives the move's darkening by up to 1800 frames.
  DecoyFrames(self);
}

void CancelSpecialMove(Fighter& self, Fighter& opponent) {
  // The jump-in slash and the dash are taken back while their darkening
  // holds, or when a counter has taken the darkening over.
  const bool ownDarkening = self.timeStopOwner == 1;
  const bool countered = opponent.timeStopOwner == 1 && opponent.specialMoveKind == CounterStance;
  const bool takeBack =
      (ownDarkening || countered) && !Battle.paused && Battle.battlePhase == Fighting;
  const int fwd = Forward(self);

  if (self.specialMoveKind == JumpInSlash && takeBack) {
    // Only a fighter that has jumped in jumps back.
    const bool jumpedIn = self.sliceState == 2 || self.sliceState == 3;
    if (jumpedIn && !IsBorder(self.row, self.column - 2 * fwd)) {
      MoveFighter(self, self.x - 2 * PanelWidth * fwd, self.y, self.column - 2 * fwd, self.row);
    }
    self.slashOn = 0;
    ClearSpecialMoveMarks();
    self.holdTimer = 0;
    self.sliceState = 0;
  }
  if (self.specialMoveKind == Dash && takeBack) {
    self.lunging = 0;
    opponent.lungeHitMe = 0;
    self.x = self.lungeStartX;
    ClearSpecialMoveMarks();
  }
  if (self.specialMoveKind == CounterStance) self.counterStance = 0;
  if (self.specialMoveKind == Meteors) {
    ClearOnAllPanels(&Panel::warning);
    ClearSpecialMoveMarks();
    for (FallingMissile& m : Battle.FallingMissiles) m = FallingMissile{};
  }
  if (self.decoyState >= DecoyBroken) {
    ClearSpecialMoveMarks();
    // Paused, the fighter stays as it is; the cancel runs again on the next
    // frame of the flinch.
    if (Battle.paused) return;
    if (SliceAttackRunning(self)) {
      MoveFighter(self, self.homeX, self.homeY, self.homeColumn, self.homeRow);
    } else {
      MoveFighter(self, self.decoyX, self.decoyY, self.decoyColumn, self.decoyRow);
    }
    self.holdTimer = 0;
    self.decoyState = DecoyNone;
    self.slashOn = 0;
    self.away = 0;
  }
}
