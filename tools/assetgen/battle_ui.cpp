// The battle screen's furniture: the HUD frame, panels and their overlays,
// gauges, digits, item icons, the phase banners and the pause menu.
#include <cmath>
#include <cstdio>

#include "tools/assetgen/assets.h"
#include "tools/assetgen/characters.h"
#include "tools/assetgen/text.h"

namespace assetgen {

// Twelve names, the count the extern declaration in assets.h fixes; nothing in this file's
// functions reads them.
const char* const ItemNames[12] = {"毒爆弾",         "麻痺弾",       "混乱弾",         "救急セット",
                                   "ダークパネル",   "ホーリーパネル", "マグマパネル",   "アクアパネル",
                                   "アイアンパネル", "パネルスチール", "バリア",         "パネルリターン"};

namespace {

// The near-black outline colour shared by the plates, icons, cursors and text styles below.
const Color Ink = {0.06f, 0.05f, 0.09f, 1};

// Converts a top-left rectangle to the centre and half-size form BoxShape takes. For example, {10,
// 20, 40, 30} becomes centre (30, 35) with half sizes 20 by 15 and corner radius `round`.
Shape RoundRect(Rect r, float round) {
  return BoxShape({r.x + r.w / 2.0f, r.y + r.h / 2.0f}, r.w / 2.0f, r.h / 2.0f, round);
}

// A metal plate: dark body, a lighter bevel at the top, an outline.
void Plate(Canvas& c, const Shape& s, Color body, Rect clip, float outline = 1.5f) {
  // Plate only assembles a Style: the given body fill, an Ink outline, and fixed shadow and
  // highlight factors and depths. The outline width defaults to 1.5; the HUD plates pass 1.8 and
  // the centre badge passes 2.
  Style st;
  st.fill = body;
  st.outline = Ink;
  st.outlineWidth = outline;
  st.shadow = 0.7f, st.shadowDepth = 3, st.highlight = 1.35f, st.highlightDepth = 2;
  c.Draw(s, st, clip);
}

// A recessed slot where a gauge sits.
void Slot(Canvas& c, Rect r, Rect clip) {
  // Draws three layers around the gauge rectangle r: a bezel 3 px outside it, a dark well 1 px
  // outside it, and a strip over r's bottom 4 rows. For r = {86, 25, 200, 15} that gives a bezel
  // {83, 22, 206, 21}, a well {85, 24, 202, 17} and a strip at y 36 to 40.
  c.Draw(RoundRect({r.x - 3, r.y - 3, r.w + 6, r.h + 6}, 4), Flat(Rgb(0x9aa4c0), 1.2f), clip);
  c.Fill(RoundRect({r.x - 1, r.y - 1, r.w + 2, r.h + 2}, 2), Rgb(0x080a12), clip);
  c.Fill(RoundRect({r.x, r.y + r.h - 4, r.w, 4}, 1), Rgb(0x1a2030), clip);
}

// Kind colours of the panel surfaces: normal, fire, water, iron, light, dark.
const int KindBase[6] = {0x9aa6bc, 0xe0602a, 0x2f8ce0, 0x8c949e, 0xf4e8b0, 0x4a2a6a};

// Every offset is fixed for a 96 by 72 cell with the tile centred at (48, 29), the same size and
// centre the hit-area and magnum overlays use. Owner 0 takes the first team colour pair and any
// other owner takes the second.
void PanelSurface(Canvas& c, Rect cell, int kind, int owner) {
  Color team = owner == 0 ? Rgb(0xd8343a) : Rgb(0x3a6ee0);
  Color teamDark = owner == 0 ? Rgb(0x7a141c) : Rgb(0x142e7a);
  float x0 = cell.x, y0 = cell.y;
  // Front face (seen only on the front row) and the rim in the owner's colour.
  c.VerticalGradient({cell.x + 1, cell.y + 56, 94, 15}, teamDark, Shade(teamDark, 0.55f));
  c.Fill(BoxShape({x0 + 48, y0 + 56.5f}, 47, 1.2f), Shade(team, 1.2f), cell);
  c.Draw(BoxShape({x0 + 48, y0 + 29}, 46.5f, 28, 5), Flat(team, 1.2f), cell);
  c.Fill(BoxShape({x0 + 48, y0 + 28}, 44, 25, 4), Shade(team, 1.25f), cell);
  // This clip rectangle equals the inner tile's bounds: centre (48, 29) with half sizes 40 by 23
  // gives x 8 to 88 and y 6 to 52. Each decoration below is clipped to it, so it stays on the tile
  // and off the rim.
  Rect in = {cell.x + 8, cell.y + 6, 80, 46};
  // `kind` indexes KindBase and must be 0 to 5. A kind outside that range also matches no case of
  // the switch below.
  Color base = Rgb(KindBase[kind]);
  Shape inner = BoxShape({x0 + 48, y0 + 29}, 40, 23, 3);
  Style st;
  st.fill = base, st.outline = Shade(teamDark, 0.6f), st.outlineWidth = 1.2f;
  st.shadow = 0.8f, st.shadowDepth = 4, st.highlight = 1.25f, st.highlightDepth = 2;
  c.Draw(inner, st, cell);
  Vec m = {x0 + 48, y0 + 29};
  switch (kind) {
    case 0:  // normal: a clean tile with a faint cross groove
      c.Line(m + Vec{-38, 0}, m + Vec{38, 0}, 1, Rgb(0x6a7690, 0.6f), in);
      c.Line(m + Vec{0, -22}, m + Vec{0, 22}, 1, Rgb(0x6a7690, 0.6f), in);
      c.Fill(BoxShape(m + Vec{-20, -11}, 16, 8, 2), Rgb(0xffffff, 0.12f), in);
      break;
    case 1:  // fire: glowing cracks in hot rock
      c.Fill(BoxShape(m, 40, 23, 3), Rgb(0x5a1a10, 0.55f), in);
      // Five cracks. Each starts at x −34 + 16k, with y alternating between −18 and 12, and bends
      // at (−26 + 14k, 2 − 6·(k mod 3)). It then branches 10 to the right and either 14 down or 12
      // up. For k = 1 the crack runs from (−18, 12) to (−12, −4), and the branch goes on to (−2,
      // −16).
      for (int k = 0; k < 5; ++k) {
        Vec a = m + Vec{-34.0f + 16 * k, -18.0f + (k % 2) * 30};
        Vec b = m + Vec{-26.0f + 14 * k, 2.0f - (k % 3) * 6};
        c.Line(a, b, 3, Rgb(0xffb030), in);
        c.Line(b, b + Vec{10, 14.0f - (k % 2) * 26}, 2.4f, Rgb(0xffd050), in);
      }
      c.Glow(m, 34, Rgb(0xff8020, 0.5f), in, true);
      break;
    case 2:  // water: ripples
      for (int k = 0; k < 3; ++k) {
        // Three rings with centres at x −14, 2 and 18 and y −6, 2 and −6, and radii 6, 9 and 12.
        c.Draw(RingShape(m + Vec{-14.0f + 16 * k, -6.0f + 8 * (k % 2)}, 6.0f + 3 * k, 1.0f), NoOutline(Rgb(0xbfe8ff, 0.8f)), in);
      }
      for (int k = 0; k < 3; ++k) {
        // Each wavy line is 8 segments 9 px wide, running from 36 left of centre to 36 right of
        // it. The three rows sit 10, 14 and 18 px below the centre. Adding k to the sine's phase
        // shifts each row's wave so the rows do not line up.
        for (int s = 0; s < 8; ++s) {
          float xa = m.x - 36 + s * 9, xb = xa + 9;
          float y = m.y + 10 + k * 4;
          c.Line({xa, y + std::sin(s * 1.6f + k) * 1.5f}, {xb, y + std::sin((s + 1) * 1.6f + k) * 1.5f}, 1.1f,
                 Rgb(0xe0f4ff, 0.6f), in);
        }
      }
      break;
    case 3:  // iron: riveted steel with hazard stripes
      for (int k = 0; k < 4; ++k) {
        // k mod 2 picks right or left and k / 2 picks bottom or top, which puts one rivet at each
        // of the four corners (±33, ±17).
        Vec r = m + Vec{k % 2 ? 33.0f : -33.0f, k / 2 ? 17.0f : -17.0f};
        c.Draw(CircleShape(r, 2.2f), Flat(Rgb(0xc8d0d8), 0.8f), in);
      }
      // Seven slanted bars for k from −3 to 3. Each starts at x 12k − 4, is 6 px wide, and leans 6
      // px right over its 10 px height. The bar for k = 3 reaches x 44, past the tile's right edge
      // at 40, and is cut off by the clip.
      for (int k = -3; k <= 3; ++k) {
        Vec a = m + Vec{k * 12.0f - 4, 10};
        c.Fill(PolygonShape({a, a + Vec{6, 0}, a + Vec{12, 10}, a + Vec{6, 10}}), Rgb(0xf0c020, 0.85f), in);
      }
      c.Line(m + Vec{-38, 9}, m + Vec{38, 9}, 1, Rgb(0x303438), in);
      break;
    case 4:  // light: a radiant star
      c.Glow(m, 30, Rgb(0xffffff, 0.9f), in, true);
      for (int k = 0; k < 8; ++k) {
        // Eight rays at 45° steps, alternately 18 and 10 long. Each ray is a thin triangle whose
        // base points lie 4 px from the centre, turned ±0.25 rad from the ray.
        Vec d = Rotate({1, 0}, k * Pi / 4);
        float len = k % 2 ? 10 : 18;
        c.Fill(PolygonShape({m + Rotate(d, 0.25f) * 4, m + d * len, m + Rotate(d, -0.25f) * 4}), Rgb(0xf8d040), in);
      }
      c.Fill(CircleShape(m, 4), Rgb(0xffffff), in);
      break;
    case 5:  // dark: a swirling void
      c.Fill(EllipseShape(m, 30, 17), Rgb(0x14081e, 0.8f), in);
      // Three spiral arms 2.1 rad apart. Each arm is 12 segments of 0.5 rad whose radius grows by
      // 2 per segment, from 6 to 30. The y offset is scaled by 0.55, close to the 17/30 of the
      // ellipse under it, so the spiral lies flat on the tile.
      for (int k = 0; k < 3; ++k) {
        for (int s = 0; s < 12; ++s) {
          float a0 = s * 0.5f + k * 2.1f, a1 = a0 + 0.5f;
          float r0 = 6 + s * 2.0f, r1 = r0 + 2;
          c.Line(m + Vec{std::cos(a0) * r0, std::sin(a0) * r0 * 0.55f}, m + Vec{std::cos(a1) * r1, std::sin(a1) * r1 * 0.55f},
                 1.4f, Rgb(0xb050f0, 0.75f), in);
        }
      }
      c.Glow(m, 10, Rgb(0xd080ff, 0.5f), in, true);
      break;
  }
}

// Expects at least ten cells. Each digit is centred horizontally in cell d and drawn at the cell's
// top plus yOffset, so a negative offset lifts it (−1 for HP, −2 for combo). Clipping to the cell
// keeps wide outlines and shadows from spilling into the neighbouring digits.
void Digits(Canvas& c, const ImageEntry& e, TextStyle ts, float yOffset) {
  for (int d = 0; d < 10; ++d) {
    Rect r = CellRect(e, d);
    char s[2] = {char('0' + d), 0};
    DrawText(c, s, r.x + r.w / 2.0f, r.y + yOffset, ts, r, Align::Centre);
  }
}

// ---------------------------------------------------------------------------
// Item icons
// ---------------------------------------------------------------------------

void BombIcon(Canvas& c, Vec o, Color body, Color mark, int symbol, Rect clip) {
  // The bomb body is a circle of radius 15, 3 px below o. Its Style is built by an immediately
  // invoked lambda, because Style is filled in field by field.
  c.Draw(CircleShape(o + Vec{0, 3}, 15), [&] {
    Style s;
    s.fill = body, s.outline = Ink, s.outlineWidth = 1.8f, s.shadowDepth = 4, s.highlight = 1.4f, s.highlightDepth = 3;
    return s;
  }(), clip);
  // The fuse cap, the wick running up and right to (12, −20), and a glow at the wick's tip, all
  // drawn before the symbol on the body.
  c.Draw(BoxShape(o + Vec{5, -12}, 4, 3, 1, 0.5f), Flat(Rgb(0x606870), 1.2f), clip);
  c.Line(o + Vec{7, -15}, o + Vec{12, -20}, 1.8f, Rgb(0xc8a060), clip);
  c.Glow(o + Vec{12, -20}, 6, Rgb(0xffd040), clip, true);
  Vec m = o + Vec{0, 4};
  // Symbol 0 draws a drop and 1 draws a bolt. Every other value draws the spiral.
  if (symbol == 0) {  // poison: a drop
    c.Draw(PolygonShape({m + Vec{0, -8}, m + Vec{5, 1}, m + Vec{3, 5}, m + Vec{-3, 5}, m + Vec{-5, 1}}), Flat(mark, 1), clip);
  } else if (symbol == 1) {  // paralysis: a bolt
    c.Draw(PolygonShape({m + Vec{2, -9}, m + Vec{-5, 1}, m + Vec{0, 1}, m + Vec{-2, 9}, m + Vec{5, -1}, m + Vec{0, -1}}), Flat(mark, 1), clip);
  } else {  // confusion: a spiral
    // 14 segments of 0.6 rad, about 8.4 rad in all, which is more than one turn. The radius grows
    // by 0.55 per step, from 1 to 8.65 at the end of the last segment.
    for (int s = 0; s < 14; ++s) {
      float a0 = s * 0.6f, a1 = a0 + 0.6f;
      c.Line(m + Vec{std::cos(a0), std::sin(a0)} * (1 + s * 0.55f), m + Vec{std::cos(a1), std::sin(a1)} * (1.5f + s * 0.55f), 1.6f, mark, clip);
    }
  }
}

// The top face is a trapezoid 30 px wide at the back (y −12) and 38 px wide at the front (y 8).
// The front strip (y 8 to 13) is drawn first in the base colour shaded to 0.55, so the top's
// outline lies over its seam. Kind 0 gets no symbol.
void MiniPanel(Canvas& c, Vec o, int kind, Rect clip) {
  Shape top = PolygonShape({o + Vec{-14, -12}, o + Vec{16, -12}, o + Vec{20, 8}, o + Vec{-18, 8}});
  Style s;
  s.fill = Rgb(KindBase[kind]), s.outline = Ink, s.outlineWidth = 1.6f, s.highlight = 1.3f;
  c.Draw(PolygonShape({o + Vec{-18, 8}, o + Vec{20, 8}, o + Vec{20, 13}, o + Vec{-18, 13}}), Flat(Shade(Rgb(KindBase[kind]), 0.55f), 1.6f), clip);
  c.Draw(top, s, clip);
  if (kind == 1) {
    c.Fill(PolygonShape({o + Vec{-6, 4}, o + Vec{0, -10}, o + Vec{6, 4}}), Rgb(0xffd040), clip);
    c.Fill(PolygonShape({o + Vec{-3, 4}, o + Vec{0, -3}, o + Vec{3, 4}}), Rgb(0xfff0a0), clip);
  } else if (kind == 2) {
    c.Draw(PolygonShape({o + Vec{0, -10}, o + Vec{5, -1}, o + Vec{3, 4}, o + Vec{-3, 4}, o + Vec{-5, -1}}), Flat(Rgb(0xbfe8ff), 1), clip);
  } else if (kind == 3) {
    for (int k = -1; k <= 1; k += 2) c.Draw(CircleShape(o + Vec{k * 8.0f, -2}, 2.4f), Flat(Rgb(0xd8dde4), 1), clip);
  } else if (kind == 4) {
    c.Glow(o + Vec{1, -2}, 12, Rgb(0xffffff), clip, true);
    c.Fill(CircleShape(o + Vec{1, -2}, 3.5f), Rgb(0xfff0a0), clip);
  } else if (kind == 5) {
    c.Fill(EllipseShape(o + Vec{1, -2}, 9, 5), Rgb(0x180828), clip);
    c.Draw(RingShape(o + Vec{1, -2}, 6, 0.9f), NoOutline(Rgb(0xc060ff)), clip);
  }
}

// o is the cell's corner plus 25 on each axis, so the icons are laid out for cells of about 50 by
// 50. Items 4 to 8 reuse the panel kinds in the order 5, 4, 1, 2, 3, not in item order.
void ItemIcon(Canvas& c, Rect r, int item) {
  Vec o = {r.x + 25.0f, r.y + 25.0f};
  switch (item) {
    case 0: BombIcon(c, o, Rgb(0x7a3aa0), Rgb(0xa0f060), 0, r); break;
    case 1: BombIcon(c, o, Rgb(0xc0a020), Rgb(0xfff8a0), 1, r); break;
    case 2: BombIcon(c, o, Rgb(0x2a9a8a), Rgb(0xfff0f0), 2, r); break;
    case 3:  // first aid
      c.Draw(RoundRect({r.x + 8, r.y + 12, 34, 28}, 4), Flat(Rgb(0xf4f4f4), 1.8f), r);
      c.Draw(RoundRect({r.x + 18, r.y + 7, 14, 7}, 2), Flat(Rgb(0xc8c8c8), 1.4f), r);
      c.Fill(BoxShape(o + Vec{0, 1}, 10, 3.5f), Rgb(0xe02a2a), r);
      c.Fill(BoxShape(o + Vec{0, 1}, 3.5f, 10), Rgb(0xe02a2a), r);
      break;
    case 4: MiniPanel(c, o + Vec{0, 2}, 5, r); break;
    case 5: MiniPanel(c, o + Vec{0, 2}, 4, r); break;
    case 6: MiniPanel(c, o + Vec{0, 2}, 1, r); break;
    case 7: MiniPanel(c, o + Vec{0, 2}, 2, r); break;
    case 8: MiniPanel(c, o + Vec{0, 2}, 3, r); break;
    case 9:  // panel steal: a panel with a grabbing arrow
      MiniPanel(c, o + Vec{3, 5}, 0, r);
      // The arrow is drawn after the mini panel, which is shifted right and down to make room, so
      // the arrow overlaps its top-left corner. The tip sits at (−18, −14).
      c.Draw(PolygonShape({o + Vec{6, -18}, o + Vec{-8, -18}, o + Vec{-8, -23}, o + Vec{-18, -14}, o + Vec{-8, -5},
                           o + Vec{-8, -10}, o + Vec{6, -10}}),
             Flat(Rgb(0xff5a3a), 1.5f), r);
      break;
    case 10:  // barrier: a shield bubble
      c.Glow(o, 22, Rgb(0x80e0ff, 0.6f), r, true);
      c.Draw(PolygonShape({o + Vec{0, -17}, o + Vec{14, -11}, o + Vec{12, 6}, o + Vec{0, 18}, o + Vec{-12, 6}, o + Vec{-14, -11}}),
             [] {
               Style s;
               s.fill = Rgb(0x3aa0e8), s.outline = Ink, s.outlineWidth = 1.8f, s.highlight = 1.5f, s.highlightDepth = 3;
               return s;
             }(),
             r);
      c.Fill(PolygonShape({o + Vec{0, -12}, o + Vec{9, -8}, o + Vec{8, 4}, o + Vec{0, 12}}), Rgb(0xffffff, 0.35f), r);
      break;
    case 11:  // panel return: a panel with a U-turn arrow
      MiniPanel(c, o + Vec{-2, 6}, 0, r);
      // Ten segments of π/10 from −π/2 to π/2 around o + (4, −12) with radius 8. The arc runs from
      // (4, −20) over the right side to (4, −4). The triangle after the loop puts its tip at (−4,
      // −20), at the arc's start.
      for (int s = 0; s < 10; ++s) {
        float a0 = -Pi * 0.5f + s * Pi / 10, a1 = a0 + Pi / 10;
        c.Line(o + Vec{4, -12} + Vec{std::cos(a0), std::sin(a0)} * 8, o + Vec{4, -12} + Vec{std::cos(a1), std::sin(a1)} * 8, 3.2f,
               Rgb(0x40d060), r);
      }
      c.Fill(PolygonShape({o + Vec{4, -26}, o + Vec{-4, -20}, o + Vec{4, -14}}), Rgb(0x40d060), r);
      break;
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// HUD frame
// ---------------------------------------------------------------------------

Canvas MakeBattleUi(const ImageEntry&) {
  // A fixed full-screen 640 by 480 frame. It ignores the catalogue entry and draws both sides from
  // one description.
  Canvas c(640, 480);
  Rect all = c.All();
  for (int side = 0; side < 2; ++side) {
    // Work in player 1's coordinates and mirror for player 2.
    auto X = [side](float x) { return side == 0 ? x : 640 - x; };
    auto V = [&](float x, float y) { return Vec{X(x), y}; };
    Color team = TeamColor(side);
    // Top plate behind the gauges.
    Shape top = PolygonShape({V(0, 0), V(300, 0), V(300, 20), V(288, 68), V(100, 68), V(92, 72), V(0, 72)});
    Plate(c, top, Rgb(0x1c2236), all, 1.8f);
    c.Fill(PolygonShape({V(96, 66), V(286, 66), V(284, 70), V(98, 70)}), team, all);
    // Window bezel. Its lower corner toward the gauges is cut away: the SP
    // number (up to three digits) and the SP MAX badge sit there, over the
    // plate, from x 80 (player 2: up to x 559) and y 45 down.
    c.Draw(PolygonShape({V(1, 1), V(96, 1), V(96, PortraitNotchY + 3), V(PortraitNotchX + 3, PortraitNotchY + 3),
                         V(PortraitNotchX + 3, 66), V(1, 66)}),
           Flat(Rgb(0xb8c0d8), 1.5f), all);
    // The window interior, inset 2 px inside the bezel on every side, including along the cut-away
    // notch.
    c.Fill(PolygonShape({V(3, 3), V(94, 3), V(94, PortraitNotchY + 1), V(PortraitNotchX + 1, PortraitNotchY + 1),
                         V(PortraitNotchX + 1, 64), V(3, 64)}),
           Rgb(0x080a10), all);
    // Name plate window (the plate is drawn under this frame).
    Rect name = side == 0 ? Rect{94, 0, 150, 19} : Rect{396, 0, 150, 19};
    // The loop writes zero into all four channels of every pixel of the name rectangle. This
    // leaves a fully transparent hole whatever the plate drew there, so the plate picture under
    // the frame shows through. The rectangles are given per side: 396 = 640 − 94 − 150.
    c.FillRect(name, Rgb(0x000000, 0));
    for (int y = name.y; y < name.y + name.h; ++y) {
      for (int x = name.x; x < name.x + name.w; ++x) {
        float* p = c.At(x, y);
        p[0] = p[1] = p[2] = p[3] = 0;
      }
    }
    // The underline of the name window at y 20, 152 px long and centred on x 169. Both branches
    // give 169, and X turns it into 471 for player 2.
    c.Fill(BoxShape({X(side == 0 ? 169 : 169), 20}, 76, 1.2f), Rgb(0xb8c0d8), all);
    // Gauge slots.
    Slot(c, side == 0 ? Rect{86, 25, 200, 15} : Rect{354, 25, 200, 15}, all);
    Slot(c, side == 0 ? Rect{122, 46, 100, 15} : Rect{418, 46, 100, 15}, all);
    TextStyle label{11, Rgb(0xffffff), Rgb(0xc8d0e8), Ink, 1, true};
    // The label is centred on x 236, which becomes 404 for player 2.
    DrawText(c, "SP", X(side == 0 ? 236 : 236), 47, label, all, Align::Centre);
    // Item corner.
    Shape corner = PolygonShape({V(0, 384), V(116, 384), V(128, 396), V(128, 480), V(0, 480)});
    Plate(c, corner, Rgb(0x1c2236), all, 1.8f);
    c.Fill(PolygonShape({V(2, 386), V(114, 386), V(122, 394), V(8, 394)}), WithAlpha(team, 0.9f), all);
    // A dark disc of radius 29 at (60, 420), ringed by a thin line, set into the corner plate.
    c.Fill(CircleShape(V(60, 420), 29), Rgb(0x080a12, 0.85f), all);
    c.Draw(RingShape(V(60, 420), 29, 1.2f), NoOutline(Rgb(0xb8c0d8)), all);
    // A dark band for the item name.
    for (int y = 396; y < 442; ++y) {
      for (int xx = 128; xx < 336; ++xx) {
        float t = float(xx - 128) / 208;
        float a = 0.55f * (1 - t * t);
        c.Blend(int(X(xx + 0.5f) - (side ? 1 : 0)), y, Rgb(0x080a14), a);
      }
    }
  }
  // The centre badge.
  Vec m = {320, 30};
  // A hexagonal badge 72 wide and 60 tall around (320, 30), drawn once after both sides, with VS
  // centred on it.
  Plate(c, PolygonShape({m + Vec{-30, -30}, m + Vec{30, -30}, m + Vec{36, 0}, m + Vec{22, 30}, m + Vec{-22, 30}, m + Vec{-36, 0}}),
        Rgb(0x2a3250), all, 2);
  TextStyle vs{28, Rgb(0xfff0b0), Rgb(0xf0a020), Ink, 2, true};
  DrawText(c, "VS", 320, 12, vs, all, Align::Centre);
  return c;
}

// ---------------------------------------------------------------------------
// Panels and their overlays
// ---------------------------------------------------------------------------

Canvas MakePanels(const ImageEntry& e) {
  // Cell i gets kind i / 2 and owner i % 2, so the sheet is ordered by kind with each kind in both
  // team colours. Cell 5, for instance, is kind 2 for owner 1. Twelve cells cover the six kinds
  // that KindBase holds.
  Canvas c = NewSheet(e);
  for (int i = 0; i < e.cells; ++i) PanelSurface(c, CellRect(e, i), i / 2, i % 2);
  return c;
}

Canvas MakeHitArea(const ImageEntry&) {
  // The warning over a panel about to be struck: a hot orange glaze with
  // hazard stripes and a bright rim.
  Canvas c(96, 72);
  // The signed distance to the rounded box decides each pixel. Pixels more than 0.5 outside are
  // skipped, and coverage ramps to full over one pixel inside the edge. Stripes fall where (x +
  // 0.9y + 200) mod 18 is below 7: diagonal bands 7 wide in every 18. The rim is strongest 2 px
  // inside the edge and fades out at 0 and 4 px in.
  Shape top = BoxShape({48, 29}, 46, 27, 5);
  for (int y = 0; y < 72; ++y) {
    for (int x = 0; x < 96; ++x) {
      Vec p = {x + 0.5f, y + 0.5f};
      float d = top.Distance(p);
      if (d > 0.5f) continue;
      float inside = std::min(1.0f, 0.5f - d);
      bool stripe = std::fmod(x + y * 0.9f + 200.0f, 18.0f) < 7;
      c.Blend(x, y, stripe ? Rgb(0xffd020) : Rgb(0xff5018), (stripe ? 0.42f : 0.38f) * inside);
      float rim = std::fabs(d + 2.0f);
      if (rim < 2.0f) c.Blend(x, y, Rgb(0xfff080), 0.95f * std::min(1.0f, 2.0f - rim));
    }
  }
  return c;
}

Canvas MakeShadow(const ImageEntry&) {
  Canvas c(96, 72);
  for (int y = 0; y < 72; ++y) {
    for (int x = 0; x < 96; ++x) {
      // An ellipse with radii 30 and 9.5 centred at (48, 31). Opacity is 0.5·(1 − d³): 0.5 at the
      // centre, about 0.44 at d = 0.5, and 0 at the edge.
      float dx = (x + 0.5f - 48) / 30, dy = (y + 0.5f - 31) / 9.5f;
      float d = std::sqrt(dx * dx + dy * dy);
      if (d < 1) c.Blend(x, y, Rgb(0x000000), 0.5f * (1 - d * d * d));
    }
  }
  return c;
}

Canvas MakeMagnum(const ImageEntry&) {
  Canvas c(96, 72);
  Rect all = c.All();
  Vec m = {48, 29};
  // A crosshair: a faint tinted box, two rings, and four spokes running from 9 to 24 px out along
  // the axes.
  c.Fill(BoxShape(m, 44, 26, 5), Rgb(0xff2020, 0.2f), all);
  c.Draw(RingShape(m, 16, 1.6f), Flat(Rgb(0xff3030), 1.2f), all);
  c.Draw(RingShape(m, 5, 1.2f), Flat(Rgb(0xff3030), 1.0f), all);
  for (int k = 0; k < 4; ++k) {
    Vec d = Rotate({1, 0}, k * Pi / 2);
    c.Draw(CapsuleShape(m + d * 9, m + d * 24, 1.5f, 1.5f), Flat(Rgb(0xff3030), 1.0f), all);
  }
  for (int k = 0; k < 4; ++k) {
    // k 0 to 3 give the corners top-left, top-right, bottom-left and bottom-right at (±40, ±23).
    // Each bracket's arms run 10 px across and 8 px up or down toward the centre.
    float sx = k % 2 ? 1 : -1, sy = k / 2 ? 1 : -1;
    Vec corner = m + Vec{sx * 40, sy * 23};
    c.Draw(CapsuleShape(corner, corner + Vec{-sx * 10, 0}, 1.6f, 1.6f), Flat(Rgb(0xffe040), 1.0f), all);
    c.Draw(CapsuleShape(corner, corner + Vec{0, -sy * 8}, 1.6f, 1.6f), Flat(Rgb(0xffe040), 1.0f), all);
  }
  return c;
}

// ---------------------------------------------------------------------------
// Items
// ---------------------------------------------------------------------------

Canvas MakeItemIcons(const ImageEntry& e) {
  // The column picks the item and the row picks a state. Row 0 is drawn plain, row 1 is tinted
  // grey, and row 2 is lightened. Rows beyond 2, if the catalogue gives any, stay plain.
  Canvas c = NewSheet(e);
  for (int i = 0; i < e.cells; ++i) {
    Rect r = CellRect(e, i);
    int row = i / e.columns;
    ItemIcon(c, r, i % e.columns);
    if (row == 1) c.Tint(r, Rgb(0x606060), 0.7f);  // unavailable
    if (row == 2) c.Tint(r, Rgb(0xffffff), 0.3f);  // highlighted
  }
  return c;
}

Canvas MakeItemCursor(const ImageEntry&) {
  Canvas c(20, 50);
  Style s;
  s.fill = Rgb(0xffd040), s.outline = Ink, s.outlineWidth = 1.6f, s.highlight = 1.4f, s.shadowDepth = 2;
  // A right-pointing chevron, with its notch at (10, 25) and its tip at (17, 25), centred in the
  // 20 by 50 canvas.
  c.Draw(PolygonShape({{3, 10}, {17, 25}, {3, 40}, {3, 32}, {10, 25}, {3, 18}}), s, c.All());
  return c;
}

// ---------------------------------------------------------------------------
// Numbers and gauges
// ---------------------------------------------------------------------------

Canvas MakeHpDigits(const ImageEntry& e) {
  Canvas c = NewSheet(e);
  // Large digits with a 1, 1 shadow offset, lifted 1 px inside their cells.
  Digits(c, e, TextStyle{25, Rgb(0xffffff), Rgb(0xc8e8ff), Ink, 2, true, {1, 1}}, -1);
  return c;
}

Canvas MakeSpDigits(const ImageEntry& e) {
  Canvas c = NewSheet(e);
  Digits(c, e, TextStyle{14, Rgb(0xe8fbff), Rgb(0x80d8ff), Ink, 1, true}, 0);
  return c;
}

Canvas MakeSpMax(const ImageEntry& e) {
  Canvas c = NewSheet(e);
  for (int i = 0; i < 2; ++i) {
    Rect r = CellRect(e, i);
    // The cell reaches over the SP gauge's rim (player 1's cell ends at x
    // 127, the rim starts at 119; player 2's starts at 512, the rim ends at
    // 520), so the badge keeps to the part of the cell away from the gauge.
    const float centre = i == 0 ? 19.0f : 29.0f;
    c.Fill(BoxShape({r.x + centre, r.y + 8.5f}, 18.5f, 7.5f, 3), WithAlpha(TeamColor(i), 0.85f), r);
    DrawText(c, "SP MAX", r.x + centre, r.y + 2, TextStyle{11, Rgb(0xffffff), Rgb(0xfff0a0), Ink, 1, true}, r,
             Align::Centre);
  }
  return c;
}

Canvas MakeComboDigits(const ImageEntry& e) {
  Canvas c = NewSheet(e);
  Digits(c, e, TextStyle{38, Rgb(0xfff8c0), Rgb(0xff8a20), Ink, 2, true, {2, 2}}, -2);
  return c;
}

Canvas MakeComboText(const ImageEntry&) {
  Canvas c(100, 30);
  DrawText(c, "COMBO", 2, 2, TextStyle{22, Rgb(0xfff0a0), Rgb(0xff9a30), Ink, 2, true, {1, 1}}, c.All());
  return c;
}

Canvas MakeItemDigits(const ImageEntry& e) {
  Canvas c = NewSheet(e);
  Digits(c, e, TextStyle{21, Rgb(0xffffff), Rgb(0xffe890), Ink, 2, true}, 0);
  return c;
}

namespace {
Canvas GaugeBar(int w, int h, Color head, Color tail) {
  Canvas c(w, h);
  for (int x = 0; x < w; ++x) {
    // The colour runs from head at x 0 to tail at x w − 1. The brightness factor falls from 1.35
    // at the top to 1.0 at t = 0.35, then by 0.7 per unit to about 0.55 at the bottom. Rows 0 and
    // h − 1 are overridden to 0.5 as a border. Expects w and h of at least 2, since both are
    // divided by size minus one.
    Color col = Mix(head, tail, float(x) / (w - 1));
    for (int y = 0; y < h; ++y) {
      float t = float(y) / (h - 1);
      float k = t < 0.35f ? 1.35f - t : 1.0f - (t - 0.35f) * 0.7f;
      Color px = Shade(col, k);
      if (y == 0 || y == h - 1) px = Shade(col, 0.5f);
      c.Blend(x, y, px, 1);
    }
  }
  // Every 10th column is darkened by 0.18 between the border rows, marking tenths of the 100-wide
  // SP bar and twentieths of the 200-wide HP bar.
  for (int x = 0; x < w; x += 10) {
    for (int y = 1; y < h - 1; ++y) c.Blend(x, y, Rgb(0x000000), 0.18f);
  }
  return c;
}
}  // namespace

// The bars are sized to the HUD slots above, 200 by 15 and 100 by 15, with no catalogue sheet
// involved.
Canvas MakeHpGauge(const ImageEntry&) { return GaugeBar(200, 15, Rgb(0xd0ff60), Rgb(0x20c860)); }
Canvas MakeSpGauge(const ImageEntry&) { return GaugeBar(100, 15, Rgb(0x90f0ff), Rgb(0x3a70f0)); }

Canvas MakeChargeGauge(const ImageEntry& e) {
  Canvas c = NewSheet(e);
  Rect r0 = CellRect(e, 0), r1 = CellRect(e, 1), r2 = CellRect(e, 2);
  // Cell 0 is the empty track: a dark 50 by 7 block with a 48 by 5 inner strip. Cells 1 and 2 are
  // filled bars, brightest on row 3, where t = 0. Cell 1 runs from 1.25 there to 0.8 at rows 0 and
  // 6. The cells must be at least 50 by 7.
  c.FillRect(r0, Rgb(0x10121a));
  c.FillRect({r0.x + 1, r0.y + 1, 48, 5}, Rgb(0x2a2e3a));
  for (int x = 0; x < 50; ++x) {
    for (int y = 0; y < 7; ++y) {
      float t = std::fabs(y - 3) / 3.0f;
      c.Blend(r1.x + x, r1.y + y, Shade(Rgb(0xffa030), 1.25f - 0.45f * t), 1);
      c.Blend(r2.x + x, r2.y + y, Shade(Rgb(0xffe060), 1.35f - 0.5f * t), 1);
    }
  }
  for (int x = 0; x < 50; ++x) c.Blend(r2.x + x, r2.y, Rgb(0x201000), 1), c.Blend(r2.x + x, r2.y + 6, Rgb(0x201000), 1);
  c.Blend(r2.x, r2.y + 3, Rgb(0x201000), 1);
  return c;
}

// ---------------------------------------------------------------------------
// Phase banners
// ---------------------------------------------------------------------------

namespace {
// A parallelogram leaning 16 px. The top edge runs from band.x + 16 to the right end, and the
// bottom edge from band.x to 16 short of the right end.
void Banner(Canvas& c, Rect band, Color edge) {
  Rect all = c.All();
  Shape s = PolygonShape({{float(band.x + 16), float(band.y)}, {float(band.x + band.w), float(band.y)},
                          {float(band.x + band.w - 16), float(band.y + band.h)}, {float(band.x), float(band.y + band.h)}});
  Style st;
  st.fill = Rgb(0x141a30, 0.88f), st.outline = edge, st.outlineWidth = 2.5f, st.highlight = 1.4f, st.shadow = 0.8f;
  c.Draw(s, st, all);
}
}  // namespace

Canvas MakeBattleReady(const ImageEntry&) {
  // The 250 by 10 slot at (36, 114) matches the size of the ready gauge picture below.
  Canvas c(400, 132);
  Banner(c, {6, 8, 388, 118}, Rgb(0x80c8ff));
  DrawText(c, "READY?", 200, 14, TextStyle{52, Rgb(0xffffff), Rgb(0x90d0ff), Ink, 3, true, {3, 3}}, c.All(), Align::Centre);
  DrawText(c, "戦闘準備", 200, 78, TextStyle{18, Rgb(0xffe8a0), Rgb(0xffc860), Ink, 2, true}, c.All(), Align::Centre);
  Slot(c, {36, 114, 250, 10}, c.All());
  return c;
}

Canvas MakeReadyGauge(const ImageEntry&) {
  Canvas c(250, 10);
  for (int x = 0; x < 250; ++x) {
    // Dividing by 249 makes the last column exactly the end colour. Rows 0 to 3 are shaded 1.3,
    // and the rows below fall by 0.06 each, down to 0.7 at row 9.
    Color col = Mix(Rgb(0x60d0ff), Rgb(0xfff080), x / 249.0f);
    for (int y = 0; y < 10; ++y) c.Blend(x, y, Shade(col, y < 4 ? 1.3f : 1.0f - (y - 4) * 0.06f), 1);
  }
  return c;
}

Canvas MakeBattleStart(const ImageEntry&) {
  Canvas c(350, 200);
  Rect all = c.All();
  Vec m = {175, 100};
  // Sixteen rays every π/8, turned 0.1 rad, alternately 165 and 120 long. Each ray is a triangle
  // whose base is 30 px from the centre, ±0.09 rad wide.
  for (int k = 0; k < 16; ++k) {
    Vec d = Rotate({1, 0}, k * Pi / 8 + 0.1f);
    float len = k % 2 ? 120 : 165;
    c.Fill(PolygonShape({m + Rotate(d, 0.09f) * 30, m + d * len, m + Rotate(d, -0.09f) * 30}), Rgb(0xffc030, 0.55f), all);
  }
  c.Glow(m, 120, Rgb(0xfff0c0, 0.6f), all, true);
  DrawText(c, "FIGHT!", 175, 52, TextStyle{72, Rgb(0xfffbe0), Rgb(0xff8020), Ink, 4, true, {4, 4}}, all, Align::Centre);
  DrawText(c, "戦闘開始", 175, 140, TextStyle{22, Rgb(0xffffff), Rgb(0xffe0a0), Ink, 2, true}, all, Align::Centre);
  return c;
}

Canvas MakeBattleEnd(const ImageEntry&) {
  Canvas c(440, 130);
  Banner(c, {6, 10, 428, 110}, Rgb(0xff9040));
  DrawText(c, "FINISH!", 220, 18, TextStyle{62, Rgb(0xffffff), Rgb(0xffb070), Ink, 3, true, {3, 3}}, c.All(), Align::Centre);
  DrawText(c, "戦闘終了", 220, 90, TextStyle{18, Rgb(0xffe8a0), Rgb(0xffc860), Ink, 2, true}, c.All(), Align::Centre);
  return c;
}

// ---------------------------------------------------------------------------
// Pause menu: the box at (180, 120); entries at (200, 169 + 58 k) of 236 x 58.
// ---------------------------------------------------------------------------

namespace {
// Index k is the same entry in the background and in the cursor sheet, so cell k of the cursor
// covers entry k.
const char* const PauseEntries[3] = {"バトルに戻る", "キャラ選択へ", "タイトルへ"};

void MenuEntry(Canvas& c, Rect r, const char* text, bool lit, Color accent) {
  Rect clip = r;
  // The plate is inset 4 px horizontally and 6 px vertically, with corner radius 8. The lit marker
  // triangle spans y 19 to 39 of the entry, which fits the 58-tall entries. The text is centred 6
  // px right of the middle and fitted to r.w − 50, which is 186 px for 236-wide entries.
  Shape plate = BoxShape({r.x + r.w / 2.0f, r.y + r.h / 2.0f}, r.w / 2.0f - 4, r.h / 2.0f - 6, 8);
  Style st;
  st.fill = lit ? Mix(accent, Rgb(0x202840), 0.3f) : Rgb(0x222a40, 0.9f);
  st.outline = lit ? Rgb(0xfff0a0) : Rgb(0x7a86a8);
  st.outlineWidth = lit ? 2.5f : 1.5f;
  st.highlight = 1.35f, st.shadow = 0.75f;
  c.Draw(plate, st, clip);
  if (lit) {
    c.Fill(PolygonShape({{r.x + 14.0f, r.y + 19.0f}, {r.x + 28.0f, r.y + 29.0f}, {r.x + 14.0f, r.y + 39.0f}}), Rgb(0xfff0a0), clip);
  }
  TextStyle ts{24, lit ? Rgb(0xffffff) : Rgb(0xc8d0e8), lit ? Rgb(0xfff0b0) : Rgb(0x98a4c4), Ink, 2, true};
  DrawText(c, text, r.x + r.w / 2.0f + 6, r.y + 15, FitText(text, ts, r.w - 50), clip, Align::Centre);
}
}  // namespace

Canvas MakePauseBackground(const ImageEntry&) {
  Canvas c(280, 240);
  Rect all = c.All();
  Style st;
  st.fill = Rgb(0x141a2e, 0.94f), st.outline = Rgb(0x90a8e0), st.outlineWidth = 2.5f, st.highlight = 1.3f;
  // A 272 by 232 box centred in the 280 by 240 canvas. Entries sit at (20, 49 + 58k), which is the
  // header's (200, 169 + 58k) minus the box's (180, 120).
  c.Draw(BoxShape({140, 120}, 136, 116, 12), st, all);
  c.Fill(BoxShape({140, 26}, 120, 15, 6), Rgb(0x2a3660), all);
  DrawText(c, "PAUSE", 140, 12, TextStyle{24, Rgb(0xffffff), Rgb(0x90c8ff), Ink, 2, true}, all, Align::Centre);
  for (int k = 0; k < 3; ++k) MenuEntry(c, {20, 49 + 58 * k, 236, 58}, PauseEntries[k], false, Rgb(0x3a72e8));
  return c;
}

Canvas MakePauseCursor(const ImageEntry& e) {
  Canvas c = NewSheet(e);
  // Cell k holds the lit version of entry k, drawn at the cell's own origin, so the cursor lines
  // up when placed over the entry's rectangle.
  for (int k = 0; k < 3; ++k) MenuEntry(c, CellRect(e, k), PauseEntries[k], true, Rgb(0x3a72e8));
  return c;
}

// Shared with the result screen.
void PaintMenuEntry(Canvas& c, Rect r, const char* text, bool lit, Color accent) { MenuEntry(c, r, text, lit, accent); }

}  // namespace assetgen
