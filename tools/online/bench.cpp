// The cost of a rollback, headless.
//
//   korvandelis-online-bench [--assets=DIR] [benchmark options]
//
// SaveAndRerun8Frames: one snapshot of the game saved and put back, then 8
// battle passes run again with drawing, sound and display time off: the
// worst re-run a side makes when a remote input arrives as late as allowed.
// SessionCatchup8Frames: the same through the session, which also saves the
// state of every re-run frame again.
// Both report the snapshot's size in bytes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "app/main_loop.h"
#include "app/shell_state.h"
#include "battle/state/battle_state.h"
#include "platform/platform.h"
#include "play.h"
#include "script.h"
#include "session.h"

namespace {

std::string assetRoot;
online::Snapshot fightStart;
online::Session session;
int frame = 0;
// Both players' presses, worked out before timing starts.
int presses[2][4096];

bool StartBattle() {
  platform::UseOffscreen(true);
  platform::SeedRand(2024);
  platform::SetAssetRoot(assetRoot.c_str());
  int exitCode = 0;
  if (!GameStart(&exitCode)) return false;
  platform::SetDrawingEnabled(false);
  for (int i = 0; i < 10 && Shell.CurrentScene != SceneTitle; ++i) RunPass();
  online::EnterBattle(0, 3, 2);
  for (int i = 0; i < 400 && !(Shell.CurrentScene == SceneBattle && Battle.battlePhase == Fighting); ++i) {
    RunPass();
  }
  if (Shell.CurrentScene != SceneBattle || Battle.battlePhase != Fighting) return false;
  online::SaveSnapshot(&fightStart);
  for (int f = 0; f < 4096; ++f) {
    presses[0][f] = online::ScriptedBits(0, f, 9);
    presses[1][f] = online::ScriptedBits(1, f, 9);
  }
  return true;
}

void Feed(int f) {
  platform::SetScriptedInput(0, presses[0][f % 4096]);
  platform::SetScriptedInput(1, presses[1][f % 4096]);
}

void KeepFighting(benchmark::State& state) {
  if (Shell.CurrentScene == SceneBattle && Battle.battlePhase == Fighting && Battle.paused == 0) return;
  state.PauseTiming();
  online::LoadSnapshot(fightStart);
  state.ResumeTiming();
}

void SaveAndRerun8Frames(benchmark::State& state) {
  online::LoadSnapshot(fightStart);
  platform::SetSoundMuted(true);
  online::Snapshot saved;
  for (auto _ : state) {
    online::SaveSnapshot(&saved);
    online::LoadSnapshot(saved);
    for (int i = 0; i < 8; ++i) {
      Feed(frame + i);
      RunPass();
    }
    frame += 8;
    KeepFighting(state);
  }
  platform::SetSoundMuted(false);
  state.counters["state_bytes"] = double(sizeof(online::Snapshot));
}
BENCHMARK(SaveAndRerun8Frames)->Unit(benchmark::kMicrosecond);

void SessionCatchup8Frames(benchmark::State& state) {
  online::LoadSnapshot(fightStart);
  for (auto _ : state) {
    state.PauseTiming();
    if (Battle.battlePhase != Fighting || Battle.paused != 0) online::LoadSnapshot(fightStart);
    session.Start(0, 0);
    while (session.CanAdvance()) {
      session.AddLocalInput(online::ScriptedBits(0, session.Frame(), 9));
      session.Advance();
    }
    // The remote player held a button on every frame predicted empty.
    for (int f = 0; f < session.Frame(); ++f) session.AddRemoteInput(f, 0x80);
    state.ResumeTiming();
    session.Catchup();
  }
  state.counters["rerun_frames"] = double(online::MaxRollback);
  state.counters["state_bytes"] = double(sizeof(online::Snapshot));
}
BENCHMARK(SessionCatchup8Frames)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--assets=", 9) == 0) {
      assetRoot = argv[i] + 9;
      for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
      --argc;
      --i;
    }
  }
  if (assetRoot.empty()) assetRoot = platform::FindAssetRoot();
  if (assetRoot.empty() || !StartBattle()) {
    std::fprintf(stderr, "korvandelis-online-bench: the battle did not start (no assets found? give --assets=DIR)\n");
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  GameEnd();
  return 0;
}
