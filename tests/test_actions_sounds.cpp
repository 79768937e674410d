// The sounds of shots, the charge and the knock-out, and when they are heard.
#include <gtest/gtest.h>

#include "app/catalogue.h"
#include "platform/platform.h"
#include "support/actions_battle.h"

using namespace actions_test;

namespace {

constexpr int A = Btn(ButtonA);

class ActionSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartFight();
    saved_ = Assets;
    // Stand-in handles: the platform records plays of any handle.
    Assets.ShotSound = 901;
    Assets.ChargeSound = 902;
    Assets.ChargeCompleteSound = 903;
    Assets.ChargeShotSound = 904;
    Assets.KoSound = 905;
    platform::SetRecording(true);
    platform::ClearRecording();
  }
  void TearDown() override {
    platform::SetRecording(false);
    Assets = saved_;
  }

  static int Plays(int handle) {
    int n = 0;
    for (int i = 0; i < platform::RecordedCount(); ++i) {
      const platform::RecordedCall& c = platform::Recorded(i);
      if (c.call == platform::Call::PlaySoundMem && c.handle == handle) ++n;
    }
    return n;
  }

  AssetHandles saved_{};
};

TEST_F(ActionSoundTest, ShotChargeAndChargedShotSounds) {
  Frames(2, A);
  EXPECT_EQ(Plays(Assets.ShotSound), 0);
  Frame(A);
  EXPECT_EQ(Plays(Assets.ShotSound), 1) << "the shot sound comes with the launch";

  // JohnDoe charges for 40 frames after the 5 of the Shot.
  Frames(2 + 40 - 1, A);
  EXPECT_EQ(Plays(Assets.ChargeCompleteSound), 0);
  Frame(A);
  EXPECT_EQ(Plays(Assets.ChargeCompleteSound), 1);
  Frames(10, A);
  EXPECT_EQ(Plays(Assets.ChargeCompleteSound), 1) << "heard once, when the charge completes";
  // The charge sound restarts on each frame of the charge effect's first cycle.
  EXPECT_EQ(Plays(Assets.ChargeSound), 7);

  Frames(5);  // the release and the Throw up to its launch frame
  EXPECT_EQ(Plays(Assets.ChargeShotSound), 1);
  EXPECT_EQ(Plays(Assets.ShotSound), 1);
}

TEST_F(ActionSoundTest, NoBattleSoundsWhilePausedButTheKnockOutIsHeard) {
  Frames(2, A);
  Battle.paused = 1;
  Frames(3, A);
  EXPECT_EQ(Plays(Assets.ShotSound), 0) << "no shot sound while paused";
  Battle.paused = 0;

  StartFight();  // starts the platform afresh: record again
  platform::SetRecording(true);
  Battle.P2.hp = 0;
  Frame();
  ASSERT_EQ(Battle.battlePhase, Finished);
  Battle.phaseFrames = 40;
  Battle.paused = 1;
  Frame();
  EXPECT_EQ(Plays(Assets.KoSound), 1) << "the knock-out is heard regardless of the pause";
}

}  // namespace
