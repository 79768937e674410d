// Scripted input per device and the seeded random source.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/platform.h"
#include "support/platform_fixtures.h"

namespace {

class PlatformInput : public fixtures::OffscreenPlatform {};

TEST_F(PlatformInput, EachInputTypeReadsItsDevices) {
  const int keyboard = 0x10 | PadUp;        // Z and the up arrow
  const int pad1 = PadButton(2) | PadLeft;  // right face and left
  const int pad2 = PadButton(10);           // Back / Select
  platform::SetScriptedInput(0, keyboard);
  platform::SetScriptedInput(1, pad1);
  platform::SetScriptedInput(2, pad2);
  struct Case {
    int inputType;
    int expect;
  };
  const Case cases[] = {
      {InputKeyboard, keyboard},
      {InputKeyboardAndPad1, keyboard | pad1},
      {InputPad1, pad1},
      {InputPad2, pad2},
      {InputNone, 0},
      {3, 0},
      {0x1002, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GetJoypadInputState(c.inputType), c.expect) << "input type " << c.inputType;

  // Bits that overlap in both devices show once (in a new frame, so the
  // presses of this one are not reported any more).
  ScreenFlip();
  platform::SetScriptedInput(1, keyboard | PadButton(9));
  EXPECT_EQ(GetJoypadInputState(InputKeyboardAndPad1), keyboard | PadButton(9));
  // Devices outside 0..2 are ignored; a reset releases everything.
  platform::SetScriptedInput(3, 0xFF);
  platform::ResetForTests();
  for (const Case& c : cases) EXPECT_EQ(GetJoypadInputState(c.inputType), 0);
}

// Pads count as plugged in offscreen until a test unplugs one; only pad input
// types have a pad.
TEST_F(PlatformInput, PadsArePluggedInUntilUnplugged) {
  EXPECT_EQ(CheckPadConnected(InputPad1), 1);
  EXPECT_EQ(CheckPadConnected(InputPad2), 1);
  EXPECT_EQ(CheckPadConnected(InputKeyboard), 0);
  EXPECT_EQ(CheckPadConnected(InputNone), 0);
  platform::SetScriptedPadConnected(2, false);
  EXPECT_EQ(CheckPadConnected(InputPad1), 1);
  EXPECT_EQ(CheckPadConnected(InputPad2), 0);
  platform::SetScriptedPadConnected(2, true);
  EXPECT_EQ(CheckPadConnected(InputPad2), 1);
  platform::SetScriptedPadConnected(1, false);
  platform::ResetForTests();
  EXPECT_EQ(CheckPadConnected(InputPad1), 1) << "a reset plugs the pads back in";
}

TEST(PlatformInputBits, ButtonBitsFollowTheTable) {
  EXPECT_EQ(PadButton1, 0x10);
  EXPECT_EQ(PadButton(1), 0x10);
  EXPECT_EQ(PadButton(4), 0x80);
  EXPECT_EQ(PadButton(9), 0x1000);
  EXPECT_EQ(PadButton(10), 0x2000);
}

class PlatformRandom : public fixtures::OffscreenPlatform {};

TEST_F(PlatformRandom, StaysInRangeAndCoversIt) {
  platform::SeedRand(7);
  for (int n : {0, 1, 3, 5, 6, 100, 0x7FFFFFFE}) {
    SCOPED_TRACE(n);
    int lowest = n, highest = 0;
    for (int i = 0; i < 2000; ++i) {
      const int r = GetRand(n);
      ASSERT_GE(r, 0);
      ASSERT_LE(r, n);
      lowest = std::min(lowest, r);
      highest = std::max(highest, r);
    }
    if (n <= 100) {
      EXPECT_EQ(lowest, 0);
      EXPECT_EQ(highest, n);
    }
  }
  EXPECT_EQ(GetRand(-5), 0);
}

TEST_F(PlatformRandom, IsUniform) {
  platform::SeedRand(12345);
  // 60000 draws of 0..5: each face within 5 % of 10000.
  int counts[6] = {};
  for (int i = 0; i < 60000; ++i) ++counts[GetRand(5)];
  for (int face = 0; face < 6; ++face) {
    EXPECT_GT(counts[face], 9500) << face;
    EXPECT_LT(counts[face], 10500) << face;
  }
  // A range that does not divide 2^32 evenly: 3 x 2^29 values. A plain
  // modulo would draw the lowest third one and a half times as often as the
  // highest third.
  const int third = 1 << 29;
  const int n = 3 * third - 1;
  int low = 0, high = 0;
  for (int i = 0; i < 30000; ++i) {
    const int r = GetRand(n);
    if (r < third) ++low;
    if (r >= 2 * third) ++high;
  }
  EXPECT_NEAR(static_cast<double>(low) / high, 1.0, 0.06);
}

TEST_F(PlatformRandom, SeedsRepeatOnEveryMachine) {
  auto draw = [](uint32_t seed) {
    platform::SeedRand(seed);
    std::vector<int> v;
    for (int i = 0; i < 8; ++i) v.push_back(GetRand(999));
    return v;
  };
  EXPECT_EQ(draw(1), draw(1));
  EXPECT_NE(draw(1), draw(2));
  // The generator is fixed: these numbers must not change between builds or
  // machines, or recorded runs would replay differently.
  EXPECT_EQ(draw(1), (std::vector<int>{199, 446, 908, 995, 314, 408, 749, 110}));

  // Offscreen without a seed starts the same way every time.
  platform::ResetForTests();
  const int first = GetRand(1000000);
  platform::ResetForTests();
  EXPECT_EQ(GetRand(1000000), first);
}

}  // namespace
