/*
 * Turns a fighter's body proportions and a pose into a picture: Lerp blends two poses, Solve
 * places every joint in canvas pixels, and PaintFigure paints the parts back to front with
 * PartStyle shapes, calling the character's Look painters between them. All painting shares one
 * PaintContext, so each Look hook sees the same joints, scale and outline width. PaintFace draws
 * the expressions, both for the rig's head and for character painters that draw their own heads.
 */
#include "tools/assetgen/figure.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

Pose Lerp(const Pose& a, const Pose& b, float t) {
  // Face and prop cannot be blended, so they come from whichever pose is nearer: a below t 0.5, b
  // from there on.
  Pose p = t < 0.5f ? a : b;
  // t is not clamped, so values outside 0..1 extrapolate the angles and offsets.
  auto l = [t](float x, float y) { return x + (y - x) * t; };
  p.shift = l(a.shift, b.shift);
  p.lift = l(a.lift, b.lift);
  p.lean = l(a.lean, b.lean);
  p.head = l(a.head, b.head);
  for (int i = 0; i < 2; ++i) {
    p.armF[i] = l(a.armF[i], b.armF[i]);
    p.armB[i] = l(a.armB[i], b.armB[i]);
    p.legF[i] = l(a.legF[i], b.legF[i]);
    p.legB[i] = l(a.legB[i], b.legB[i]);
  }
  p.flash = l(a.flash, b.flash);
  p.propT = l(a.propT, b.propT);
  return p;
}

Joints Solve(const Body& body, const Pose& pose, Vec anchor, float scale) {
  Joints j;
  j.scale = scale;
  // The vector from a hip to its ankle, the same sum the leg lambda below builds joint by joint.
  auto legVec = [&](const float* leg) {
    return LimbDir(leg[0]) * body.thigh + LimbDir(leg[0] - leg[1]) * body.shin;
  };
  Vec lf = legVec(pose.legF), lb = legVec(pose.legB);
  // Screen y grows downward, so the larger y is the lower ankle; the 2 extra units leave room
  // under it for the shoe.
  float height = std::max(lf.y, lb.y) + 2.0f;
  auto P = [&](Vec v) { return anchor + v * scale; };

  // The hips are raised so that lower ankle sits 2 units above the anchor at lift 0; a positive
  // lift raises the whole figure off the ground.
  Vec hip = {pose.shift, -(height + pose.lift)};
  // At lean 0 up points to screen -y and fwd to +x; a positive lean tips both toward the facing
  // direction.
  Vec up = {std::sin(pose.lean), -std::cos(pose.lean)};
  Vec fwd = {std::cos(pose.lean), std::sin(pose.lean)};
  Vec neck = hip + up * body.torso;
  j.hip = P(hip);
  j.waist = P(hip + up * 4.0f);
  j.chest = P(hip + up * (body.torso - body.chestW * 0.55f));
  j.neck = P(neck);
  // The head centre sits past the neck by the neck length plus most of the head radius, and one
  // unit forward.
  j.headC = P(neck + up * (body.neck + body.headR * 0.92f) + fwd * 1.0f);
  j.torsoAngle = pose.lean;

  // Both shoulders sit 3.5 units below the neck; the front one 2 units forward, the back one 2.5
  // units behind.
  Vec shF = neck + up * -3.5f + fwd * 2.0f, shB = neck + up * -3.5f + fwd * -2.5f;
  Vec elF = shF + LimbDir(pose.armF[0]) * body.upperArm;
  // The elbow bend is added to the shoulder angle, so the forearm angle is measured from the same
  // zero as the upper arm.
  Vec haF = elF + LimbDir(pose.armF[0] + pose.armF[1]) * body.foreArm;
  Vec elB = shB + LimbDir(pose.armB[0]) * body.upperArm;
  Vec haB = elB + LimbDir(pose.armB[0] + pose.armB[1]) * body.foreArm;
  j.shoulderF = P(shF), j.elbowF = P(elF), j.handF = P(haF);
  j.shoulderB = P(shB), j.elbowB = P(elB), j.handB = P(haB);
  j.foreF = pose.armF[0] + pose.armF[1];
  j.foreB = pose.armB[0] + pose.armB[1];

  auto leg = [&](const float* a, float side, Vec& hipOut, Vec& knee, Vec& ankle, Vec& toe) {
    // Each hip joint is offset sideways by 0.3 of the hip width: front leg forward, back leg
    // behind.
    Vec h = hip + Vec{side * body.hipW * 0.3f, 0};
    Vec k = h + LimbDir(a[0]) * body.thigh;
    Vec an = k + LimbDir(a[0] - a[1]) * body.shin;
    // The foot turns with half the shin angle, held within 0.9 rad either way so it never points
    // straight up or down.
    float footAngle = std::clamp((a[0] - a[1]) * 0.5f, -0.9f, 0.9f);
    Vec t = an + Vec{std::cos(footAngle), std::sin(footAngle)} * body.foot;
    hipOut = P(h), knee = P(k), ankle = P(an), toe = P(t);
  };
  leg(pose.legF, 1, j.hipF, j.kneeF, j.ankleF, j.toeF);
  leg(pose.legB, -1, j.hipB, j.kneeB, j.ankleB, j.toeB);
  return j;
}

