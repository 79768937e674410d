// Battle frames per second, headless.
//
//   korvandelis-bench [--assets=DIR] [benchmark options]
//   korvandelis-bench [--assets=DIR] --find-busiest-frames
//
// Three measurements of a battle between two computer players (Magnarian
// against the random character, both fully driven by the computer
// opponent: decisions, plans, movement and items) on the random-panels
// stage, each frame as the main loop runs it:
//   BattleLogic          the battle's share of a pass (battle frame, fade
//                        step with the panel timers, both controller reads)
//                        with drawing switched off;
//   BattlePassNoDrawing  the whole pass with drawing switched off;
//   BattlePassDrawn      the whole pass drawn offscreen.
// SpecialsInFlightLogic and SpecialsInFlightDrawn run the same frames with
// every special-attack object out at once (specials_in_flight.cpp), put
// back in flight every few frames outside the timed part.
// BusiestFrame/<stage> draws, without advancing it, the busiest frame found
// on each stage in real battles of two computer players (busiest_frames.cpp);
// the slowest of them is the worst real battle frame. --find-busiest-frames
// searches those frames again and prints their table.
// BusyFrame (busy_frame.cpp) draws a synthetic frame busier than any battle
// frame so far, as headroom for the drawing code.
// A battle that ends is put back to the position it had when the fight
// began, outside the timed part.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "app/game_state.h"
#include "app/main_loop.h"
#include "app/shell_state.h"
#include "battle/battle_frame.h"
#include "battle/state/battle_state.h"
#include "input/virtual_controller.h"
#include "platform/platform.h"
#include "screens/select_state.h"
#include "busiest_frames.h"
#include "specials_in_flight.h"

namespace {

std::string assetRoot;

// The state at the first fighting frame, to start again from.
ShellState savedShell;
SelectState savedSelect;
BattleState savedBattle;

bool StartBattle() {
  platform::UseOffscreen(true);
  platform::SeedRand(2024);
  platform::SetAssetRoot(assetRoot.c_str());
  int exitCode = 0;
  if (!GameStart(&exitCode)) return false;
  for (int i = 0; i < 3; ++i) RunPass();  // loading, then the title
  SaveStartState();

  Battle.P1.character = Magnarian;
  Battle.P2.character = AsshukuKeishiki;
  Battle.P1.controlType = Battle.P1.activeControlType = Cpu;
  Battle.P2.controlType = Battle.P2.activeControlType = Cpu;
  Select.StageCursor = 6;
  Select.SelectStep = 4;
  Shell.CurrentScene = SceneSelect;
  Shell.FadeOutRequest = 1;
  for (int i = 0; i < 400 && !(Shell.CurrentScene == SceneBattle && Battle.battlePhase == Fighting);
       ++i) {
    RunPass();
  }
  if (Shell.CurrentScene != SceneBattle || Battle.battlePhase != Fighting) return false;
  savedShell = Shell;
  savedSelect = Select;
  savedBattle = Battle;
  return true;
}

void KeepFighting(benchmark::State& state) {
  if (Shell.CurrentScene == SceneBattle && Battle.battlePhase == Fighting && Battle.paused == 0) {
    return;
  }
  state.PauseTiming();
  const int32_t frame = Battle.battleFrame;
  Shell = savedShell;
  Select = savedSelect;
  Battle = savedBattle;
  Battle.battleFrame = frame;
  state.ResumeTiming();
}

void BattleLogic(benchmark::State& state) {
  platform::SetDrawingEnabled(false);
  for (auto _ : state) {
    BattleFrameStep();
    RunFadeStep();
    ReadVirtualController(Battle.P1);
    ReadVirtualController(Battle.P2);
    KeepFighting(state);
  }
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  platform::SetDrawingEnabled(true);
}

void BattlePass(benchmark::State& state, bool drawing) {
  platform::SetDrawingEnabled(drawing);
  for (auto _ : state) {
    RunPass();
    KeepFighting(state);
  }
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  platform::SetDrawingEnabled(true);
}

// Bombs land, slashes fade and the cannon reaches the border within a few
// frames, so the field is put back in flight every few frames.
constexpr int FramesInFlight = 6;

void SpecialsInFlight(benchmark::State& state, bool drawing) {
  BattleState armed = savedBattle;
  ArmEverySpecial(armed);
  platform::SetDrawingEnabled(drawing);
  int frames = 0;
  for (auto _ : state) {
    if (frames++ % FramesInFlight == 0) {
      state.PauseTiming();
      const int32_t frame = Battle.battleFrame;
      Shell = savedShell;
      Select = savedSelect;
      Battle = armed;
      Battle.battleFrame = frame;
      state.ResumeTiming();
    }
    if (drawing) {
      RunPass();
    } else {
      BattleFrameStep();
      RunFadeStep();
      ReadVirtualController(Battle.P1);
      ReadVirtualController(Battle.P2);
    }
  }
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  platform::SetDrawingEnabled(true);
  Battle = savedBattle;
}

void SpecialsInFlightLogic(benchmark::State& state) { SpecialsInFlight(state, false); }
void SpecialsInFlightDrawn(benchmark::State& state) { SpecialsInFlight(state, true); }

// The picture of one busy frame, drawn over and over; the battle stands still.
void BusiestFrame(benchmark::State& state, const BusyFrame& frame) {
  if (!ReachFrame(frame)) {
    state.SkipWithError("the battle was over before this frame: search the frames again");
  } else {
    platform::SetDrawingEnabled(true);
    for (auto _ : state) DrawFrameOnly();
  }
  Shell = savedShell;
  Select = savedSelect;
  Battle = savedBattle;
}

void BattlePassNoDrawing(benchmark::State& state) { BattlePass(state, false); }
void BattlePassDrawn(benchmark::State& state) { BattlePass(state, true); }

}  // namespace

BENCHMARK(BattleLogic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BattlePassNoDrawing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BattlePassDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(SpecialsInFlightLogic)->Unit(benchmark::kMicrosecond);
BENCHMARK(SpecialsInFlightDrawn)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // Our own option first; the rest belongs to the benchmark library.
  int kept = 1;
  bool findBusiest = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--find-busiest-frames") == 0) {
      findBusiest = true;
    } else if (std::strncmp(argv[i], "--assets=", 9) == 0) {
      assetRoot = argv[i] + 9;
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  if (assetRoot.empty()) assetRoot = platform::FindAssetRoot();
  if (assetRoot.empty()) {
    std::fprintf(stderr,
                 "korvandelis-bench: no \"画像\" and \"音楽\" found beside the program or in the "
                 "working directory; give --assets=DIR\n");
    return 2;
  }

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (!StartBattle()) {
    std::fprintf(stderr, "korvandelis-bench: the battle did not start\n");
    return 1;
  }
  if (findBusiest) {
    const int status = FindBusiestFrames();
    GameEnd();
    return status;
  }
  for (int i = 0; i < BusiestFrameCount; ++i) {
    const BusyFrame& frame = BusiestFrames[i];
    benchmark::RegisterBenchmark((std::string("BusiestFrame/") + frame.name).c_str(),
                                 [&frame](benchmark::State& state) { BusiestFrame(state, frame); })
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  GameEnd();
  return 0;
}
