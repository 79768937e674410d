#include "input/virtual_controller.h"

#include "platform/platform.h"

namespace {

// Raw bits of each button for the keyboard and for a pad; directions are the
// same bits on every device.
struct ButtonBits {
  int32_t keyboard;
  int32_t pad;
};

constexpr ButtonBits ButtonMap[12] = {
    {PadUp, PadUp},                    // Up
    {PadDown, PadDown},                // Down
    {PadLeft, PadLeft},                // Left
    {PadRight, PadRight},              // Right
    {0x40, 0x80},                      // A: C key / button 4
    {0x20, 0x40},                      // B: X key / button 3
    {0x10, 0x20},                      // C: Z key / button 2
    {0x100, 0x10},                     // D: S key / button 1
    {0x80, 0x400},                     // L: A key / button 7
    {0x200, 0x800},                    // R: D key / button 8
    {0x2000, 0x1000},                  // Start: Space / button 9
    {0x1000, 0x2000},                  // Select: Esc / button 10
};

bool DeviceDown(const Fighter& f, int button, int32_t bits) {
  if (button <= ButtonRight) return (bits & ButtonMap[button].keyboard) != 0;
  if (f.controlType == Keyboard) return (bits & ButtonMap[button].keyboard) != 0;
  if (f.controlType == Pad) return (bits & ButtonMap[button].pad) != 0;
  return false;  // a computer player's buttons come only from virtual presses
}

void Update(int32_t& held, int32_t& holdFrames, bool down) {
  if (down) {
    holdFrames += 1;
    held = 1;
  } else {
    held = 0;
    holdFrames = 0;
  }
}

}  // namespace

void ReadVirtualController(Fighter& f) {
  f.previousInputBits = f.inputBits;
  const int32_t bits = GetJoypadInputState(f.inputType);
  f.newInputBits = bits & ~f.previousInputBits;
  f.inputBits = bits;

  for (int b = 0; b < HeldButtonCount; ++b) {
    bool down = DeviceDown(f, b, bits);
    if (b < VirtualPressCount && CpuPressed(f, b) == 1) down = true;
    Update(f.held[b], f.holdFrames[b], down);
  }
  Update(f.heldSelect, f.holdFramesSelect, DeviceDown(f, ButtonSelect, bits));
}

void ClearVirtualController(Fighter& f) {
  for (int b = 0; b < HeldButtonCount; ++b) {
    f.held[b] = 0;
    f.holdFrames[b] = 0;
  }
  f.heldSelect = 0;
  f.holdFramesSelect = 0;
  for (int32_t& v : f.cpuPress) v = 0;
  f.cpuMove = 0;
  f.cpuAction = 0;
}

void ConfusionPresses(Fighter& f) {
  if (GetRand(5) == 0) f.cpuMove = GetRand(3);

  // cpuMove 0 Up, 1 Down, 2 Left, 3 Right; the opposite direction is released.
  static constexpr int Pressed[4] = {ButtonUp, ButtonDown, ButtonLeft, ButtonRight};
  static constexpr int Released[4] = {ButtonDown, ButtonUp, ButtonRight, ButtonLeft};
  if (f.cpuMove >= 0 && f.cpuMove <= 3) {
    CpuPressed(f, Pressed[f.cpuMove]) = 1;
    CpuPressFrames(f, Pressed[f.cpuMove]) = 2;
    CpuPressed(f, Released[f.cpuMove]) = 0;
    CpuPressFrames(f, Released[f.cpuMove]) = 0;
  }

  for (int b = ButtonUp; b <= ButtonRight; ++b) {
    CpuPressFrames(f, b) -= 1;
    if (CpuPressFrames(f, b) <= 0) {
      CpuPressFrames(f, b) = 0;
      CpuPressed(f, b) = 0;
    }
  }
}
