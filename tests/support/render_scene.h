// A battle picture without a running game: the battle state laid out by hand,
// every catalogue handle a distinct fake value (draw calls are recorded by
// handle and draw nothing), and helpers to read back one recorded frame.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/catalogue.h"
#include "platform/platform.h"

namespace render_test {

// Every handle of the catalogue gets its own non-zero value.
void GiveFakeHandles();

// The battle as setup leaves it on a one-kind Fire stage: panels at their
// places with images by owner, player 1 (John Doe) on (row 2, column 2) and
// player 2 (John Doe) on (2, 5), both visible and standing, the fight running.
void LayOutBattle();

// Draws one battle picture with the recording on; returns its calls.
std::vector<platform::RecordedCall> DrawOneFrame();

// Index of the first call at or after `from` with this handle (any kind), or -1.
int Find(const std::vector<platform::RecordedCall>& calls, int handle, int from = 0);
// Indexes of all calls with this handle.
std::vector<int> FindAll(const std::vector<platform::RecordedCall>& calls, int handle);
// True when the handle is one of the cells of the array.
template <size_t N>
bool IsOneOf(int handle, const int32_t (&cells)[N]) {
  for (int32_t h : cells) {
    if (h == handle) return true;
  }
  return false;
}

// A call in a few words, for failure messages.
std::string Describe(const platform::RecordedCall& c);

// Fake handles on a reset game state, recording on; everything put back after.
class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

 private:
  AssetHandles saved_{};
};

}  // namespace render_test
