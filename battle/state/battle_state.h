// The whole battle state in one record: both fighters, the panel grid with
// its owner and kind grids, the object stores, the writable animation table
// and the battle globals. It is static, zero at program start except the
// initial data, and put into its starting position by battle setup. Tests put
// it back with ResetBattleState(); tools copy or hash it whole.
#pragma once

#include <cstdint>

#include "battle/state/enums.h"
#include "battle/state/fighter.h"
#include "battle/state/panel.h"
#include "battle/state/stores.h"
#include "battle/state/tables.h"

struct BattleState {
  Fighter P1;  // side 1, the left half
  Fighter P2;  // side 2, the right half

  Panel PanelGrid[GridRows][GridColumns];       // [row][column], border included
  int32_t SideGrid[GridRows][GridColumns];      // -1 border, 0 player 1, 1 player 2
  int32_t StageKindGrid[GridRows][GridColumns]; // PanelKind of each panel

  FieldObject FieldObjects[FieldObjectCount];
  KoFragment KoFragments[KoFragmentGroups][KoFragmentsPerGroup];
  MissileSlot MissileSlots[MissileSlotCount];
  FallingMissile FallingMissiles[FallingMissileCount];

  AnimationRow AnimationTable[CharacterTotal][ActionCount];

  // Battle globals.
  int32_t battleFrame;  // never reset: every periodic timer tests battleFrame % N
  int32_t battlePhase;
  int32_t phaseFrames;
  int32_t countdownCount;
  int32_t paused;
  int32_t pauseCursor;  // also the result menu's cursor
  int32_t menuCursorY;
  int32_t timeStop;
  int32_t timeStopFrames;
  int32_t StageChoice;  // 0..5 one kind everywhere, 6 a random kind per panel
  int32_t battleStage;  // PanelKind of the background
  int32_t stageScroll;
  int32_t stageCell;
  int32_t stageDrift;
};

extern BattleState Battle;

// The owner of each panel at program start and at battle setup.
extern const int32_t InitialSideGrid[GridRows][GridColumns];

// Puts the whole battle state back to its program-start values.
void ResetBattleState();

// The fighter of a side (1 or 2), and the other one.
inline Fighter& FighterOfSide(int side) { return side == 2 ? Battle.P2 : Battle.P1; }
inline Fighter& OpponentOf(const Fighter& f) { return f.side == 2 ? Battle.P1 : Battle.P2; }

// The panel at (row, column), both counted with the border.
inline Panel& PanelAt(int row, int column) { return Battle.PanelGrid[row][column]; }