Style PartStyle(const PaintContext& ctx, Color fill) {
  Style st;
  st.fill = fill;
  // The outline is a much darkened fill blended toward a near-black violet, so every part keeps a
  // tinted outline.
  st.outline = Mix(Shade(fill, 0.18f), Rgb(0x140f1a), 0.6f);
  st.outlineWidth = ctx.ow;
  // Shading depths grow with the scale, so a large portrait keeps the same look as a sprite.
  st.shadowDepth = 2.6f * ctx.s;
  st.highlightDepth = 1.3f * ctx.s;
  return st;
}

void PaintFace(PaintContext& ctx, Vec c, float r, Face face, Color eye) {
  Canvas& cv = ctx.canvas;
  const Rect& clip = ctx.clip;
  // For example a head of radius 33 gives s 3, tripling every offset below.
  float s = r / 11.0f;  // face details are laid out for a head of radius 11
  // Both eyes sit on the forward side of the head centre, since figures face right.
  Vec e1 = c + Vec{1.5f, -1.0f} * s, e2 = c + Vec{6.8f, -1.0f} * s;
  Vec mouth = c + Vec{5.0f, 5.2f} * s;
  Color ink = Rgb(0x1a1420);
  // Heads larger than radius 18 (a default head at scale 2 is 22) get whites, iris, pupil and a
  // catchlight; smaller ones just a dark oval per eye.
  bool detailed = r > 18;
  auto eyes = [&](float h) {
    for (Vec e : {e1, e2}) {
      if (detailed) {
        cv.Fill(EllipseShape(e, 1.9f * s, h * s), Rgb(0xffffff), clip);
        cv.Fill(EllipseShape(e + Vec{0.5f * s, 0.2f * s}, 1.3f * s, (h - 0.5f) * s), eye, clip);
        cv.Fill(CircleShape(e + Vec{0.7f * s, 0.2f * s}, 0.6f * s), ink, clip);
        cv.Fill(CircleShape(e + Vec{0.1f * s, -0.8f * s}, 0.45f * s), Rgb(0xffffff), clip);
      } else {
        cv.Fill(EllipseShape(e, 1.1f * s, h * s), ink, clip);
      }
    }
  };
  // Lines are never thinner than one pixel.
  float lw = std::max(1.0f, 0.9f * s);
  switch (face) {
    case Face::Normal:
      eyes(2.3f);
      cv.Line(mouth + Vec{-1.6f, 0} * s, mouth + Vec{1.6f, -0.3f} * s, lw, ink, clip);
      break;
    case Face::Fierce:
      eyes(2.0f);
      cv.Line(e1 + Vec{-2.0f, -3.4f} * s, e1 + Vec{2.0f, -2.2f} * s, lw * 1.2f, ink, clip);
      cv.Line(e2 + Vec{-2.0f, -2.2f} * s, e2 + Vec{2.2f, -3.6f} * s, lw * 1.2f, ink, clip);
      cv.Fill(EllipseShape(mouth, 2.4f * s, 1.5f * s), Rgb(0x5a1020), clip);
      cv.Fill(BoxShape(mouth + Vec{0, -0.8f * s}, 2.0f * s, 0.5f * s), Rgb(0xffffff), clip);
      break;
    case Face::Grin:
      for (Vec e : {e1, e2}) {
        cv.Line(e + Vec{-1.6f, 0.6f} * s, e + Vec{0, -1.0f} * s, lw, ink, clip);
        cv.Line(e + Vec{0, -1.0f} * s, e + Vec{1.6f, 0.6f} * s, lw, ink, clip);
      }
      cv.Fill(EllipseShape(mouth + Vec{0, -0.3f} * s, 2.6f * s, 1.8f * s), Rgb(0x7a1a28), clip);
      cv.Fill(BoxShape(mouth + Vec{0, -1.2f * s}, 2.4f * s, 0.6f * s), Rgb(0xffffff), clip);
      break;
    case Face::Hurt:
      for (int k = 0; k < 2; ++k) {
        Vec e = k ? e2 : e1;
        // d mirrors the chevron: the first eye gets a ">" and the second a "<".
        float d = k ? -1.0f : 1.0f;
        cv.Line(e + Vec{-1.6f * d, -1.6f} * s, e + Vec{1.4f * d, 0} * s, lw, ink, clip);
        cv.Line(e + Vec{1.4f * d, 0} * s, e + Vec{-1.6f * d, 1.6f} * s, lw, ink, clip);
      }
      cv.Fill(EllipseShape(mouth, 1.5f * s, 1.7f * s), Rgb(0x5a1020), clip);
      // A light-blue drop behind and above the eyes.
      cv.Fill(EllipseShape(c + Vec{-5.5f, -4.0f} * s, 1.3f * s, 2.0f * s), Rgb(0x9ad8ff, 0.9f), clip);
      break;
    case Face::KnockedOut:
      for (Vec e : {e1, e2}) {
        cv.Line(e + Vec{-1.5f, -1.5f} * s, e + Vec{1.5f, 1.5f} * s, lw, ink, clip);
        cv.Line(e + Vec{-1.5f, 1.5f} * s, e + Vec{1.5f, -1.5f} * s, lw, ink, clip);
      }
      cv.Fill(EllipseShape(mouth, 1.8f * s, 1.2f * s), Rgb(0x5a1020), clip);
      break;
    case Face::Closed:
      for (Vec e : {e1, e2}) cv.Line(e + Vec{-1.6f, 0.3f} * s, e + Vec{1.6f, 0.3f} * s, lw, ink, clip);
      cv.Line(mouth + Vec{-1.4f, 0} * s, mouth + Vec{1.4f, 0} * s, lw, ink, clip);
      break;
  }
}

