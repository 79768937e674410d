#include "battle/field_objects.h"

#include "app/catalogue.h"
#include "battle/state/battle_state.h"
#include "battle/state/grid.h"
#include "platform/platform.h"

namespace {

constexpr int32_t BlockKind = 1;
constexpr int32_t BlockDurability = 300;
constexpr int32_t BlockLifeFrames = 1500;
constexpr int32_t RisenCell = 9;        // the rise shows cells 0..9
constexpr int32_t BlinkFrom = 500;      // the last 500 frames blink
constexpr int32_t BlinkCycle = 10;      // 5 frames hidden, 5 shown
constexpr int32_t SlideStep = 20;       // pixels a frame while pushed
constexpr int32_t BlockInset = 8;       // a block stands 8 px in from its panel's left
constexpr int32_t BlockRise = 53;       // and reaches 53 px above the panel's top

constexpr int32_t SlidingRight = 1;
constexpr int32_t SlidingLeft = 2;

bool Blocked(int32_t row, int32_t column) {
  return IsBorder(row, column) || PanelAt(row, column).objectHere != 0;
}

// 1. The block rises out of its panel; once risen its life runs, but only
// while the fight runs without a darkening.
void Rise(FieldObject& o) {
  o.riseCell += 1;
  if (o.riseCell < RisenCell) return;
  o.riseCell = RisenCell;
  if (Battle.timeStop != TimeStopNone || Battle.battlePhase != Fighting) return;
  o.lifeFrames -= 1;
  if (o.lifeFrames == 0) {
    o.alive = 0;
    SetPanelField(o.row, o.column, &Panel::objectHere, 0);
  }
}

// 2. In its last 500 frames the block blinks: 5 frames hidden, 5 shown.
void Blink(FieldObject& o) {
  if (o.lifeFrames > BlinkFrom) return;
  o.blinkCounter += 1;
  if (o.blinkCounter >= BlinkCycle) o.blinkCounter = 0;
  o.visible = o.blinkCounter < BlinkCycle / 2 ? 0 : 1;
}

// 3. A risen block with a fighter on its panel explodes under it, striking
// the fighter as a special move does.
void Crush(FieldObject& o) {
  if (o.riseCell != RisenCell || !InGrid(o.row, o.column)) return;
  Panel& p = PanelAt(o.row, o.column);
  if (p.specialMoveMark != 0 || p.occupant == 0) return;
  p.specialMoveMark = 1;
  p.objectHere = 0;
  p.burstActive = 1;
  PlaySoundMem(Assets.ExplosionSound, PlayBack);
  o.alive = 0;
  // Kept as the game has always behaved: the panel beside the fighter, on
  // its far side from its own back edge, loses its object flag too (a block
  // standing there has it back from its own record before long).
  if (p.occupant == 1) SetPanelField(o.row, o.column + 1, &Panel::objectHere, 0);
  if (p.occupant == 2) SetPanelField(o.row, o.column - 1, &Panel::objectHere, 0);
}

void Slide(FieldObject& o, int32_t direction) {
  const int32_t k = o.column;
  if (!InGrid(o.row, k)) return;
  const int32_t fwd = direction == SlidingRight ? 1 : -1;
  const int32_t rest = PanelAt(o.row, k).left + BlockInset;
  // Stopped by the next block or the border, it settles on panel k.
  if (Blocked(o.row, k + fwd)) {
    const bool short_of_rest = direction == SlidingRight ? o.x < rest : o.x > rest;
    if (!short_of_rest) {
      o.x = rest;
      o.pushDirection = 0;
      PanelAt(o.row, k).warning = 0;
      return;
    }
  }
  o.x += SlideStep * fwd;
  SetPanelField(o.row, k - fwd, &Panel::objectHere, 0);  // the panel it is leaving
}

}  // namespace

bool PlaceBlock(int32_t row, int32_t column) {
  if (!InGrid(row, column)) return false;
  for (FieldObject& o : Battle.FieldObjects) {
    if (o.kind != 0) continue;
    const Panel& p = PanelAt(row, column);
    o = FieldObject{};
    o.kind = BlockKind;
    o.column = column;
    o.row = row;
    o.x = p.left + BlockInset;
    o.y = p.top - BlockRise;
    o.alive = BlockDurability;
    o.lifeFrames = BlockLifeFrames;
    o.visible = 1;
    // The panel is taken at once, so nothing else lands on it this frame.
    PanelAt(row, column).objectHere = 1;
    return true;
  }
  return false;
}

void FieldObjectLifetimes() {
  // Every dead record frees all dead records. Once that sweep has run in
  // this pass, the only records still to free are those that die later in
  // the same pass, one at a time, so the store is swept once a frame.
  bool swept = false;
  for (FieldObject& o : Battle.FieldObjects) {
    if (o.kind == BlockKind) {
      Rise(o);
      Blink(o);
      Crush(o);
    }
    // Kept as the game has always behaved: a free record (row 0, column 0)
    // writes its flag on a border panel every frame.
    if (o.alive <= 0) {
      SetPanelField(o.row, o.column, &Panel::objectHere, 0);
      if (!swept) {
        RemoveDeadFieldObjects();
        swept = true;
      } else if (o.kind != 0) {
        o = FieldObject{};  // died in this pass, after the sweep
      }
    } else {
      SetPanelField(o.row, o.column, &Panel::objectHere, 1);
    }
  }
}

void SlideFieldObjects() {
  for (FieldObject& o : Battle.FieldObjects) {
    if (o.alive <= 0) continue;
    o.column = ColumnUnder(o.row, o.x + 40, o.column);  // the panel under its centre
    if (o.pushDirection == SlidingLeft || o.pushDirection == SlidingRight) {
      Slide(o, o.pushDirection);
    }
    // A safeguard: the border stops a block long before the screen's edge.
    if (o.x > 639 || o.x < -79) o.alive = 0;
  }
}

void RemoveDeadFieldObjects() {
  for (FieldObject& o : Battle.FieldObjects) {
    if (o.alive <= 0) o = FieldObject{};
  }
}
