#include "fuzz_game.h"

#include "app/game_state.h"
#include "app/invariants.h"
#include "app/main_loop.h"
#include "app/shell_state.h"
#include "battle/state/battle_state.h"
#include "platform/platform.h"
#include "screens/select_state.h"

namespace fuzz {

namespace {

constexpr int RawBits = 0x3FFF;  // directions and pad buttons 1..10 / the fourteen keys
constexpr size_t HeaderSize = 8;
constexpr size_t RecordSize = 7;

// The pairs of control types the selection screen lets through: never both
// players on the keyboard.
constexpr int32_t TypePairs[8][2] = {{Keyboard, Pad}, {Keyboard, Cpu}, {Pad, Keyboard},
                                     {Pad, Pad},      {Pad, Cpu},      {Cpu, Keyboard},
                                     {Cpu, Pad},      {Cpu, Cpu}};

ShellState bootShell;
SelectState bootSelect;
BattleState bootBattle;
bool started = false;

int Word(const uint8_t* p) { return (p[0] | (p[1] << 8)) & RawBits; }

void Restore(uint32_t seed) {
  Shell = bootShell;
  Select = bootSelect;
  Battle = bootBattle;
  platform::SeedRand(seed);
  for (int device = 0; device < 3; ++device) platform::SetScriptedInput(device, 0);
}

// As if the selection screen had just been confirmed.
void AskForBattle(const uint8_t* header) {
  Battle.P1.character = header[5] % CharacterTotal;
  Battle.P2.character = header[6] % CharacterTotal;
  const int32_t* types = TypePairs[(header[7] >> 3) & 7];
  Battle.P1.controlType = Battle.P1.activeControlType = types[0];
  Battle.P2.controlType = Battle.P2.activeControlType = types[1];
  Select.StageCursor = header[7] & 7;
  Select.SelectStep = 4;
  Shell.CurrentScene = SceneSelect;
  Shell.FadeOutRequest = 1;
}

}  // namespace

bool StartOnce(std::string* error) {
  if (started) return true;
  const std::string assets = platform::FindAssetRoot();
  if (assets.empty()) {
    *error = "no \"画像\" and \"音楽\" found beside the program or in the working directory";
    return false;
  }
  platform::UseOffscreen(true);
  platform::SetAssetRoot(assets.c_str());
  platform::SeedRand(1);
  int exitCode = 0;
  if (!GameStart(&exitCode)) {
    *error = "the game did not start";
    return false;
  }
  platform::SetDrawingEnabled(false);
  for (int i = 0; i < 3; ++i) RunPass();  // loading, then the title
  bootShell = Shell;
  bootSelect = Select;
  bootBattle = Battle;
  started = true;
  return true;
}

Result PlayInput(const uint8_t* data, size_t size, int maxPasses,
                 const std::function<void(int)>& afterPass) {
  Result result;
  if (size < HeaderSize) return result;
  const uint32_t seed = data[0] | (data[1] << 8) | (data[2] << 16) | (uint32_t{data[3]} << 24);
  Restore(seed);
  if (data[4] & 1) AskForBattle(data);

  InvariantBreach breach;
  for (size_t at = HeaderSize; at + RecordSize <= size && result.pass < maxPasses;
       at += RecordSize) {
    const uint8_t* record = data + at;
    platform::SetScriptedInput(0, Word(record + 1));
    platform::SetScriptedInput(1, Word(record + 3));
    platform::SetScriptedInput(2, Word(record + 5));
    const int passes = 1 + record[0] % 32;
    for (int i = 0; i < passes && result.pass < maxPasses; ++i) {
      const int32_t sceneBefore = Shell.CurrentScene;
      if (!RunPass()) return result;  // the window was closed: nothing more to play
      ++result.pass;
      if (afterPass) afterPass(result.pass);
      // A pass that changes the scene ends with the new scene's records
      // freshly set up, before its first frame has run: checked from the
      // next pass on.
      if (Shell.CurrentScene != sceneBefore) continue;
      if (CheckInvariants(&breach) != 0) {
        result.broken = true;
        result.rule = std::string(breach.rule) + " (" + breach.detail + ")";
        return result;
      }
    }
  }
  return result;
}

}  // namespace fuzz