namespace {

void Limb(PaintContext& ctx, Vec a, Vec b, float ra, float rb, Color c) {
  ctx.canvas.Draw(CapsuleShape(a, b, ra, rb), PartStyle(ctx, c), ctx.clip);
}

void PaintArm(PaintContext& ctx, Vec sh, Vec el, Vec ha, bool back) {
  const Look& L = ctx.look;
  const Body& B = ctx.body;
  // Back limbs are darkened to 78 % so they read as farther away.
  float k = back ? 0.78f : 1.0f;
  float w = B.armW * ctx.s;
  Color upper = Shade(L.bareArms ? L.skin : L.top, k);
  Color fore = Shade(L.bareArms ? L.skin : L.top, k);
  Limb(ctx, sh, el, w * 1.1f, w, upper);
  Limb(ctx, el, ha, w, w * 0.85f, fore);
  // Robots get a hinge disc over the elbow.
  if (ctx.look.robot) ctx.canvas.Draw(CircleShape(el, w * 0.8f), PartStyle(ctx, Shade(L.topDark, k)), ctx.clip);
  ctx.canvas.Draw(CircleShape(ha, B.handR * ctx.s), PartStyle(ctx, Shade(L.gloves, k)), ctx.clip);
}

void PaintLeg(PaintContext& ctx, Vec hip, Vec knee, Vec ankle, Vec toe, bool back) {
  const Look& L = ctx.look;
  const Body& B = ctx.body;
  float k = back ? 0.78f : 1.0f;
  float w = B.legW * ctx.s;
  Color c = Shade(L.bareLegs ? L.skin : L.bottom, k);
  Limb(ctx, hip, knee, w * 1.15f, w, c);
  Limb(ctx, knee, ankle, w, w * 0.8f, c);
  if (ctx.look.robot) ctx.canvas.Draw(CircleShape(knee, w * 0.85f), PartStyle(ctx, Shade(L.topDark, k)), ctx.clip);
  // Shoe: a rounded wedge from the heel to the toe.
  Vec heel = ankle + Vec{-1.5f, 1.0f} * ctx.s;
  ctx.canvas.Draw(CapsuleShape(heel, toe + Vec{0, 1.0f} * ctx.s, 2.9f * ctx.s, 2.4f * ctx.s),
                  PartStyle(ctx, Shade(L.shoes, k)), ctx.clip);
}

}  // namespace

