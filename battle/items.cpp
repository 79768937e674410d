#include "battle/items.h"

#include "app/catalogue.h"
#include "battle/darkening.h"
#include "battle/panel_change.h"
#include "battle/state/battle_state.h"
#include "battle/state/grid.h"
#include "platform/platform.h"

namespace {

constexpr int FirstAidHeal = 100;
constexpr int BarrierStrength = 100;
constexpr int FirstEffectFrame = 90;  // the count left on the first frame of the effect
constexpr int ChangeDone = 10;        // the panel-change cell at which a change applies
constexpr int StealTime = 600;
constexpr int RandomPanelsChoice = 6;  // the stage of random panels

// What itemInUse says the fighter is busy with.
constexpr int32_t ThrownItem = 1;
constexpr int32_t FirstAidEffect = 2;
constexpr int32_t DarkeningItem = 3;

bool FightRunning() {
  return !Battle.paused && Battle.timeStop == TimeStopNone && Battle.battlePhase == Fighting;
}

bool IsThrown(int32_t item) {
  return (item >= PoisonBomb && item <= ConfusionBomb) || (item >= DarkPanel && item <= IronPanel);
}

// The kind a thrown panel item makes.
int32_t KindMadeBy(int32_t item) {
  switch (item) {
    case DarkPanel:
      return Dark;
    case HolyPanel:
      return Light;
    case MagmaPanel:
      return Fire;
    case AquaPanel:
      return Water;
    case IronPanel:
      return Iron;
    default:
      return Normal;
  }
}

// A panel steal needs an opponent's panel in front with a panel beyond it.
bool CanSteal(const Fighter& f) {
  const int fwd = Forward(f);
  const int front = f.column + fwd;
  if (!InGrid(f.row, front)) return false;
  const int32_t opponentOwner = f.side == 1 ? 1 : 0;
  return Battle.SideGrid[f.row][front] == opponentOwner && !IsBorder(f.row, front + fwd);
}

void UseSelectedItem(Fighter& self, Fighter& opponent) {
  const int32_t item = self.selectedItem;
  int32_t& count = self.itemCount[item];
  if (IsThrown(item)) {
    self.actionFrame = 0;
    self.action = Throw;
    self.itemInUse = ThrownItem;
    self.itemTargetColumn = self.column;
    self.itemTargetRow = self.row;
    count -= 1;
  } else if (item == FirstAid) {
    self.hp += FirstAidHeal;  // the status upkeep caps it at maxHp
    self.itemInUse = FirstAidEffect;
    self.healEffectFrame = 0;
    if (FightRunning()) PlaySoundMem(Assets.HealSound, PlayBack);
    count -= 1;
  } else if (item == PanelSteal) {
    if (CanSteal(self)) {
      StartDarkening(self, opponent);
      self.itemInUse = DarkeningItem;
      count -= 1;
    }
  } else {  // Barrier, PanelReturn
    StartDarkening(self, opponent);
    self.itemInUse = DarkeningItem;
    count -= 1;
  }
  // Even a refused steal is remembered as the item last tried.
  self.usedItem = item;
}

// ---------------------------------------------------------------- darkening items

// The panel an opponent away on its slice or its decoy's counter-attack
// comes back to.
bool HomeOfAnAwayFighter(const Fighter& f, int row, int column) {
  if (f.away == 0) return false;
  if (f.sliceState >= 2 && f.homeRow == row && f.homeColumn == column) return true;
  return f.decoyState >= 3 && f.decoyRow == row && f.decoyColumn == column;
}

// The steal's new panel falls onto the panel in front. If the opponent is
// standing there when it lands, the panel stays and the opponent is struck
// instead; a panel the opponent had stolen comes back for good.
void PanelStealEffect(Fighter& self, Fighter& opponent, int32_t t) {
  const int fwd = Forward(self);
  const int row = self.row;
  const int target = self.column + fwd;
  if (!InGrid(row, target)) return;
  Panel& p = PanelAt(row, target);

  if (t == FirstEffectFrame && !IsBorder(row, target) && !IsBorder(row, target + fwd)) {
    StartFallingPanel(row, target, !Battle.paused);
  }
  if (p.changeActive == 1) AdvanceFallingPanel(row, target);
  if (p.changeCell < ChangeDone) return;

  if (opponent.row == row && opponent.column == target) {
    if (p.changeCell == ChangeDone) p.panelDropMark = 1;
    Battle.timeStopFrames = 1;
    return;
  }
  const int32_t mine = OwnerValue(self);
  const int32_t theirs = OwnerValue(opponent);
  // The home panel of an opponent away on an attack is not taken: the
  // opponent would come back onto a panel that is no longer its own, on top
  // of whoever stands there.
  if (Battle.SideGrid[row][target] == theirs && !HomeOfAnAwayFighter(opponent, row, target)) {
    if (!p.stolen) {
      p.stealFrames = StealTime;
      p.stolen = 1;
      // Stealing on from a stolen panel refreshes the chain behind it.
      Panel& own = PanelAt(row, self.column);
      own.stealFrames = own.stolen ? 900 : 0;
      if (InGrid(row, self.column - fwd)) {
        Panel& behind = PanelAt(row, self.column - fwd);
        behind.stealFrames = behind.stolen ? 1200 : 0;
      }
    } else {
      p.stealFrames = 0;
      p.stolen = 0;
    }
    Battle.SideGrid[row][target] = mine;
    p.ownerShown = mine;
    PanelAt(row, self.column).ownerShown = mine;
    SetPanelField(row, self.column - fwd, &Panel::ownerShown, mine);
    p.trueOwner = theirs;
  }
  Battle.timeStopFrames = 1;
}

// Every panel of the user's side falls back to the stage's own kind; on the
// random-panels stage each draws a new kind.
void PanelReturnEffect(const Fighter& self, int32_t t) {
  const int32_t mine = OwnerValue(self);
  for (int r = 0; r < GridRows; ++r) {
    for (int k = 0; k < GridColumns; ++k) {
      Panel& p = PanelAt(r, k);
      if (t == FirstEffectFrame && Battle.SideGrid[r][k] == mine) {
        StartFallingPanel(r, k, !Battle.paused);
      }
      if (p.changeActive == 1) AdvanceFallingPanel(r, k);
      if (p.changeCell == ChangeDone) {
        Battle.StageKindGrid[r][k] =
            Battle.StageChoice == RandomPanelsChoice ? GetRand(5) : Battle.StageChoice;
        Battle.timeStopFrames = 1;
      }
    }
  }
}

// ---------------------------------------------------------------- thrown panels

// The third panel ahead of where the item was thrown from, when the three
// panels ahead are all on the field.
bool ThirdPanelAhead(const Fighter& f, int* column) {
  const int fwd = Forward(f);
  for (int n = 1; n <= 3; ++n) {
    if (IsBorder(f.itemTargetRow, f.itemTargetColumn + n * fwd)) return false;
  }
  *column = f.itemTargetColumn + 3 * fwd;
  return true;
}

void ChangeKind(Fighter& f, int row, int column, int32_t kind) {
  if (!InGrid(row, column) || PanelAt(row, column).changeCell < ChangeDone) return;
  Battle.StageKindGrid[row][column] = kind;
  f.itemInUse = 0;
}

}  // namespace

