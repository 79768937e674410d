// A small battle for the action, shot and status tests: the grid and both
// fighters put in place by hand, and one frame of the fighter update run
// from the real operations in the battle's order (without hits, items and
// specials, which have their own tests).
#pragma once

#include <cstdint>

#include "battle/state/battle_state.h"

namespace actions_test {

// Program-start state, offscreen platform, seeded random numbers; the grid
// laid out, both fighters on their start panels with full HP and the battle
// in its fighting phase.
void StartFight(int character1 = JohnDoe, int character2 = JohnDoe, uint32_t seed = 1);

// Puts a fighter on a panel, with the sprite where a step would have put it.
void PlaceFighter(Fighter& f, int column, int row);

// Button bits for Frame: 1 << VirtualButton.
constexpr int Btn(int button) { return 1 << button; }

// The virtual controller as the main loop reads it before a battle frame:
// buttons in the mask are held (hold count +1), the others released.
void SetButtons(Fighter& f, int mask);

// One battle frame: both controllers read with the given buttons, then the
// fighter update's action clocks, input, status timers, shots, effect timers,
// gauges, status upkeep and action step, for player 1 then player 2.
void Frame(int p1Buttons = 0, int p2Buttons = 0);
void Frames(int n, int p1Buttons = 0, int p2Buttons = 0);

}  // namespace actions_test
