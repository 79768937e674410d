// The phase banners over the fight and the pause menu over everything.
#include "app/catalogue.h"
#include "app/shell_state.h"
#include "battle/state/battle_state.h"
#include "platform/platform.h"
#include "render/battle_layers.h"

namespace {
constexpr int PauseEntries = 3;
}  // namespace

void DrawPhaseBanners() {
  switch (Battle.battlePhase) {
    case Countdown:
      if (Battle.countdownCount != 0) {
        DrawGraph(120, 170, Assets.BattleReadyImage, 1);
        // The ready gauge fills 5 px a frame with the countdown clock; it is
        // empty while the clock waits for the fade-in.
        if (Battle.phaseFrames > 0) {
          DrawRectGraph(156, 284, 0, 0, Battle.phaseFrames, 10, Assets.ReadyGaugeImage, 1, 0);
        }
      } else {
        DrawGraph(145, 140, Assets.BattleStartImage, 1);
      }
      break;
    case Finished:
      DrawGraph(100, 175, Assets.BattleEndImage, 1);
      break;
    default:
      break;
  }
}

void DrawPauseOverlay() {
  if (Battle.paused != 1) return;
  BeginAlpha(HalfAlpha);
  DrawBox(0, 0, platform::ScreenWidth, platform::ScreenHeight, Shell.ColorBlack, 1);
  EndAlpha();
  DrawGraph(180, 120, Assets.PauseBackgroundImage, 1);
  // The cursor cells are the highlighted forms of resume, selection screen
  // and title screen.
  if (Battle.pauseCursor >= 0 && Battle.pauseCursor < PauseEntries) {
    DrawGraph(200, Battle.menuCursorY, Assets.PauseCursorImages[Battle.pauseCursor], 1);
  }
}
