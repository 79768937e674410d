// Fixed stores of the battle: blocks on panels, knock-out pieces, missiles.
#pragma once

#include <cstdint>

// A block standing on a panel.
struct FieldObject {
  int32_t kind;           // 0 free, 1 block
  int32_t x;              // left edge (panel left + 8 when placed)
  int32_t y;              // top (panel top - 53 when placed)
  int32_t riseCell;       // 0..9, complete at 9
  int32_t alive;          // durability; removed at 0 or less
  int32_t lifeFrames;     // 1500 when placed
  int32_t visible;
  int32_t blinkCounter;   // 0..9
  int32_t pushDirection;  // 0 still, 1 sliding right, 2 sliding left
  int32_t sparkOn;
  int32_t sparkCell;      // 0..4
  int32_t sparkX;
  int32_t sparkY;
  int32_t column;
  int32_t row;
  int32_t waveHit1;
  int32_t waveHit2;
};
static_assert(sizeof(FieldObject) == 17 * sizeof(int32_t), "a field object has 17 fields");
constexpr int FieldObjectCount = 40;

// A piece of a knocked-out fighter.
struct KoFragment {
  int32_t active;
  double x;
  double y;
  int32_t cell;
};
constexpr int KoFragmentGroups = 3;  // group 1 player 1, group 2 player 2, group 0 unused
constexpr int KoFragmentsPerGroup = 16;

// A special attack's missile. Slots 2 and 3 belong to player 1, 4 and 5 to
// player 2; 0 and 1 are never used.
struct MissileSlot {
  int32_t active;
  int32_t x;
  int32_t y;
  int32_t column;
  int32_t row;
};
constexpr int MissileSlotCount = 6;

// A missile of the falling-missile special move.
struct FallingMissile {
  int32_t active;
  int32_t x;
  int32_t y;
  int32_t column;
  int32_t row;
  int32_t used;
};
constexpr int FallingMissileCount = 10;
