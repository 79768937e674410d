// The pose of every sheet cell, row by row, and the painting of sheet cells
// and busts.
#include "tools/assetgen/characters.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/cast.h"

namespace assetgen {

namespace {

// ---------------------------------------------------------------------------
// Poses of the shared rows
// ---------------------------------------------------------------------------

Pose With(Pose p, float lean, float aF0, float aF1, float aB0, float aB1) {
  // With overwrites the lean and both front and back arm joints of a copy of p and keeps every
  // other field. Legs and Prop do the same for the legs and the held prop, so the calls nest, for
  // example Prop(Legs(With(st, ...), ...), ...), to build one cell from the stance.
  p.lean = lean, p.armF[0] = aF0, p.armF[1] = aF1, p.armB[0] = aB0, p.armB[1] = aB1;
  return p;
}
Pose Legs(Pose p, float f0, float f1, float b0, float b1) {
  p.legF[0] = f0, p.legF[1] = f1, p.legB[0] = b0, p.legB[1] = b1;
  return p;
}
// Because t defaults to 0, a caller that leaves it out resets propT to zero rather than keeping
// the stance's value.
Pose Prop(Pose p, int prop, float t = 0) {
  p.prop = prop, p.propT = t;
  return p;
}

// k indexes t, so only 0..3 are valid. t[k] goes to Lerp as the weight between stance and recoil
// and falls 1.0, 0.8, 0.5, 0.2, so cell 1 (k = 0) takes the full recoil weight and later cells
// take less.
Pose HitPose(const Pose& st, int k) {  // k = 0..3
  Pose recoil = Legs(With(st, -0.45f, 1.3f, 0.3f, -0.9f, 0.4f), 0.5f, 0.5f, -0.35f, 0.1f);
  recoil.shift = -8, recoil.head = -0.35f, recoil.face = Face::Hurt;
  const float t[4] = {1.0f, 0.8f, 0.5f, 0.2f};
  Pose p = Lerp(st, recoil, t[k]);
  // The face is set again after Lerp, so every hit cell shows the hurt face whatever Lerp does
  // with that field.
  p.face = Face::Hurt;
  // Only the first hit cell flashes, at 0.4, and PaintFighterCell tints the whole cell by this
  // amount.
  p.flash = k == 0 ? 0.4f : 0;
  // A stance prop at or above PropWeapon in the enum order is copied back unchanged. Lower stance
  // props keep whatever Lerp produced.
  if (st.prop >= PropWeapon) p.prop = st.prop, p.propT = st.propT;
  return p;
}

// The down pose folds the legs, drops the head by 0.45, flashes at 0.3 and clears the prop, so
// nothing is held while down.
Pose DownPose(const Pose& st) {
  Pose p = Legs(With(st, 0.55f, 0.2f, 0.3f, -0.1f, 0.2f), 1.3f, 2.3f, 0.2f, 1.9f);
  p.head = 0.45f, p.face = Face::KnockedOut, p.flash = 0.3f, p.shift = 2;
  p.prop = PropNone;
  return p;
}

// k = 1 is the airborne middle step, lifted 12. Any other k takes the stride pose, and k = 0 and k
// = 2 differ only in shift, -2 against +2.
Pose StepPose(const Pose& st, int k) {
  if (k == 1) {
    Pose p = Legs(With(st, 0.3f, -0.5f, 0.8f, -0.8f, 0.6f), 0.9f, 1.5f, 0.1f, 1.3f);
    p.lift = 12;
    return p;
  }
  Pose p = Legs(With(st, 0.25f, 0.2f, 0.9f, -0.3f, 0.7f), 0.6f, 1.0f, -0.1f, 0.9f);
  p.shift = k == 0 ? -2 : 2;
  return p;
}

// Only k = 2 (cell 12) shows the muzzle prop. Every other cell gets the stance weapon back at the
// end. k = 4 falls to default, which repeats the ready pose of k = 0.
Pose ShotPose(const Pose& st, int k) {
  Pose p = st;
  p.face = Face::Fierce;
  switch (k) {
    case 0: p = With(p, st.lean, 1.0f, 0.6f, st.armB[0], st.armB[1]); break;
    case 1: p = With(p, st.lean + 0.05f, 1.5f, 0.05f, -0.2f, 0.8f); break;
    case 2: p = Prop(With(p, st.lean + 0.05f, 1.57f, 0.0f, -0.3f, 0.8f), PropMuzzle); break;
    // The recoil after the shot eases the lean back by 0.08 and sets shift to -2.
    case 3: p = With(p, st.lean - 0.08f, 1.45f, 0.15f, -0.2f, 0.8f); p.shift = -2; break;
    default: p = With(p, st.lean, 1.0f, 0.6f, st.armB[0], st.armB[1]); break;
  }
  if (p.prop != PropMuzzle && st.prop >= PropWeapon) p.prop = st.prop, p.propT = st.propT;
  return p;
}

// Unlike ShotPose, no stance weapon is restored here. k = 0 and k = 1 hold an orb and k = 2 the
// muzzle. k = 3 and the default keep the stance's prop, because With and Legs leave the prop
// alone.
Pose ThrowPose(const Pose& st, int k) {
  Pose p = st;
  p.face = Face::Fierce;
  switch (k) {
    case 0: p = Prop(With(p, -0.12f, -1.4f, 1.2f, 0.9f, 0.4f), PropOrb); break;
    case 1: p = Prop(With(p, -0.05f, 2.7f, 0.5f, 0.6f, 0.4f), PropOrb); break;
    case 2: p = Prop(Legs(With(p, 0.25f, 1.75f, 0.0f, -0.5f, 0.6f), 0.55f, 0.4f, -0.4f, 0.2f), PropMuzzle); break;
    case 3: p = Legs(With(p, 0.3f, 1.2f, 0.1f, -0.4f, 0.6f), 0.5f, 0.4f, -0.35f, 0.2f); break;
    default: p = With(p, 0.1f, 0.7f, 0.8f, st.armB[0], st.armB[1]); break;
  }
  return p;
}

// Special rows, ten cells each (k = 0..9), per character.
Pose SpecialAttack(int id, const Pose& st, int k) {
  // Every case starts from this stance copy with the fierce face. Ids 0..9 have their own cases.
  // Any other id, such as character 10 or SpecialMove's fallback, takes the default.
  Pose p = st;
  p.face = Face::Fierce;
  switch (id) {
    case 0: {  // lob a bomb: reach back, swing up, release at cell 6
      // Worked through: at k = 0..2 the lean goes -0.10, -0.15, -0.20 and the front arm -0.4,
      // -0.8, -1.2. At k = 3..5 the arm goes -1.6, -1.5, -1.4. At k = 6 and 7 it is 2.2 then 1.9,
      // and PropWeapon is no longer set.
      if (k < 3) return Prop(With(p, -0.1f - 0.05f * k, -0.4f - 0.4f * k, 1.0f, 0.6f, 0.4f), PropWeapon);
      if (k < 6) return Prop(With(p, -0.2f, -1.6f + 0.1f * (k - 3), 1.4f, 0.9f, 0.3f), PropWeapon);
      if (k < 8) return Legs(With(p, 0.2f, 2.2f - 0.3f * (k - 6), 0.2f, -0.5f, 0.6f), 0.5f, 0.4f, -0.35f, 0.2f);
      return With(p, 0.05f, 0.8f, 0.8f, 0.2f, 0.9f);
    }
    case 1: {  // wind up and throw a giant punch at cell 4
      // The wind-up deepens each cell: the lean runs from -0.15 to -0.27 and the front arm from
      // -0.6 to -1.2. Cells 4-7 hold the punch out with PropWeaponHot and shift 4.
      if (k < 4) { p = Legs(With(p, -0.15f - 0.04f * k, -0.6f - 0.2f * k, 2.0f, 0.9f, 1.2f), 0.2f, 0.5f, -0.3f, 0.3f);
        return Prop(p, PropWeapon); }
      if (k < 8) { p = Legs(With(p, 0.3f, 1.57f, 0.0f, -0.7f, 0.9f), 0.7f, 0.4f, -0.55f, 0.1f); p.shift = 4;
        return Prop(p, PropWeaponHot); }
      return With(p, 0.1f, 0.9f, 1.2f, 0.5f, 1.4f);
    }
    case 2: {  // sweep the fan: whirlwinds rise at cell 2
      if (k < 2) return Prop(With(p, -0.1f, -0.5f + 0.3f * k, 2.2f, 0.3f, 0.5f), PropWeapon, 0.4f);
      if (k < 7) return Prop(Legs(With(p, 0.25f, 1.9f - 0.1f * (k - 2), 0.2f, -0.3f, 0.5f), 0.5f, 0.4f, -0.3f, 0.2f), PropWeaponHot, -0.4f);
      return Prop(With(p, 0.05f, 0.6f, 1.1f, 0.1f, 0.6f), PropWeapon, -0.5f);
    }
    case 3: {  // raise a magic circle, aim (cells 2-4 loop), then cast down
      // propT changes every cell: 0 and 0.4 while raising, 1.0, 1.5, 2.0 while aiming, and 2.5 up
      // to 4.5 while casting.
      if (k < 2) return Prop(With(p, -0.05f, 1.6f + 0.5f * k, 0.6f, 0.5f, 0.5f), PropWeapon, k * 0.4f);
      if (k < 5) return Prop(With(p, -0.1f, 2.6f, 0.3f, 0.5f, 0.5f), PropWeapon, k * 0.5f);
      return Prop(Legs(With(p, 0.3f, 1.3f - 0.1f * (k - 5), 0.1f, 0.4f, 0.5f), 0.5f, 0.5f, -0.3f, 0.2f), PropBigFx, k * 0.5f);
    }
    case 4: {  // brace and launch the shoulder missiles at cell 4
      p = Legs(With(p, -0.1f, 0.3f, 1.2f, 0.2f, 1.0f), 0.35f, 0.5f, -0.3f, 0.3f);
      // Only cells 4-6 carry PropBigFx, with a recoil of shift -2 and lean -0.2. The other cells
      // keep the stance prop.
      if (k >= 4 && k < 7) { p.prop = PropBigFx; p.shift = -2; p.lean = -0.2f; }
      return p;
    }
    case 5: {  // shoulder the cannon, fire at cell 6
      p = Legs(With(p, 0.05f, 1.45f, 0.1f, 1.0f, 0.7f), 0.45f, 0.5f, -0.35f, 0.3f);
      if (k < 6) return Prop(p, PropWeapon);
      // The two firing cells, 6 and 7, push the figure back by 5.
      if (k < 8) { p.shift = -5; p.lean = -0.15f; return Prop(p, PropWeaponHot); }
      return Prop(p, PropWeapon);
    }
    case 6: {  // hurl the crescent blade at cell 5
      // propT rises by 0.6 per cell, from 0 to 2.4, through the wind-up.
      if (k < 5) return Prop(With(p, -0.1f, -1.0f - 0.2f * k, 1.2f, 0.8f, 0.6f), PropWeapon, k * 0.6f);
      if (k < 8) return Legs(With(p, 0.3f, 1.6f, 0.1f, -0.5f, 0.6f), 0.6f, 0.4f, -0.4f, 0.2f);
      return With(p, 0.15f, 0.6f, 1.2f, 0.2f, 0.8f);
    }
    case 7: {  // Gears, special attack row at 30: slam the ground, wave at cell 5
      // CellPose sends character 7's cells 30-39 here. Cells 0-7 all carry PropBigFx, and cells
      // 8-9 return the stance prop.
      if (k < 4) { p = Legs(With(p, -0.1f, 2.8f, 0.3f, 2.6f, 0.3f), 0.25f, 0.2f, -0.2f, 0.1f); return Prop(p, PropBigFx); }
      if (k < 8) { p = Legs(With(p, 0.55f, 0.9f, 0.2f, 0.8f, 0.2f), 0.8f, 1.3f, -0.2f, 1.0f); return Prop(p, PropBigFx); }
      return p;
    }
    case 8: {  // great sword: raise and cut the column two ahead at cell 5
      if (k < 5) return Prop(With(p, -0.15f, 2.9f, 0.2f, 2.6f, 0.3f), PropWeapon, 1.3f);  // blade back over the shoulder
      if (k < 8) return Prop(Legs(With(p, 0.4f, 1.2f, 0.2f, 1.0f, 0.3f), 0.7f, 0.8f, -0.45f, 0.2f), PropWeaponHot, 0.0f);
      return Prop(With(p, 0.1f, 0.6f, 0.4f, 0.4f, 0.5f), PropWeapon, 0.4f);
    }
    case 9: {  // vanishing slice: draw, slash at cell 7
      // The drawn pose holds for k = 0..5, and the hot slash covers k = 6..8. Only k = 9 recovers.
      if (k < 6) return Prop(Legs(With(p, 0.3f, 0.1f, 0.6f, 0.0f, 0.5f), 0.7f, 1.0f, -0.4f, 0.6f), PropWeapon, -2.2f);
      if (k < 9) return Prop(Legs(With(p, 0.35f, 1.9f, 0.0f, -0.6f, 0.5f), 0.8f, 0.7f, -0.55f, 0.2f), PropWeaponHot, -0.2f);
      return Prop(With(p, 0.2f, 1.2f, 0.2f, -0.3f, 0.6f), PropWeapon, -0.4f);
    }
    default: {  // the random one: a burst from an unzipped hand
      // Here the pose is computed from k with sin and cos rather than chosen by a branch. The prop
      // is none for k < 3 and hot from then on. propT = (k - 3) * 0.25 runs from -0.75 at k = 0 to
      // 1.5 at k = 9.
      p = With(p, 0.1f * std::sin(k * 1.3f), 0.8f + 0.9f * std::sin(k * 0.9f), 0.4f, 0.3f * std::cos(k * 1.7f), 0.8f);
      return Prop(p, k >= 3 ? PropWeaponHot : PropNone, (k - 3) * 0.25f);
    }
  }
}

Pose SpecialMove(int id, const Pose& st, int k) {
  // The structure matches SpecialAttack. For an unlisted id the default reuses SpecialAttack's
  // default row shifted by five cells: k = 0 shows attack cell 5, and k = 7 shows cell 2.
  Pose p = st;
  p.face = Face::Fierce;
  switch (id) {
    case 0: {  // long sword: thrust at cell 2 and hold
      if (k < 2) return Prop(With(p, -0.1f, -0.5f + 0.4f * k, 2.0f, -0.4f, 1.8f), PropGuard, 0.9f);
      p = Legs(With(p, 0.3f, 1.55f, 0.05f, 1.4f, 0.2f), 0.8f, 0.5f, -0.55f, 0.1f);
      p.shift = 4;
      return Prop(p, PropWeaponHot, 0.0f);
    }
    case 1: {  // block on: slam both fists down
      if (k < 3) return Legs(With(p, -0.1f, 2.8f, 0.3f, 2.6f, 0.3f), 0.2f, 0.2f, -0.2f, 0.1f);
      return Prop(Legs(With(p, 0.5f, 0.7f, 0.2f, 0.5f, 0.2f), 0.8f, 1.4f, -0.2f, 1.0f), k < 6 ? PropBigFx : PropNone);
    }
    case 2: {  // bamboo spears: raise the fan to the sky
      // The prop alternates between PropWeapon on even cells and PropWeaponHot on odd ones.
      return Prop(With(p, -0.15f, 2.9f, 0.3f, 0.4f, 0.5f), k % 2 ? PropWeaponHot : PropWeapon, 0.3f);
    }
    case 3: {  // counter stance, then the shock thrust
      if (k == 0) return Prop(Legs(With(p, 0.1f, 1.3f, 0.2f, 0.6f, 1.2f), 0.5f, 0.6f, -0.4f, 0.3f), PropGuard);
      if (k < 5) return Prop(With(p, 0.0f, 1.6f, 0.5f, 0.6f, 0.8f), PropWeapon, k * 0.5f);
      return Prop(Legs(With(p, 0.3f, 1.57f, 0.0f, -0.4f, 0.8f), 0.7f, 0.5f, -0.5f, 0.1f), PropBigFx, k * 0.5f);
    }
    case 4: {  // meteors: signal the sky
      p = Prop(With(p, -0.1f, 2.9f, 0.2f, 0.3f, 0.6f), PropMuzzle);
      if (k % 3 != 1) p.prop = PropNone;
      return p;
    }
    case 5: {  // add cannon: big cannon, fire at cell 5
      p = Legs(With(p, 0.0f, 1.5f, 0.05f, 1.2f, 0.5f), 0.5f, 0.6f, -0.4f, 0.3f);
      if (k < 5) return Prop(p, PropWeapon);
      p.shift = -5, p.lean = -0.15f;
      return Prop(p, PropBigFx);
    }
    case 6: {  // debris cut: leap in and slash at cell 5 (eight cells)
      // The lift climbs 8, 10, 12, 14, 16 over k = 0..4 as the leap rises.
      if (k < 5) { p = Legs(With(p, 0.2f, -2.4f, 0.6f, 0.5f, 0.6f), 0.9f, 1.5f, 0.1f, 1.2f); p.lift = 8 + 2 * k;
        return Prop(p, PropWeapon, 1.0f); }
      return Prop(Legs(With(p, 0.45f, 1.5f, 0.1f, -0.4f, 0.6f), 0.8f, 0.9f, -0.4f, 0.3f), PropWeaponHot, 1.0f);
    }
    case 7: {  // Gears, special move row at 20: summon the dream sword at cell 3
      if (k < 3) return Prop(With(p, -0.1f, 2.0f + 0.3f * k, 0.4f, 0.4f, 0.6f), PropBigFx);
      return Prop(Legs(With(p, 0.25f, 1.6f, 0.1f, 0.6f, 0.6f), 0.5f, 0.5f, -0.35f, 0.2f), PropWeaponHot);
    }
    case 8: {  // thrust: the dash from cell 4 (eight cells)
      if (k < 4) return Prop(Legs(With(p, 0.2f, -0.6f, 1.6f, 1.2f, 0.4f), 0.6f, 0.9f, -0.4f, 0.4f), PropWeapon, -2.6f);
      p = Legs(With(p, 0.5f, 1.57f, 0.0f, 1.5f, 0.05f), 1.0f, 0.9f, -0.8f, 0.1f);
      p.lift = 4;
      return Prop(p, PropWeaponHot, 0.0f);
    }
    case 9: {  // kirisame: slash from behind at cell 2
      if (k < 2) return Prop(Legs(With(p, 0.3f, 0.1f, 0.6f, 0.0f, 0.5f), 0.7f, 1.0f, -0.4f, 0.6f), PropWeapon, -2.2f);
      // The hot prop shows for k = 2..5, and k = 6 onward returns to the plain weapon.
      return Prop(Legs(With(p, 0.35f, 1.9f, 0.0f, -0.6f, 0.5f), 0.8f, 0.7f, -0.55f, 0.2f), k < 6 ? PropWeaponHot : PropWeapon, -0.2f);
    }
    default:
      return SpecialAttack(10, st, (k + 5) % 10);
  }
}

}  // namespace

// Any team other than 0 gets the second colour, here and in TeamDark.
Color TeamColor(int team) { return team == 0 ? Rgb(0xe23a3a) : Rgb(0x3a72e8); }
Color TeamDark(int team) { return team == 0 ? Rgb(0x8a1c24) : Rgb(0x1c3a8a); }

bool IsLargeFighter(int character) { return character == 7 || character == 8; }

// The anchor is an offset from the cell's top-left corner, and the large fighters (7 and 8) use
// the bigger offset and the 1.7 scale.
Vec CellAnchor(int character) { return IsLargeFighter(character) ? Vec{114, 200} : Vec{66, 120}; }
float CellScale(int character) { return IsLargeFighter(character) ? 1.7f : 1.1f; }

Color EnergyColor(int character) { return CastOf(character).look.energy; }

Vec HeadOffset(int character) {
  const Cast& c = CastOf(character);
  // Solve is given the stance at origin {0, 0} with scale 1, so headC comes back relative to the
  // feet.
  return Solve(c.body, c.stance, {0, 0}, 1).headC;
}

float FigureHeight(int character) {
  const Body& b = CastOf(character).body;
  // The constant 2 and 1.9 head radii are added to the limb lengths. For example thigh 20, shin
  // 20, torso 30, neck 5 and headR 10 give 96.
  return b.thigh + b.shin + 2 + b.torso + b.neck + b.headR * 1.9f;
}

Pose CellPose(int character, int cell) {
  const Cast& c = CastOf(character);
  const Pose& st = c.stance;
  if (cell == 0) return st;
  if (cell <= 4) return HitPose(st, cell - 1);
  if (cell == 5) return DownPose(st);
  if (cell <= 8) return StepPose(st, cell - 6);
  // Cell 9 is the stance leaning 0.03 further forward.
  if (cell == 9) {
    Pose p = st;
    p.lean += 0.03f;
    return p;
  }
  if (cell < 15) return ShotPose(st, cell - 10);
  if (cell < 20) return ThrowPose(st, cell - 15);
  // Gears has its special move first and its special attack second.
  bool attackRow = (cell < 30) != (character == 7);
  // The special rows index k as cell % 10, giving 0..9 within a row.
  int k = cell % 10;
  return attackRow ? SpecialAttack(character, st, k) : SpecialMove(character, st, k);
}

void PaintFighterCell(Canvas& canvas, Rect cell, int character, int team, int cellIndex) {
  const Cast& c = CastOf(character);
  Pose pose = CellPose(character, cellIndex);
  Vec a = CellAnchor(character);
  // The figure's feet sit at the cell's top-left corner plus the character's anchor, and all
  // drawing is clipped to the cell.
  Vec anchor = {cell.x + a.x, cell.y + a.y};
  PaintFigure(canvas, cell, c.body, c.look, pose, anchor, CellScale(character), team);
  // The impact star and sparks are drawn after this tint, so the flash does not whiten them.
  if (pose.flash > 0) canvas.Tint(cell, Rgb(0xffffff), pose.flash);
  if (cellIndex == 1 || cellIndex == 2) {
    // The blow lands: an impact star on the chest.
    float s = CellScale(character);
    // The chest point scales with the figure, so for a large fighter (s = 1.7) it lies at (20.4,
    // -105.4) from the feet.
    Vec at = anchor + Vec{12, -62} * s;
    // The star is larger on cell 1 (13) than on cell 2 (8), following the recoil that HitPose
    // eases off.
    float size = (cellIndex == 1 ? 13.0f : 8.0f) * s;
    Shape star;
    star.kind = Shape::Polygon;
    // Sixteen vertices alternate between the full size and 0.4 of it, Pi/8 apart and turned by
    // 0.2, which gives eight spikes.
    for (int k = 0; k < 16; ++k) star.pts[star.count++] = at + Rotate({0, -(k % 2 ? size * 0.4f : size)}, k * Pi / 8 + 0.2f);
    canvas.Glow(at, size * 1.8f, Rgb(0xffe080, 0.8f), cell, true);
    canvas.Draw(star, Flat(Rgb(0xfff8d0), 1.2f * s), cell);
  }
  if (cellIndex == 5) {
    // The down / paralysed cell crackles with sparks.
    float s = CellScale(character);
    for (int k = 0; k < 5; ++k) {
      // Five sparks sit 9 apart from x -18 to +18, alternating between heights -30 and -52, all
      // scaled by s.
      Vec o = anchor + Vec{-18.0f + 9 * k, -30.0f - (k % 2) * 22} * s;
      Vec d = {4 * s, -6 * s};
      // Each spark is three joined strokes: up and right, back down and left, then on to o + (2,
      // 11).
      canvas.Line(o, o + d, 1.6f * s, Rgb(0xfff060), cell);
      canvas.Line(o + d, o + d + Vec{-3 * s, 5 * s}, 1.6f * s, Rgb(0xfff060), cell);
      canvas.Line(o + d + Vec{-3 * s, 5 * s}, o + Vec{2 * s, 11 * s}, 1.6f * s, Rgb(0xfff060), cell);
    }
  }
}

void PaintFighterBust(Canvas& canvas, Rect clip, int character, int team, Face face, Vec anchor, float scale,
                      bool victory) {
  const Cast& c = CastOf(character);
  // The bust starts from the stance rather than CellPose. Victory overrides the front arm and the
  // leg joints, and the hurt face then leans back 0.1 and dips the head 0.1, so both can apply at
  // once.
  Pose pose = c.stance;
  pose.face = face;
  if (victory) {
    // A fist (or weapon) raised high.
    pose.armF[0] = 2.45f, pose.armF[1] = -0.35f;
    pose.lean = 0.02f;
    pose.legF[0] = 0.3f, pose.legB[0] = -0.25f;
  }
  if (face == Face::Hurt) {
    pose.lean -= 0.1f;
    pose.head -= 0.1f;
  }
  PaintFigure(canvas, clip, c.body, c.look, pose, anchor, scale, team);
}

}  // namespace assetgen
