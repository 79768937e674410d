// The busiest frames real battles produce, for the benchmark: computer
// against computer on each stage, found once by timing every frame of many
// battles (FindBusiestFrames) and kept as a table, so that every build
// measures the very same pictures.
#pragma once

#include <cstdint>

struct BusyFrame {
  const char* name;
  int32_t character1, character2;
  int32_t stageCursor;  // 0..5: the stage's own background
  uint32_t seed;        // SeedRand before the battle is entered
  int32_t frame;        // passes after the one that entered the battle scene
};

extern const BusyFrame BusiestFrames[];
extern const int BusiestFrameCount;

// The state right after start-up (everything loaded, the title shown), to
// enter each battle from. Call once before ReachFrame.
void SaveStartState();

// Plays the battle of `f` from the start state, with drawing switched off,
// until its frame; the game state is left there. False when the battle was
// left before that frame.
bool ReachFrame(const BusyFrame& f);

// Draws the current battle state as a pass does, without advancing it:
// clear, battle picture, fade rectangle, flip.
void DrawFrameOnly();

// Times every frame of a battle on each stage for every character (against a
// rotating opponent), times the slowest candidates again, and prints the
// busiest frame of each stage as table rows. Takes about a minute.
int FindBusiestFrames();
