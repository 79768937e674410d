#include "busiest_frames.h"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/main_loop.h"
#include "app/shell_state.h"
#include "battle/state/battle_state.h"
#include "platform/platform.h"
#include "render/battle_screen.h"
#include "screens/select_state.h"

// Found by `korvandelis-bench --find-busiest-frames` (the slowest frame of
// each stage over eleven battles per stage). Normal and light lay a
// half-seen layer over the whole screen; the others draw opaque pictures.
// When the battle rules change, these frames still show real battles but
// may no longer be the busiest: search again and paste the new rows.
const BusyFrame BusiestFrames[] = {
    {"normal", 0, 1, 0, 1000, 2101},
    {"fire", 4, 6, 1, 1104, 3263},
    {"water", 6, 9, 2, 1206, 510},
    {"iron", 4, 8, 3, 1304, 1938},
    {"light", 1, 6, 4, 1401, 2311},
    {"dark", 8, 3, 5, 1508, 991},
};
const int BusiestFrameCount = sizeof BusiestFrames / sizeof BusiestFrames[0];

namespace {

constexpr int StageCount = 6;
const char* const StageNames[StageCount] = {"normal", "fire", "water", "iron", "light", "dark"};
// A battle is searched for this many passes at most (a minute of play).
constexpr int SearchPasses = 3600;
// Candidates of each stage timed again, and how often.
constexpr int Candidates = 24;
constexpr int Retimes = 15;

ShellState startShell;
SelectState startSelect;
BattleState startBattle;

void EnterBattle(const BusyFrame& f) {
  Shell = startShell;
  Select = startSelect;
  Battle = startBattle;
  platform::SeedRand(f.seed);
  Battle.P1.character = f.character1;
  Battle.P2.character = f.character2;
  Battle.P1.controlType = Battle.P1.activeControlType = Cpu;
  Battle.P2.controlType = Battle.P2.activeControlType = Cpu;
  Battle.P1.characterChosen = Battle.P2.characterChosen = 1;
  Select.StageCursor = f.stageCursor;
  Select.SelectStep = 4;
  Shell.CurrentScene = SceneSelect;
  Shell.FadeOutRequest = 1;
}

// Passes until the transition into the battle has run; false if it never does.
bool ToBattleScene() {
  for (int i = 0; i < 600; ++i) {
    RunPass();
    if (Shell.CurrentScene == SceneBattle) return true;
  }
  return false;
}

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

double TimeDraw() {
  const double start = ThreadSeconds();
  DrawFrameOnly();
  return ThreadSeconds() - start;
}

struct Candidate {
  BusyFrame frame;
  double seconds;
};

}  // namespace

void SaveStartState() {
  startShell = Shell;
  startSelect = Select;
  startBattle = Battle;
}

bool ReachFrame(const BusyFrame& f) {
  const bool drawing = platform::DrawingEnabled();
  platform::SetDrawingEnabled(false);
  EnterBattle(f);
  bool reached = ToBattleScene();
  for (int i = 0; reached && i < f.frame; ++i) {
    RunPass();
    reached = Shell.CurrentScene == SceneBattle;
  }
  platform::SetDrawingEnabled(drawing);
  return reached;
}

void DrawFrameOnly() {
  ClearDrawScreen();
  DrawBattleScreen();
  // The pass's fade rectangle: white around the fight, black during it.
  const int fade = Battle.battlePhase == Fighting ? Shell.ColorBlack : Shell.ColorWhite;
  SetDrawBlendMode(BlendAlpha, Shell.FadeAlpha);
  DrawBox(0, 0, platform::ScreenWidth, platform::ScreenHeight, fade, 1);
  SetDrawBlendMode(BlendNone, 0);
  ScreenFlip();
}

int FindBusiestFrames() {
  std::printf("// name, character 1, character 2, stage, seed, frame: %% thread CPU time\n");
  for (int stage = 0; stage < StageCount; ++stage) {
    std::vector<Candidate> found;
    for (int c = 0; c < CharacterTotal; ++c) {
      BusyFrame f{StageNames[stage], c, (c + stage + 1) % CharacterTotal, stage,
                  static_cast<uint32_t>(1000 + stage * 100 + c), 0};
      EnterBattle(f);
      if (!ToBattleScene()) continue;
      for (int pass = 1; pass <= SearchPasses; ++pass) {
        // The logic without drawing, then the picture of the new state alone.
        platform::SetDrawingEnabled(false);
        RunPass();
        platform::SetDrawingEnabled(true);
        if (Shell.CurrentScene != SceneBattle) break;
        f.frame = pass;
        found.push_back({f, TimeDraw()});
      }
    }
    std::sort(found.begin(), found.end(),
              [](const Candidate& a, const Candidate& b) { return a.seconds > b.seconds; });
    found.resize(std::min<size_t>(found.size(), Candidates));
    // Timed once, a frame may just have been unlucky: time the slowest again
    // and keep the median of each.
    for (Candidate& k : found) {
      if (!ReachFrame(k.frame)) continue;
      std::vector<double> times;
      for (int i = 0; i < Retimes; ++i) times.push_back(TimeDraw());
      std::sort(times.begin(), times.end());
      k.seconds = times[times.size() / 2];
    }
    std::sort(found.begin(), found.end(),
              [](const Candidate& a, const Candidate& b) { return a.seconds > b.seconds; });
    if (found.empty()) continue;
    const BusyFrame& b = found.front().frame;
    std::printf("    {\"%s\", %d, %d, %d, %u, %d},  // %.3f ms\n", b.name, b.character1,
                b.character2, b.stageCursor, b.seed, b.frame, found.front().seconds * 1e3);
    std::fflush(stdout);
  }
  return 0;
}
