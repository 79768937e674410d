// What flies across the field and what flashes on fighters and panels:
// missiles and blades under the fighters, the weapons and projectiles of
// the specials and charged shots over them, then the effects on top.
//
// Everything here only reads the battle. Every cell index is checked
// against its sheet before the handle is read, so a stray cell draws
// nothing rather than reading past a handle array.
#include "render/effects_drawing.h"

#include <cstddef>
#include <cstdint>

#include "app/catalogue.h"
#include "battle/state/battle_state.h"
#include "platform/platform.h"

namespace {

constexpr int Transparent = 1;

template <size_t N>
int32_t CellOf(const int32_t (&sheet)[N], int32_t cell) {
  if (cell < 0 || cell >= static_cast<int32_t>(N)) return -1;
  return sheet[cell];
}

// One cell of a sheet at its top-left corner, mirrored or not; nothing for
// a cell outside the sheet.
template <size_t N>
void DrawCell(int x, int y, const int32_t (&sheet)[N], int32_t cell, bool mirrored) {
  const int32_t handle = CellOf(sheet, cell);
  if (handle == -1) return;
  if (mirrored) {
    DrawTurnGraph(x, y, handle, Transparent);
  } else {
    DrawGraph(x, y, handle, Transparent);
  }
}

// Player 1 faces right and is drawn plainly; player 2 faces left.
bool UsualMirror(int player) { return player == 2; }

Fighter& PlayerFighter(int player) { return player == 2 ? Battle.P2 : Battle.P1; }

// The panel a fighter stands on, or null while its row or column is off
// the grid.
const Panel* PanelOf(const Fighter& f) {
  if (f.row < 0 || f.row >= GridRows || f.column < 0 || f.column >= GridColumns) return nullptr;
  return &Battle.PanelGrid[f.row][f.column];
}

// ---- Under the fighters ---------------------------------------------------

// Special attack 5 sends a missile along the row above and the row below:
// slots 2 and 3 are player 1's, 4 and 5 player 2's.
void DrawRowMissiles() {
  for (int k = 0; k < 2; ++k) {
    const MissileSlot& mine = Battle.MissileSlots[2 + k];
    if (mine.active == 1) DrawCell(mine.x, mine.y, Assets.Missile1Images, 0, false);
    const MissileSlot& theirs = Battle.MissileSlots[4 + k];
    if (theirs.active == 1) DrawCell(theirs.x, theirs.y, Assets.Missile1Images, 1, true);
  }
}

void DrawBlades() {
  for (int player = 1; player <= 2; ++player) {
    const Fighter& f = PlayerFighter(player);
    if (f.bladeOn == 1) DrawCell(f.bladeX, f.bladeY, Assets.WaveImages, f.bladeCell, UsualMirror(player));
  }
}

// ---- Over the fighters ----------------------------------------------------

void DrawLongSwords() {
  for (int player = 1; player <= 2; ++player) {
    const Fighter& f = PlayerFighter(player);
    if (f.longSwordOn == 1) {
      DrawCell(f.longSwordX, f.longSwordY, Assets.LongSwordImages, f.longSwordCell,
               UsualMirror(player));
    }
  }
}

// A spinning bomb, centred on its position. Player 2's is drawn at scale -1,
// which turns it half a turn about its centre rather than flipping it.
void DrawBomb(int player, int32_t x, int32_t y, double angle) {
  const Fighter& f = PlayerFighter(player);
  const int32_t handle = CellOf(Assets.BombImages, f.bombEffect);
  if (handle == -1) return;
  DrawRotaGraph(x, y, player == 2 ? -1.0 : 1.0, angle, handle, Transparent, 0);
}

// Both of a fighter's bombs show its one bombEffect cell: the special
// attack's bomb sets it to 0, a thrown item bomb to its ailment, and the
// one launched last wins while both fly.
void DrawBombs() {
  for (int player = 1; player <= 2; ++player) {
    const Fighter& f = PlayerFighter(player);
    if (f.bombOn == 1) DrawBomb(player, f.bombX, f.bombY, f.bombAngle);
  }
  for (int player = 1; player <= 2; ++player) {
    const Fighter& f = PlayerFighter(player);
    if (f.itemBombOn == 1) DrawBomb(player, f.itemBombX, f.itemBombY, f.itemBombAngle);
  }
}

// Special attack 2's fist shows while the attack animation is on its fifth
// to eighth cells.
bool PunchShowing(const Fighter& f) {
  if (f.specialAttackKind != 2 || f.action != SpecialAttack) return false;
  if (f.character < 0 || f.character >= CharacterTotal) return false;
  const int32_t perCell = Battle.AnimationTable[f.character][SpecialAttack].framesPerCell;
  return f.actionFrame >= 4 * perCell && f.actionFrame < 8 * perCell;
}

void DrawPunches() {
  for (int player = 1; player <= 2; ++player) {
    const Fighter& f = PlayerFighter(player);
    if (!PunchShowing(f)) continue;
    const int32_t x = f.x + f.punchReach - (player == 2 ? 46 : 30);
    DrawCell(x, f.y + 9, Assets.SmashImages, player == 2 ? 1 : 0, UsualMirror(player));
  }
}

// The three spears of special move 3 are always drawn; at rest they wait
// outside the screen.
void DrawBambooSpears() {
  for (int player = 1; player <= 2; ++player) {
    const Fighter& f = PlayerFighter(player);
    for (int k = 0; k < 3; ++k) {
      if (UsualMirror(player)) {
        DrawTurnGraph(f.spearX, f.spearY[k], Assets.BambooSpearImage, Transparent);
      } else {
        DrawGraph(f.spearX, f.spearY[k], Assets.BambooSpearImage, Transparent);
      }
    }
  }
}

// The falling missiles carry no owner: they take the colours of whoever
// holds the darkening, and show not at all when nobody does.
void DrawFallingMissiles() {
  for (const FallingMissile& m : Battle.FallingMissiles) {
    if (m.active != 1) continue;
    if (Battle.P1.timeStopOwner == 1) DrawCell(m.x, m.y, Assets.Missile2Images, 0, false);
    if (Battle.P2.timeStopOwner == 1) DrawCell(m.x, m.y, Assets.Missile2Images, 1, true);
  }
}

// A slash faces the other way while the fighter strikes from behind its
// opponent (decoy counter-attack); on the way back it faces forward again.
void DrawSlashes() {
  for (int player = 1; player <= 2; ++player) {
    const Fighter& f = PlayerFighter(player);
    if (f.slashOn != 1) continue;
    bool mirrored = UsualMirror(player);
    if (f.decoyState == 3) mirrored = !mirrored;
    DrawCell(f.slashX, f.slashY, Assets.WideSwordImages, f.slashCell, mirrored);
  }
}

// Elements that are one sheet cell at the fighter's own position, usual
// mirroring, player 1 then player 2.
template <size_t N>
void DrawForBoth(const int32_t (&sheet)[N], int32_t Fighter::*on, int32_t Fighter::*cell,
                 int32_t Fighter::*x, int32_t Fighter::*y) {
  for (int player = 1; player <= 2; ++player) {
    const Fighter& f = PlayerFighter(player);
    if (f.*on == 1) DrawCell(f.*x, f.*y, sheet, f.*cell, UsualMirror(player));
  }
}

// ---- Effects on top -------------------------------------------------------

void DrawBarriers() {
  for (int player = 1; player <= 2; ++player) {
    const Fighter& f = PlayerFighter(player);
    const Panel* p = PanelOf(f);
    if (f.barrierOn != 1 || p == nullptr) continue;
    const int32_t rise = f.character == Gears ? 100 : 85;
    DrawCell(p->left - 18, p->top - rise, Assets.BarrierImages, f.barrierCell, false);
  }
}

// Where the ailment bubbles sit over a sprite: the big sprites of Gears and
// Go carry them further in, Go's lower down as well.
struct AilmentOffset {
  int32_t dx;
  int32_t dy;
};

AilmentOffset AilmentSpot(const Fighter& f, int player, int32_t raise) {
  AilmentOffset o{player == 2 ? 58 : 10, -17};
  if (f.character == Gears || f.character == Go) o.dx = player == 2 ? 134 : 60;
  if (f.character == Go) o.dy = 35;
  o.dy -= raise;
  return o;
}

void DrawAilments() {
  for (int player = 1; player <= 2; ++player) {
    const Fighter& f = PlayerFighter(player);
    if (f.poisoned != 1) continue;
    const AilmentOffset o = AilmentSpot(f, player, 0);
    DrawCell(f.x + o.dx, f.y + o.dy, Assets.PoisonEffectImages, f.ailmentCell, false);
  }
  // The confusion stars float 5 px above where the poison bubbles would.
  for (int player = 1; player <= 2; ++player) {
    const Fighter& f = PlayerFighter(player);
    if (f.confused != 1) continue;
    const AilmentOffset o = AilmentSpot(f, player, 5);
    DrawCell(f.x + o.dx, f.y + o.dy, Assets.ConfusionEffectImages, f.ailmentCell, false);
  }
}

bool BigSprite(const Fighter& f) { return f.character == Gears || f.character == Go; }

void DrawHealing() {
  for (int player = 1; player <= 2; ++player) {
    const Fighter& f = PlayerFighter(player);
    const Panel* p = PanelOf(f);
    if (f.itemInUse != 2 || p == nullptr) continue;
    const int32_t below = BigSprite(f) ? 120 : 24;
    DrawCell(p->left, f.y + below, Assets.HealEffectImages, f.healEffectFrame, false);
  }
}

void DrawCharges() {
  for (int player = 1; player <= 2; ++player) {
    const Fighter& f = PlayerFighter(player);
    const Panel* p = PanelOf(f);
    if (f.charging != 1 || p == nullptr) continue;
    const int32_t rise = f.character == Gears ? 120 : 90;
    DrawCell(p->left - 20, p->top - rise, Assets.ChargeEffectImages, f.chargeEffectCell, false);
  }
}

void DrawHitSparks() {
  for (int player = 1; player <= 2; ++player) {
    const Fighter& f = PlayerFighter(player);
    if (f.hitEffectOn == 1) {
      DrawCell(f.hitEffectX, f.hitEffectY, Assets.ShotDamageImages, f.hitEffectCell, false);
    }
  }
}

void DrawBlockSparks() {
  for (const FieldObject& o : Battle.FieldObjects) {
    if (o.sparkOn == 1) DrawCell(o.sparkX, o.sparkY, Assets.ShotDamageImages, o.sparkCell, false);
  }
}

// Explosions and whirlwinds of the playable panels; the border ring never
// shows either, whatever its flags say.
void DrawPanelBursts() {
  for (int r = 0; r < GridRows; ++r) {
    for (int k = 0; k < GridColumns; ++k) {
      const Panel& p = Battle.PanelGrid[r][k];
      if (p.image == -1) continue;
      if (p.burstActive == 1) DrawCell(p.effectX, p.effectY, Assets.ExplosionImages, p.burstFrame, false);
      if (p.whirlwindOn == 1) {
        DrawCell(p.whirlwindX, p.whirlwindY, Assets.KogarashiImages, p.whirlwindCell, false);
      }
    }
  }
}

// The pieces of a knocked-out fighter, player 1's before player 2's (their
// groups are numbered by side). The burst cycles its pieces through cells
// 0..3 but the sheet holds only three cells: a piece on cell 3 is
// deliberately left undrawn for that frame (DrawCell's range check) rather
// than reading past the sheet, so the pieces flicker as they fly.
void DrawKoFragments() {
  for (int side = 1; side <= 2; ++side) {
    for (const KoFragment& piece : Battle.KoFragments[side]) {
      if (piece.active != 1) continue;
      // Converting a double to int truncates toward zero: -0.5 lands on 0.
      DrawCell(static_cast<int>(piece.x), static_cast<int>(piece.y), Assets.KoImages, piece.cell,
               false);
    }
  }
}

void DrawHalfDamage() {
  for (int player = 1; player <= 2; ++player) {
    const Fighter& f = PlayerFighter(player);
    const Panel* p = PanelOf(f);
    if (f.halfDamageEffectOn != 1 || p == nullptr) continue;
    DrawCell(p->left, f.y + 24, Assets.HalfDamageEffectImages, f.halfDamageEffectCell, false);
  }
}

}  // namespace

