/*
 * Builds a battle by hand and steps it one frame at a time. StartFight resets the platform and the
 * game state, lays out each panel's position and owner, then seats both fighters through
 * SetUpFighter, which uses PlaceFighter to set panel occupancy and sprite position. Frame writes
 * both virtual controllers with SetButtons and then calls the battle operations in a fixed order,
 * player 1 before player 2 in each step. Frames repeats Frame n times.
 */
#include "support/actions_battle.h"

#include "app/game_state.h"
#include "battle/status.h"
#include "combat/actions.h"
#include "combat/shots.h"
#include "platform/platform.h"

namespace actions_test {

namespace {

// AsshukuKeishiki always starts with 1000 HP; every other character takes its value from
// RandomHpTable, so the character must index that table.
int StartHp(int character) {
  return character == AsshukuKeishiki ? 1000 : RandomHpTable[character];
}

// Side 1 starts on column 2 and side 2 on column 5, both in row 2.
void SetUpFighter(Fighter& f, int side, int character) {
  f.side = side;
  f.character = character;
  f.controlType = Keyboard;
  f.activeControlType = Keyboard;
  f.hp = f.maxHp = f.shownHp = StartHp(character);
  f.spMax = 100;
  f.barrierHp = 100;
  f.visible = 1;
  f.drawAlpha = 255;
  f.specialMoveAllowed = 1;
  f.specialAttackReady = 1;
  f.specialAttackRecharge = 50;
  f.itemBombColumn = -1;
  PlaceFighter(f, side == 1 ? 2 : 5, 2);
}

}  // namespace

void StartFight(int character1, int character2, uint32_t seed) {
  platform::ResetForTests();
  platform::UseOffscreen(true);
  platform::SeedRand(seed);
  ResetGameState();

  // Column k starts at x 96k-64 and row r at y 60r+120, so column 0 sits at x -64 and row 0 at y
  // 120. A negative SideGrid cell gets owner 0 and image -1; any other cell shows its owner as its
  // image.
  for (int r = 0; r < GridRows; ++r) {
    for (int k = 0; k < GridColumns; ++k) {
      Panel& p = PanelAt(r, k);
      p.left = 96 * k - 64;
      p.top = 60 * r + 120;
      p.burstFrame = -1;
      p.ownerShown = Battle.SideGrid[r][k] < 0 ? 0 : Battle.SideGrid[r][k];
      p.image = Battle.SideGrid[r][k] < 0 ? -1 : p.ownerShown;
    }
  }
  SetUpFighter(Battle.P1, 1, character1);
  SetUpFighter(Battle.P2, 2, character2);
  Battle.battlePhase = Fighting;
  Battle.battleFrame = 1000;
}

void PlaceFighter(Fighter& f, int column, int row) {
  // The old panel is cleared first, so f.row and f.column must already name a valid panel. The
  // sprite is offset 96 per column and 60 per row from its home (column 2 or 5, row 2): a side 1
  // fighter that is not Gears or Go, put on column 3 row 1, lands at x 206, y 90.
  PanelAt(f.row, f.column).occupant = 0;
  const bool tall = f.character == Gears || f.character == Go;
  const int homeX = tall ? (f.side == 1 ? 62 : 278) : (f.side == 1 ? 110 : 350);
  const int homeColumn = f.side == 1 ? 2 : 5;
  f.x = homeX + 96 * (column - homeColumn);
  f.y = (tall ? 70 : 150) + 60 * (row - 2);
  f.column = column;
  f.row = row;
  PanelAt(row, column).occupant = f.side;
}

// A held button's count grows by one each call and a released one drops to 0, so holding for three
// frames reads 1, 2, 3.
void SetButtons(Fighter& f, int mask) {
  for (int b = 0; b < HeldButtonCount; ++b) {
    if (mask & Btn(b)) {
      f.held[b] = 1;
      f.holdFrames[b] += 1;
    } else {
      f.held[b] = 0;
      f.holdFrames[b] = 0;
    }
  }
}

void Frame(int p1Buttons, int p2Buttons) {
  Fighter& p1 = Battle.P1;
  Fighter& p2 = Battle.P2;
  SetButtons(p1, p1Buttons);
  SetButtons(p2, p2Buttons);
  Battle.battleFrame += 1;
  // While paused only status upkeep and the action step run. Action clocks stop during
  // TimeStopDarkening, and a fighter's clock also stops while the opponent owns the time stop,
  // unless that fighter is in Hit.
  if (!Battle.paused) {
    if (Battle.timeStop != TimeStopDarkening) {
      if (!(p2.timeStopOwner == 1 && p1.action != Hit)) p1.actionFrame += 1;
      if (!(p1.timeStopOwner == 1 && p2.action != Hit)) p2.actionFrame += 1;
    }
    // Any time stop counts down and skips input, status timers and shots; a fighter with water
    // stun frames left or paralysed gets no input.
    if (Battle.timeStop != TimeStopNone) {
      Battle.timeStopFrames -= 1;
    } else if (Battle.battlePhase == Fighting) {
      if (p1.waterStunFrames == 0 && !p1.paralysed) FighterInput(p1, p2);
      if (p2.waterStunFrames == 0 && !p2.paralysed) FighterInput(p2, p1);
      StatusTimers(p1);
      StatusTimers(p2);
      ShotStep(p1, p2);
      ShotStep(p2, p1);
    }
    EffectTimers(p1);
    EffectTimers(p2);
    GaugeSmoothing(p1);
    GaugeSmoothing(p2);
  }
  StatusUpkeep(p1);
  StatusUpkeep(p2);
  FighterActionStep(p1, p2);
  FighterActionStep(p2, p1);
}

void Frames(int n, int p1Buttons, int p2Buttons) {
  for (int i = 0; i < n; ++i) Frame(p1Buttons, p2Buttons);
}

}  // namespace actions_test
