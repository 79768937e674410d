/*
 * Starts a real game into a battle for the online tests and replays it locally. StartBattle boots
 * with the full assets, runs from the title into a Fighting battle, fills both SP gauges and saves
 * a snapshot. LocalRunHash restores that snapshot, feeds both players' delayed scripted bits for
 * each pass, and returns the state hash. StopGame turns drawing back on before stopping.
 */
#include "support/online_play.h"

#include <gtest/gtest.h>

#include "app/game_state.h"
#include "app/main_loop.h"
#include "app/shell_state.h"
#include "battle/state/battle_state.h"
#include "platform/platform.h"
#include "play.h"
#include "support/fixture_assets.h"
#include "support/game_fixture.h"

namespace online_play {


void StartBattle(online::Snapshot* start, uint32_t seed, int character1, int character2) {
  fixture::StartGame(fixture::FullAssetRoot(), seed);
  platform::SetRecording(false);
  platform::SetDrawingEnabled(false);
  // An ASSERT here returns only from StartBattle, so on failure *start is never saved.
  ASSERT_GT(fixture::RunUntil(10, [] { return Shell.CurrentScene == SceneTitle; }), 0);
  online::EnterBattle(character1, character2, 0);
  ASSERT_GT(fixture::RunUntil(2000, [] {
              return Shell.CurrentScene == SceneBattle && Battle.battlePhase == Fighting;
            }),
            0)
      << "the battle did not start";
  for (Fighter* f : {&Battle.P1, &Battle.P2}) f->sp = f->shownSp = f->spMax;
  online::SaveSnapshot(start);
}

void StopGame() {
  platform::SetDrawingEnabled(true);
  fixture::StopGame();
}

uint64_t LocalRunHash(const online::Snapshot& start, int frames, int delay, uint32_t seed) {
  online::LoadSnapshot(start);
  for (int f = 0; f < frames; ++f) {
    platform::SetScriptedInput(0, DelayedBits(0, f, delay, seed));
    platform::SetScriptedInput(1, DelayedBits(1, f, delay, seed));
    // Device 2 always gets 0, so only devices 0 and 1 drive the run.
    platform::SetScriptedInput(2, 0);
    RunPass();
  }
  return HashGameState();
}

}  // namespace online_play
