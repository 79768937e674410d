/*
 * Drives the front-end screens through the real main loop for the screen tests. Inputs are
 * scripted per device, and each Pass runs one loop iteration. Tap, OpenSelect and
 * ChooseControlTypes build on WaitForSelectInput to step through the selection screen. TextsDrawn,
 * FindImage, ImageDraws and Plays read back the platform's recorded calls.
 */
#include "support/screens_driving.h"

#include <gtest/gtest.h>

#include "app/shell_state.h"
#include "screens/select_state.h"

namespace screens_test {

using fixture::Pass;
using fixture::RunUntil;

void Tap(int device, int bits) {
  platform::SetScriptedInput(device, bits);
  Pass();
  Pass();
  platform::SetScriptedInput(device, 0);
  Pass();
}

void TapKeys(std::initializer_list<int> keys) {
  for (int k : keys) Tap(KeyboardDevice, k);
}

bool WaitForSelectInput() {
  const int passes = RunUntil(200, [] {
           // Input counts as taken only when the screen is not fading and the overlay has settled:
           // fully shown on steps 0, 1 and 3, gone on step 2.
           if (Shell.CurrentScene != SceneSelect || Shell.FadeAlpha > 0) return false;
           const int step = Select.SelectStep;
           const int alpha = Select.SelectOverlayAlpha;
           return ((step == 0 || step == 1 || step == 3) && alpha == 255) || (step == 2 && alpha == 0);
         });
  // A negative result means the condition never held within 200 passes.
  if (passes < 0) return false;
  // One pass in which the screen reads the menu input with nothing pressed,
  // as a player's first frame there would: a key still down from an earlier
  // scene then no longer hides the next press.
  Pass();
  return true;
}

void OpenSelect() {
  const int passes = RunUntil(100, [] { return Shell.CurrentScene == SceneTitle && Shell.FadeAlpha == 0; });
  ASSERT_GT(passes, 0) << "the title never finished fading in";
  // Space is tapped only after the title's fade-in ends, and it opens the selection screen.
  Tap(KeyboardDevice, KeySpace);
  ASSERT_TRUE(WaitForSelectInput()) << "the selection screen never took input";
  ASSERT_EQ(Select.SelectStep, 0);
}

void ChooseControlTypes(int p1, int p2) {
  // Each Right moves the cursor one type, so p1 = 1 taps Right once before Space confirms.
  for (int i = 0; i < p1; ++i) Tap(KeyboardDevice, KeyRight);
  Tap(KeyboardDevice, KeySpace);
  ASSERT_TRUE(WaitForSelectInput());
  ASSERT_EQ(Select.SelectStep, 1);
  for (int i = 0; i < p2; ++i) Tap(KeyboardDevice, KeyRight);
  Tap(KeyboardDevice, KeySpace);
  ASSERT_TRUE(WaitForSelectInput());
  ASSERT_EQ(Select.SelectStep, 2) << "control types " << p1 << ", " << p2 << " were refused";
}

std::vector<DrawnText> TextsDrawn() {
  std::vector<DrawnText> out;
  for (int i = 0; i < platform::RecordedCount(); ++i) {
    const platform::RecordedCall& c = platform::Recorded(i);
    if (c.call != platform::Call::DrawString) continue;
    out.push_back({c.x, c.y, c.text, c.color, c.blendMode, c.blendValue, c.fontSize});
  }
  return out;
}

bool SameText(const std::string& recorded, const std::string& expected) {
  constexpr size_t Kept = sizeof(platform::RecordedCall::text) - 1;
  // Kept is the record's text capacity minus the terminator. Expected texts that fit must match
  // exactly.
  if (expected.size() <= Kept) return recorded == expected;
  // Cut to fit, possibly inside a multi-byte character.
  return recorded.size() + 4 >= Kept && expected.compare(0, recorded.size(), recorded) == 0;
}

int FindImage(int handle, int x, int y) {
  for (int i = 0; i < platform::RecordedCount(); ++i) {
    const platform::RecordedCall& c = platform::Recorded(i);
    // Only DrawGraph calls count, and the handle and both coordinates must match.
    if (c.call == platform::Call::DrawGraph && c.handle == handle && c.x == x && c.y == y) return i;
  }
  return -1;
}

int ImageDraws(int handle) { return fixture::CountCalls(platform::Call::DrawGraph, handle); }

int Plays(int sound) { return fixture::CountCalls(platform::Call::PlaySoundMem, sound); }

}  // namespace screens_test
