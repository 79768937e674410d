// The title screen: the blinking prompt, the version label, and a confirm
// that only a new press of Space or X makes.
#include <gtest/gtest.h>

#include <string>

#include "app/catalogue.h"
#include "app/shell_state.h"
#include "support/fixture_assets.h"
#include "support/game_fixture.h"

using namespace fixture;
using platform::Call;

namespace {
class Title : public GameTest {};
}  // namespace

TEST_F(Title, PromptBlinksWithAPeriodOf61Frames) {
  Passes(2);  // boot
  std::string pattern;
  for (int i = 0; i < 122; ++i) {
    platform::ClearRecording();
    Pass();
    pattern += CountCalls(Call::DrawGraph, Assets.TitleTextImage) ? '#' : '.';
  }
  const std::string period = std::string(29, '#') + std::string(32, '.');
  EXPECT_EQ(pattern, period + period);
}

TEST_F(Title, DrawsPictureLogoPromptAndVersionAtTheirPlaces) {
  Passes(3);
  int background = -1, logo = -1, prompt = -1, version = -1;
  for (int i = 0; i < platform::RecordedCount(); ++i) {
    const auto& c = platform::Recorded(i);
    if (c.call == Call::DrawGraph && c.handle == Assets.TitleBackgroundImage && c.x == 0 && c.y == 0) background = i;
    if (c.call == Call::DrawGraph && c.handle == Assets.TitleLogoImage && c.x == 0 && c.y == 0) logo = i;
    if (c.call == Call::DrawGraph && c.handle == Assets.TitleTextImage && c.x == 181 && c.y == 360) prompt = i;
    if (c.call == Call::DrawString && std::string(c.text) == "Ver 1" && c.x == 580 && c.y == 465) {
      version = i;
      EXPECT_EQ(c.fontSize, 15);
      EXPECT_EQ(c.color, Shell.ColorWhite);
    }
  }
  EXPECT_GE(background, 0);
  EXPECT_GT(logo, background);
  EXPECT_GT(prompt, logo);
  EXPECT_GT(version, prompt);
}

TEST_F(Title, ConfirmKeysStartTheFadeOutOnce) {
  struct Case {
    const char* name;
    int device, bits;
    bool confirms;
  } cases[] = {
      {"Space", 0, 0x2000, true}, {"X", 0, 0x20, true},     {"pad 1 button 10", 1, 0x2000, true},
      {"pad 1 button 2", 1, 0x20, true}, {"Z", 0, 0x10, false}, {"C", 0, 0x40, false},
      {"Esc", 0, 0x1000, false},  {"pad 2 button 10", 2, 0x2000, false},
  };
  for (const Case& c : cases) {
    StopGame();
    StartGame(fixture::FullAssetRoot());
    Passes(20);
    platform::ClearRecording();
    PadInput(c.device, c.bits);
    Pass();  // the key goes down; the title reads the menu input in this pass
    EXPECT_EQ(Shell.FadeOutRequest, c.confirms ? 1 : 0) << c.name;
    EXPECT_EQ(CountCalls(Call::PlaySoundMem, Assets.DecideSound), c.confirms ? 1 : 0) << c.name;
    Passes(5);
    EXPECT_EQ(CountCalls(Call::PlaySoundMem, Assets.DecideSound), c.confirms ? 1 : 0)
        << c.name << ": a confirm is taken only once";
  }
}

TEST_F(Title, OnlyANewPressCounts) {
  // Held since program start: the last menu read (the start value 0) had it
  // up, so the first read on the title sees a new press.
  Keys(0x2000);
  Passes(13);
  EXPECT_EQ(Shell.FadeOutRequest, 0) << "no title input during the fade-in";
  Pass();
  EXPECT_EQ(Shell.FadeOutRequest, 1) << "the title accepts input from the 14th pass";

  // Down at the previous menu read (as when it was held through a scene
  // change): no confirm until it is released and pressed again.
  StopGame();
  StartGame(fixture::FullAssetRoot());
  Keys(0x2000);
  Passes(13);
  Shell.MenuButtons = 0x2000;
  Passes(5);
  EXPECT_EQ(Shell.FadeOutRequest, 0);
  Keys(0);
  Pass();
  Keys(0x2000);
  Pass();
  EXPECT_EQ(Shell.FadeOutRequest, 1);
}

TEST_F(Title, PromptKeepsBlinkingDuringTheFadeOut) {
  Passes(20);
  const int before = Shell.TitleBlinkCounter;
  Keys(0x2000);
  Pass();
  ASSERT_EQ(Shell.FadeOutRequest, 1);
  Passes(5);
  EXPECT_NE(Shell.TitleBlinkCounter, before);
  EXPECT_EQ(Shell.CurrentScene, SceneTitle);
}
