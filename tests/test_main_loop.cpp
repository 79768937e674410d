// The pass order, the boot sequence, the fades and the input gating of the
// main loop, run offscreen from program start.
#include <gtest/gtest.h>

#include <vector>

#include "app/catalogue.h"
#include "app/main_loop.h"
#include "app/shell_state.h"
#include "battle/state/battle_state.h"
#include "screens/select_state.h"
#include "support/game_fixture.h"

using namespace fixture;
using platform::Call;

namespace {

// The last rectangle of a pass is the fade rectangle.
const platform::RecordedCall* LastBox() {
  const platform::RecordedCall* last = nullptr;
  for (int i = 0; i < platform::RecordedCount(); ++i) {
    if (platform::Recorded(i).call == Call::DrawBox) last = &platform::Recorded(i);
  }
  return last;
}

bool DrewString(const char* text) {
  for (int i = 0; i < platform::RecordedCount(); ++i) {
    const auto& c = platform::Recorded(i);
    if (c.call == Call::DrawString && std::string(c.text) == text) return true;
  }
  return false;
}

class MainLoop : public GameTest {};

}  // namespace

TEST_F(MainLoop, BootLoadsEverythingInTheFirstPassAndShowsTheTitleFromTheThird) {
  Pass();  // pass 1: loading text, then the whole catalogue
  EXPECT_TRUE(DrewString("起動中..."));
  EXPECT_EQ(Shell.CurrentScene, SceneBoot);
  EXPECT_NE(Assets.TitleBackgroundImage, 0);
  EXPECT_NE(Assets.CharacterSheets[10][1][39], 0) << "the last image was not loaded";
  EXPECT_NE(Assets.MainBgm, 0) << "the last sound was not loaded";
  EXPECT_EQ(Shell.FadeAlpha, 235);

  platform::ClearRecording();
  Pass();  // pass 2: the scene becomes Title, still drawn as Boot
  EXPECT_EQ(Shell.CurrentScene, SceneTitle);
  EXPECT_EQ(CountCalls(Call::DrawGraph, Assets.TitleBackgroundImage), 0);
  EXPECT_EQ(Shell.FadeAlpha, 215);

  platform::ClearRecording();
  Pass();  // pass 3: the title is drawn under the fade
  EXPECT_EQ(CountCalls(Call::DrawGraph, Assets.TitleBackgroundImage), 1);
  EXPECT_EQ(Shell.FadeAlpha, 195);
}

// The loading text is the first picture shown, at full brightness and
// before anything is loaded; the pass's own flip then shows it under the
// fade as always.
namespace {
struct Shown {
  std::vector<uint32_t> picture;
  int flips;
  bool loaded;
};
std::vector<Shown> shown;
void NoteShown() {
  const uint32_t* p = platform::PresentedPixels();
  shown.push_back({std::vector<uint32_t>(p, p + platform::ScreenWidth * platform::ScreenHeight),
                   platform::FlipCount(), Assets.TitleBackgroundImage != 0});
}
}  // namespace

TEST_F(MainLoop, TheLoadingTextIsTheFirstPictureShownBeforeLoading) {
  shown.clear();
  platform::SetPresentObserver(NoteShown);
  Pass();
  platform::SetPresentObserver(nullptr);
  ASSERT_EQ(shown.size(), 2u) << "the loading text, then the pass's flip";
  EXPECT_EQ(shown[0].flips, 0) << "shown before the first flip";
  EXPECT_FALSE(shown[0].loaded) << "shown before the loading";
  EXPECT_TRUE(shown[1].loaded);
  // White text in the top-left corner, black everywhere else; the flip shows
  // the same text under the fade (alpha 235: 20 of 255 left).
  int white = 0;
  for (int y = 0; y < platform::ScreenHeight; ++y) {
    for (int x = 0; x < platform::ScreenWidth; ++x) {
      const uint32_t p = shown[0].picture[y * platform::ScreenWidth + x] & 0xFFFFFFu;
      if (x >= 100 || y >= 20) {
        ASSERT_EQ(p, 0u) << x << "," << y;
      } else if (p == 0xFFFFFFu) {
        ++white;
        EXPECT_EQ(shown[1].picture[y * platform::ScreenWidth + x] & 0xFFFFFFu, 0x141414u);
      }
    }
  }
  EXPECT_GT(white, 20) << "the loading text is drawn in white";
}

