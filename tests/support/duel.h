// A duel through the real fighter update for the special-move and block
// tests: one fighter doing something to the other, frames run as the main
// loop runs them, and every battle sound recorded under its own fake handle.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "battle/state/battle_state.h"
#include "support/fight_ticks.h"

namespace duel {

// Frames, taps, panels and sounds as in every fight test.
using fightticks::Panels;
using fightticks::PanelsWith;
using fightticks::Sounds;
using fightticks::Tap;
using fightticks::Tick;
using fightticks::TickUntil;


// The user on the given side and panel, the other fighter on its own back
// column in the same row; both with 1000 HP, the battle fighting. Sounds are
// recorded from here on, each asset handle a distinct number.
struct Duel {
  Fighter& user;
  Fighter& target;
};
Duel SetUp(int character, int side, int row, int column, uint32_t seed = 1,
           int opponentCharacter = JohnDoe);

// Forgets the sounds played so far.
void ClearSounds();

// Live blocks in the field object store.
int Blocks();

}  // namespace duel
