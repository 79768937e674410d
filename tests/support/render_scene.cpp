/*
 * Sets up battle pictures for the render tests without running the game. RenderTest::SetUp saves
 * the real handles, resets the platform and game state, sets the shell colours, gives every handle
 * a fake value and lays out a Fire-stage battle by hand. TearDown resets again and restores the
 * saved handles. DrawOneFrame records a single DrawBattleScreen call and copies the calls out, and
 * Find, FindAll and Describe inspect that copy.
 */
#include "support/render_scene.h"

#include <cstdio>
#include <cstring>

#include "app/game_state.h"
#include "app/shell_state.h"
#include "battle/state/battle_state.h"
#include "render/battle_screen.h"

namespace render_test {

void GiveFakeHandles() {
  static_assert(sizeof(AssetHandles) % sizeof(int32_t) == 0, "handles are 32-bit ints");
  constexpr int count = sizeof(AssetHandles) / sizeof(int32_t);
  int32_t values[count];
  // Handles run from 50000 upward in field order and are copied over the whole catalogue at once.
  // The static_assert ensures the struct is a whole number of int32s.
  for (int i = 0; i < count; ++i) values[i] = 50000 + i;
  std::memcpy(&Assets, values, sizeof Assets);
}

void LayOutBattle() {
  Battle.StageChoice = Fire;
  Battle.battleStage = Fire;
  Battle.battlePhase = Fighting;
  Battle.countdownCount = -1;
  Battle.menuCursorY = 169;
  for (int r = 0; r < GridRows; ++r) {
    for (int k = 0; k < GridColumns; ++k) {
      Panel& p = Battle.PanelGrid[r][k];
      p.left = 96 * k - 64;
      p.top = 60 * r + 120;
      p.changeX = 95 * k - 73;
      p.burstFrame = -1;
      p.ownerShown = Battle.SideGrid[r][k];
      // Two images per kind plus the side value, so a SideGrid value of 1 gives 2 * Fire + 1.
      // Cells of side -1 get no image.
      p.image = Battle.SideGrid[r][k] == -1 ? -1 : 2 * Fire + Battle.SideGrid[r][k];
      Battle.StageKindGrid[r][k] = Fire;
    }
  }
  Fighter* fighters[2] = {&Battle.P1, &Battle.P2};
  for (int i = 0; i < 2; ++i) {
    Fighter& f = *fighters[i];
    f.side = i + 1;
    f.character = JohnDoe;
    f.action = Stand;
    f.row = 2;
    f.column = i == 0 ? 2 : 5;
    f.x = i == 0 ? 60 : 400;
    f.y = 150;
    f.visible = 1;
    f.drawAlpha = 255;
    f.hp = f.maxHp = f.shownHp = 1000;
    f.spMax = 100;
    f.barrierHp = 100;
    f.specialAttackReady = 1;
    f.specialAttackRecharge = 50;
    f.specialMoveAllowed = 1;
    f.itemBombColumn = -1;
    f.spearX = i == 0 ? 640 : -128;
  }
}

std::vector<platform::RecordedCall> DrawOneFrame() {
  platform::ClearRecording();
  platform::SetRecording(true);
  // Recording is on only around the draw, so the returned calls are exactly this frame's.
  DrawBattleScreen();
  platform::SetRecording(false);
  std::vector<platform::RecordedCall> calls;
  for (int i = 0; i < platform::RecordedCount(); ++i) calls.push_back(platform::Recorded(i));
  return calls;
}

int Find(const std::vector<platform::RecordedCall>& calls, int handle, int from) {
  // A negative from starts the search at 0.
  for (int i = from < 0 ? 0 : from; i < static_cast<int>(calls.size()); ++i) {
    if (calls[i].handle == handle) return i;
  }
  return -1;
}

std::vector<int> FindAll(const std::vector<platform::RecordedCall>& calls, int handle) {
  std::vector<int> found;
  for (int i = 0; i < static_cast<int>(calls.size()); ++i) {
    if (calls[i].handle == handle) found.push_back(i);
  }
  return found;
}

std::string Describe(const platform::RecordedCall& c) {
  char text[160];
  std::snprintf(text, sizeof text, "%s handle %d at (%d, %d) src (%d, %d) %dx%d mirrored %d blend %d/%d",
                platform::CallName(c.call), c.handle, c.x, c.y, c.srcX, c.srcY, c.w, c.h, c.mirrored,
                c.blendMode, c.blendValue);
  return text;
}

void RenderTest::SetUp() {
  // Assets is saved before anything is reset, so TearDown can restore the real handles.
  saved_ = Assets;
  platform::ResetForTests();
  platform::UseOffscreen(true);
  ResetGameState();
  Shell.ColorBlack = GetColor(0, 0, 0);
  Shell.ColorWhite = GetColor(255, 255, 255);
  GiveFakeHandles();
  LayOutBattle();
}

void RenderTest::TearDown() {
  platform::SetRecording(false);
  platform::ClearRecording();
  ResetGameState();
  Assets = saved_;
}

}  // namespace render_test
