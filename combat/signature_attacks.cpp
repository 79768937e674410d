#include "combat/signature_attacks.h"

#include <initializer_list>

#include "app/catalogue.h"
#include "battle/items.h"
#include "battle/state/battle_state.h"
#include "battle/state/grid.h"
#include "combat/actions.h"
#include "platform/platform.h"

namespace {

enum SpecialAttackKind : int32_t {
  LobbedBomb = 1,
  TwoPanelPunch = 2,
  Whirlwinds = 3,
  AimedExplosion = 4,
  TwinMissiles = 5,
  CannonShot = 6,
  TravellingBlade = 7,
  UWave = 8,
  SlashTwoAhead = 9,
  VanishingSlice = 10,
};

constexpr int ScreenWidth = 640;
constexpr int PanelWidth = 96;
constexpr int PanelHeight = 60;

// The decoy's own counter-attack moves the fighter itself; the slice keeps
// its hands off the fighter meanwhile.
constexpr int32_t DecoyCounterAttack = 3;

int FramesPerCell(const Fighter& f) {
  return Battle.AnimationTable[f.character][SpecialAttack].framesPerCell;
}

bool NoDarkening() { return Battle.timeStop == TimeStopNone; }

// Sounds of the action step play only while the fight runs: not paused, no
// darkening, not finished.
bool FightRunning() {
  return !Battle.paused && NoDarkening() && Battle.battlePhase == Fighting;
}
void PlayFightSound(int32_t handle) {
  if (FightRunning()) PlaySoundMem(handle, PlayBack);
}

// The three panels of one column, in the rows above, at and below `row`.
template <typename Visit>
void ForColumnOfThree(int row, int column, Visit visit) {
  for (int r = row - 1; r <= row + 1; ++r) visit(r, column);
}

// Missile records 2 and 3 belong to side 1, 4 and 5 to side 2.
MissileSlot* MissilesOf(const Fighter& f) { return &Battle.MissileSlots[f.side == 2 ? 4 : 2]; }

// ---------------------------------------------------------------- kind 1

void LobbedBombFrames(Fighter& self) {
  if (self.actionFrame != 6 * FramesPerCell(self)) return;
  self.bombOn = 1;
  self.bombX = self.side == 1 ? self.x + 130 : self.x + 50;
  self.bombY = self.y + 55;
  self.bombVy = -20;
  self.bombColumn = self.column;
  self.bombRow = self.row;
  self.bombEffect = 0;
  PlayFightSound(Assets.BombShotSound);
}

// The bomb flies in an arc for 15 frames and bursts on three panels of the
// column three ahead of where it was thrown from, which glow meanwhile.
void LobbedBombFlight(Fighter& f) {
  if (!f.bombOn) return;
  const int fwd = Forward(f);
  f.bombX += 15 * fwd;
  if (f.bombX > 639 || f.bombX < -39) f.bombOn = 0;
  f.bombVy += 3;
  f.bombY += f.bombVy;
  f.bombAngle += 0.3;

  const int targetColumn = f.bombColumn + 3 * fwd;
  if (!IsBorder(f.bombRow, f.bombColumn + fwd)) {
    ForColumnOfThree(f.bombRow, targetColumn, [](int r, int k) {
      MarkPlayable(r, k, &Panel::warning, 1);
    });
  }
  if (f.bombVy <= 24) return;

  f.bombOn = 0;
  ForColumnOfThree(f.bombRow, targetColumn, [](int r, int k) {
    if (IsBorder(r, k)) return;
    Panel& p = PanelAt(r, k);
    p.burstActive = 1;
    p.bombBlastMark = 1;
    p.warning = 0;
  });
  PlaySoundMem(Assets.ExplosionSound, PlayBack);
}

// ---------------------------------------------------------------- kind 2

// The fist shows its reach first, strikes the two front panels at frame 4F
// (waiting at 4F - 1 while a darkening holds the field) and is pulled back
// from 7F on.
void PunchFrames(Fighter& self) {
  const int F = FramesPerCell(self);
  const int fwd = Forward(self);
  const int near = self.column + fwd;
  const int far = self.column + 2 * fwd;

  if (self.actionFrame < 4 * F) {
    MarkPlayable(self.row, near, &Panel::warning, 1);
    MarkPlayable(self.row, far, &Panel::warning, 1);
  } else if (self.actionFrame == 4 * F) {
    if (NoDarkening()) {
      for (int k : {near, far}) {
        if (IsBorder(self.row, k)) continue;
        Panel& p = PanelAt(self.row, k);
        p.punchMark = 1;
        p.warning = 0;
        p.punchPush = self.side;
      }
      PlayFightSound(Assets.PunchSound);
    } else {
      self.actionFrame = 4 * F - 1;
    }
  }

  if (self.actionFrame >= 7 * F) {
    for (int k : {near, far}) {
      SetPanelField(self.row, k, &Panel::punchMark, 0);
      SetPanelField(self.row, k, &Panel::punchPush, 0);
    }
  }
  if (self.actionFrame >= 6 * F && self.actionFrame < 8 * F && !Battle.paused && NoDarkening()) {
    self.punchReach += 15 * fwd;
  }
}

// ---------------------------------------------------------------- kind 3

void WhirlwindFrames(Fighter& self) {
  const int F = FramesPerCell(self);
  const int column = self.column + 2 * Forward(self);
  if (self.actionFrame < 2 * F) {
    ForColumnOfThree(self.row, column, [](int r, int k) { MarkPlayable(r, k, &Panel::warning, 1); });
  } else if (self.actionFrame == 2 * F) {
    ForColumnOfThree(self.row, column, [&self](int r, int k) {
      if (IsBorder(r, k)) return;
      Panel& p = PanelAt(r, k);
      p.warning = 0;
      p.whirlwindOn = 1;
      p.whirlwindCell = 0;
      p.whirlwindMark = 1;
      p.whirlwindFrames = 20;
      self.whirlwindOut = 1;
    });
  }
}

// Standing whirlwinds keep their howl going, whoever raised them: the
// sound starts again whenever it is found silent while one stands.
void WhirlwindSound() {
  if (!FightRunning()) return;
  for (auto& gridRow : Battle.PanelGrid) {
    for (const Panel& p : gridRow) {
      if (p.whirlwindOn != 1) continue;
      if (CheckSoundMem(Assets.TornadoSound) != 1) PlaySoundMem(Assets.TornadoSound, PlayBack);
      return;  // once started it is playing for every later panel too
    }
  }
}

// ---------------------------------------------------------------- kind 4

// While B is held the cursor walks over the three columns ahead, one column
// every 5 frames, and the animation loops over its aiming cells. Letting go
// of B (in the input step) jumps to frame 5F; the cursor's panels then glow
// and burst at 6F.
void AimedExplosionFrames(Fighter& self) {
  const int F = FramesPerCell(self);
  const int fwd = Forward(self);
  auto cursorColumn = [&self, fwd] { return self.column + self.aimColumn * fwd; };

  if (self.aiming) {
    if (self.actionFrame >= 5 * F - 1) self.actionFrame = 2 * F;
    if (FightRunning() && ++self.aimTimer > 4) {
      self.aimTimer = 0;
      ForColumnOfThree(self.row, cursorColumn(), [](int r, int k) {
        SetPanelField(r, k, &Panel::cursorMark, 0);
      });
      self.aimColumn = self.aimColumn >= 3 ? 1 : self.aimColumn + 1;
      PlaySoundMem(Assets.ItemSwitchSound, PlayBack);
    }
    ForColumnOfThree(self.row, cursorColumn(), [](int r, int k) {
      MarkPlayable(r, k, &Panel::cursorMark, 1);
    });
    return;
  }

  // Only the released cursor turns into warnings: while B is held the
  // cursor stays a cursor.
  if (self.actionFrame >= F && self.actionFrame < 6 * F) {
    ForColumnOfThree(self.row, cursorColumn(), [](int r, int k) {
      if (!InGrid(r, k) || PanelAt(r, k).cursorMark != 1) return;
      PanelAt(r, k).warning = 1;
      PanelAt(r, k).cursorMark = 0;
    });
  } else if (self.actionFrame == 6 * F) {
    bool burst = false;
    ForColumnOfThree(self.row, cursorColumn(), [&burst](int r, int k) {
      if (!InGrid(r, k) || PanelAt(r, k).warning != 1) return;
      Panel& p = PanelAt(r, k);
      p.warning = 0;
      p.blastMark = 1;
      p.burstActive = 1;
      burst = true;
    });
    if (burst) PlayFightSound(Assets.ExplosionSound);
  }
}

// ---------------------------------------------------------------- kind 5

// Two missiles leave together, one along the row above and one along the row
// below, and only when both of the side's missile records are free.
void TwinMissileFrames(Fighter& self) {
  if (self.actionFrame != 4 * FramesPerCell(self)) return;
  MissileSlot* missiles = MissilesOf(self);
  if (missiles[0].active || missiles[1].active) return;

  const int x = self.side == 1 ? self.x + 18 : self.x + 69;
  if (!IsBorder(self.row - 1, self.column)) {
    missiles[0] = MissileSlot{1, x, self.y + 33, self.column, self.row - 1};
  }
  if (!IsBorder(self.row + 1, self.column)) {
    missiles[1] = MissileSlot{1, x, self.y + 153, self.column, self.row + 1};
  }
  PlayFightSound(Assets.MissileLaunchSound);
}

void MissileFlight(const Fighter& f) {
  MissileSlot* missiles = MissilesOf(f);
  for (int i = 0; i < 2; ++i) {
    MissileSlot& m = missiles[i];
    if (!m.active) continue;
    if (f.side == 1) {
      if (m.x < ScreenWidth) {
        m.x += 20;
      } else {
        m.active = 0;
      }
    } else if (m.x >= -91) {
      m.x -= 20;
    } else {
      m.active = 0;
    }
    m.column = ColumnUnder(m.row, m.x + 46, m.column);
    MarkUnderObject(m.row, m.column, &Panel::missileMark, 1);
  }
}

// ---------------------------------------------------------------- kind 6

// The cannon ball runs along the row like a shot, one column a frame from
// the fighter's current column, and stops at the border or on a hit.
void CannonFrames(Fighter& self) {
  const int fwd = Forward(self);
  if (self.specialAttackKind == CannonShot && self.action == SpecialAttack &&
      self.actionFrame == 6 * FramesPerCell(self) && self.cannonOn == 0) {
    self.cannonOn = 1;
    self.cannonOffset = 0;
    self.cannonRow = self.row;
    PlayFightSound(Assets.CannonFireSound);
  }

  if (self.cannonOn) {
    if (!IsBorder(self.cannonRow, self.column + self.cannonOffset) && !Battle.paused &&
        NoDarkening()) {
      self.cannonOffset += fwd;
    }
    const int column = self.column + self.cannonOffset;
    if (IsBorder(self.cannonRow, column)) {
      SetPanelField(self.cannonRow, column, &Panel::cannonMark, 0);
      self.cannonOn = 0;
    } else {
      PanelAt(self.cannonRow, column).cannonMark = 1;
    }
    SetPanelField(self.cannonRow, column - fwd, &Panel::cannonMark, 0);
  } else {
    self.cannonOffset = 0;
    self.cannonRow = 0;
  }

  if (!NoDarkening()) SetPanelField(self.cannonRow, self.column, &Panel::cannonMark, 0);
}

// ---------------------------------------------------------------- kind 7

void BladeFrames(Fighter& self) {
  if (self.actionFrame != 5 * FramesPerCell(self) || self.bladeOn) return;
  self.bladeX = self.side == 1 ? self.x + 122 : self.x - 22;
  self.bladeColumn = self.column + Forward(self);
  self.bladeY = self.y + 59;
  self.bladeRow = self.row;
  self.bladeOn = 1;
  self.bladeCell = 0;
  PlayFightSound(Assets.SlashSound);
}

// The blade lunges 48 px on each frame its spinning animation shows its last
// cell, and otherwise hangs in place.
void BladeFlight(Fighter& f) {
  if (!f.bladeOn) return;
  if (f.bladeCell == 7) {
    if (f.side == 1) {
      if (f.bladeX < ScreenWidth) {
        f.bladeX += 48;
      } else {
        f.bladeOn = 0;
      }
    } else if (f.bladeX > -80) {
      f.bladeX -= 48;
    } else {
      f.bladeOn = 0;
    }
  }
  f.bladeColumn = ColumnUnder(f.bladeRow, f.bladeX + 40, f.bladeColumn);
  MarkUnderObject(f.bladeRow, f.bladeColumn, &Panel::bladeMark, f.side);
}

// ---------------------------------------------------------------- kind 8

void WaveFrames(Fighter& self, Fighter& opponent) {
  if (self.actionFrame != 5 * FramesPerCell(self) || self.waveOn) return;
  if (self.side == 1) {
    self.waveX = -14;
    self.waveColumn = 1;
    self.waveCell = 0;
    for (FieldObject& o : Battle.FieldObjects) o.waveHit1 = 0;
  } else {
    self.waveX = 478;
    self.waveColumn = 6;
    self.waveCell = 8;
    for (FieldObject& o : Battle.FieldObjects) o.waveHit2 = 0;
  }
  self.waveY = 304;
  self.waveRow = 3;
  self.waveOn = 1;
  opponent.waveHitMe = 0;
  PlayFightSound(Assets.SlashSound);
}

// The wave sweeps the bottom row away from its owner, climbs the far column
// and sweeps the top row back: one leg of the U per frame.
void WaveFlight(Fighter& f) {
  if (!f.waveOn) return;
  const int turnX = f.side == 1 ? PanelAt(3, 6).left + 48 : PanelAt(3, 1).left + 48;
  switch (f.waveRow) {
    case 3:
      if (f.side == 1 ? f.waveX + 88 < turnX : turnX < f.waveX + 88) {
        f.waveX += f.side == 1 ? 20 : -20;
      } else {
        f.waveRow = 2;
        SetPanelField(3, f.waveColumn, &Panel::waveMark, 0);
      }
      break;
    case 2:
      if (f.waveY > PanelAt(1, 6).top) {
        f.waveY -= 20;
      } else {
        f.waveRow = 1;
        SetPanelField(2, f.waveColumn, &Panel::waveMark, 0);
      }
      break;
    default:
      if (f.side == 1 ? f.waveX > -176 : f.waveX < ScreenWidth) {
        f.waveX += f.side == 1 ? -20 : 20;
      } else {
        f.waveOn = 0;
      }
      break;
  }
  f.waveColumn = ColumnUnder(f.waveRow, f.waveX + 88, f.waveColumn);
  MarkUnderObject(f.waveRow, f.waveColumn, &Panel::waveMark, f.side);

  if (Battle.battleFrame % 2 == 0) {
    const int first = f.side == 1 ? 0 : 8;
    if (++f.waveCell > first + 7) f.waveCell = first;
  }
}

// ---------------------------------------------------------------- kind 9

void SlashFrames(Fighter& self) {
  const int F = FramesPerCell(self);
  const int column = self.column + 2 * Forward(self);
  if (self.actionFrame < 5 * F && self.slashOn == 0) {
    ForColumnOfThree(self.row, column, [](int r, int k) { MarkPlayable(r, k, &Panel::warning, 1); });
  }
  if (self.actionFrame != 5 * F) return;
  self.slashOn = 1;
  self.slashCell = 0;
  if (self.character == Go) {
    self.slashX = self.side == 1 ? self.x + 260 : self.x - 50;
    self.slashY = self.y + 100;
  } else {
    self.slashX = self.side == 1 ? self.x + 187 : self.x - 101;
    self.slashY = self.y + 34;
  }
  ForColumnOfThree(self.row, column, [&self](int r, int k) {
    if (IsBorder(r, k)) return;
    PanelAt(r, k).slashMark = self.side;
    PanelAt(r, k).warning = 0;
  });
  PlayFightSound(Assets.SlashSound);
}

// ---------------------------------------------------------------- kind 10

// Away on the slice: appear in front of the opponent on frame 1, cut the
// panel ahead at 7F, then stand there for 15 frames before stepping back.
void SliceFrames(Fighter& self, const Fighter& opponent) {
  if (self.sliceState == 3 || Battle.paused || !NoDarkening()) return;
  if (self.decoyState == DecoyCounterAttack) return;
  const int F = FramesPerCell(self);
  const int fwd = Forward(self);
  const int hold = Battle.AnimationTable[self.character][SpecialAttack].totalFrames - 2;

  if (self.actionFrame == 1) {
    // The way was free when the leaving step ended; if the opponent (or a
    // block) has taken the landing panel since, the slice fizzles as it
    // would have then, rather than put two fighters on one panel.
    const int landing = self.targetColumn - fwd;
    const Panel& p = PanelAt(self.targetRow, landing);
    const bool taken = (p.occupant != 0 && p.occupant != self.side) || p.objectHere != 0 ||
                       (opponent.row == self.targetRow && opponent.column == landing);
    if (taken) {
      self.sliceState = 0;
      self.away = 0;
      StartAction(self, Stand);
      return;
    }
    // The panel left behind is the home panel, unless a pull or a push
    // moved the fighter during its leaving step: both are cleared.
    PanelAt(self.homeRow, self.homeColumn).occupant = 0;
    PanelAt(self.row, self.column).occupant = 0;
    self.x += (self.targetColumn - self.homeColumn) * PanelWidth - PanelWidth * fwd;
    self.column = self.targetColumn - fwd;
    if (self.targetRow != self.homeRow) self.y += (self.targetRow - self.homeRow) * PanelHeight;
    self.row = self.targetRow;
  }
  if (self.actionFrame == 7 * F) {
    MarkPlayable(self.row, self.column + fwd, &Panel::sliceMark, 1);
    if (Battle.battlePhase == Fighting) PlaySoundMem(Assets.SlashSound, PlayBack);
  }
  if (self.actionFrame >= hold) {
    // The clock has moved the frame on: stay on the held frame.
    if (self.holdTimer == 0) {
      SetPanelField(self.row, self.column + fwd, &Panel::sliceMark, 0);
      self.holdTimer = 15;
    } else {
      self.holdTimer -= 1;
    }
    self.actionFrame = hold;
    if (self.holdTimer == 1) {
      self.sliceState = 3;
      StartAction(self, Step);
    }
  }
}

}  // namespace

