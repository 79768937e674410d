// Sounds in offscreen mode: playback is simulated in frames, so CheckSoundMem
// can be followed flip by flip.
#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "support/platform_fixtures.h"

namespace {

class PlatformSound : public fixtures::OffscreenPlatform {
 protected:
  // A sound of exactly `frames` frames at 60 per second.
  int LoadFrames(int frames) {
    const std::string name = "f" + std::to_string(frames) + ".wav";
    return LoadSoundMem(fixtures::WriteWav(name, frames * 22050 / 60, 22050, 1).c_str());
  }
  // CheckSoundMem after each of n flips.
  std::string Trace(int handle, int n) {
    std::string t;
    for (int i = 0; i < n; ++i) {
      ScreenFlip();
      t += static_cast<char>('0' + CheckSoundMem(handle));
    }
    return t;
  }
};

TEST_F(PlatformSound, LoadingAndHandles) {
  const int a = LoadSoundMem(fixtures::WriteWav("a.wav", 441, 44100, 2).c_str());
  const int b = LoadSoundMem("a.wav");
  EXPECT_GT(a, 0);
  EXPECT_GT(b, 0);
  EXPECT_NE(a, b);
  EXPECT_EQ(LoadSoundMem("missing.wav"), -1);
  EXPECT_EQ(LoadSoundMem(fixtures::WriteFile("junk.wav", "RIFF....nonsense").c_str()), -1);
  EXPECT_STREQ(platform::SoundPath(a), "a.wav");
  EXPECT_STREQ(platform::SoundFileName(a), "a.wav");
  EXPECT_STREQ(platform::SoundPath(-1), "");
  for (int bad : {0, -1, 77777}) {
    EXPECT_EQ(PlaySoundMem(bad, PlayBack, 1), -1);
    EXPECT_EQ(StopSoundMem(bad), -1);
    EXPECT_EQ(CheckSoundMem(bad), -1);
    EXPECT_EQ(ChangeVolumeSoundMem(100, bad), -1);
    EXPECT_EQ(platform::SoundVolume(bad), -1);
  }
}

TEST_F(PlatformSound, PlayLastsItsLengthInFlipsRoundedUp) {
  struct Case {
    int sampleFrames, frequency, channels;
    int flips;  // CheckSoundMem says 1 for this many flips after the play
  };
  const Case cases[] = {
      {2205, 22050, 1, 6},   // 0.1 s exactly
      {2206, 22050, 1, 7},   // a sample more rounds up
      {44100, 44100, 2, 60},  // one second, stereo
      {10, 44100, 1, 1},     // a click still lasts a frame
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sampleFrames) + " samples at " + std::to_string(c.frequency));
    const int h = LoadSoundMem(
        fixtures::WriteWav("len" + std::to_string(c.sampleFrames) + ".wav", c.sampleFrames,
                           c.frequency, c.channels)
            .c_str());
    ASSERT_GT(h, 0);
    EXPECT_EQ(CheckSoundMem(h), 0);
    ASSERT_EQ(PlaySoundMem(h, PlayBack, 1), 0);
    EXPECT_EQ(CheckSoundMem(h), 1);
    EXPECT_EQ(Trace(h, c.flips + 2), std::string(c.flips - 1, '1') + "000");
  }
}

TEST_F(PlatformSound, ThreeOverlappingPlaysAndTheOldestMakesWay) {
  const int h = LoadFrames(6);
  ASSERT_GT(h, 0);
  // Plays started at flips 0, 2 and 4 overlap; the last ends 6 flips later.
  PlaySoundMem(h, PlayBack, 1);
  std::string t = Trace(h, 2);
  PlaySoundMem(h, PlayBack, 1);
  t += Trace(h, 2);
  PlaySoundMem(h, PlayBack, 1);
  t += Trace(h, 7);
  EXPECT_EQ(t, "1111" "1111100");

  // A fourth play cuts the oldest one: a loop started first is cut by three
  // later single plays, so the sound falls silent once they end.
  PlaySoundMem(h, PlayLoop, 1);
  PlaySoundMem(h, PlayBack, 1);
  PlaySoundMem(h, PlayBack, 1);
  EXPECT_EQ(Trace(h, 8), "11111111");  // three plays busy: the loop goes on
  StopSoundMem(h);
  PlaySoundMem(h, PlayLoop, 1);
  PlaySoundMem(h, PlayBack, 1);
  PlaySoundMem(h, PlayBack, 1);
  PlaySoundMem(h, PlayBack, 1);
  EXPECT_EQ(Trace(h, 7), "1111100");
}

TEST_F(PlatformSound, LoopStopAndFromStart) {
  const int h = LoadFrames(3);
  ASSERT_GT(h, 0);
  PlaySoundMem(h, PlayLoop, 1);
  EXPECT_EQ(Trace(h, 20), std::string(20, '1'));
  EXPECT_EQ(StopSoundMem(h), 0);
  EXPECT_EQ(CheckSoundMem(h), 0);
  EXPECT_EQ(StopSoundMem(h), 0);  // stopping a silent sound is harmless

  // Without "from the start" a playing sound simply goes on.
  PlaySoundMem(h, PlayBack, 1);
  ScreenFlip();
  PlaySoundMem(h, PlayBack, 0);
  EXPECT_EQ(Trace(h, 3), "100");
  // From the start, a new play begins now.
  PlaySoundMem(h, PlayBack, 1);
  ScreenFlip();
  PlaySoundMem(h, PlayBack, 1);
  EXPECT_EQ(Trace(h, 4), "1100");

  // A reset silences and forgets everything.
  PlaySoundMem(h, PlayLoop, 1);
  platform::ResetForTests();
  EXPECT_EQ(CheckSoundMem(h), -1);
}

TEST_F(PlatformSound, VolumePerSound) {
  const int a = LoadFrames(2);
  const int b = LoadFrames(3);
  EXPECT_EQ(platform::SoundVolume(a), 255);
  EXPECT_EQ(ChangeVolumeSoundMem(100, a), 0);
  EXPECT_EQ(platform::SoundVolume(a), 100);
  EXPECT_EQ(platform::SoundVolume(b), 255);
  ChangeVolumeSoundMem(300, b);
  EXPECT_EQ(platform::SoundVolume(b), 255);
  ChangeVolumeSoundMem(-5, b);
  EXPECT_EQ(platform::SoundVolume(b), 0);
  // Volume does not change how long a play lasts.
  PlaySoundMem(b, PlayBack, 1);
  EXPECT_EQ(Trace(b, 3), "110");
}

}  // namespace
