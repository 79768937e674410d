// The block step: marks lying on panels that hold a block wear the block
// down. Shots, missiles, the blade and the item bomb stop on a block; the
// fighter passed in supplies those, since only its own flying objects are
// checked. A special move breaks any block outright.
#include "app/catalogue.h"
#include "battle/state/battle_state.h"
#include "combat/damage.h"
#include "combat/hits.h"
#include "platform/platform.h"

namespace {

constexpr int32_t HomingKind = 7;
constexpr int32_t ShurikenKind = 9;

void Break(Panel& p) {
  p.burstActive = 1;
  PlayExplosionSound();
  p.objectHere = 0;
}

// A block that drops below 1 breaks, once.
void Wear(FieldObject& b, Panel& p, int32_t d) {
  const bool standing = b.alive >= 1;
  b.alive -= d;
  if (standing && b.alive < 1) Break(p);
}

void Spark(FieldObject& b) {
  b.sparkOn = 1;
  b.sparkX = b.x + 14;
  b.sparkY = b.y + 28;
}

void StopMissileOn(const Fighter& f, int32_t row, int32_t column) {
  const int first = f.side == 2 ? 4 : 2;
  for (int i = first; i < first + 2; ++i) {
    MissileSlot& m = Battle.MissileSlots[i];
    if (m.active != 0 && m.row == row && m.column == column) {
      m.active = 0;
      return;
    }
  }
}

bool AnyMissileFlies(const Fighter& f) {
  const int first = f.side == 2 ? 4 : 2;
  return Battle.MissileSlots[first].active != 0 || Battle.MissileSlots[first + 1].active != 0;
}

void BlockMarks(Fighter& f, FieldObject& b, Panel& p) {
  if (f.shotActive == 1 && p.shotMark != 0) {
    p.shotMark = 0;
    f.shotActive = 0;
    Wear(b, p, 1);
    Spark(b);
  }
  if (f.chargeShotActive == 1 && p.chargeShotMark != 0) {
    p.chargeShotMark = 0;
    f.chargeShotActive = 0;
    if (f.chargeShotKind == HomingKind) f.specialShotOn = 0;
    if (f.chargeShotKind == ShurikenKind) f.shurikenOn = 0;
    Wear(b, p, 40);
    Spark(b);
  }
  if (p.bombBlastMark != 0) {
    p.bombBlastMark = 0;
    Wear(b, p, 60);
  }
  if (p.blastMark != 0) {
    p.blastMark = 0;
    Wear(b, p, 60);
  }
  if (p.punchMark != 0) {
    // The punch also shoves the block along the row, away from the puncher.
    p.punchMark = 0;
    b.pushDirection = p.punchPush;
    Wear(b, p, 80);
  }
  if (p.whirlwindMark != 0) {
    p.whirlwindMark = 0;
    Wear(b, p, 60);
  }
  if (AnyMissileFlies(f) && p.missileMark != 0) {
    // The missile explodes whether or not the block survives it.
    p.missileMark = 0;
    b.alive -= 80;
    p.burstActive = 1;
    PlayExplosionSound();
    if (b.alive < 1) p.objectHere = 0;
    StopMissileOn(f, b.row, b.column);
  }
  if (p.cannonMark != 0) {
    p.cannonMark = 0;
    f.cannonOn = 0;
    Wear(b, p, 60);
  }
  if (f.bladeOn != 0 && p.bladeMark != 0) {
    f.bladeOn = 0;
    p.bladeMark = 0;
    Wear(b, p, 60);
  }
  if ((p.waveMark == 1 && b.waveHit1 == 0) || (p.waveMark == 2 && b.waveHit2 == 0)) {
    if (p.waveMark == 1) {
      b.waveHit1 = 1;
    } else {
      b.waveHit2 = 1;
    }
    p.waveMark = 0;
    Wear(b, p, 60);
  }
  if (p.slashMark != 0) {
    p.slashMark = 0;
    Wear(b, p, 60);
  }
  if (p.sliceMark != 0) {
    p.sliceMark = 0;
    Wear(b, p, 60);
  }
  if (f.itemInUse == 1 && p.itemBombMark != 0) {
    // The bomb bursts harmlessly on the block; its flight ends with it.
    p.itemBombMark = 0;
    f.itemInUse = 0;
    f.itemBombOn = 0;
    f.itemBombColumn = -1;
  }
  if (p.specialMoveMark != 0) {
    p.specialMoveMark = 0;
    b.alive = 0;
    Break(p);
  }
}

}  // namespace

void BlockStep(Fighter& fighter) {
  for (FieldObject& b : Battle.FieldObjects) {
    if (b.kind != 1) continue;
    if (b.row < 0 || b.row >= GridRows || b.column < 0 || b.column >= GridColumns) continue;
    BlockMarks(fighter, b, PanelAt(b.row, b.column));
  }
}