void PrepareSpecialAttack(Fighter& self) {
  switch (self.specialAttackKind) {
    case TwoPanelPunch:
      self.punchReach = 0;
      break;
    case AimedExplosion:
      self.aiming = 1;
      self.aimTimer = 0;
      self.aimColumn = 1;
      break;
    case CannonShot:
      self.cannonOn = 0;
      PlayFightSound(Assets.CannonReadySound);
      break;
    case VanishingSlice:
      // The slice first leaves its home panel with a step.
      self.homeX = self.x;
      self.homeY = self.y;
      self.homeColumn = self.column;
      self.homeRow = self.row;
      self.sliceState = 1;
      break;
    default:
      break;
  }
}

void SpecialAttackFrames(Fighter& self, Fighter& opponent) {
  if (self.action == SpecialAttack) {
    switch (self.specialAttackKind) {
      case LobbedBomb:
        LobbedBombFrames(self);
        break;
      case TwoPanelPunch:
        PunchFrames(self);
        break;
      case Whirlwinds:
        WhirlwindFrames(self);
        break;
      case AimedExplosion:
        AimedExplosionFrames(self);
        break;
      case TwinMissiles:
        TwinMissileFrames(self);
        break;
      case TravellingBlade:
        BladeFrames(self);
        break;
      case UWave:
        WaveFrames(self, opponent);
        break;
      case SlashTwoAhead:
        SlashFrames(self);
        break;
      case VanishingSlice:
        SliceFrames(self, opponent);
        break;
      default:
        break;
    }
  }
  // The cannon ball and the whirlwinds outlive the action.
  CannonFrames(self);
  WhirlwindSound();
}

