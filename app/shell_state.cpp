#include "app/shell_state.h"

#include "platform/platform.h"

namespace {
ShellState InitialShell() {
  ShellState s{};
  s.FadeAlpha = 255;  // the program opens under a black screen and fades in
  return s;
}
}  // namespace

ShellState Shell = InitialShell();

void ResetShellState() { Shell = InitialShell(); }

void ReadMenuInput() {
  const int32_t previous = Shell.MenuButtons;
  Shell.MenuButtons = GetJoypadInputState(InputKeyboardAndPad1);
  Shell.MenuPressed = Shell.MenuButtons & ~previous;
}