void PaintFigure(Canvas& canvas, Rect clip, const Body& body, const Look& look, const Pose& pose,
                 Vec anchor, float scale, int team) {
  Joints j = Solve(body, pose, anchor, scale);
  // Outline width is 1.5 px per unit of scale, held to 1.2..5 px: scale 1 gives 1.5, scale 2.5
  // gives 3.75 and scale 3.2 gives 4.8.
  PaintContext ctx{canvas, clip, body, pose, j, look, team, scale, std::clamp(1.5f * scale, 1.2f, 5.0f)};

  // The order here is the depth order, each part overdrawing the earlier ones: back gear, back arm
  // and its prop, back leg, front leg, hips, chest, neck, head, then the front arm, its prop and
  // front effects.
  if (look.behind) look.behind(ctx);
  PaintArm(ctx, j.shoulderB, j.elbowB, j.handB, true);
  if (look.backHand) look.backHand(ctx);
  PaintLeg(ctx, j.hipB, j.kneeB, j.ankleB, j.toeB, true);
  PaintLeg(ctx, j.hipF, j.kneeF, j.ankleF, j.toeF, false);

  // Torso: hips, then the chest as a tapered body from waist to shoulders.
  float s = scale;
  canvas.Draw(EllipseShape(j.hip, body.hipW * 0.75f * s, body.hipW * 0.5f * s, j.torsoAngle),
              PartStyle(ctx, look.bottom), clip);
  canvas.Draw(CapsuleShape(j.waist, j.chest, body.waistW * s, body.chestW * s), PartStyle(ctx, look.top), clip);
  if (look.torso) look.torso(ctx);

  // Neck and head.
  canvas.Draw(CapsuleShape(j.neck + (j.chest - j.neck) * 0.2f, j.headC, 2.6f * s, 2.6f * s),
              PartStyle(ctx, Shade(look.skin, 0.9f)), clip);
  // Robots skip the skin head and face, leaving the head hook to draw them.
  if (!look.robot) {
    canvas.Draw(CircleShape(j.headC, body.headR * s), PartStyle(ctx, look.skin), clip);
    // The face is centred slightly forward and down from the head centre.
    PaintFace(ctx, j.headC + Vec{0.6f, 0.6f} * s, body.headR * s, pose.face, look.eye);
  }
  if (look.head) look.head(ctx);

  PaintArm(ctx, j.shoulderF, j.elbowF, j.handF, false);
  if (look.frontHand) look.frontHand(ctx);
  if (look.front) look.front(ctx);
}

}  // namespace assetgen