void SpecialStep(Fighter& f) {
  LobbedBombFlight(f);
  ItemBombFlight(f);
  MissileFlight(f);
  BladeFlight(f);
  WaveFlight(f);
}

void CancelSpecial(Fighter& self) {
  const int32_t kind = self.specialAttackKind;
  switch (kind) {
    case TwoPanelPunch:
      ClearOnAllPanels(&Panel::warning);
      ClearOnAllPanels(&Panel::punchMark);
      ClearOnAllPanels(&Panel::punchPush);
      break;
    case Whirlwinds:  // whirlwinds already standing stay
    case SlashTwoAhead:
      ClearOnAllPanels(&Panel::warning);
      break;
    case AimedExplosion:
      ClearOnAllPanels(&Panel::warning);
      ClearOnAllPanels(&Panel::cursorMark);
      self.aiming = 0;
      self.aimColumn = 0;
      break;
    default:  // bombs, missiles, cannon balls, blades and waves fly on
      break;
  }

  // The jump-in slash special move keeps its own state in the same field and
  // is cancelled by its own rules.
  const bool slicing = kind == VanishingSlice && self.sliceState != 0;
  if (slicing && self.decoyState != DecoyCounterAttack) {
    ClearOnAllPanels(&Panel::sliceMark);
    if (!Battle.paused && (self.sliceState == 2 || self.sliceState == 3)) {
      PanelAt(self.row, self.column).occupant = 0;
      self.x = self.homeX;
      self.y = self.homeY;
      self.column = self.homeColumn;
      self.row = self.homeRow;
    }
    self.holdTimer = 0;
    self.away = 0;
    self.sliceState = 0;
  }
}
