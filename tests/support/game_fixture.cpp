/*
 * Drives the real main loop. StartGame clears the platform, the game state and the asset handles
 * before GameStart loads assets, and switches recording on only afterwards, so counted calls start
 * with the first pass. GameTest wraps each test between StartGame on the full fixture set and
 * StopGame.
 */
#include "support/game_fixture.h"

#include "app/catalogue.h"
#include "app/game_state.h"
#include "app/main_loop.h"
#include "support/fixture_assets.h"

namespace fixture {

void StartGame(const std::string& assetRoot, uint32_t seed) {
  platform::ResetForTests();
  ResetGameState();
  Assets = AssetHandles{};
  platform::UseOffscreen(true);
  platform::SeedRand(seed);
  platform::SetAssetRoot(assetRoot.c_str());
  int exitCode = 0;
  // On failure the assertion returns from StartGame before recording starts.
  ASSERT_TRUE(GameStart(&exitCode)) << "the offscreen platform did not start";
  platform::SetRecording(true);
}

void StopGame() { GameEnd(); }

bool Pass() { return RunPass(); }

void Passes(int n) {
  for (int i = 0; i < n; ++i) Pass();
}

int CountCalls(platform::Call call, int handle) {
  int n = 0;
  for (int i = 0; i < platform::RecordedCount(); ++i) {
    const platform::RecordedCall& c = platform::Recorded(i);
    if (c.call == call && (handle == -1 || c.handle == handle)) ++n;
  }
  return n;
}

void GameTest::SetUp() { StartGame(FullAssetRoot()); }
void GameTest::TearDown() { StopGame(); }

}  // namespace fixture
