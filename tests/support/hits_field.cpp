/*
 * Builds the small battle field the hit tests run on. SetUp resets the platform and game state,
 * fills the asset catalogue with numbered handles, makes every grid cell a Normal panel of its
 * side, places both fighters with full stats, and then starts a fresh recording. Place and
 * SetPanel keep the panel grid's occupant and image in step with the fighter and kind values.
 * Count and Find scan the recorded calls, so they see only calls made after SetUp.
 */
#include "support/hits_field.h"

#include "app/catalogue.h"
#include "app/game_state.h"
#include "app/shell_state.h"

namespace hitsfield {

void SetPanel(int32_t row, int32_t column, int32_t kind, int32_t ownerSide) {
  Battle.StageKindGrid[row][column] = kind;
  Panel& p = PanelAt(row, column);
  // ownerSide is 1 or 2 and is stored as 0 or 1. Images come two per kind, so kind 3 on side 2
  // gives image 7.
  p.ownerShown = ownerSide - 1;
  p.image = 2 * kind + (ownerSide - 1);
}

void Place(Fighter& f, int32_t row, int32_t column) {
  // The old panel is cleared only when both row and column are above 0, so a fighter that was
  // never placed frees nothing.
  if (f.row > 0 && f.column > 0) PanelAt(f.row, f.column).occupant = 0;
  f.row = row;
  f.column = column;
  // Column 2, row 2 gives x 88, y 150.
  f.x = 96 * column - 64 - 40;
  f.y = 60 * row + 30;
  PanelAt(row, column).occupant = f.side;
}

Panel& Under(const Fighter& f) { return PanelAt(f.row, f.column); }

void SetUp() {
  platform::ResetForTests();
  platform::UseOffscreen(true);
  platform::SeedRand(1);
  ResetGameState();

  // Every handle distinct and recognisable; none is a loaded image, so the
  // calls are recorded and draw nothing.
  auto* handles = reinterpret_cast<int32_t*>(&Assets);
  for (size_t i = 0; i < sizeof(AssetHandles) / sizeof(int32_t); ++i)
    handles[i] = 1000 + static_cast<int32_t>(i);
  Shell.ColorWhite = 0xFFFFFF;

  for (int r = 0; r < GridRows; ++r) {
    for (int k = 0; k < GridColumns; ++k) {
      Panel& p = PanelAt(r, k);
      p.left = 96 * k - 64;
      p.top = 60 * r + 120;
      p.burstFrame = -1;
      // Cells whose side is -1 get no image. The rest pass side + 1, because SetPanel takes owner
      // side 1 or 2.
      if (Battle.SideGrid[r][k] == -1) {
        p.image = -1;
      } else {
        SetPanel(r, k, Normal, Battle.SideGrid[r][k] + 1);
      }
    }
  }

  Fighter* fighters[2] = {&Battle.P1, &Battle.P2};
  for (int i = 0; i < 2; ++i) {
    Fighter& f = *fighters[i];
    f.side = i + 1;
    f.character = JohnDoe;
    f.hp = f.maxHp = f.shownHp = 1000;
    f.spMax = 100;
    f.barrierHp = 100;
    f.visible = 1;
    f.drawAlpha = 255;
    f.specialAttackReady = 1;
    f.specialAttackRecharge = 50;
    f.specialMoveAllowed = 1;
    f.itemBombColumn = -1;
    f.chargeShotDamage = 40;
    f.chargeShotHits = 1;
    Place(f, 2, i == 0 ? 2 : 5);
  }
  Battle.battlePhase = Fighting;
  Battle.countdownCount = 1;

  platform::SetRecording(true);
  platform::ClearRecording();
}

int Count(platform::Call call, int32_t handle) {
  int n = 0;
  for (int i = 0; i < platform::RecordedCount(); ++i) {
    const platform::RecordedCall& c = platform::Recorded(i);
    // A handle of -1 matches calls with any handle.
    if (c.call == call && (handle == -1 || c.handle == handle)) ++n;
  }
  return n;
}

int Find(platform::Call call, int32_t handle, int from) {
  for (int i = from; i < platform::RecordedCount(); ++i) {
    const platform::RecordedCall& c = platform::Recorded(i);
    if (c.call == call && (handle == -1 || c.handle == handle)) return i;
  }
  return -1;
}

}  // namespace hitsfield
