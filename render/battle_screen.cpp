#include "render/battle_screen.h"

#include "platform/platform.h"
#include "render/battle_layers.h"
#include "render/effects_drawing.h"
#include "render/hud.h"

// The picture is painted back to front, whole, every battle frame; it only
// reads the battle state.
void DrawBattleScreen() {
  DrawStageBackground();
  DrawDarkeningVeil();  // right after the stage: it darkens the background only
  DrawPanels();
  DrawShadows();
  DrawMissilesAndBlades();
  DrawFightersAndFieldObjects();
  DrawProjectiles();
  DrawEffects();
  DrawHud();  // the item carousels are part of it, between combos and arrows
  DrawTimeStopCaptions();
  DrawPhaseBanners();
  DrawPauseOverlay();

  // What the next frame (and the fade) starts from: no blending, and the
  // text size of the item names.
  SetDrawBlendMode(BlendNone, 0);
  SetFontSize(30);
}
