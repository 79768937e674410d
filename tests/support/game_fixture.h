// Runs the real main loop offscreen from program start: scripted input, a
// fixed seed, and the platform's record of draw and sound calls.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace fixture {

// Starts the game from program start: every state record reset, offscreen
// platform, the given asset root and seed. The first pass has not run yet.
void StartGame(const std::string& assetRoot, uint32_t seed = 1);
void StopGame();

// Runs one pass of the main loop; false when the loop would end.
bool Pass();
void Passes(int n);

// Runs passes until pred() holds after a pass, at most maxPasses. Returns the
// number of passes run, or -1 if pred never held.
template <typename Pred>
int RunUntil(int maxPasses, Pred pred) {
  for (int i = 1; i <= maxPasses; ++i) {
    Pass();
    if (pred()) return i;
  }
  return -1;
}

// Scripted input from the next pass on.
inline void Keys(int bits) { platform::SetScriptedInput(0, bits); }
inline void PadInput(int pad, int bits) { platform::SetScriptedInput(pad, bits); }

// Counts recorded calls of one kind (with a given handle, or any when -1).
int CountCalls(platform::Call call, int handle = -1);

// A test case that runs the game offscreen with the stand-in assets.
class GameTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace fixture
