#include "app/main_loop.h"

#include "app/catalogue.h"
#include "app/game_state.h"
#include "app/shell_state.h"
#include "app/transitions.h"
#include "battle/battle_frame.h"
#include "battle/panel_timers.h"
#include "battle/state/battle_state.h"
#include "input/virtual_controller.h"
#include "platform/platform.h"
#include "screens/result.h"
#include "screens/select.h"
#include "screens/select_state.h"
#include "screens/title.h"

namespace {

constexpr int FadeStep = 20;

void RunCurrentScene() {
  switch (Shell.CurrentScene) {
    case SceneBoot:
      BootScene();
      break;
    case SceneTitle:
      TitleDraw();
      if (Shell.FadeAlpha <= 0) TitleInput();
      break;
    case SceneSelect:
      SelectScene();
      break;
    case SceneBattle:
      BattleFrameStep();
      break;
    case SceneResult:
      ResultScene();
      break;
    default:
      break;
  }
}

// The way into a battle and out of a finished one fades through white; every
// other change fades through black.
int FadeColour() {
  switch (Shell.CurrentScene) {
    case SceneSelect:
      return Select.SelectStep == 4 ? Shell.ColorWhite : Shell.ColorBlack;
    case SceneBattle:
      return Battle.battlePhase == Fighting ? Shell.ColorBlack : Shell.ColorWhite;
    case SceneResult:
      return Battle.pauseCursor == 0 ? Shell.ColorWhite : Shell.ColorBlack;
    default:
      return Shell.ColorBlack;
  }
}

// Only the scene a track belongs to keeps it playing.
void StopForeignMusic() {
  if (Shell.CurrentScene != SceneSelect) StopSoundMem(Assets.CharacterSelectBgm);
  if (Shell.CurrentScene != SceneBattle || Battle.battlePhase == Finished) {
    StopSoundMem(Assets.MainBgm);
  }
}

}  // namespace

void BootScene() {
  SetFontSize(15);
  DrawString(0, 0, "起動中...", Shell.ColorWhite);
  Shell.BootPassCount += 1;
  if (Shell.BootPassCount == 1) {
    // The loading text goes on screen at once, before the loading, and stays
    // there while it lasts; the pass then ends as always.
    PresentDrawScreen();
    LoadCatalogue();  // failures are silent: the game runs with what loaded
  } else if (Shell.BootPassCount >= 2) {
    Shell.CurrentScene = SceneTitle;
  }
}

void RunFadeStep() {
  if (Shell.FadeOutRequest == 0) {
    Shell.FadeAlpha -= FadeStep;
    if (Shell.FadeAlpha <= 0) Shell.FadeAlpha = 0;
  } else {
    // A fade-out that starts during a fade-in starts from the current alpha.
    Shell.FadeAlpha += FadeStep;
    if (Shell.FadeAlpha >= 255) Shell.FadeAlpha = 255;
    if (Shell.FadeOutRequest == 1 && Shell.FadeAlpha == 255) RunTransition();
  }
  AssignInputTypes();
  if (Battle.paused == 0) PanelTimers();
}

void AssignInputTypes() {
  // Player 2 takes pad 2 only when player 1 plays on a pad. A confused player
  // 1 still owns pad 1 (its chosen type stays Pad), so player 2 keeps pad 2
  // through player 1's confusion instead of taking over player 1's pad.
  const Fighter& p1 = Battle.P1;
  const bool p1OnPad =
      p1.activeControlType == Pad || (p1.activeControlType == Confused && p1.controlType == Pad);

  auto typeOf = [](int32_t activeControlType, int32_t padNumber) -> int32_t {
    switch (activeControlType) {
      case Keyboard:
        return InputKeyboard;
      case Pad:
        return padNumber;
      default:
        return InputNone;  // computer or confused: no device
    }
  };
  Battle.P1.inputType = typeOf(Battle.P1.activeControlType, InputPad1);
  Battle.P2.inputType = typeOf(Battle.P2.activeControlType, p1OnPad ? InputPad2 : InputPad1);
}

bool GameStart(int* exitCode) {
  *exitCode = 0;
  Shell.ColorWhite = GetColor(255, 255, 255);
  Shell.ColorBlack = GetColor(0, 0, 0);
  Shell.ColorRed = GetColor(255, 0, 0);
  Shell.ColorBlue = GetColor(0, 0, 255);

  ChangeWindowMode(1);
  SetMainWindowText("KORVANDELIS+");
  SetOutApplicationLogValidFlag(0);
  SetWindowIconID(1);
  if (DxLib_Init() == -1) {
    *exitCode = -1;
    return false;
  }
  return ProcessMessage() == 0;
}

bool RunPass() {
  if (ProcessMessage() == -1) return false;
  ClearDrawScreen();
  RunCurrentScene();
  RunFadeStep();

  // Input is read only while the screen is not fading, so hold counts freeze
  // during fades. The scenes ran before this read: they see the previous one.
  if (Shell.FadeAlpha <= 0) {
    ReadVirtualController(Battle.P1);
    ReadVirtualController(Battle.P2);
  }

  // Drawn every pass, also fully transparent.
  SetDrawBlendMode(BlendAlpha, Shell.FadeAlpha);
  DrawBox(0, 0, 640, 480, FadeColour(), 1);
  SetDrawBlendMode(BlendNone, 0);

  StopForeignMusic();
  ScreenFlip();
  return ProcessMessage() == 0;
}

void GameEnd() { DxLib_End(); }

int RunGame() {
  platform::SetAssetRoot(platform::FindAssetRoot());
  int exitCode = 0;
  if (GameStart(&exitCode)) {
    while (RunPass()) {
    }
  }
  if (exitCode == -1) return -1;
  GameEnd();
  return 0;
}
