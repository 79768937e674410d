// All game state, gathered: the shell, the selection screen and the battle.
// One call puts everything back to program-start values; the dump and the
// hash walk it field by field.
#pragma once

#include <cstdint>
#include <cstdio>

// Puts shell, selection and battle state back to their program-start values.
// Assets and the platform are not touched.
void ResetGameState();

// Writes the whole game state as JSON under the game's own names.
void DumpGameStateJson(std::FILE* out);

// A 64-bit hash of the whole game state, field by field.
uint64_t HashGameState();
