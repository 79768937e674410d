// The panels of the field, each with what lies on it: the hit-area highlight,
// the new panel falling into place and the aiming cursor; and the shadows
// under the fighters.
#include "app/catalogue.h"
#include "battle/state/battle_state.h"
#include "platform/platform.h"
#include "render/battle_layers.h"

namespace {

constexpr int PanelImageCells = 12;
constexpr int PanelChangeCells = 11;

// An attack is about to strike or strikes the panel. Shots, the failed panel
// steal and the aiming cursor do not light it; the blade, wave and slash
// marks hold the attacker's side.
bool HitAreaLit(const Panel& p) {
  auto bySide = [](int32_t mark) { return mark == 1 || mark == 2; };
  return p.warning == 1 || p.bombBlastMark == 1 || p.punchMark == 1 || p.itemBombMark == 1 ||
         p.specialMoveMark == 1 || p.whirlwindMark == 1 || p.blastMark == 1 ||
         p.missileMark == 1 || p.cannonMark == 1 || p.sliceMark == 1 || bySide(p.bladeMark) ||
         bySide(p.waveMark) || bySide(p.slashMark);
}

void DrawPanel(const Panel& p) {
  if (p.image >= 0 && p.image < PanelImageCells) {
    DrawGraph(p.left, p.top, Assets.PanelImages[p.image], 1);
  }
  if (p.image != -1 && HitAreaLit(p)) DrawGraph(p.left, p.top, Assets.HitAreaImage, 1);
  if (p.changeActive == 1 && p.changeCell >= 0 && p.changeCell < PanelChangeCells) {
    DrawGraph(p.changeX, p.dropY, Assets.PanelChangeEffectImages[p.changeCell], 1);
  }
  if (p.cursorMark == 1) DrawGraph(p.left, p.top, Assets.MagnumImage, 1);
}

void DrawShadow(const Fighter& f, int player) {
  // No shadow under a fighter bursting into pieces or dashing across the
  // field; a fighter blinking out of sight keeps its shadow.
  if (Battle.KoFragments[player][0].active != 0 || f.lunging != 0) return;
  if (f.row < 0 || f.row >= GridRows || f.column < 0 || f.column >= GridColumns) return;
  const Panel& p = PanelAt(f.row, f.column);
  DrawGraph(p.left, p.top, Assets.ShadowImage, 1);
}

}  // namespace

// Row by row from the top, so that each row's panels (72 px tall on a 60 px
// pitch) cover the bottom of the row behind, overlays included.
void DrawPanels() {
  for (int row = 0; row < GridRows; ++row) {
    for (int column = 0; column < GridColumns; ++column) {
      if (Battle.SideGrid[row][column] == -1) continue;  // the border ring
      DrawPanel(PanelAt(row, column));
    }
  }
}

void DrawShadows() {
  DrawShadow(Battle.P1, 1);
  DrawShadow(Battle.P2, 2);
}
