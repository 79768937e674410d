// A duel through the real fighter update for the special-move and block
// tests: one fighter doing something to the other, frames run as the main
// loop runs them, and every battle sound recorded under its own fake handle.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "battle/state/battle_state.h"

namespace duel {

using Panels = std::vector<std::pair<int, int>>;

// The user on the given side and panel, the other fighter on its own back
// column in the same row; both with 1000 HP, the battle fighting. Sounds are
// recorded from here on, each asset handle a distinct number.
struct Duel {
  Fighter& user;
  Fighter& target;
};
Duel SetUp(int character, int side, int row, int column, uint32_t seed = 1,
           int opponentCharacter = JohnDoe);

// One battle frame as the main loop runs it: the frame counter moves on,
// the fighter update and the panel timers run, and held buttons age.
void Tick(int n = 1);
// Runs frames until pred holds after one, at most max frames; the number of
// frames run, or -1.
int TickUntil(int max, const std::function<bool()>& pred);

// A button pressed for exactly one frame.
void Tap(Fighter& f, int button);

// The playable panels (row, column) where a panel field holds a value.
Panels PanelsWith(int32_t Panel::*field, int32_t value = 1);

// PlaySoundMem calls of one sound since SetUp (or the last ClearSounds).
int Sounds(int32_t handle);
void ClearSounds();

// Live blocks in the field object store.
int Blocks();

}  // namespace duel
