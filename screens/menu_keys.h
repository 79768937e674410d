// Confirm and cancel on a player's own controller in the front-end menus: a
// keyboard player confirms with Start (Space) and cancels with Select (Esc);
// a pad player confirms with C (○) and cancels with B (×). A computer player
// confirms and cancels nothing with its own controller.
#pragma once

#include "battle/state/fighter.h"

inline bool MenuConfirmPressed(const Fighter& f) {
  switch (f.controlType) {
    case Keyboard:
      return Pressed(f, ButtonStart);
    case Pad:
      return Pressed(f, ButtonC);
    default:
      return false;
  }
}

inline bool MenuCancelPressed(const Fighter& f) {
  switch (f.controlType) {
    case Keyboard:
      return Pressed(f, ButtonSelect);
    case Pad:
      return Pressed(f, ButtonB);
    default:
      return false;
  }
}

// A player the menus take no input from: the computer, or a confused player.
inline bool IsComputerDriven(const Fighter& f) {
  return f.activeControlType == Cpu || f.activeControlType == Confused;
}
