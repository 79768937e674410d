#include "script.h"

#include <iterator>

#include "platform/platform.h"
#include "session.h"

namespace online {

namespace {

uint64_t Mix(uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// Presses worth making in a battle: moves, attacks, items, specials, and
// now and then nothing. Keyboard bits; player 2's are translated to a pad.
constexpr int Presses[] = {
    0,     PadUp, PadDown, PadLeft, PadRight, 0x40,         0x20,           0x10,
    0x100, 0x80,  0x200,   0x40,    0x20,     0x80 | PadUp, 0x100 | PadLeft, 0x10 | PadRight,
};

}  // namespace

int ScriptedBits(int player, int frame, uint32_t seed) {
  // Frames are cut into stretches of 3 to 10; each stretch holds one press.
  // The stretches repeat every 4096 frames, so a call costs little.
  frame %= 4096;
  uint64_t h = Mix((uint64_t{seed} << 8) ^ uint64_t(player));
  int at = 0;
  for (;;) {
    const int length = 3 + int(h % 8);
    if (frame < at + length) break;
    at += length;
    h = Mix(h);
  }
  const int bits = Presses[(h >> 8) % std::size(Presses)];
  return player == 0 ? bits : KeyboardToPad(bits);
}

}  // namespace online
