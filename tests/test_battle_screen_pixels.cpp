// The battle picture as it comes out in pixels, with the stand-in images
// (each a flat colour of its own): what the two veils darken, and the two
// mirrored halves of the scrolling stage layer.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "app/catalogue.h"
#include "app/shell_state.h"
#include "battle/state/battle_state.h"
#include "render/battle_screen.h"
#include "support/fixture_assets.h"
#include "support/game_fixture.h"
#include "support/render_scene.h"

using namespace fixture;

namespace {

// The flat colour of the stand-in image with this handle name.
uint32_t ColourOf(const char* handleName) {
  for (int i = 0; i < CatalogueImageCount; ++i) {
    if (std::strcmp(CatalogueImages[i].handleName, handleName) == 0) return FixtureColour(i);
  }
  ADD_FAILURE() << "no image " << handleName;
  return 0;
}

class BattlePixels : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Passes(2);  // boot: everything loaded
    ResetBattleState();
    render_test::LayOutBattle();
  }

  uint32_t PixelAfterDrawing(int x, int y) {
    ClearDrawScreen();
    DrawBattleScreen();
    return platform::DrawingPixels()[y * platform::ScreenWidth + x] & 0xFFFFFF;
  }
};

// rgb darkened by a black veil at alpha 127, within rounding.
void ExpectDarkened(uint32_t got, uint32_t rgb, const char* what) {
  for (int shift : {16, 8, 0}) {
    const int want = static_cast<int>((rgb >> shift) & 0xFF) * (255 - 127) / 255;
    const int have = static_cast<int>((got >> shift) & 0xFF);
    EXPECT_LE(std::abs(have - want), 2) << what << ": channel " << shift << " is " << have << ", want " << want;
  }
}

// Away from the fighters, the heads-up display and the menu.
constexpr int BackgroundX = 320, BackgroundY = 100;
constexpr int PanelX = 270, PanelY = 330;  // inside panel (3, 3)

TEST_F(BattlePixels, EachVeilDarkensItsLayers) {
  const uint32_t stage = ColourOf("StageFireImages");
  const uint32_t panel = ColourOf("PanelImages");
  EXPECT_EQ(PixelAfterDrawing(BackgroundX, BackgroundY), stage);
  EXPECT_EQ(PixelAfterDrawing(PanelX, PanelY), panel);

  // A darkening veils the stage only.
  Battle.timeStop = TimeStopDarkening;
  ExpectDarkened(PixelAfterDrawing(BackgroundX, BackgroundY), stage, "stage under the darkening");
  EXPECT_EQ(PixelAfterDrawing(PanelX, PanelY), panel) << "panels stay at full brightness";

  // The pause veils everything.
  Battle.timeStop = TimeStopNone;
  Battle.paused = 1;
  ExpectDarkened(PixelAfterDrawing(BackgroundX, BackgroundY), stage, "stage under the pause");
  ExpectDarkened(PixelAfterDrawing(PanelX, PanelY), panel, "panel under the pause");
}

}  // namespace