void DrawMissilesAndBlades() {
  DrawRowMissiles();
  DrawBlades();
}

void DrawProjectiles() {
  DrawLongSwords();
  DrawBombs();
  DrawPunches();
  DrawBambooSpears();
  DrawFallingMissiles();
  DrawSlashes();
  DrawForBoth(Assets.SpecialChargeShotImages, &Fighter::specialShotOn, &Fighter::specialShotCell,
              &Fighter::specialShotX, &Fighter::specialShotY);
  DrawForBoth(Assets.RitasizeImages, &Fighter::waveOn, &Fighter::waveCell, &Fighter::waveX,
              &Fighter::waveY);
  DrawForBoth(Assets.DreamSwordImages, &Fighter::dreamSwordOn, &Fighter::dreamSwordCell,
              &Fighter::dreamSwordX, &Fighter::dreamSwordY);
  DrawForBoth(Assets.ShurikenImages, &Fighter::shurikenOn, &Fighter::shurikenCell,
              &Fighter::shurikenX, &Fighter::shurikenY);
}

void DrawEffects() {
  DrawBarriers();
  DrawAilments();
  DrawHealing();
  DrawCharges();
  DrawHitSparks();
  DrawBlockSparks();
  DrawPanelBursts();
  DrawKoFragments();
  DrawHalfDamage();
}