TEST_F(MainLoop, FadeInTakesThirteenPassesAndInputIsFirstReadInTheThirteenth) {
  Keys(0x40);  // C held from program start: button A of a keyboard player
  for (int pass = 1; pass <= 12; ++pass) {
    Pass();
    ASSERT_GT(Shell.FadeAlpha, 0) << "pass " << pass;
    ASSERT_EQ(Battle.P1.holdFrames[ButtonA], 0) << "controller read during the fade, pass " << pass;
  }
  Pass();  // pass 13
  EXPECT_EQ(Shell.FadeAlpha, 0);
  EXPECT_EQ(Battle.P1.holdFrames[ButtonA], 1);
  EXPECT_EQ(Battle.P2.holdFrames[ButtonA], 1) << "both players default to the keyboard";
}

TEST_F(MainLoop, FadeRectangleIsDrawnEveryPassInTheSceneColour) {
  for (int pass = 1; pass <= 20; ++pass) {
    platform::ClearRecording();
    Pass();
    const platform::RecordedCall* box = LastBox();
    ASSERT_NE(box, nullptr) << "pass " << pass;
    EXPECT_EQ(box->blendMode, BlendAlpha);
    EXPECT_EQ(box->blendValue, Shell.FadeAlpha) << "pass " << pass;
    EXPECT_EQ(box->color, Shell.ColorBlack);
    EXPECT_EQ(box->x, 0);
    EXPECT_EQ(box->y, 0);
    EXPECT_EQ(box->x2, 640);
    EXPECT_EQ(box->y2, 480);
    EXPECT_EQ(box->filled, 1);
  }
}

TEST_F(MainLoop, TransitionRunsInThePassThatReachesFullOpacity) {
  Passes(13);
  Shell.FadeOutRequest = 1;  // as the title's confirm does
  int reached = RunUntil(20, [] { return Shell.FadeAlpha == 255; });
  EXPECT_EQ(reached, 13) << "a fade-out takes 13 passes";
  EXPECT_EQ(Shell.CurrentScene, SceneSelect);
  EXPECT_EQ(Shell.FadeOutRequest, 0);
  Pass();
  EXPECT_EQ(Shell.FadeAlpha, 235) << "the next pass is the first fade-in step";
}

TEST_F(MainLoop, FadeOutStartingDuringAFadeInStartsFromTheCurrentAlpha) {
  Passes(3);
  ASSERT_EQ(Shell.FadeAlpha, 195);
  Shell.FadeOutRequest = 1;
  Pass();
  EXPECT_EQ(Shell.FadeAlpha, 215);
}

TEST_F(MainLoop, HoldCountsFreezeWhileTheScreenFades) {
  Passes(13);
  Keys(0x40);
  Passes(3);
  ASSERT_EQ(Battle.P1.holdFrames[ButtonA], 3);
  Shell.FadeOutRequest = 1;
  Passes(5);
  EXPECT_EQ(Battle.P1.holdFrames[ButtonA], 3);
}

