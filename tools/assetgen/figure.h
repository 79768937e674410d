// The fighter rig: a jointed figure (hips, torso, head, two arms, two legs)
// posed by angles and painted part by part with outlined, shaded shapes. Each
// character dresses the rig with its own proportions, palette and gear
// (characters.cpp); this file knows only the skeleton and how to paint it.
//
// Figure units are pixels of the small sprite cells (180 x 144); a scale
// turns them into the large cells, the portraits and the icons. Every figure
// faces right (+x).
#pragma once

#include "tools/assetgen/canvas.h"

namespace assetgen {

enum class Face { Normal, Fierce, Hurt, KnockedOut, Grin, Closed };

struct Pose {
  float shift = 0;    // horizontal offset of the hips (+ forward)
  float lift = 0;     // height of the feet above the ground
  float lean = 0;     // torso angle, + forward
  float head = 0;     // head tilt, + forward (nodding down)
  float armF[2] = {0.35f, 1.1f};  // front arm: shoulder angle, elbow bend
  float armB[2] = {0.2f, 0.9f};   // back arm
  float legF[2] = {0.22f, 0.25f};  // front leg: hip angle, knee bend
  float legB[2] = {-0.18f, 0.15f};  // back leg
  Face face = Face::Normal;
  float flash = 0;    // white flash over the whole figure, 0..1
  int prop = 0;       // what the character holds or does (per character)
  float propT = 0;    // a parameter of the prop (swing angle, glow...)
};

Pose Lerp(const Pose& a, const Pose& b, float t);

struct Body {
  float thigh = 21, shin = 19, legW = 5.2f, foot = 8;
  float torso = 27, chestW = 10, waistW = 8;
  float neck = 3, headR = 11;
  float upperArm = 15, foreArm = 14, armW = 4.2f, handR = 4.2f;
  float hipW = 9;
};

// Joint positions in pixels, computed from a body, a pose, an anchor (the
// ground point under the figure) and a scale.
struct Joints {
  Vec hip, waist, chest, neck, headC;
  Vec shoulderF, elbowF, handF, shoulderB, elbowB, handB;
  Vec hipF, kneeF, ankleF, toeF, hipB, kneeB, ankleB, toeB;
  float torsoAngle;   // lean
  float foreF, foreB;  // forearm angles
  float scale;
};

Joints Solve(const Body& body, const Pose& pose, Vec anchor, float scale);

// What one character paints on the rig. Each slot may be empty.
struct Look;
struct PaintContext {
  Canvas& canvas;
  Rect clip;
  const Body& body;
  const Pose& pose;
  const Joints& j;
  const Look& look;
  int team;  // 0 player 1 colours, 1 player 2 colours
  float s;   // scale
  float ow;  // outline width in pixels
};

using Painter = void (*)(PaintContext& ctx);

struct Look {
  Color skin, hair, top, topDark, bottom, shoes, gloves, eye;
  Color team[2];   // the accent that shows the owner: red for player 1, blue for player 2
  Color energy;    // colour of the character's shots and auras
  Painter behind = nullptr;     // before everything (back gear, capes, back hair)
  Painter torso = nullptr;      // over the torso (clothes, armour, emblems)
  Painter head = nullptr;       // over the head (hair, helmet, mask)
  Painter frontHand = nullptr;  // the prop held in the front hand, drawn after the front arm
  Painter backHand = nullptr;   // the prop held in the back hand, drawn after the back arm
  Painter front = nullptr;      // last of all (effects in front of the figure)
  bool bareArms = false;        // forearms in skin colour
  bool bareLegs = false;
  bool robot = false;           // joints drawn as hinges, no face but a visor
};

// Paints the whole figure.
void PaintFigure(Canvas& canvas, Rect clip, const Body& body, const Look& look, const Pose& pose,
                 Vec anchor, float scale, int team);

// Helpers the character painters use.
Style PartStyle(const PaintContext& ctx, Color fill);
void PaintFace(PaintContext& ctx, Vec centre, float r, Face face, Color eye);

}  // namespace assetgen
