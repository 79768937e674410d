// The fighters and the blocks standing among them, painted so that what
// stands further back comes first, and the rule that picks a fighter's cell.
#include "app/catalogue.h"
#include "battle/state/battle_state.h"
#include "platform/platform.h"
#include "render/battle_layers.h"

namespace {

constexpr int BlockCells = 10;
constexpr int ParalysedFlashCell = 5;

// The pose each character holds while paralysed, between the flashes.
constexpr int32_t ParalysedPose[CharacterTotal] = {2, 3, 0, 3, 3, 3, 0, 4, 4, 4, 4};

constexpr int AllRows = -1;

// Visible blocks of one row (or of every row), in record order; blocks
// blink through `visible`.
void DrawFieldObjects(int row) {
  for (const FieldObject& o : Battle.FieldObjects) {
    if (o.visible != 1) continue;
    if (row != AllRows && o.row != row) continue;
    if (o.riseCell < 0 || o.riseCell >= BlockCells) continue;
    DrawGraph(o.x, o.y, Assets.BlockImages[o.riseCell], 1);
  }
}

bool DrawsWithDecoyAlpha(const Fighter& f) {
  return f.character == ShigotoShinobi || f.character == AsshukuKeishiki;
}

}  // namespace

int32_t FighterSheetCell(const Fighter& f) {
  if (f.paralysed == 1) {
    return f.paralysisFrames % 4 == 0 ? ParalysedFlashCell : ParalysedPose[f.character];
  }
  const AnimationRow& a = Battle.AnimationTable[f.character][f.action];
  if (a.framesPerCell <= 0 || a.cellCount <= 0) return a.firstCell;
  return a.firstCell + (f.actionFrame / a.framesPerCell) % a.cellCount;
}

void DrawFighterSprite(const Fighter& f, int player) {
  if (f.visible != 1) return;
  if (f.character < 0 || f.character >= CharacterTotal) return;
  if (f.action < 0 || f.action >= ActionCount) return;
  const int32_t cell = FighterSheetCell(f);
  if (cell < 0 || cell >= CharacterSheetCells) return;

  // Player 1 faces right on its own sheet; player 2 uses the second sheet,
  // mirrored to face left.
  const int handle = Assets.CharacterSheets[f.character][player == 2 ? 1 : 0][cell];
  bool mirrored = player == 2;
  const bool blended = f.paralysed != 1 && DrawsWithDecoyAlpha(f);
  // Striking from behind the opponent and coming back, the fighter faces
  // the other way.
  if (blended && (f.decoyState == 3 || f.decoyState == 4)) mirrored = !mirrored;

  if (blended) BeginAlpha(f.drawAlpha);
  if (mirrored) {
    DrawTurnGraph(f.x, f.y, handle, 1);
  } else {
    DrawGraph(f.x, f.y, handle, 1);
  }
  if (blended) EndAlpha();
}

// The fighter further back comes after the blocks of row 1 and the one in
// front after those of row 2, whatever rows they stand on; both on the back
// row go under every block, both on the front row over every block. Kept as
// the game has always layered them.
void DrawFightersAndFieldObjects() {
  const Fighter& p1 = Battle.P1;
  const Fighter& p2 = Battle.P2;
  const int r1 = p1.row;
  const int r2 = p2.row;
  if (r1 == r2 && r1 == 1) {
    DrawFighterSprite(p1, 1);
    DrawFighterSprite(p2, 2);
    DrawFieldObjects(AllRows);
  } else if (r1 == r2 && r1 == 3) {
    DrawFieldObjects(AllRows);
    DrawFighterSprite(p1, 1);
    DrawFighterSprite(p2, 2);
  } else {
    const bool p2First = r2 < r1;
    DrawFieldObjects(1);
    DrawFighterSprite(p2First ? p2 : p1, p2First ? 2 : 1);
    DrawFieldObjects(2);
    DrawFighterSprite(p2First ? p1 : p2, p2First ? 1 : 2);
    DrawFieldObjects(3);
  }
}