TEST_F(MainLoop, MusicPlaysOnlyInTheSceneItBelongsTo) {
  Passes(13);
  PlaySoundMem(Assets.MainBgm, PlayLoop, 1);
  PlaySoundMem(Assets.CharacterSelectBgm, PlayLoop, 1);
  Pass();
  EXPECT_EQ(CheckSoundMem(Assets.MainBgm), 0);
  EXPECT_EQ(CheckSoundMem(Assets.CharacterSelectBgm), 0);

  // In a battle the battle music stays until the battle is finished.
  Shell.CurrentScene = SceneBattle;
  Battle.battlePhase = Fighting;
  // Fighters left at 0 HP would be knocked out at once and finish the battle.
  Battle.P1.hp = Battle.P2.hp = Battle.P1.maxHp = Battle.P2.maxHp = 1000;
  PlaySoundMem(Assets.MainBgm, PlayLoop, 1);
  PlaySoundMem(Assets.CharacterSelectBgm, PlayLoop, 1);
  Pass();
  EXPECT_EQ(CheckSoundMem(Assets.MainBgm), 1);
  EXPECT_EQ(CheckSoundMem(Assets.CharacterSelectBgm), 0);
  Battle.battlePhase = Finished;
  Pass();
  EXPECT_EQ(CheckSoundMem(Assets.MainBgm), 0);
}

TEST(InputTypes, FollowTheActiveControlTypes) {
  struct Case {
    int p1Active, p1Chosen, p2Active;
    int p1Input, p2Input;
  } cases[] = {
      {Keyboard, Keyboard, Keyboard, InputKeyboard, InputKeyboard},
      {Pad, Pad, Pad, InputPad1, InputPad2},        // both on pads
      {Keyboard, Keyboard, Pad, InputKeyboard, InputPad1},  // only player 2 on a pad
      {Cpu, Cpu, Pad, InputNone, InputPad1},
      {Pad, Pad, Cpu, InputPad1, InputNone},
      {Confused, Keyboard, Keyboard, InputNone, InputKeyboard},
      // A confused player 1 keeps its pad: player 2 stays on pad 2.
      {Confused, Pad, Pad, InputNone, InputPad2},
      {7, 7, 7, InputNone, InputNone},  // no such type: no device
  };
  for (const Case& c : cases) {
    ResetBattleState();
    Battle.P1.activeControlType = c.p1Active;
    Battle.P1.controlType = c.p1Chosen;
    Battle.P2.activeControlType = c.p2Active;
    Battle.P2.controlType = c.p2Active;
    AssignInputTypes();
    EXPECT_EQ(Battle.P1.inputType, c.p1Input) << "P1 active " << c.p1Active << " P2 " << c.p2Active;
    EXPECT_EQ(Battle.P2.inputType, c.p2Input) << "P1 active " << c.p1Active << " P2 " << c.p2Active;
  }
  ResetBattleState();
}

TEST_F(MainLoop, FadeColourFollowsTheSceneAndItsState) {
  struct Case {
    int scene, selectStep, phase, pauseCursor;
    bool white;
  } cases[] = {
      {SceneTitle, 0, 0, 0, false},      {SceneSelect, 1, 0, 0, false},
      {SceneSelect, 4, 0, 0, true},      {SceneBattle, 0, Countdown, 0, true},
      {SceneBattle, 0, Fighting, 0, false}, {SceneBattle, 0, Finished, 0, true},
      {SceneResult, 0, Finished, 0, true},  {SceneResult, 0, Finished, 1, false},
      {SceneResult, 0, Finished, 2, false},
  };
  Passes(2);
  // Fighters left at 0 HP would be knocked out at once and finish the battle.
  Battle.P1.hp = Battle.P2.hp = Battle.P1.maxHp = Battle.P2.maxHp = 1000;
  for (const Case& c : cases) {
    Shell.CurrentScene = c.scene;
    Select.SelectStep = c.selectStep;
    Battle.battlePhase = c.phase;
    Battle.pauseCursor = c.pauseCursor;
    platform::ClearRecording();
    Pass();
    ASSERT_NE(LastBox(), nullptr);
    EXPECT_EQ(LastBox()->color, c.white ? Shell.ColorWhite : Shell.ColorBlack)
        << "scene " << c.scene << " step " << c.selectStep << " phase " << c.phase << " cursor "
        << c.pauseCursor;
  }
}
