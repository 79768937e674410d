/*
 * Holds the one battle record: at program start and in ResetBattleState it is zeroed, then the
 * owner grid and the animation table are copied in from their constant start tables.
 */
#include "battle/state/battle_state.h"

#include <cstring>

BattleState Battle = [] {
  BattleState s{};
  std::memcpy(s.SideGrid, InitialSideGrid, sizeof s.SideGrid);
  std::memcpy(s.AnimationTable, InitialAnimationTable, sizeof s.AnimationTable);
  return s;
}();

const int32_t InitialSideGrid[GridRows][GridColumns] = {
    {-1, -1, -1, -1, -1, -1, -1, -1},
    {-1, 0, 0, 0, 1, 1, 1, -1},
    {-1, 0, 0, 0, 1, 1, 1, -1},
    {-1, 0, 0, 0, 1, 1, 1, -1},
    {-1, -1, -1, -1, -1, -1, -1, -1},
};

void ResetBattleState() {
  // Zeroing the whole record first means every field not copied below starts at 0.
  Battle = BattleState{};
  std::memcpy(Battle.SideGrid, InitialSideGrid, sizeof Battle.SideGrid);
  std::memcpy(Battle.AnimationTable, InitialAnimationTable, sizeof Battle.AnimationTable);
}
