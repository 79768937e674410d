// The computer opponent plays through the same buttons as a person: each
// fighting frame it looks at the field and writes virtual presses, which the
// controller read of the same pass turns into button state for the next
// battle frame. It remembers only a movement intention, an action
// intention, a planned attack and the item it wants.
#include "input/computer_opponent.h"

#include <cstdlib>
#include <initializer_list>

#include "battle/state/battle_state.h"
#include "battle/state/grid.h"
#include "platform/platform.h"

namespace {

// cpuAction: what the fighter means to do next.
constexpr int32_t IntendNothing = 0;  // charge and fire the charged shot
constexpr int32_t IntendSpecialAttack = 1;
constexpr int32_t IntendSpecialMove = 2;
constexpr int32_t IntendBomb = 3;

constexpr int32_t AimedPlan = 7;  // Magnarian's aimed explosion, held while B is down
constexpr int32_t NoItem = -1;
constexpr int Trials = 40;

// ---------------------------------------------------------------- presses

// A press lasts until the next call's count-down: one controller read.
void Press(Fighter& f, int button) {
  CpuPressed(f, button) = 1;
  CpuPressFrames(f, button) = 2;
}

// A hold is never counted down by time: it stays until released.
void Hold(Fighter& f, int button) {
  CpuPressed(f, button) = 1;
  CpuPressFrames(f, button) += 1;
}

void Release(Fighter& f, int button) {
  CpuPressed(f, button) = 0;
  CpuPressFrames(f, button) = 0;
}

// ---------------------------------------------------------------- the field

int Dc(const Fighter& self, const Fighter& opponent) { return self.column - opponent.column; }
int Dr(const Fighter& self, const Fighter& opponent) { return self.row - opponent.row; }
bool Within(int value, int limit) { return std::abs(value) <= limit; }
bool SameRow(const Fighter& self, const Fighter& opponent) { return self.row == opponent.row; }

// The opponent stands in the column k ahead, in the fighter's row or one
// either side.
bool OpponentInColumnAhead(const Fighter& self, const Fighter& opponent, int k) {
  return opponent.column == self.column + k * Forward(self) && Within(Dr(self, opponent), 1);
}

bool OpponentOnAnEdge(const Fighter& opponent) {
  return opponent.column == 1 || opponent.column == 6;
}

bool InsideGrid(int row, int column) {
  return InGrid(row, column) && Battle.SideGrid[row][column] != -1;
}

const Panel* PanelAhead(const Fighter& f, int k) {
  const int column = f.column + k * Forward(f);
  return InGrid(f.row, column) ? &PanelAt(f.row, column) : nullptr;
}

bool FreeAhead(const Fighter& f, int k) {
  const Panel* p = PanelAhead(f, k);
  return p != nullptr && p->objectHere == 0;
}

// Nothing about to strike it and nothing standing on it.
bool Safe(int row, int column) {
  if (!InGrid(row, column)) return false;
  const Panel& p = PanelAt(row, column);
  return p.warning == 0 && p.bombBlastMark == 0 && p.punchMark == 0 && p.specialMoveMark == 0 &&
         p.objectHere == 0 && p.whirlwindMark == 0 && p.blastMark == 0 && p.missileMark == 0 &&
         p.cannonMark == 0 && p.bladeMark == 0 && p.waveMark == 0 && p.slashMark == 0 &&
         p.sliceMark == 0;
}

// A block in the fighter's row within two columns of it.
bool BlockNearInRow(const Fighter& self) {
  for (const FieldObject& o : Battle.FieldObjects) {
    if (o.kind == 1 && o.row == self.row && Within(o.column - self.column, 2)) return true;
  }
  return false;
}

// The jump-in slash lands two panels ahead and cuts the column three ahead.
bool JumpInSlashFits(const Fighter& self, const Fighter& opponent) {
  const int fwd = Forward(self);
  if (!InsideGrid(self.row, self.column + 3 * fwd)) return false;
  const Panel* landing = PanelAhead(self, 2);
  return landing != nullptr && landing->objectHere == 0 && landing->occupant == 0 &&
         OpponentInColumnAhead(self, opponent, 3);
}

// ---------------------------------------------------------------- step 1

// Dodging: a warned panel, a shot or throw in the row, a bomb on its way.
// Magnarian does not dodge: it answers with its special move when it can.
void Dodge(Fighter& self, int directions) {
  if (self.character != Magnarian) {
    self.cpuMove = GetRand(directions - 1);
  } else if (self.sp >= 50) {
    self.cpuAction = IntendSpecialMove;
  }
}

void CharacterRule(Fighter& self, const Fighter& opponent, int trial) {
  const int dc = Dc(self, opponent);
  const int dr = Dr(self, opponent);
  switch (self.character) {
    case JohnDoe:
      if (std::abs(dc) == 3 && Within(dr, 1)) self.cpuAction = IntendSpecialAttack;
      if (self.sp >= 50 && Within(dc, 3) && dr == 0) self.cpuAction = IntendSpecialMove;
      break;
    case Knuckrow: {
      const FieldObject& o = Battle.FieldObjects[trial];
      if (o.pushDirection != 0 && o.row == self.row) self.cpuAction = IntendSpecialAttack;
      if (Within(dc, 2) && dr == 0) self.cpuAction = IntendSpecialAttack;
      if (GetRand(30) == 0 && BlockNearInRow(self)) self.cpuAction = IntendSpecialAttack;
      if (self.sp >= 50 && FreeAhead(self, 1)) self.cpuAction = IntendSpecialMove;
      break;
    }
    case Kaguya:
      if (std::abs(dc) == 2 && Within(dr, 1)) self.cpuAction = IntendSpecialAttack;
      if (self.sp >= 50 && OpponentOnAnEdge(opponent)) self.cpuAction = IntendSpecialMove;
      break;
    case Magnarian:
      if (Within(dc, 2) && Within(dr, 1)) {
        self.cpuAction = IntendSpecialAttack;
        Release(self, ButtonB);
        self.cpuPlan = 0;
      }
      break;
    case Mk21:
      if (Within(dr, 1)) self.cpuAction = IntendSpecialAttack;
      break;
    case SotaiKun:
      if (dr == 0 || OpponentOnAnEdge(opponent)) self.cpuAction = IntendSpecialMove;
      break;
    case Gunmar:
      if (dr == 0) self.cpuAction = IntendSpecialAttack;
      if (JumpInSlashFits(self, opponent)) self.cpuAction = IntendSpecialMove;
      break;
    case Gears:
      if (self.specialShotOn == 1) self.cpuAction = IntendSpecialAttack;
      if (Within(dc, 2) && Within(dr, 1)) self.cpuAction = IntendSpecialMove;
      break;
    case Go:
      if (OpponentInColumnAhead(self, opponent, 2)) self.cpuAction = IntendSpecialAttack;
      if (dr == 0) self.cpuAction = IntendSpecialMove;
      break;
    case ShigotoShinobi:
      if (self.shurikenOn == 1) self.cpuAction = IntendSpecialAttack;
      break;
    case AsshukuKeishiki:
      self.cpuAction = GetRand(1) + 1;
      self.cpuPlan = GetRand(19) + 1;
      break;
    default:
      break;
  }
}

bool BombComingAlongMyRow(const Fighter& self, const Fighter& opponent) {
  return opponent.itemBombOn == 1 && opponent.bombEffect >= 1 &&
         self.row == opponent.itemTargetRow;
}

void ThreatsAndDecisions(Fighter& self, const Fighter& opponent) {
  if (PanelAt(self.row, self.column).warning == 1) {
    Dodge(self, 4);
    return;
  }
  if ((opponent.action == Shot || opponent.action == Throw) && SameRow(self, opponent)) {
    Dodge(self, 2);  // up or down
  }
  if (BombComingAlongMyRow(self, opponent)) Dodge(self, 2);
  if (GetRand(5) == 0) self.cpuMove = GetRand(3);
  if (self.action != Stand) return;

  for (int trial = 0; trial < Trials; ++trial) {
    if (GetRand(50) == 0) {
      self.cpuAction = GetRand(3);
      continue;
    }
    if (CpuPressed(self, ButtonA) == 1) continue;
    CharacterRule(self, opponent, trial);
  }
}

// ---------------------------------------------------------------- step 2

// Whether a plan's moment has come, and the button that carries it out.
bool PlanReady(int plan, const Fighter& self, const Fighter& opponent, int* button) {
  const int dc = Dc(self, opponent);
  const int dr = Dr(self, opponent);
  const bool sameRow = dr == 0;
  *button = plan % 2 == 1 ? ButtonB : ButtonC;
  switch (plan) {
    case 1:
      return std::abs(dc) == 3 && Within(dr, 1);
    case 2:
      return Within(dc, 3) && sameRow;
    case 3: {
      // The chance of punching a nearby block is drawn every time.
      const bool atBlock = GetRand(50) == 0 && BlockNearInRow(self);
      return (Within(dc, 2) && sameRow) || atBlock;
    }
    case 4:
      return FreeAhead(self, 1);
    case 5:
      return std::abs(dc) == 2 && Within(dr, 1);
    case 6:
      return OpponentOnAnEdge(opponent);
    case 8:
      return sameRow && (PanelAt(self.row, self.column).warning == 1 ||
                         opponent.action == Shot || opponent.action == Throw ||
                         BombComingAlongMyRow(self, opponent));
    case 9:
      return Within(dr, 1);
    case 10:
    case 20:
      return true;
    case 11:
    case 13:
    case 18:
      return sameRow;
    case 12:
      return sameRow || OpponentOnAnEdge(opponent);
    case 14:
      return JumpInSlashFits(self, opponent);
    case 15:
      return self.specialShotOn == 1;
    case 16:
      return Within(dc, 2) && Within(dr, 1);
    case 17:
      return OpponentInColumnAhead(self, opponent, 2);
    case 19:
      return self.shurikenOn == 1;
    default:
      return false;
  }
}

bool InLine(const Fighter& self, const Fighter& opponent) {
  const int dr = Dr(self, opponent);
  return self.character == Gears ? Within(dr, 1) : dr == 0;
}

void ActOnIntention(Fighter& self, const Fighter& opponent) {
  const int planOf = 2 * self.character;
  switch (self.cpuAction) {
    case IntendNothing:
      if (self.chargeReady == 1) {
        if (InLine(self, opponent)) Release(self, ButtonA);  // the charged shot goes off
      } else {
        Hold(self, ButtonA);
      }
      break;
    case IntendSpecialAttack:
      if (self.character == AsshukuKeishiki) {
        self.cpuPlan = GetRand(19) + 1;
      } else if (self.character == JohnDoe && self.bombOn == 1) {
        self.cpuAction = IntendNothing;
      } else if (self.character == Magnarian) {
        if (Within(Dc(self, opponent), 2) && Within(Dr(self, opponent), 1)) self.cpuPlan = AimedPlan;
      } else {
        self.cpuPlan = planOf + 1;
      }
      break;
    case IntendSpecialMove:
      self.cpuPlan = self.character == AsshukuKeishiki ? GetRand(19) + 1 : planOf + 2;
      // Without the SP the move is pressed all the same, and refused.
      if (self.sp < 50) self.cpuAction = IntendNothing;
      break;
    case IntendBomb:
      if (self.selectedItem <= ConfusionBomb && SameRow(self, opponent)) Press(self, ButtonD);
      break;
    default:
      break;
  }
}

void CarryOutPlan(Fighter& self, const Fighter& opponent) {
  if (self.cpuPlan == 0 || self.cpuPlan == AimedPlan) return;
  int button = ButtonB;
  if (PlanReady(self.cpuPlan, self, opponent, &button)) Press(self, button);
  // A plan whose moment has not come is dropped.
  self.cpuAction = IntendNothing;
  self.cpuPlan = 0;
}

// Holds B to aim, and lets go once the cursor is over the opponent's column
// (or now and then at random).
void AimedAttack(Fighter& self, const Fighter& opponent) {
  if (self.cpuPlan != AimedPlan) return;
  if (self.aiming == 0) {
    Hold(self, ButtonB);
  } else {
    const int cursorColumn = self.column + self.aimColumn * Forward(self);
    const bool under = opponent.column == cursorColumn && Within(Dr(self, opponent), 1);
    if (under || GetRand(20) == 0) {
      Release(self, ButtonB);
      self.cpuAction = IntendNothing;
      self.cpuPlan = 0;
    }
  }
  Release(self, ButtonA);
}

// Steps only onto a safe panel; whether the panel is the fighter's own is
// left to the movement rules.
void Movement(Fighter& self) {
  struct Way {
    int button, opposite, dRow, dColumn;
  };
  static constexpr Way Ways[4] = {{ButtonUp, ButtonDown, -1, 0},
                                  {ButtonDown, ButtonUp, 1, 0},
                                  {ButtonLeft, ButtonRight, 0, -1},
                                  {ButtonRight, ButtonLeft, 0, 1}};
  if (self.cpuMove < 0 || self.cpuMove > 3) return;
  const Way& w = Ways[self.cpuMove];
  if (!Safe(self.row + w.dRow, self.column + w.dColumn)) return;
  Press(self, w.button);
  Release(self, w.opposite);
}

void Execution(Fighter& self, const Fighter& opponent) {
  if (self.action == Hit || self.action == Shot || self.action == Throw ||
      self.action == SpecialMove || self.slideMode != 0) {
    return;
  }
  if (opponent.invulnerableFrames <= 0) {
    ActOnIntention(self, opponent);
    CarryOutPlan(self, opponent);
    AimedAttack(self, opponent);
  }
  Movement(self);
}

// ---------------------------------------------------------------- step 3

int32_t FirstLeft(const Fighter& self, std::initializer_list<int32_t> items, int32_t otherwise) {
  for (int32_t item : items) {
    if (self.itemCount[item] > 0) return item;
  }
  return otherwise;
}

int32_t ChooseItem(const Fighter& self, const Fighter& opponent) {
  const int32_t* count = self.itemCount;
  if (self.barrierOn == 0 && count[Barrier] > 0) return Barrier;
  if (self.hp <= self.maxHp / 2 && count[FirstAid] > 0) return FirstAid;
  if (!opponent.poisoned && count[PoisonBomb] > 0) return PoisonBomb;
  if (!opponent.paralysed && count[ParalysisBomb] > 0) return ParalysisBomb;
  if (!opponent.confused && count[ConfusionBomb] > 0) return ConfusionBomb;

  bool panelItemsLeft = count[PanelReturn] > 0;
  for (int item = DarkPanel; item <= PanelSteal; ++item) panelItemsLeft |= count[item] > 0;
  if (!panelItemsLeft) return NoItem;

  // Owner values and panel images seen from this fighter's side.
  const int32_t theirs = self.side == 1 ? 1 : 0;
  const int32_t ownLight = 2 * Light + OwnerValue(self);
  const int fwd = Forward(self);
  const int row = self.row;
  auto owner = [row](int column) {
    return InGrid(row, column) ? Battle.SideGrid[row][column] : -1;
  };

  if (PanelAt(row, self.column).image != ownLight && count[HolyPanel] > 0) return HolyPanel;
  if (owner(self.column + fwd) == theirs && InsideGrid(row, self.column + 2 * fwd) &&
      count[PanelSteal] > 0) {
    return PanelSteal;
  }
  if (InsideGrid(row, self.column + fwd) && InsideGrid(row, self.column + 2 * fwd) &&
      owner(self.column + 3 * fwd) == theirs) {
    const int32_t image = PanelAt(row, self.column + 3 * fwd).image;
    // Only a plain or light panel of the opponent is worth spoiling.
    if (image == 2 * Normal + theirs || image == 2 * Light + theirs) {
      return FirstLeft(self, {DarkPanel, MagmaPanel, AquaPanel, IronPanel}, self.cpuItemChoice);
    }
    return NoItem;
  }
  return PanelReturn;
}

// The cursor walks one step every fifth frame toward the wanted item; a
// selected item other than a bomb is used on a multiple of ten (bombs wait
// for the bomb intention and an opponent in the row).
void Items(Fighter& self, const Fighter& opponent) {
  self.cpuItemChoice = ChooseItem(self, opponent);
  if (self.paralysed || self.waterStunFrames != 0 || self.cpuItemChoice == NoItem) return;
  if (self.selectedItem == self.cpuItemChoice) {
    if (self.cpuItemChoice >= FirstAid && Battle.battleFrame % 10 == 0) Press(self, ButtonD);
    self.cpuItemChoice = NoItem;
  } else if (Battle.battleFrame % 5 == 0) {
    Press(self, self.selectedItem > self.cpuItemChoice ? ButtonL : ButtonR);
  }
}

// ---------------------------------------------------------------- step 4

void CountDown(Fighter& self) {
  for (int button : {ButtonUp, ButtonDown, ButtonLeft, ButtonRight, ButtonB, ButtonC, ButtonD,
                     ButtonL, ButtonR}) {
    if (button == ButtonB && self.cpuPlan == AimedPlan) continue;  // B stays held to aim
    if (--CpuPressFrames(self, button) <= 0) Release(self, button);
  }
}

}  // namespace

void RunComputerOpponent(Fighter& self, Fighter& opponent) {
  const bool reeling = self.paralysed || self.waterStunFrames != 0 || self.action == Hit;
  if (!reeling) ThreatsAndDecisions(self, opponent);
  Execution(self, opponent);
  Items(self, opponent);
  CountDown(self);
  if (self.action == Hit) {
    for (int button : {ButtonA, ButtonB, ButtonC, ButtonD, ButtonL, ButtonR}) Release(self, button);
  }
}
