// A battle for the online tests: started from the title as the selection
// screen would start it (player 1 on the keyboard type, player 2 on the pad
// type, as online play sets them), and scripted presses for both players that
// change every few frames.
#pragma once

#include <cstdint>

#include "script.h"
#include "session.h"

namespace online_play {

// Boots the game offscreen with the stand-in assets, drawing off, and runs
// it into a battle whose fight has begun, both fighters' SP full so that
// specials and the darkening come early. The state is then saved in *start.
void StartBattle(online::Snapshot* start, uint32_t seed = 7, int character1 = 0,
                 int character2 = 3);
void StopGame();

using online::DelayedBits;
using online::ScriptedBits;

// Runs `frames` passes from *start straight through, as one local run fed
// both players' delayed bits, and returns the hash after the last.
uint64_t LocalRunHash(const online::Snapshot& start, int frames, int delay, uint32_t seed);

}  // namespace online_play
