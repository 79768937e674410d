// The virtual controller: the key and pad maps by control type, hold counts,
// virtual presses, clearing, and the random walk of a confused fighter.
#include <gtest/gtest.h>

#include "app/game_state.h"
#include "battle/state/battle_state.h"
#include "input/virtual_controller.h"
#include "platform/platform.h"

namespace {

class Controller : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ResetForTests();
    platform::UseOffscreen(true);
    ResetGameState();
  }
  Fighter& f = Battle.P1;

  // One frame: the devices as given, one read, the frame shown.
  void Read(int keyboardBits, int padBits = 0) {
    platform::SetScriptedInput(0, keyboardBits);
    platform::SetScriptedInput(1, padBits);
    ReadVirtualController(f);
    ScreenFlip();
  }
};

}  // namespace

TEST_F(Controller, KeyAndPadMapsByControlType) {
  struct Case {
    const char* what;
    int controlType, inputType, keyboardBits, padBits, button;
    bool down;
  } cases[] = {
      {"C fires", Keyboard, InputKeyboard, 0x40, 0, ButtonA, true},
      {"X special attack", Keyboard, InputKeyboard, 0x20, 0, ButtonB, true},
      {"Z special move", Keyboard, InputKeyboard, 0x10, 0, ButtonC, true},
      {"S item", Keyboard, InputKeyboard, 0x100, 0, ButtonD, true},
      {"A previous item", Keyboard, InputKeyboard, 0x80, 0, ButtonL, true},
      {"D next item", Keyboard, InputKeyboard, 0x200, 0, ButtonR, true},
      {"Space pauses", Keyboard, InputKeyboard, 0x2000, 0, ButtonStart, true},
      {"Esc is Select", Keyboard, InputKeyboard, 0x1000, 0, ButtonSelect, true},
      {"arrows move", Keyboard, InputKeyboard, 0x8, 0, ButtonUp, true},
      {"Q is nothing", Keyboard, InputKeyboard, 0x400, 0, ButtonA, false},
      {"pad button 4 fires", Pad, InputPad1, 0, 0x80, ButtonA, true},
      {"pad button 3 special attack", Pad, InputPad1, 0, 0x40, ButtonB, true},
      {"pad button 2 special move", Pad, InputPad1, 0, 0x20, ButtonC, true},
      {"pad button 1 item", Pad, InputPad1, 0, 0x10, ButtonD, true},
      {"pad button 7 L", Pad, InputPad1, 0, 0x400, ButtonL, true},
      {"pad button 8 R", Pad, InputPad1, 0, 0x800, ButtonR, true},
      {"pad button 9 Start", Pad, InputPad1, 0, 0x1000, ButtonStart, true},
      {"pad button 10 Select", Pad, InputPad1, 0, 0x2000, ButtonSelect, true},
      {"Space does nothing for a pad player", Pad, InputKeyboard, 0x2000, 0, ButtonStart, false},
      {"pad direction", Pad, InputPad1, 0, 0x1, ButtonDown, true},
      {"a computer player's device buttons", Cpu, InputKeyboard, 0x40, 0, ButtonA, false},
      {"a computer player's device directions", Cpu, InputKeyboard, 0x4, 0, ButtonRight, true},
  };
  for (const Case& c : cases) {
    ResetGameState();
    f.controlType = c.controlType;
    f.inputType = c.inputType;
    Read(c.keyboardBits, c.padBits);
    EXPECT_EQ(Held(f, c.button), c.down) << c.what;
    EXPECT_EQ(Pressed(f, c.button), c.down) << c.what;
  }
}

TEST_F(Controller, HoldCountsRiseWhileDownAndDropToZero) {
  f.inputType = InputKeyboard;
  Read(0x40);
  Read(0x40);
  Read(0x40);
  EXPECT_EQ(f.holdFrames[ButtonA], 3);
  EXPECT_EQ(f.inputBits, 0x40);
  EXPECT_EQ(f.newInputBits, 0);
  Read(0);
  EXPECT_EQ(f.holdFrames[ButtonA], 0);
  EXPECT_EQ(f.held[ButtonA], 0);
  Read(0x40 | 0x8);
  EXPECT_EQ(f.newInputBits, 0x48);
  EXPECT_EQ(f.previousInputBits, 0);
}

