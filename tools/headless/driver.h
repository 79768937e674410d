// The headless driver: runs the real main loop from program start in the
// platform's offscreen mode, with scripted input, a fixed seed, screenshots,
// state dumps and a sound log.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace headless {

struct InputChange {
  int pass;
  int device;  // 0 keyboard, 1 pad 1, 2 pad 2
  int bits;
};

struct PassFile {
  int pass;
  std::string path;
};

struct BattleStart {
  bool enabled = false;
  int character1 = 0, character2 = 0, stageCursor = 0, type1 = 0, type2 = 0;
};

// SP set on both fighters before a pass: the real value and the value the
// display shows (which otherwise trails it); -1 stands for the maximum.
struct SpSetting {
  int pass = 0;
  int sp[2] = {0, 0};
  int shown[2] = {0, 0};
};

struct Options {
  int frames = 0;
  uint32_t seed = 1;
  bool assetsGiven = false;
  std::string assets;
  std::vector<InputChange> input;
  std::vector<PassFile> screenshots;
  std::vector<PassFile> dumps;
  std::string soundLog;
  std::string hashLog;  // one line per pass: the pass and the hash of the whole state
  BattleStart battle;
  std::vector<SpSetting> spSettings;
};

// Parses the command line. On failure returns false with a one-line message.
bool ParseArguments(int argc, char** argv, Options* options, std::string* error);

// Parses an input script (one change per line: "<pass> <device> <value>").
bool ParseInputScript(const std::string& text, std::vector<InputChange>* out, std::string* error);

// Parses an input value for a device: hex ("0x2000") or names joined by '+'.
bool ParseInputValue(const std::string& value, int device, int* bits, std::string* error);

// Runs the game. Returns the process exit status.
int Run(const Options& options);

}  // namespace headless
