// Driving the front-end screens through the real main loop: opening the
// selection screen, tapping keys and pad buttons, and reading back the texts
// and images a pass drew.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/game_fixture.h"

namespace screens_test {

// Devices of SetScriptedInput.
constexpr int KeyboardDevice = 0;
constexpr int Pad1Device = 1;
constexpr int Pad2Device = 2;

// Keyboard bits (default key table) and pad bits.
constexpr int KeyDown = 0x1, KeyLeft = 0x2, KeyRight = 0x4, KeyUp = 0x8;
constexpr int KeyEsc = 0x1000, KeySpace = 0x2000;
constexpr int PadConfirm = 0x20;  // button 2 (○), the pad player's confirm
constexpr int PadCancel = 0x40;   // button 3 (×), the pad player's cancel

// Presses for two passes, then releases for one: the shared menu input sees
// the press in the first pass, a player's own controller in the second.
void Tap(int device, int bits);
// Taps each of the keys in turn.
void TapKeys(std::initializer_list<int> keys);

// From program start: passes the title with Space and runs until the
// selection screen takes input on its first step.
void OpenSelect();

// Runs until the selection screen takes input on its current step (the
// overlay has arrived and the screen is not fading), then one pass more in
// which it reads the input with nothing pressed. False if it never does.
bool WaitForSelectInput();

// Chooses both control types from the first step (types 0 Keyboard, 1 Pad,
// 2 Cpu) with the menu input and waits for the character step.
void ChooseControlTypes(int p1, int p2);

// A text drawn in the passes since the recording was last cleared.
struct DrawnText {
  int x, y;
  std::string text;
  int color;
  int blendMode, blendValue;
  int fontSize;
};
std::vector<DrawnText> TextsDrawn();

// True when a recorded text is `expected` (the record keeps only a prefix of
// long texts).
bool SameText(const std::string& recorded, const std::string& expected);

// The index of the first recorded image draw of `handle` at (x, y), or -1.
int FindImage(int handle, int x, int y);
// Recorded draws of `handle` anywhere.
int ImageDraws(int handle);
// Recorded plays of a sound.
int Plays(int sound);

}  // namespace screens_test
