// The stage behind the panels, one picture per panel kind, and the veil that
// darkens it during a special move or a darkening item.
#include "app/catalogue.h"
#include "app/shell_state.h"
#include "battle/state/battle_state.h"
#include "platform/platform.h"
#include "render/battle_layers.h"

namespace {

constexpr int FireCells = 12;
constexpr int WaterCells = 6;
constexpr int IronStripPeriod = 960;   // the iron strip repeats every 960 px
constexpr int DarkImagePeriod = 4128;  // the dark picture repeats every 4128 px

// Two halves meeting at the middle of the screen: the left shows the picture
// sliding right, the right its mirror image sliding left. The picture is
// 320 px wide, so each half tiles without a seam.
void DrawScrollingLayer() {
  const int handle = Assets.StageNormal2Image;
  const int a = (Battle.stageScroll % 640) / 2;  // 0..319
  DrawRectGraph(a, 0, 0, 0, 320 - a, 480, handle, 1, 0);
  DrawGraph(a - 320, 0, handle, 1);
  DrawRectGraph(320, 0, -a, 0, 320, 480, handle, 1, 1);
  DrawTurnGraph(640 - a, 0, handle, 1);
}

void DrawScrollingLayerHalfSeen() {
  BeginAlpha(HalfAlpha);
  DrawScrollingLayer();
  EndAlpha();
}

}  // namespace

void DrawStageBackground() {
  switch (Battle.battleStage) {
    case Normal:
      DrawScrollingLayerHalfSeen();
      DrawGraph(0, 0, Assets.StageNormal1Image, 1);
      break;
    case Fire:
      if (Battle.stageCell >= 0 && Battle.stageCell < FireCells) {
        DrawGraph(0, 0, Assets.StageFireImages[Battle.stageCell], 1);
      }
      break;
    case Water:
      if (Battle.stageCell >= 0 && Battle.stageCell < WaterCells) {
        DrawGraph(0, 0, Assets.StageWaterImages[Battle.stageCell], 1);
      }
      break;
    case Iron: {
      // The drift counts up: the strip moves down 1 px per frame.
      const int t = Battle.stageDrift % IronStripPeriod;
      DrawGraph(0, t - IronStripPeriod, Assets.StageIron2Image, 1);
      DrawGraph(0, t, Assets.StageIron2Image, 1);
      DrawGraph(0, 0, Assets.StageIron1Image, 1);
      break;
    }
    case Light:
      DrawGraph(0, 0, Assets.StageLightImage, 1);
      DrawScrollingLayerHalfSeen();
      break;
    case Dark: {
      // The drift counts down (t in -4127..0): the picture moves up 1 px per
      // frame, its next copy following underneath.
      const int t = Battle.stageDrift % DarkImagePeriod;
      DrawGraph(0, t + DarkImagePeriod, Assets.StageDarkImage, 1);
      DrawGraph(0, t, Assets.StageDarkImage, 1);
      break;
    }
    default:
      break;
  }
}

void DrawDarkeningVeil() {
  if (Battle.timeStop == TimeStopNone) return;
  BeginAlpha(HalfAlpha);
  DrawBox(0, 0, platform::ScreenWidth, platform::ScreenHeight, Shell.ColorBlack, 1);
  EndAlpha();
}
