// The eleven fighters' looks: proportions, palettes and the painters that
// dress the rig with each one's clothes, hair and gear, and their stances.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/cast.h"
#include "tools/assetgen/characters.h"

namespace assetgen {

namespace {
// ---------------------------------------------------------------------------
// Painting helpers
// ---------------------------------------------------------------------------

void Part(PaintContext& c, const Shape& s, Color fill) { c.canvas.Draw(s, PartStyle(c, fill), c.clip); }

// Up and Fwd are unit vectors that turn with the torso. At torsoAngle 0, Up is (0,-1) and Fwd is
// (1,0), so screen y grows downward. Details placed with them tilt along with the body; details
// placed with plain Vec offsets times s stay fixed to the screen axes.
Vec Up(const PaintContext& c) { return {std::sin(c.j.torsoAngle), -std::cos(c.j.torsoAngle)}; }
Vec Fwd(const PaintContext& c) { return {std::cos(c.j.torsoAngle), std::sin(c.j.torsoAngle)}; }

// A positive r overrides the body's hand radius; the default -1 falls back to body.handR. Either
// value is scaled by s. The back hand gets its glove colour shaded by 0.78, the same factor the
// other back-side painters use.
void Hand(PaintContext& c, bool front, float r = -1) {
  float rr = (r > 0 ? r : c.body.handR) * c.s;
  Part(c, CircleShape(front ? c.j.handF : c.j.handB, rr), front ? c.look.gloves : Shade(c.look.gloves, 0.78f));
}

// Only PropMuzzle and PropOrb paint anything here; every other prop returns untouched. That is why
// each front-hand painter can call this first without checking the prop itself.
void Muzzle(PaintContext& c) {
  if (c.pose.prop == PropMuzzle) {
    // The flash sits 5 units past the hand along the forearm, so it appears at the end of whatever
    // the hand points.
    Vec at = c.j.handF + LimbDir(c.j.foreF) * (5 * c.s);
    c.canvas.Glow(at, 13 * c.s, c.look.energy, c.clip, true);
    c.canvas.Glow(at, 6 * c.s, Rgb(0xffffff), c.clip, true);
    // Six rays spread over (k - 2.5) * 0.42, that is -1.05 to +1.05 rad around the forearm. They
    // alternate in length: k = 0 reaches 14 units, k = 1 reaches 10, and so on.
    for (int k = 0; k < 6; ++k) {
      Vec d = Rotate(LimbDir(c.j.foreF), (k - 2.5f) * 0.42f);
      c.canvas.Line(at + d * (4 * c.s), at + d * ((k % 2 ? 10 : 14) * c.s), 1.6f * c.s, WithAlpha(c.look.energy, 0.9f), c.clip);
    }
  }
  // The orb is a glow, an outlined core 1.3 times brighter than the energy colour, and a small
  // white highlight offset up-left. The highlight uses Fill rather than Part, so it is drawn
  // without PartStyle.
  if (c.pose.prop == PropOrb) {
    Vec at = c.j.handF;
    c.canvas.Glow(at, 14 * c.s, c.look.energy, c.clip, true);
    c.canvas.Draw(CircleShape(at, 6 * c.s), Flat(Shade(c.look.energy, 1.3f), 1.2f * c.s), c.clip);
    c.canvas.Fill(CircleShape(at + Vec{-1.5f, -1.5f} * c.s, 2.2f * c.s), Rgb(0xffffff, 0.9f), c.clip);
  }
}

// A blade from the hand: length, width, colour; direction = forearm angle + turn.
void Blade(PaintContext& c, Vec hand, float dirAngle, float len, float width, Color metal, Color hilt) {
  // d runs along the blade and n is d turned a quarter turn. Widths are laid out along n and
  // lengths along d.
  Vec d = LimbDir(dirAngle);
  Vec n = {-d.y, d.x};
  float s = c.s;
  // The hilt starts 5 units behind the hand and the guard sits 3.5 ahead of it, so len counts from
  // the guard. For example, len 34 puts the tip 37.5 units from the hand.
  Vec guard = hand + d * (3.5f * s);
  Vec tip = hand + d * ((len + 3.5f) * s);
  Part(c, CapsuleShape(hand - d * (5 * s), guard, 1.6f * s, 1.6f * s), hilt);
  // The four-point outline stops its upper edge one width short of the tip and its lower edge at
  // the guard, which makes a single-edged point rather than a symmetric spike.
  Part(c, PolygonShape({guard + n * (width * 0.5f * s), tip - d * (width * s) + n * (width * 0.5f * s), tip,
                        guard - n * (width * 0.5f * s)}),
       metal);
  // A white highlight runs near the spine and stops 1.2 widths before the tip. Its thickness is
  // floored at 1 so it stays visible at small scales.
  c.canvas.Line(guard + n * (width * 0.1f * s), tip - d * (width * 1.2f * s), std::max(1.0f, 0.7f * s),
                WithAlpha(Rgb(0xffffff), 0.7f), c.clip);
  // The crossguard is a capsule 8 units wide across n, centred on the guard point, in a fixed gold
  // colour.
  Part(c, CapsuleShape(guard + n * (4 * s), guard - n * (4 * s), 1.4f * s, 1.4f * s), Rgb(0xd8b040));
}

// The arc is cut into 14 chords from angle `from` to angle `to`, and both width and opacity grow
// toward `to`. Chord 0 is 1 unit wide at alpha 0.25; chord 13 is about 4.71 units wide at alpha
// about 0.81. Callers therefore pass the blade's current angle as `to`, so the trail is strongest
// at the blade.
void Trail(PaintContext& c, Vec centre, float radius, float from, float to, Color col) {
  // A swept arc behind a swing.
  int n = 14;
  for (int k = 0; k < n; ++k) {
    float t0 = from + (to - from) * k / n, t1 = from + (to - from) * (k + 1) / n;
    float w = (1.0f + 4.0f * k / n) * c.s;
    c.canvas.Line(centre + LimbDir(t0) * radius, centre + LimbDir(t1) * radius, w,
                  WithAlpha(col, 0.25f + 0.6f * k / n), c.clip);
  }
}

// w is in unscaled units and is multiplied by s here. The colour is chosen by the painting
// context's team index.
void TeamBand(PaintContext& c, Vec a, Vec b, float w) {
  Part(c, CapsuleShape(a, b, w * c.s, w * c.s), c.look.team[c.team]);
}

// ---------------------------------------------------------------------------
// 0 JohnDoe: an everyman in a hoodie with a red scarf, bombs and a sword.
// ---------------------------------------------------------------------------

void JohnBehind(PaintContext& c) {
  // Scarf tail fluttering behind the neck.
  Vec n = c.j.neck;
  // The scarf tail is built from offsets that do not turn with the torso, so it always trails
  // toward -x from the neck.
  float s = c.s;
  Part(c, PolygonShape({n + Vec{-2, -1} * s, n + Vec{-15, 2} * s, n + Vec{-19, 9} * s, n + Vec{-12, 7} * s, n + Vec{-3, 4} * s}),
       c.look.team[c.team]);
}
void JohnTorso(PaintContext& c) {
  float s = c.s;
  // Hoodie pocket and zip.
  Vec w = c.j.waist, ch = c.j.chest;
  // The zip runs from 10% of the way up the waist-to-chest line to the chest, pushed 3 to 4 units
  // forward so it lies on the front edge of the hoodie.
  c.canvas.Line(w + (ch - w) * 0.1f + Fwd(c) * (3 * s), ch + Fwd(c) * (4 * s), 1.0f * s, Shade(c.look.top, 0.6f), c.clip);
  Part(c, BoxShape(w + Up(c) * (5 * s) + Fwd(c) * (2 * s), 6 * s, 3 * s, 1.5f * s, c.j.torsoAngle), Shade(c.look.top, 0.9f));
  // The team-coloured scarf knot tilts slightly downward toward +x.
  TeamBand(c, c.j.neck + Vec{-5, 1} * s, c.j.neck + Vec{5, 2} * s, 3.0f);
}
void JohnHead(PaintContext& c) {
  // r is the scaled head radius. Every hair vertex is a multiple of r, so the hair fits any headR.
  float s = c.s, r = c.body.headR * s;
  Vec h = c.j.headC;
  Part(c, PolygonShape({h + Vec{-r * 1.05f, 0}, h + Vec{-r * 0.9f, -r * 0.8f}, h + Vec{-r * 0.2f, -r * 1.25f},
                        h + Vec{r * 0.7f, -r * 1.05f}, h + Vec{r * 1.1f, -r * 0.35f}, h + Vec{r * 0.4f, -r * 0.55f},
                        h + Vec{-r * 0.1f, -r * 0.35f}, h + Vec{-r * 0.55f, r * 0.2f}}),
       c.look.hair);
}
void JohnHand(PaintContext& c) {
  // Muzzle runs first so the flash is painted under the bomb or sword that follows.
  Muzzle(c);
  float s = c.s;
  // The bomb is offset up and forward from the hand. The front hand is drawn after it so the
  // fingers cover it.
  if (c.pose.prop == PropWeapon) {  // a round bomb with a lit fuse
    Vec b = c.j.handF + Vec{2, -5} * s;
    Part(c, CircleShape(b, 6.5f * s), Rgb(0x30303a));
    c.canvas.Fill(CircleShape(b + Vec{-2, -2} * s, 1.8f * s), Rgb(0xffffff, 0.6f), c.clip);
    c.canvas.Line(b + Vec{2, -6} * s, b + Vec{5, -10} * s, 1.2f * s, Rgb(0xc8a060), c.clip);
    c.canvas.Glow(b + Vec{5, -10} * s, 4.5f * s, Rgb(0xffc040), c.clip, true);
    Hand(c, true);
  }
  // Guard shows the full 34-unit blade, while WeaponHot shows a 16-unit stub. In both cases the
  // direction is the forearm angle turned by the pose's propT.
  if (c.pose.prop == PropWeaponHot || c.pose.prop == PropGuard) {  // the long sword's hilt
    Blade(c, c.j.handF, c.j.foreF + c.pose.propT, c.pose.prop == PropGuard ? 34 : 16, 4.5f, Rgb(0xdfe6f0), Rgb(0x503020));
    Hand(c, true);
  }
}

// ---------------------------------------------------------------------------
// 1 Knuckrow: a brawler with crow-black spikes and huge gauntlets.
// ---------------------------------------------------------------------------

void KnuckTorso(PaintContext& c) {
  float s = c.s;
  // Open jacket over a bare chest.
  Vec w = c.j.waist, ch = c.j.chest;
  // The patch of skin between the open jacket edges is built from Fwd and Up, so it follows torso
  // lean.
  Part(c, PolygonShape({ch + Fwd(c) * (1 * s) + Up(c) * (6 * s), ch + Fwd(c) * (7 * s), w + Fwd(c) * (6 * s), w + Fwd(c) * (1.5f * s)}),
       c.look.skin);
  // The team-coloured belt sits just above the waist.
  Part(c, BoxShape(w + Up(c) * (1 * s), 8.5f * s, 2.2f * s, 1 * s, c.j.torsoAngle), c.look.team[c.team]);
}
void KnuckHead(PaintContext& c) {
  float s = c.s, r = c.body.headR * s;
  Vec h = c.j.headC;
  // Eleven vertices alternate out and in to form the spikes. The last vertex returns near the
  // start, closing the shape above the face.
  Part(c, PolygonShape({h + Vec{-r * 1.0f, r * 0.2f}, h + Vec{-r * 1.7f, -r * 0.5f}, h + Vec{-r * 0.9f, -r * 0.7f},
                        h + Vec{-r * 1.3f, -r * 1.5f}, h + Vec{-r * 0.3f, -r * 1.0f}, h + Vec{r * 0.1f, -r * 1.8f},
                        h + Vec{r * 0.5f, -r * 0.95f}, h + Vec{r * 1.3f, -r * 1.1f}, h + Vec{r * 0.9f, -r * 0.45f},
                        h + Vec{r * 0.2f, -r * 0.45f}, h + Vec{-r * 0.4f, r * 0.1f}}),
       c.look.hair);
  // A thin team headband is drawn across the spikes at brow height.
  TeamBand(c, h + Vec{-r * 0.95f, -r * 0.35f}, h + Vec{r * 0.85f, -r * 0.5f}, 1.6f);
}
// The back gauntlet uses shade 0.78, like Hand. Its dark cuff line uses 0.6 * k, so it darkens by
// the same ratio.
void Gauntlet(PaintContext& c, bool front) {
  Vec hnd = front ? c.j.handF : c.j.handB;
  Vec el = front ? c.j.elbowF : c.j.elbowB;
  float k = front ? 1.0f : 0.78f;
  // The direction comes from the actual elbow and hand points, not from an angle. When the two
  // coincide, len is 0 and d is left as the zero vector. That avoids a division by zero but
  // collapses the gauntlet to a circle at the hand.
  Vec d = hnd - el;
  float len = Length(d);
  if (len > 0) d = d * (1 / len);
  // The capsule runs from 4 units behind the hand to 1 unit past it, and it widens from 5 to 7.2
  // units toward the knuckles.
  Part(c, CapsuleShape(hnd - d * (4 * c.s), hnd + d * (1 * c.s), 5.0f * c.s, 7.2f * c.s), Shade(c.look.gloves, k));
  c.canvas.Line(hnd - d * (4.5f * c.s) + Vec{-d.y, d.x} * (5 * c.s), hnd - d * (4.5f * c.s) - Vec{-d.y, d.x} * (5 * c.s),
                1.6f * c.s, Shade(c.look.gloves, 0.6f * k), c.clip);
  // The glow and speed lines are front-hand only and appear only with PropWeaponHot or PropBigFx.
  if (front && (c.pose.prop == PropWeaponHot || c.pose.prop == PropBigFx)) {
    c.canvas.Glow(hnd + d * (6 * c.s), 16 * c.s, c.look.energy, c.clip, true);
    // Speed lines above and below the punching arm.
    const float ys[4] = {-14, -9, 9, 14};
    for (int i = 0; i < 4; ++i) {
      float y = ys[i] * c.s;
      c.canvas.Line(hnd + Vec{-10 * c.s - i * 3 * c.s, y}, hnd + Vec{-28 * c.s - i * 5 * c.s, y}, 1.5f * c.s,
                    WithAlpha(Rgb(0xffffff), 0.7f), c.clip);
    }
  }
}
// The gauntlet is painted before Muzzle, so a muzzle flash lands on top of the fist.
void KnuckFront(PaintContext& c) { Gauntlet(c, true); Muzzle(c); }
void KnuckBack(PaintContext& c) { Gauntlet(c, false); }
void KnuckBehind(PaintContext& c) {
  // The back gauntlet is drawn with the back arm; paint it right after.
  (void)c;
}

// ---------------------------------------------------------------------------
// 2 Kaguya: a moon princess in a kimono with a war fan.
// ---------------------------------------------------------------------------

void KaguyaBehind(PaintContext& c) {
  // The hair polygon joins points around the head to points beside the waist. It is painted behind
  // the body so the torso covers its middle.
  float s = c.s, r = c.body.headR * s;
  Vec h = c.j.headC;
  // Long straight hair down the back.
  Part(c, PolygonShape({h + Vec{-r * 0.9f, -r * 0.6f}, h + Vec{r * 0.3f, -r * 0.9f}, h + Vec{-r * 0.2f, r * 0.6f},
                        c.j.waist + Vec{-5, 4} * s, c.j.waist + Vec{-12, 2} * s, h + Vec{-r * 1.3f, r * 0.4f}}),
       c.look.hair);
}
void KaguyaTorso(PaintContext& c) {
  float s = c.s;
  // Kimono skirt over the legs, obi sash, collar.
  Vec w = c.j.waist;
  Vec kf = c.j.kneeF, kb = c.j.kneeB;
  // The skirt hem sits 4 units above the lower ankle, which is the larger y because y grows
  // downward.
  float bottom = std::max(c.j.ankleF.y, c.j.ankleB.y) - 4 * s;
  // fx takes the further-forward of the front knee and ankle and bx the further-back of the back
  // knee and ankle, each with 5 units of slack. A wide stride therefore widens the skirt instead
  // of letting a leg poke out.
  float fx = std::max(kf.x, c.j.ankleF.x) + 5 * s, bx = std::min(kb.x, c.j.ankleB.x) - 5 * s;
  Part(c, PolygonShape({w + Vec{-8, 0} * s, w + Vec{8, 0} * s, Vec{fx, bottom}, Vec{bx, bottom}}), c.look.bottom);
  // A fold line runs from the waist to just above the hem midway between fx and bx.
  c.canvas.Line(w + Vec{2, 2} * s, Vec{(fx + bx) / 2 + 3 * s, bottom - 1 * s}, 1.1f * s, Shade(c.look.bottom, 0.7f), c.clip);
  // The obi is a team-coloured box 4 units above the waist, turned with the torso.
  Part(c, BoxShape(w + Up(c) * (4 * s), 9.0f * s, 3.4f * s, 1 * s, c.j.torsoAngle), c.look.team[c.team]);
  Vec n = c.j.neck;
  // The collar is a light triangle pointing 9 units down from the neck.
  Part(c, PolygonShape({n + Vec{-3, 0} * s, n + Vec{4, 0} * s, n + Vec{1, 9} * s}), Rgb(0xf4eee0));
}
void KaguyaHead(PaintContext& c) {
  float s = c.s, r = c.body.headR * s;
  Vec h = c.j.headC;
  // Straight fringe and a gold hair ornament.
  Part(c, PolygonShape({h + Vec{-r * 1.05f, r * 0.3f}, h + Vec{-r * 1.0f, -r * 0.7f}, h + Vec{-r * 0.1f, -r * 1.15f},
                        h + Vec{r * 0.85f, -r * 0.8f}, h + Vec{r * 1.05f, -r * 0.2f}, h + Vec{-r * 0.2f, -r * 0.3f},
                        h + Vec{-r * 0.5f, r * 0.4f}}),
       c.look.hair);
  // The ornament is a gold dot above the fringe with a thin strand hanging toward the back of the
  // head. The strand tapers from 0.8 to 0.6.
  Part(c, CircleShape(h + Vec{-r * 0.55f, -r * 0.95f}, 2.6f * s), Rgb(0xf0c040));
  Part(c, CapsuleShape(h + Vec{-r * 0.55f, -r * 0.95f}, h + Vec{-r * 1.3f, -r * 0.2f}, 0.8f * s, 0.6f * s), Rgb(0xf0c040));
}
void Sleeve(PaintContext& c, bool front) {
  // The sleeve hangs from the elbow to 55% of the way down the forearm.
  Vec e = front ? c.j.elbowF : c.j.elbowB, hnd = front ? c.j.handF : c.j.handB;
  float k = front ? 1 : 0.78f;
  float s = c.s;
  Vec m = e + (hnd - e) * 0.55f;
  // The sleeve's drop of 10 to 12 units uses screen offsets, so it always hangs downward whatever
  // the arm angle. The back sleeve is shaded 0.78.
  Part(c, PolygonShape({e + Vec{-3, -3} * s, m + Vec{3, -2} * s, m + Vec{2, 10} * s, e + Vec{-5, 12} * s}), Shade(c.look.top, k));
  // The hand is drawn last so it sits over the sleeve's cuff.
  Hand(c, front);
}
void KaguyaBack(PaintContext& c) { Sleeve(c, false); }
void KaguyaFront(PaintContext& c) {
  Sleeve(c, true);
  Muzzle(c);
  // Kaguya's default stance sets PropWeapon with propT -0.6, so the fan appears in her idle frames
  // as well.
  if (c.pose.prop == PropWeapon || c.pose.prop == PropWeaponHot || c.pose.prop == PropGuard) {
    // An open folding fan in the hand.
    float s = c.s;
    // The fan's centre line is the forearm angle turned by propT. The outline points step 0.35 rad
    // either side of it, out to ±0.7.
    float a = c.j.foreF + c.pose.propT;
    Vec o = c.j.handF;
    Shape fan = PolygonShape({o, o + LimbDir(a - 0.7f) * (20 * s), o + LimbDir(a - 0.35f) * (22 * s), o + LimbDir(a) * (22.5f * s),
                              o + LimbDir(a + 0.35f) * (22 * s), o + LimbDir(a + 0.7f) * (20 * s)});
    Part(c, fan, Rgb(0xf6f0e6));
    // Five ribs run from the pivot to the same angles as the outline points.
    for (int k = -2; k <= 2; ++k) c.canvas.Line(o, o + LimbDir(a + k * 0.35f) * (21 * s), 0.8f * s, Rgb(0x9a3040), c.clip);
    c.canvas.Fill(CircleShape(o + LimbDir(a) * (14 * s), 3.2f * s), Rgb(0xd83040), c.clip);
    if (c.pose.prop == PropWeaponHot) {
      // Three energy rings step 8 units forward and 6 units down from the hand, with radii 5, 7
      // and 9 units.
      for (int k = 0; k < 3; ++k) {
        Vec base = o + Vec{(8 + k * 8) * s, (-10 + k * 6) * s};
        c.canvas.Draw(RingShape(base, (5 + k * 2) * s, 0.9f * s), NoOutline(WithAlpha(c.look.energy, 0.8f)), c.clip);
      }
    }
    // The hand is painted last so it covers the fan's pivot.
    Hand(c, true);
  }
}

// ---------------------------------------------------------------------------
// 3 Magnarian: a heavy armoured knight-mage with a tower shield.
// ---------------------------------------------------------------------------

void MagnaBehind(PaintContext& c) {
  float s = c.s;
  Vec n = c.j.neck;
  // Cape in the team colour.
  Part(c, PolygonShape({n + Vec{-4, 0} * s, n + Vec{-10, 4} * s, c.j.hip + Vec{-20, 14} * s, c.j.hip + Vec{-8, 16} * s}),
       TeamDark(c.team));
}
void MagnaTorso(PaintContext& c) {
  float s = c.s;
  Vec ch = c.j.chest;
  // The breastplate is an ellipse in the dark top colour. Its gem gets a gold disc and an energy
  // glow at the same point, 3 units forward of the chest.
  Part(c, EllipseShape(ch + Fwd(c) * (1 * s), 11 * s, 9 * s, c.j.torsoAngle), c.look.topDark);
  Part(c, CircleShape(ch + Fwd(c) * (3 * s), 3.2f * s), Rgb(0xf0c040));
  c.canvas.Glow(ch + Fwd(c) * (3 * s), 6 * s, c.look.energy, c.clip, true);
  // The pauldron sits on the back shoulder, shaded 0.8.
  Part(c, EllipseShape(c.j.shoulderB + Vec{0, 1} * s, 7 * s, 5 * s), Shade(c.look.topDark, 0.8f));
  Part(c, BoxShape(c.j.waist, 10 * s, 2.5f * s, 1 * s, c.j.torsoAngle), Rgb(0xc89a30));
}
void MagnaHead(PaintContext& c) {
  float s = c.s, r = c.body.headR * s;
  Vec h = c.j.headC;
  // Helmet with a visor slit and a crest.
  Part(c, PolygonShape({h + Vec{-r * 1.05f, r * 0.5f}, h + Vec{-r * 1.1f, -r * 0.6f}, h + Vec{-r * 0.2f, -r * 1.15f},
                        h + Vec{r * 0.8f, -r * 0.85f}, h + Vec{r * 1.15f, -r * 0.1f}, h + Vec{r * 1.0f, r * 0.7f},
                        h + Vec{-r * 0.2f, r * 1.0f}}),
       c.look.top);
  // The visor slit is a dark box. The narrower energy fill inside it is shifted 0.1r forward, so a
  // dark rim shows behind the light.
  Part(c, BoxShape(h + Vec{r * 0.45f, -r * 0.1f}, r * 0.55f, r * 0.16f), Rgb(0x1a1018));
  c.canvas.Fill(BoxShape(h + Vec{r * 0.55f, -r * 0.1f}, r * 0.35f, r * 0.08f), c.look.energy, c.clip);
  Part(c, PolygonShape({h + Vec{-r * 0.5f, -r * 1.0f}, h + Vec{-r * 0.1f, -r * 2.0f}, h + Vec{r * 0.3f, -r * 0.95f}}),
       Rgb(0xf0c040));
}
void MagnaBack(PaintContext& c) {
  float s = c.s;
  // Tower shield on the back arm.
  Vec hnd = c.j.handB + Vec{-2, 0} * s;
  // The shield and its gold boss use a fixed tilt of -0.08 rad, so they do not turn with the
  // torso. The shield is moved 2 units back from the back hand.
  Part(c, BoxShape(hnd + Vec{-2, 2} * s, 8 * s, 17 * s, 5 * s, -0.08f), Shade(c.look.topDark, 0.85f));
  Part(c, BoxShape(hnd + Vec{-2, 2} * s, 4 * s, 12 * s, 3 * s, -0.08f), Rgb(0xb88a28));
}
void MagnaFront(PaintContext& c) {
  Muzzle(c);
  float s = c.s;
  // The magic circle sits 6 units past the palm along the forearm.
  if (c.pose.prop == PropWeapon || c.pose.prop == PropBigFx) {  // a magic circle on the raised palm
    Vec o = c.j.handF + LimbDir(c.j.foreF) * (6 * s);
    c.canvas.Glow(o, 20 * s, c.look.energy, c.clip, true);
    c.canvas.Draw(RingShape(o, 10 * s, 1.0f * s), NoOutline(Shade(c.look.energy, 1.4f)), c.clip);
    c.canvas.Draw(RingShape(o, 6 * s, 0.7f * s), NoOutline(Shade(c.look.energy, 1.2f)), c.clip);
    // Six white studs are spaced Pi / 3 apart on the outer ring. Adding propT to their angle lets
    // a pose turn the circle.
    for (int k = 0; k < 6; ++k) {
      Vec d = Rotate({1, 0}, k * Pi / 3 + c.pose.propT);
      c.canvas.Fill(CircleShape(o + d * (10 * s), 1.6f * s), Rgb(0xffffff), c.clip);
    }
  }
  // The counter stance draws a second shield on the front hand with the opposite tilt of 0.05 rad.
  // A large glow is shifted 6 units ahead of it.
  if (c.pose.prop == PropGuard) {  // shield brought forward: the counter stance
    Vec o = c.j.handF + Vec{4, 0} * s;
    Part(c, BoxShape(o, 8 * s, 19 * s, 5 * s, 0.05f), c.look.topDark);
    Part(c, BoxShape(o, 4 * s, 13 * s, 3 * s, 0.05f), Rgb(0xd8aa38));
    c.canvas.Glow(o + Vec{6, 0} * s, 24 * s, WithAlpha(c.look.energy, 0.8f), c.clip, true);
  }
}

// ---------------------------------------------------------------------------
// 4 Mk-21: a missile robot with shoulder pods.
// ---------------------------------------------------------------------------

void MkBehind(PaintContext& c) {
  float s = c.s;
  // The pods are anchored 6 units behind and 2 below the neck. The missiles and the exhaust effect
  // both take their offsets from this point.
  Vec n = c.j.neck + Vec{-6, 2} * s;
  Part(c, BoxShape(n + Vec{-2, -4} * s, 8 * s, 9 * s, 2 * s, c.j.torsoAngle), c.look.topDark);
  // The two missiles sit 7 units apart vertically, each with a team-coloured nose 5 units long.
  for (int k = 0; k < 2; ++k) {
    Vec m = n + Vec{-2, -9.0f + k * 7} * s;
    Part(c, CapsuleShape(m + Vec{-4, 0} * s, m + Vec{6, 0} * s, 2.4f * s, 2.4f * s), Rgb(0xe8e4d8));
    Part(c, PolygonShape({m + Vec{6, -2.4f} * s, m + Vec{11, 0} * s, m + Vec{6, 2.4f} * s}), c.look.team[c.team]);
  }
  if (c.pose.prop == PropBigFx) {
    c.canvas.Glow(n + Vec{-14, -6} * s, 16 * s, Rgb(0xffa030), c.clip, true);
    // Five smoke puffs trail toward -x in steps of 4 units and alternate up and down. Their radius
    // shrinks from 4.5 to 2.1.
    for (int k = 0; k < 5; ++k) {
      c.canvas.Fill(CircleShape(n + Vec{-16.0f - k * 4, -4.0f + (k % 2) * 5} * s, (4.5f - k * 0.6f) * s), Rgb(0xd0d0d0, 0.7f), c.clip);
    }
  }
}
void MkTorso(PaintContext& c) {
  float s = c.s;
  Vec ch = c.j.chest;
  Part(c, BoxShape(ch + Fwd(c) * (1 * s), 10 * s, 8 * s, 3 * s, c.j.torsoAngle), c.look.top);
  c.canvas.Line(ch + Vec{-6, 3} * s, ch + Vec{8, 3} * s, 2.2f * s, c.look.team[c.team], c.clip);
  Part(c, CircleShape(ch + Vec{3, -2} * s, 2.2f * s), Rgb(0xffd040));
}
void MkHead(PaintContext& c) {
  float s = c.s, r = c.body.headR * s;
  Vec h = c.j.headC;
  // The head box and its visor are sized in multiples of r, so they scale with headR like the
  // other heads.
  Part(c, BoxShape(h, r * 1.0f, r * 0.9f, r * 0.35f), c.look.top);
  Part(c, BoxShape(h + Vec{r * 0.35f, -r * 0.05f}, r * 0.62f, r * 0.28f, r * 0.2f), Rgb(0x1a1a22));
  c.canvas.Fill(BoxShape(h + Vec{r * 0.45f, -r * 0.05f}, r * 0.45f, r * 0.12f, r * 0.1f), Rgb(0xffd83a), c.clip);
  // When hurt or knocked out, the visor is drawn again in red over the same box, hiding the
  // yellow.
  if (c.pose.face == Face::Hurt || c.pose.face == Face::KnockedOut) {
    c.canvas.Fill(BoxShape(h + Vec{r * 0.45f, -r * 0.05f}, r * 0.45f, r * 0.12f, r * 0.1f), Rgb(0xff4030), c.clip);
  }
  Part(c, CapsuleShape(h + Vec{-r * 0.5f, -r * 0.8f}, h + Vec{-r * 0.8f, -r * 1.6f}, 0.8f * s, 0.8f * s), Rgb(0x808890));
  Part(c, CircleShape(h + Vec{-r * 0.8f, -r * 1.6f}, 1.6f * s), c.look.team[c.team]);
}
void MkFront(PaintContext& c) {
  float s = c.s;
  // Arm gun on the front forearm.
  Vec d = LimbDir(c.j.foreF);
  Part(c, CapsuleShape(c.j.elbowF + d * (3 * s), c.j.handF + d * (3 * s), 3.6f * s, 3.2f * s), c.look.topDark);
  Part(c, CircleShape(c.j.handF + d * (4 * s), 1.8f * s), Rgb(0x202020));
  Muzzle(c);
}

// ---------------------------------------------------------------------------
// 5 SotaiKun: a wooden mannequin with an arm cannon.
// ---------------------------------------------------------------------------

void SotaiTorso(PaintContext& c) {
  float s = c.s;
  // The small circle stands for a wooden waist joint, placed 3 units up along the torso.
  Part(c, CircleShape(c.j.waist + Up(c) * (3 * s), 3 * s), Shade(c.look.top, 0.85f));
  c.canvas.Line(c.j.chest + Vec{-4, 4} * s, c.j.chest + Vec{5, 4} * s, 2.0f * s, c.look.team[c.team], c.clip);
}
void SotaiHead(PaintContext& c) {
  float s = c.s, r = c.body.headR * s;
  Vec h = c.j.headC;
  Part(c, EllipseShape(h, r * 0.85f, r * 1.05f), c.look.skin);
  // A blank face with a single painted mark.
  c.canvas.Fill(CircleShape(h + Vec{r * 0.45f, -r * 0.1f}, 1.6f * s),
                c.pose.face == Face::Hurt || c.pose.face == Face::KnockedOut ? Rgb(0xe03030) : Rgb(0x3a2a20), c.clip);
  c.canvas.Line(h + Vec{r * 0.2f, r * 0.45f}, h + Vec{r * 0.65f, r * 0.4f}, 1.0f * s, Rgb(0x6a5040), c.clip);
}
void SotaiFront(PaintContext& c) {
  float s = c.s;
  if (c.pose.prop == PropWeapon || c.pose.prop == PropWeaponHot || c.pose.prop == PropBigFx) {
    Vec d = LimbDir(c.j.foreF);
    Vec n = {-d.y, d.x};
    // PropBigFx scales the cannon's length past the hand, its radii, its mouth and its glow by
    // 1.5. Weapon and WeaponHot use 1.
    float big = c.pose.prop == PropBigFx ? 1.5f : 1.0f;
    // The cannon starts 2 units behind the elbow and ends 10 units, times big, past the hand.
    Vec a = c.j.elbowF - d * (2 * s), b = c.j.handF + d * (10 * big * s);
    Part(c, CapsuleShape(a, b, 5.5f * big * s, 5.0f * big * s), Rgb(0x5a6068));
    Part(c, BoxShape(b, 2.5f * s, 6.2f * big * s, 1 * s, c.j.foreF - Pi / 2 + Pi / 2), Rgb(0x3a4048));
    c.canvas.Line(a + n * (3 * s), b + n * (3 * big * s), 1.2f * s, c.look.team[c.team], c.clip);
    // A plain PropWeapon shows the cannon without fire. Only WeaponHot and BigFx add the double
    // glow, 6 units past the mouth.
    if (c.pose.prop != PropWeapon) {
      Vec m = b + d * (6 * s);
      c.canvas.Glow(m, 22 * big * s, Rgb(0xffb040), c.clip, true);
      c.canvas.Glow(m, 10 * big * s, Rgb(0xffffff), c.clip, true);
    }
  }
  Muzzle(c);
}

// ---------------------------------------------------------------------------
// 6 Gunmar: a wild tribal warrior with a crescent throwing blade.
// ---------------------------------------------------------------------------

void GunmarTorso(PaintContext& c) {
  float s = c.s;
  Vec w = c.j.waist;
  // Leaf skirt and a bone necklace, war paint stripes.
  Part(c, PolygonShape({w + Vec{-9, -2} * s, w + Vec{9, -2} * s, w + Vec{11, 12} * s, w + Vec{5, 9} * s, w + Vec{0, 13} * s,
                        w + Vec{-5, 9} * s, w + Vec{-11, 12} * s}),
       c.look.bottom);
  // Three bone beads sit across the neck at x = -3, 0.5 and 4 units. The middle one is 1.5 units
  // lower.
  for (int k = 0; k < 3; ++k) {
    Vec p = c.j.neck + Vec{-3.0f + k * 3.5f, 4.0f + (k == 1 ? 1.5f : 0)} * s;
    Part(c, EllipseShape(p, 1.2f * s, 2.0f * s), Rgb(0xf4ecd8));
  }
  c.canvas.Line(c.j.chest + Vec{-2, 2} * s, c.j.chest + Vec{6, 4} * s, 1.6f * s, c.look.team[c.team], c.clip);
  c.canvas.Line(c.j.chest + Vec{-2, 6} * s, c.j.chest + Vec{6, 8} * s, 1.6f * s, c.look.team[c.team], c.clip);
}
void GunmarHead(PaintContext& c) {
  float s = c.s, r = c.body.headR * s;
  Vec h = c.j.headC;
  Part(c, PolygonShape({h + Vec{-r * 1.1f, r * 0.6f}, h + Vec{-r * 1.1f, -r * 0.5f}, h + Vec{-r * 0.3f, -r * 1.05f},
                        h + Vec{r * 0.9f, -r * 0.7f}, h + Vec{r * 0.3f, -r * 0.45f}, h + Vec{-r * 0.4f, r * 0.1f}}),
       c.look.hair);
  // Feathers.
  Color fc[3] = {c.look.team[c.team], Rgb(0xf0d040), Rgb(0x40a060)};
  for (int k = 0; k < 3; ++k) {
    // Each feather's base moves a further 0.25r toward the back of the head, and each is turned a
    // further 0.3 rad.
    Vec base = h + Vec{-r * (0.5f + 0.25f * k), -r * 0.85f};
    Vec tip = base + Rotate({0, -r * 1.3f}, -0.5f - 0.3f * k);
    Part(c, CapsuleShape(base, tip, 1.6f * s, 0.6f * s), fc[k]);
  }
  c.canvas.Line(h + Vec{r * 0.1f, r * 0.2f}, h + Vec{r * 0.8f, r * 0.15f}, 1.2f * s, Rgb(0xe8e0d0), c.clip);
}
void CrescentBlade(PaintContext& c, Vec o, float spin, float size) {
  float s = c.s * size;
  Vec pts[8];
  // The four outer points lie on radius 12 at angles -1.05, -0.35, 0.35 and 1.05 around spin. The
  // four inner points lie on radius 6 at -0.8, -0.25, 0.3 and 0.85, shifted 3 units sideways.
  for (int k = 0; k < 4; ++k) {
    pts[k] = o + Rotate({0, -12 * s}, spin + k * 0.7f - 1.05f);
    // Inner points are stored in reverse (7 - k), so the polygon goes out along the outer edge and
    // back along the inner one without crossing itself.
    pts[7 - k] = o + Rotate({0, -6 * s}, spin + k * 0.55f - 0.8f) + Rotate({3 * s, 0}, spin);
  }
  Shape blade = PolygonShape({pts[0], pts[1], pts[2], pts[3], pts[4], pts[5], pts[6], pts[7]});
  Part(c, blade, Rgb(0xd8dde6));
}
void GunmarFront(PaintContext& c) {
  Muzzle(c);
  if (c.pose.prop == PropWeapon || c.pose.prop == PropWeaponHot) {
    // propT sets the blade's spin, so a pose can turn it.
    CrescentBlade(c, c.j.handF + Vec{3, -3} * c.s, c.pose.propT, 1.0f);
    // The swing arc around the shoulder runs from 3.0 rad to 1.2 rad with a 30-unit radius. It is
    // heaviest at the 1.2 end.
    if (c.pose.prop == PropWeaponHot) Trail(c, c.j.shoulderF, 30 * c.s, 3.0f, 1.2f, Rgb(0xe8f0ff));
    Hand(c, true);
  }
}

// ---------------------------------------------------------------------------
// 7 Gears: a big bronze machine with a gear on its back.
// ---------------------------------------------------------------------------

void Gear(PaintContext& c, Vec o, float r, float spin, Color col) {
  float s = c.s;
  // Ten teeth sit every Pi / 5, starting from straight up. Each tooth is turned by its own angle
  // so it points outward from the hub.
  for (int k = 0; k < 10; ++k) {
    Vec d = Rotate({0, -1}, spin + k * Pi / 5);
    Part(c, BoxShape(o + d * r, 2.6f * s, 3.0f * s, 0.8f * s, spin + k * Pi / 5), col);
  }
  // The body disc is drawn after the teeth and covers their inner ends. A darker hub at 0.45r and
  // a black axle at 0.2r go on top.
  Part(c, CircleShape(o, r), col);
  Part(c, CircleShape(o, r * 0.45f), Shade(col, 0.7f));
  c.canvas.Fill(CircleShape(o, r * 0.2f), Rgb(0x202020), c.clip);
}
void GearsBehind(PaintContext& c) {
  // The gear's spin mixes propT with the pose's lift, so it turns as the pose lifts as well as
  // with the prop.
  Gear(c, c.j.chest + Vec{-12, -6} * c.s, 11 * c.s, c.pose.propT * 0.6f + c.pose.lift * 0.1f, Rgb(0xb07a38));
}
void GearsTorso(PaintContext& c) {
  float s = c.s;
  Vec ch = c.j.chest;
  Part(c, BoxShape(ch + Fwd(c) * (1 * s), 12 * s, 10 * s, 4 * s, c.j.torsoAngle), c.look.top);
  // The chest core is a dark disc with an energy glow and a bright centre, all at the same point.
  Part(c, CircleShape(ch + Vec{3, 0} * s, 4.4f * s), Rgb(0x203030));
  c.canvas.Glow(ch + Vec{3, 0} * s, 9 * s, c.look.energy, c.clip, true);
  c.canvas.Fill(CircleShape(ch + Vec{3, 0} * s, 2.6f * s), Shade(c.look.energy, 1.4f), c.clip);
  Part(c, BoxShape(c.j.waist, 10 * s, 3 * s, 1 * s, c.j.torsoAngle), c.look.team[c.team]);
  Part(c, EllipseShape(c.j.shoulderF + Vec{0, 1} * s, 7 * s, 5.5f * s), c.look.topDark);
}
void GearsHead(PaintContext& c) {
  float s = c.s, r = c.body.headR * s;
  Vec h = c.j.headC;
  Part(c, BoxShape(h, r * 1.0f, r * 0.85f, r * 0.3f), c.look.top);
  Part(c, BoxShape(h + Vec{r * 0.4f, -r * 0.05f}, r * 0.55f, r * 0.22f, r * 0.15f), Rgb(0x102020));
  bool hurt = c.pose.face == Face::Hurt || c.pose.face == Face::KnockedOut;
  // The eye glow switches to red for Hurt and KnockedOut. The white pupil stays the same.
  c.canvas.Glow(h + Vec{r * 0.55f, -r * 0.05f}, r * 0.6f, hurt ? Rgb(0xff4030) : c.look.energy, c.clip, true);
  c.canvas.Fill(CircleShape(h + Vec{r * 0.55f, -r * 0.05f}, r * 0.16f), Rgb(0xffffff), c.clip);
  Part(c, BoxShape(h + Vec{-r * 0.2f, -r * 0.95f}, r * 0.5f, r * 0.18f, r * 0.1f), c.look.topDark);
}
void GearsFront(PaintContext& c) {
  // The front hand is drawn at 1.1 times handR with the glove colour. With Gears' handR of 6.5,
  // that gives 7.15 units before scaling.
  Part(c, CircleShape(c.j.handF, c.body.handR * c.s * 1.1f), c.look.gloves);
  Muzzle(c);
  // WeaponHot and BigFx add a wide energy glow and a white core on the fist, on top of any Muzzle
  // effect.
  if (c.pose.prop == PropBigFx || c.pose.prop == PropWeaponHot) {
    c.canvas.Glow(c.j.handF, 26 * c.s, c.look.energy, c.clip, true);
    c.canvas.Glow(c.j.handF, 10 * c.s, Rgb(0xffffff), c.clip, true);
  }
}

// ---------------------------------------------------------------------------
// 8 Go: a towering swordsman with a great blade.
// ---------------------------------------------------------------------------

void GoTorso(PaintContext& c) {
  float s = c.s;
  Vec ch = c.j.chest, w = c.j.waist;
  // Gi crossing and a black belt with team-coloured ends.
  Part(c, PolygonShape({ch + Vec{-3, -5} * s, ch + Vec{6, -6} * s, w + Vec{4, -1} * s}), c.look.skin);
  Part(c, BoxShape(w + Up(c) * (2 * s), 9.5f * s, 2.4f * s, 1 * s, c.j.torsoAngle), Rgb(0x202024));
  // A team-coloured belt end hangs back and down from the waist.
  Part(c, CapsuleShape(w + Vec{-4, 3} * s, w + Vec{-8, 10} * s, 1.3f * s, 1.3f * s), c.look.team[c.team]);
}
void GoHead(PaintContext& c) {
  float s = c.s, r = c.body.headR * s;
  Vec h = c.j.headC;
  Part(c, PolygonShape({h + Vec{-r * 1.05f, r * 0.2f}, h + Vec{-r * 0.95f, -r * 0.75f}, h + Vec{-r * 0.1f, -r * 1.1f},
                        h + Vec{r * 0.8f, -r * 0.85f}, h + Vec{r * 0.9f, -r * 0.45f}, h + Vec{-r * 0.3f, -r * 0.5f}}),
       c.look.hair);
  // The hair tail extends from the back of the head and tapers from 1.8 to 1.2.
  Part(c, CapsuleShape(h + Vec{-r * 1.0f, -r * 0.25f}, h + Vec{-r * 1.7f, r * 0.1f}, 1.8f * s, 1.2f * s), c.look.hair);
  TeamBand(c, h + Vec{-r * 0.95f, -r * 0.45f}, h + Vec{r * 0.9f, -r * 0.6f}, 1.3f);
  // Beard.
  Part(c, PolygonShape({h + Vec{r * 0.0f, r * 0.55f}, h + Vec{r * 0.9f, r * 0.55f}, h + Vec{r * 0.45f, r * 1.15f}}), c.look.hair);
}
void GoBehind(PaintContext& c) {
  // The sheathed sword on the back is drawn only for props that leave the hand empty of the blade.
  // Weapon, WeaponHot and Guard paint the drawn sword in GoFront instead, so the sword never
  // appears twice.
  if (c.pose.prop == PropNone || c.pose.prop == PropMuzzle || c.pose.prop == PropOrb) {
    // Sheathed great sword across the back.
    Vec a = c.j.hip + Vec{-12, 2} * c.s, b = c.j.neck + Vec{10, -14} * c.s;
    Part(c, CapsuleShape(a, b, 2.6f * c.s, 2.6f * c.s), Rgb(0x3a2a22));
    // The team-coloured hilt extends 20% of the sheath's length beyond its upper end.
    Part(c, CapsuleShape(b, b + (b - a) * 0.2f, 1.5f * c.s, 1.5f * c.s), c.look.team[c.team]);
  }
}
void GoFront(PaintContext& c) {
  Muzzle(c);
  if (c.pose.prop == PropWeapon || c.pose.prop == PropWeaponHot || c.pose.prop == PropGuard) {
    float a = c.j.foreF + c.pose.propT;
    // The trail sweeps 1.6 rad up to the blade's current angle with radius 40, just short of the
    // 44-unit blade.
    if (c.pose.prop == PropWeaponHot) Trail(c, c.j.handF, 40 * c.s, a - 1.6f, a, Rgb(0xc8e8ff));
    Blade(c, c.j.handF, a, 44, 6.5f, Rgb(0xe4eaf2), Rgb(0x402820));
    Hand(c, true);
  }
}

// ---------------------------------------------------------------------------
// 9 ShigotoShinobi: a ninja in a business suit with a katana.
// ---------------------------------------------------------------------------

void ShinobiTorso(PaintContext& c) {
  float s = c.s;
  Vec n = c.j.neck, ch = c.j.chest;
  // A white shirt wedge is painted from the neck to below the chest. A team-coloured tie is
  // painted over it.
  Part(c, PolygonShape({n + Vec{-1, 0} * s, n + Vec{6, 0} * s, ch + Vec{5, 8} * s, ch + Vec{1, 8} * s}), Rgb(0xf4f4f0));
  Part(c, PolygonShape({n + Vec{2.2f, 1} * s, n + Vec{4.2f, 1} * s, ch + Vec{4.4f, 8} * s, ch + Vec{3, 10} * s, ch + Vec{1.8f, 8} * s}),
       c.look.team[c.team]);
}
void ShinobiHead(PaintContext& c) {
  float s = c.s, r = c.body.headR * s;
  Vec h = c.j.headC;
  // Hood and mask leave only the eyes.
  Shape hood = PolygonShape({h + Vec{-r * 1.1f, r * 0.9f}, h + Vec{-r * 1.15f, -r * 0.5f}, h + Vec{-r * 0.2f, -r * 1.1f},
                             h + Vec{r * 0.8f, -r * 0.85f}, h + Vec{r * 1.1f, -r * 0.35f}, h + Vec{r * 0.25f, -r * 0.3f},
                             h + Vec{-r * 0.3f, -r * 0.2f}, h + Vec{-r * 0.3f, r * 0.2f}, h + Vec{r * 1.1f, r * 0.2f},
                             h + Vec{r * 0.9f, r * 1.0f}});
  Part(c, hood, c.look.hair);
  // The team-coloured mask knot trails behind the head, tapering from 1.2 to 0.8.
  Part(c, CapsuleShape(h + Vec{-r * 1.0f, -r * 0.45f}, h + Vec{-r * 1.9f, -r * 0.1f}, 1.2f * s, 0.8f * s), c.look.team[c.team]);
}
void ShinobiBehind(PaintContext& c) {
  // The sheathed katana at the hip is hidden whenever ShinobiFront paints the drawn blade, which
  // happens for Weapon and WeaponHot.
  if (c.pose.prop != PropWeapon && c.pose.prop != PropWeaponHot) {
    Vec a = c.j.hip + Vec{-14, -2} * c.s, b = c.j.hip + Vec{8, 6} * c.s;
    Part(c, CapsuleShape(a, b, 1.8f * c.s, 1.8f * c.s), Rgb(0x20181a));
  }
}
void ShinobiFront(PaintContext& c) {
  Muzzle(c);
  if (c.pose.prop == PropWeapon || c.pose.prop == PropWeaponHot) {
    float a = c.j.foreF + c.pose.propT;
    // The slash trail sweeps 2.0 rad behind the blade with radius 30, the same as the blade
    // length.
    if (c.pose.prop == PropWeaponHot) Trail(c, c.j.handF, 30 * c.s, a - 2.0f, a, Rgb(0xb8d8ff));
    Blade(c, c.j.handF, a, 30, 3.2f, Rgb(0xe8eef6), Rgb(0x202020));
    Hand(c, true);
  }
}

// ---------------------------------------------------------------------------
// 10 AsshukuKeishiki: a patchwork of shuffled colours, zipped shut, with a
// question mark for a face: nobody knows what comes out of it.
// ---------------------------------------------------------------------------

const int PatchColors[6] = {0xe05050, 0xf0b030, 0x50b060, 0x4080e0, 0xa060d0, 0x40c0c0};

void AsshukuTorso(PaintContext& c) {
  float s = c.s;
  Vec w = c.j.waist, ch = c.j.chest;
  for (int k = 0; k < 4; ++k) {
    // Four patches are placed at 15%, 40%, 65% and 90% of the way from waist to chest, alternating
    // 3 units forward and back. Each is turned a further 0.3 rad. Their colours are PatchColors
    // indices 2, 3, 4 and 5.
    Vec p = w + (ch - w) * (0.15f + 0.25f * k) + Fwd(c) * ((k % 2 ? 3.0f : -3.0f) * s);
    Part(c, BoxShape(p, 4.2f * s, 3.2f * s, 1 * s, c.j.torsoAngle + k * 0.3f), Rgb(PatchColors[(k + 2) % 6]));
  }
  // The zip down the front.
  for (int k = 0; k < 6; ++k) {
    // Six zip teeth are spaced evenly from the waist (k = 0) to the chest (k = 5), 6.5 units
    // forward of the torso line.
    Vec p = w + (ch - w) * (k / 5.0f) + Fwd(c) * (6.5f * s);
    c.canvas.Fill(BoxShape(p, 1.6f * s, 0.6f * s), Rgb(0xd8d8d8), c.clip);
  }
  // The team-coloured pull tab hangs just past the top of the zip.
  Part(c, BoxShape(ch + Fwd(c) * (7 * s) + Vec{0, 2} * s, 1.6f * s, 3 * s, 0.6f * s), c.look.team[c.team]);
}
void AsshukuHead(PaintContext& c) {
  float s = c.s, r = c.body.headR * s;
  Vec h = c.j.headC;
  // The head is a tilted block with two coloured patches at opposite corners. All three boxes
  // share the same 0.12 rad tilt.
  Part(c, BoxShape(h, r * 1.0f, r * 1.0f, r * 0.3f, 0.12f), Rgb(0xf0e8d8));
  Part(c, BoxShape(h + Vec{-r * 0.45f, -r * 0.45f}, r * 0.45f, r * 0.45f, r * 0.15f, 0.12f), Rgb(PatchColors[3]));
  Part(c, BoxShape(h + Vec{r * 0.5f, r * 0.5f}, r * 0.4f, r * 0.4f, r * 0.15f, 0.12f), Rgb(PatchColors[1]));
  // The question mark.
  Color ink = Rgb(0x201828);
  // The stroke width is floored at 1.2, so the mark stays readable at small scales.
  float lw = std::max(1.2f, 1.6f * s);
  Vec q = h + Vec{r * 0.15f, -r * 0.15f};
  // The hook is an arc of 8 segments of 0.42 rad each, from -2.6 rad to 0.76 rad, on radius 0.42r
  // around q. The stem then drops from its end, and the dot sits at 0.9r below q.
  for (int k = 0; k < 8; ++k) {
    float a0 = -2.6f + k * 0.42f, a1 = a0 + 0.42f;
    c.canvas.Line(q + Vec{std::cos(a0), std::sin(a0)} * (r * 0.42f), q + Vec{std::cos(a1), std::sin(a1)} * (r * 0.42f), lw, ink, c.clip);
  }
  c.canvas.Line(q + Vec{r * 0.05f, r * 0.4f}, q + Vec{0, r * 0.62f}, lw, ink, c.clip);
  c.canvas.Fill(CircleShape(q + Vec{0, r * 0.9f}, lw * 0.7f), ink, c.clip);
}
void AsshukuFront(PaintContext& c) {
  Muzzle(c);
  // This relies on the prop values being ordered, with every weapon-type prop at or after
  // PropWeapon.
  if (c.pose.prop >= PropWeapon) {
    // Whatever it unpacks: a burst of cubes of every colour.
    for (int k = 0; k < 7; ++k) {
      // The seven cubes fan over (k - 3) * 0.35, from -1.05 to +1.05 rad around the forearm
      // direction.
      Vec d = Rotate(LimbDir(c.j.foreF), (k - 3) * 0.35f);
      // The cubes vary in distance without randomness. (k * 7) % 13 gives offsets 0, 7, 1, 8, 2, 9
      // and 3 for k = 0 to 6. propT * 10 then pushes the whole burst outward.
      float dist = (8 + (k * 7) % 13 + c.pose.propT * 10) * c.s;
      Part(c, BoxShape(c.j.handF + d * dist, 2.6f * c.s, 2.6f * c.s, 0.5f * c.s, k * 0.7f), Rgb(PatchColors[k % 6]));
    }
  }
}

Cast MakeCast(int id) {
  Cast c;
  Look& L = c.look;
  Body& B = c.body;
  // Every fighter gets both team colours and a default eye colour before the switch. Later
  // assignments in a case override them, as Kaguya's eye does.
  L.team[0] = TeamColor(0), L.team[1] = TeamColor(1);
  L.eye = Rgb(0x304070);
  // Any look or body field a case does not assign keeps the value Cast is constructed with, and so
  // does any painter slot the case leaves out. For example, only fighters 1, 2 and 3 set backHand.
  switch (id) {
    case 0:
      L.skin = Rgb(0xf2c8a0), L.hair = Rgb(0x6a4026), L.top = Rgb(0x7a8a58), L.topDark = Rgb(0x556040);
      L.bottom = Rgb(0x3c5a8c), L.shoes = Rgb(0xe8e8e8), L.gloves = Rgb(0xf2c8a0), L.energy = Rgb(0x60c8ff);
      L.behind = JohnBehind, L.torso = JohnTorso, L.head = JohnHead, L.frontHand = JohnHand;
      break;
    case 1:
      L.skin = Rgb(0xe8b48a), L.hair = Rgb(0x1c1a26), L.top = Rgb(0x4a3a6a), L.topDark = Rgb(0x302848);
      L.bottom = Rgb(0x2a2a34), L.shoes = Rgb(0x8a3020), L.gloves = Rgb(0xf08a2a), L.energy = Rgb(0xffa040);
      L.bareArms = true, B.handR = 5.5f, B.chestW = 11, B.armW = 4.8f;
      L.torso = KnuckTorso, L.head = KnuckHead, L.frontHand = KnuckFront, L.backHand = KnuckBack, L.behind = KnuckBehind;
      break;
    case 2:
      L.skin = Rgb(0xf8dcc8), L.hair = Rgb(0x18141e), L.top = Rgb(0xf07aa8), L.topDark = Rgb(0xb04a78);
      L.bottom = Rgb(0xd05a8a), L.shoes = Rgb(0xf0e8e0), L.gloves = Rgb(0xf8dcc8), L.energy = Rgb(0x9af0d0);
      L.eye = Rgb(0x7a2a40);
      B.chestW = 8.5f, B.waistW = 6.5f, B.armW = 3.6f, B.legW = 4.4f, B.headR = 10.5f;
      L.behind = KaguyaBehind, L.torso = KaguyaTorso, L.head = KaguyaHead, L.frontHand = KaguyaFront, L.backHand = KaguyaBack;
      break;
    case 3:
      L.skin = Rgb(0xe0b090), L.hair = Rgb(0x302020), L.top = Rgb(0x8a2a30), L.topDark = Rgb(0x5a1c22);
      L.bottom = Rgb(0x4a2024), L.shoes = Rgb(0x3a2a2a), L.gloves = Rgb(0xb88a28), L.energy = Rgb(0xff7a30);
      B.chestW = 13.5f, B.waistW = 11, B.armW = 5.6f, B.legW = 6.4f, B.hipW = 12, B.headR = 11.5f, B.thigh = 20, B.shin = 18;
      L.behind = MagnaBehind, L.torso = MagnaTorso, L.head = MagnaHead, L.frontHand = MagnaFront, L.backHand = MagnaBack;
      break;
    case 4:
      L.skin = Rgb(0x6a7460), L.hair = Rgb(0x404840), L.top = Rgb(0x7c8a6a), L.topDark = Rgb(0x4a5440);
      L.bottom = Rgb(0x5a6450), L.shoes = Rgb(0x38403a), L.gloves = Rgb(0x5a6450), L.energy = Rgb(0xffd040);
      L.robot = true, B.chestW = 11, B.armW = 4.8f, B.legW = 5.8f;
      L.behind = MkBehind, L.torso = MkTorso, L.head = MkHead, L.frontHand = MkFront;
      break;
    case 5:
      L.skin = Rgb(0xe8cfa4), L.hair = Rgb(0xc8a878), L.top = Rgb(0xe2c89a), L.topDark = Rgb(0xb09068);
      L.bottom = Rgb(0xd8bc8c), L.shoes = Rgb(0xc8aa7a), L.gloves = Rgb(0xe2c89a), L.energy = Rgb(0xffb040);
      L.robot = true, B.chestW = 8.5f, B.waistW = 6, B.armW = 3.4f, B.legW = 4.0f, B.headR = 10;
      L.torso = SotaiTorso, L.head = SotaiHead, L.frontHand = SotaiFront;
      break;
    case 6:
      L.skin = Rgb(0xb8784a), L.hair = Rgb(0x2a1a12), L.top = Rgb(0xb8784a), L.topDark = Rgb(0x8a5634);
      L.bottom = Rgb(0x4c8a3a), L.shoes = Rgb(0x7a5030), L.gloves = Rgb(0xb8784a), L.energy = Rgb(0xa0f060);
      L.bareArms = true, L.bareLegs = true, B.chestW = 10.5f;
      L.torso = GunmarTorso, L.head = GunmarHead, L.frontHand = GunmarFront;
      break;
    case 7:
      L.skin = Rgb(0x9a6a3a), L.hair = Rgb(0x704a28), L.top = Rgb(0xc08848), L.topDark = Rgb(0x805428);
      L.bottom = Rgb(0x8a6030), L.shoes = Rgb(0x5a3c20), L.gloves = Rgb(0xa0703a), L.energy = Rgb(0x40f0d0);
      L.robot = true, B.chestW = 14, B.waistW = 10, B.armW = 6.2f, B.legW = 7, B.handR = 6.5f, B.hipW = 12;
      B.headR = 10, B.thigh = 19, B.shin = 19, B.torso = 29;
      L.behind = GearsBehind, L.torso = GearsTorso, L.head = GearsHead, L.frontHand = GearsFront;
      break;
    case 8:
      L.skin = Rgb(0xe0a878), L.hair = Rgb(0x241a18), L.top = Rgb(0xf0ece2), L.topDark = Rgb(0xc0bcb0);
      L.bottom = Rgb(0x2a3450), L.shoes = Rgb(0x3a2a22), L.gloves = Rgb(0xe0a878), L.energy = Rgb(0xc8e8ff);
      L.bareArms = true, B.chestW = 13, B.waistW = 10, B.armW = 5.8f, B.legW = 6.2f, B.handR = 5, B.headR = 10.5f;
      B.torso = 30;
      L.behind = GoBehind, L.torso = GoTorso, L.head = GoHead, L.frontHand = GoFront;
      break;
    case 9:
      L.skin = Rgb(0xf0c8a0), L.hair = Rgb(0x22222c), L.top = Rgb(0x5a6474), L.topDark = Rgb(0x3c4450);
      L.bottom = Rgb(0x4a5262), L.shoes = Rgb(0x18181c), L.gloves = Rgb(0x2a2a34), L.energy = Rgb(0xb0c8ff);
      B.chestW = 9, B.waistW = 7, B.armW = 3.8f, B.legW = 4.6f;
      L.behind = ShinobiBehind, L.torso = ShinobiTorso, L.head = ShinobiHead, L.frontHand = ShinobiFront;
      break;
    // Every id outside 0 to 9 gets the patchwork look, while only id 10 gets that fighter's stance
    // below.
    default:
      L.skin = Rgb(0xf0e8d8), L.hair = Rgb(0x808080), L.top = Rgb(0x8a70c0), L.topDark = Rgb(0x5a4a8a);
      L.bottom = Rgb(0x40a0a0), L.shoes = Rgb(0xf0b030), L.gloves = Rgb(0xe05050), L.energy = Rgb(0xf0f0f0);
      L.robot = true;
      L.torso = AsshukuTorso, L.head = AsshukuHead, L.frontHand = AsshukuFront;
      break;
  }
  // Stances: each fighter's own way of standing.
  Pose& s = c.stance;
  // Ids with no case here, such as 0 and 5, keep the default stance Cast is constructed with.
  // Kaguya and Gunmar also set a prop, so their idle frames hold a weapon.
  switch (id) {
    case 1: s.armF[0] = 0.7f, s.armF[1] = 1.6f, s.armB[0] = 0.5f, s.armB[1] = 1.6f, s.lean = 0.12f; break;
    case 2: s.armF[0] = 0.3f, s.armF[1] = 1.3f, s.armB[0] = 0.1f, s.armB[1] = 0.6f, s.legF[0] = 0.1f, s.legB[0] = -0.08f;
      s.prop = PropWeapon, s.propT = -0.6f; break;
    case 3: s.armF[0] = 0.25f, s.armF[1] = 0.8f, s.armB[0] = 0.5f, s.armB[1] = 0.5f, s.legF[0] = 0.3f, s.legB[0] = -0.28f; break;
    case 4: s.armF[0] = 0.2f, s.armF[1] = 0.9f, s.armB[0] = 0.1f, s.armB[1] = 0.4f; break;
    case 6: s.armF[0] = 0.4f, s.armF[1] = 1.5f, s.lean = 0.2f, s.legF[0] = 0.45f, s.legF[1] = 0.7f, s.legB[0] = -0.3f, s.legB[1] = 0.4f;
      s.prop = PropWeapon; break;
    case 7: s.armF[0] = 0.15f, s.armF[1] = 0.5f, s.armB[0] = 0.05f, s.armB[1] = 0.3f, s.legF[0] = 0.28f, s.legB[0] = -0.22f; break;
    case 8: s.armF[0] = 0.3f, s.armF[1] = 0.9f, s.armB[0] = 0.25f, s.armB[1] = 0.8f, s.legF[0] = 0.32f, s.legB[0] = -0.3f; break;
    case 9: s.armF[0] = 0.6f, s.armF[1] = 1.4f, s.lean = 0.18f, s.legF[0] = 0.4f, s.legF[1] = 0.6f, s.legB[0] = -0.35f, s.legB[1] = 0.4f; break;
    case 10: s.armF[0] = 0.5f, s.armF[1] = 0.4f, s.armB[0] = -0.3f, s.armB[1] = 0.5f, s.head = 0.15f; break;
    default: break;
  }
  return c;
}

}  // namespace

const Cast& CastOf(int id) {
  // All fighters are built together on the first call. Later calls return references into the same
  // static array, which stay valid for the rest of the program.
  static Cast cast[FighterCount];
  static bool made = false;
  if (!made) {
    for (int i = 0; i < FighterCount; ++i) cast[i] = MakeCast(i);
    made = true;
  }
  // Out-of-range ids are clamped rather than rejected: for example, -3 gives fighter 0, and any id
  // past the end gives the last fighter.
  return cast[std::clamp(id, 0, FighterCount - 1)];
}

}  // namespace assetgen
