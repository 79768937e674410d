// One fuzz input played through the real main loop, offscreen and without
// drawing, with every rule of the records checked after each pass.
//
// An input is a header and then records of held buttons:
//   byte 0..3  the seed of the random numbers
//   byte 4     bit 0: start in a battle (1) or on the title screen (0)
//   byte 5, 6  the characters of player 1 and 2 (modulo 11)
//   byte 7     the stage cursor (modulo 8, low 3 bits) and the control
//              types (the next 3 bits: one of the eight pairs the
//              selection screen allows)
//   then, per record of 7 bytes: how many passes it lasts (1 + byte mod
//   32), and the keyboard, pad 1 and pad 2 bits (16 bits each, little
//   endian, masked to the 14 the platform reports).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace fuzz {

// Loads the catalogue and runs the boot, once per process. False when the
// game cannot start (no assets found).
bool StartOnce(std::string* error);

struct Result {
  bool broken = false;   // a rule of the records was broken
  int pass = 0;          // passes run (the breaking one included)
  std::string rule;      // the broken rule and its values
};

// Plays one input from the state just after the boot. At most maxPasses
// passes are run; afterPass, when given, is called after each pass with its
// number (for dumps while hunting a fault).
Result PlayInput(const uint8_t* data, size_t size, int maxPasses = 20000,
                 const std::function<void(int)>& afterPass = nullptr);

}  // namespace fuzz
