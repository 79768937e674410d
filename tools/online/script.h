// Scripted presses for a player, for tests and for headless runs of the
// online program: a press or two of directions and buttons, held for 3 to 10
// frames, then another. Same arguments, same bits.
#pragma once

#include <cstdint>

namespace online {

// Keyboard encoding for player 1 (player 0 here), pad encoding for player 2.
int ScriptedBits(int player, int frame, uint32_t seed);

// The input a player's side feeds for a frame: none before the input delay
// has passed, as in a session.
inline int DelayedBits(int player, int frame, int delay, uint32_t seed) {
  return frame < delay ? 0 : ScriptedBits(player, frame, seed);
}

}  // namespace online