// A key or pad button that goes down and up again between two reads is seen
// held, as a press, by the read after it, and up by the next; a held key
// reads exactly as before, also when it is let go and pressed again within
// one frame; a release is never turned into a press.
TEST_F(Controller, ATapBetweenTwoReadsIsSeenAsOneHeldRead) {
  struct Case {
    const char* what;
    int controlType, inputType, device;
    int before;     // held on the device through the frames before
    int changes[2]; // then set in turn between two reads
    int button;
    int holdFramesThen, holdFramesNext;  // at the read after the changes and the one after it
  } cases[] = {
      {"keyboard tap of C", Keyboard, InputKeyboard, 0, 0, {0x40, 0}, ButtonA, 1, 0},
      {"keyboard tap of Space", Keyboard, InputKeyboard, 0, 0, {0x2000, 0}, ButtonStart, 1, 0},
      {"keyboard tap of Esc", Keyboard, InputKeyboard, 0, 0, {0x1000, 0}, ButtonSelect, 1, 0},
      {"pad tap of button 2", Pad, InputPad1, 1, 0, {0x20, 0}, ButtonC, 1, 0},
      {"pad tap of a direction", Pad, InputPad1, 1, 0, {PadLeft, 0}, ButtonLeft, 1, 0},
      {"held key let go and pressed again", Keyboard, InputKeyboard, 0, 0x40, {0, 0x40}, ButtonA, 3, 4},
      {"held key let go", Keyboard, InputKeyboard, 0, 0x40, {0, 0}, ButtonA, 0, 0},
      {"another key tapped while one is held", Keyboard, InputKeyboard, 0, 0x40, {0x40 | 0x20, 0x40},
       ButtonB, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::ResetForTests();
    ResetGameState();
    f.controlType = c.controlType;
    f.inputType = c.inputType;
    for (int i = 0; i < 2; ++i) {
      platform::SetScriptedInput(c.device, c.before);
      ReadVirtualController(f);
      ScreenFlip();
    }
    for (int bits : c.changes) platform::SetScriptedInput(c.device, bits);
    auto holdFrames = [&] { return c.button == ButtonSelect ? f.holdFramesSelect : f.holdFrames[c.button]; };
    ReadVirtualController(f);
    ScreenFlip();
    EXPECT_EQ(holdFrames(), c.holdFramesThen);
    EXPECT_EQ(Held(f, c.button), c.holdFramesThen > 0);
    ReadVirtualController(f);
    ScreenFlip();
    EXPECT_EQ(holdFrames(), c.holdFramesNext);
  }
}

TEST_F(Controller, VirtualPressesReachTheFirstTenButtonsOnly) {
  f.controlType = Cpu;
  f.inputType = InputNone;
  CpuPressed(f, ButtonA) = 1;
  CpuPressed(f, ButtonR) = 1;
  CpuPressFrames(f, ButtonA) = 5;
  Read(0);
  EXPECT_TRUE(Pressed(f, ButtonA));
  EXPECT_TRUE(Pressed(f, ButtonR));
  EXPECT_EQ(CpuPressFrames(f, ButtonA), 5) << "the reader never counts virtual presses down";
}

TEST_F(Controller, KeyHeldAcrossAClearCountsAsAFreshPress) {
  f.inputType = InputKeyboard;
  Read(0x40);
  Read(0x40);
  ClearVirtualController(f);
  EXPECT_EQ(f.holdFrames[ButtonA], 0);
  EXPECT_EQ(f.inputBits, 0x40) << "raw bits survive the clear";
  Read(0x40);
  EXPECT_EQ(f.holdFrames[ButtonA], 1);
  EXPECT_EQ(f.newInputBits, 0) << "but it is no new edge";
}

TEST_F(Controller, ConfusionWalksInOneDirectionAtATime) {
  platform::SeedRand(3);
  f.activeControlType = Confused;
  int changes = 0;
  int previousMove = f.cpuMove;
  for (int frame = 0; frame < 600; ++frame) {
    ConfusionPresses(f);
    if (f.cpuMove != previousMove) ++changes;
    previousMove = f.cpuMove;
    // The current direction is pressed, its opposite released.
    static constexpr int pressed[4] = {ButtonUp, ButtonDown, ButtonLeft, ButtonRight};
    static constexpr int opposite[4] = {ButtonDown, ButtonUp, ButtonRight, ButtonLeft};
    ASSERT_EQ(CpuPressed(f, pressed[f.cpuMove]), 1);
    ASSERT_EQ(CpuPressFrames(f, pressed[f.cpuMove]), 1);
    ASSERT_EQ(CpuPressed(f, opposite[f.cpuMove]), 0);
    for (int b = ButtonA; b <= ButtonR; ++b) ASSERT_EQ(CpuPressed(f, b), 0);
  }
  // About one frame in six draws a new direction (one in four of those repeats it).
  EXPECT_GT(changes, 40);
  EXPECT_LT(changes, 120);
}

TEST_F(Controller, PreviousDirectionStaysOneMoreFrameAfterATurn) {
  f.cpuMove = 0;  // Up
  CpuPressed(f, ButtonUp) = 1;
  CpuPressFrames(f, ButtonUp) = 1;
  // Turn to the right by hand, as a new draw would.
  CpuPressed(f, ButtonRight) = 1;
  CpuPressFrames(f, ButtonRight) = 2;
  f.cpuMove = 3;
  // One count-down step: Up reaches 0 and is released, Right stays.
  platform::SeedRand(1);
  for (int tries = 0; tries < 100; ++tries) {
    Fighter copy = f;
    ConfusionPresses(copy);
    if (copy.cpuMove == 3) {
      EXPECT_EQ(CpuPressed(copy, ButtonUp), 0);
      EXPECT_EQ(CpuPressed(copy, ButtonRight), 1);
      return;
    }
  }
  FAIL() << "no frame kept the direction";
}
