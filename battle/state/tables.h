// Character tables: initial data of the battle.
#pragma once

#include <cstdint>

#include "battle/state/enums.h"

constexpr int CharacterTotal = 11;

// HP of characters 0..9; the random character draws its HP from here.
extern const int32_t RandomHpTable[10];

// One row of the animation table. An action ends when actionFrame reaches
// totalFrames; the sprite shows sheet cell
// firstCell + ((actionFrame / framesPerCell) mod cellCount).
struct AnimationRow {
  int32_t totalFrames;
  int32_t framesPerCell;
  int32_t cellCount;
  int32_t firstCell;
};

// The table's start values. The live table is BattleState::AnimationTable,
// which the random character rewrites when it starts a special attack.
extern const AnimationRow InitialAnimationTable[CharacterTotal][ActionCount];