void InventoryInput(Fighter& self, Fighter& opponent, bool standing) {
  if (Pressed(self, ButtonL)) {
    self.selectedItem = self.selectedItem == 0 ? ItemCount - 1 : self.selectedItem - 1;
    if (FightRunning()) PlaySoundMem(Assets.ItemSwitchSound, PlayBack);
  } else if (Pressed(self, ButtonR)) {
    self.selectedItem = self.selectedItem == ItemCount - 1 ? 0 : self.selectedItem + 1;
    if (FightRunning()) PlaySoundMem(Assets.ItemSwitchSound, PlayBack);
  }

  if (!standing || !Pressed(self, ButtonD)) return;
  // Only one darkening exists at a time, and none starts while one is in
  // force. A special move asked for earlier in this same input step has
  // just started one: an item used on top would take its darkening over
  // (the move's SP spent for nothing) or leave a throw that never lands.
  if (Battle.timeStop != TimeStopNone) return;
  if (self.selectedItem < 0 || self.selectedItem >= ItemCount) return;
  if (self.itemCount[self.selectedItem] <= 0 || self.itemBombOn != 0 || self.itemInUse != 0) return;
  UseSelectedItem(self, opponent);
}

void ItemEffectStep(Fighter& self, Fighter& opponent) {
  const int32_t t = Battle.timeStopFrames;
  switch (self.usedItem) {
    case PanelSteal:
      PanelStealEffect(self, opponent, t);
      break;
    case Barrier:
      // Nothing wears the barrier down during its own darkening.
      self.barrierOn = 1;
      self.barrierHp = BarrierStrength;
      if (t == FirstEffectFrame) PlaySoundMem(Assets.BarrierSound, PlayBack);
      break;
    case PanelReturn:
      PanelReturnEffect(self, t);
      break;
    default:
      break;
  }
}

void ItemBombFlight(Fighter& self) {
  if (!self.itemBombOn) return;
  self.itemBombX += self.side == 1 ? 25 : -25;
  self.itemBombAngle += 0.3;
  if (self.itemBombX >= 640 || self.itemBombX <= -40) {
    self.itemBombOn = 0;
    self.itemInUse = 0;
    return;
  }
  self.itemBombColumn = ColumnUnder(self.itemTargetRow, self.itemBombX + 20, self.itemBombColumn);
  MarkUnderObject(self.itemTargetRow, self.itemBombColumn, &Panel::itemBombMark, 1);
}

void PanelItemLanding(Fighter& self) {
  if (self.itemInUse != ThrownItem) return;
  const int32_t item = self.usedItem;
  const bool panelItem = item >= DarkPanel && item <= IronPanel;
  if (!panelItem) return;  // bombs do their work in flight

  const int throwFrame = 2 * Battle.AnimationTable[self.character][Throw].framesPerCell;
  const bool landsNow = self.action == Throw && self.actionFrame == throwFrame;
  const int row = self.itemTargetRow;

  if (item == HolyPanel) {
    if (landsNow) StartFallingPanel(row, self.itemTargetColumn, FightRunning());
    AdvanceFallingPanel(row, self.itemTargetColumn);
    ChangeKind(self, row, self.itemTargetColumn, Light);
    return;
  }

  int column = 0;
  if (!ThirdPanelAhead(self, &column)) {
    // Thrown from deep in the opponent's half there is no panel to change:
    // the item is spent, and once the throw is past its landing frame the
    // fighter is free to use the next one.
    if (self.action != Throw || self.actionFrame > throwFrame) self.itemInUse = 0;
    return;
  }
  if (landsNow) StartFlashPanel(row, column);
  ChangeKind(self, row, column, KindMadeBy(item));
}
