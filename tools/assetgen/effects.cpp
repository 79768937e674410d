// Animated effects on fighters and panels: charge, explosions, knock-out
// fragments, hit sparks, healing, barrier, ailments, the panel change and the
// damage-halving sign. Each sheet plays across its cells.
#include <cmath>

#include "tools/assetgen/assets.h"
#include "tools/assetgen/text.h"

namespace assetgen {

namespace {

// This opaque near-black is the outline colour for the confusion stars and the half-damage badge.
const Color Ink = {0.06f, 0.05f, 0.09f, 1};

Vec Centre(Rect r) { return {r.x + r.w / 2.0f, r.y + r.h / 2.0f}; }

// A star burst polygon.
Shape Star(Vec c, int points, float outer, float inner, float spin) {
  // Vertices alternate outer and inner radius, starting with the outer one at the top turned by
  // spin, Pi/points apart. At most 16 are written, so any points above 8 yield only the first 16
  // vertices.
  Shape s;
  s.kind = Shape::Polygon;
  for (int k = 0; k < points * 2 && k < 16; ++k) {
    float r = k % 2 ? inner : outer;
    s.pts[s.count++] = c + Rotate({0, -r}, spin + k * Pi / points);
  }
  return s;
}

void Sparkle(Canvas& c, Vec o, float size, Color col, Rect clip) {
  // The sparkle is a glow of 2.2 times its size at alpha 0.6, a four-point star with a
  // quarter-size waist, and a white core.
  c.Glow(o, size * 2.2f, WithAlpha(col, 0.6f), clip, true);
  c.Fill(Star(o, 4, size, size * 0.25f, 0), col, clip);
  c.Fill(CircleShape(o, size * 0.25f), Rgb(0xffffff), clip);
}

}  // namespace

Canvas MakeChargeEffect(const ImageEntry& e) {
  Canvas c = NewSheet(e);
  for (int i = 0; i < e.cells; ++i) {
    Rect r = CellRect(e, i);
    Vec m = Centre(r);
    if (i < 7) {
      // Gathering: motes stream inward and a ring tightens.
      float t = i / 6.0f;
      c.Glow(m, 22 + 10 * t, Rgb(0x60c8ff, 0.35f + 0.3f * t), r, true);
      for (int k = 0; k < 10; ++k) {
        float a = k * 0.63f + i * 0.35f;
        // Each cell moves a mote 9 inward and it wraps after 50. For k = 0, i = 0 gives 62, i = 5
        // gives 17, and i = 6 wraps back to 58.
        float d = 62 - std::fmod(k * 9.0f + i * 9.0f, 50.0f);
        Vec p = m + Vec{std::cos(a), std::sin(a)} * d;
        Vec q = m + Vec{std::cos(a), std::sin(a)} * (d + 9);
        c.Glow(p, 7, Rgb(0x60c8ff, 0.7f), r, true);
        c.Line(p, q, 3.0f, Rgb(0xb0e8ff, 0.9f), r);
        c.Fill(CircleShape(p, 2.8f), Rgb(0xffffff), r);
      }
      // The ring tightens from radius 48 to 28 as t reaches 1.
      c.Draw(RingShape(m, 48 - 20 * t, 1.4f), NoOutline(Rgb(0x90d8ff, 0.7f)), r);
    } else {
      // Charged: a pulsing golden aura with orbiting sparks.
      int k = (i - 7) % 9;
      float pulse = 0.5f + 0.5f * std::sin(k * 2 * Pi / 9);
      c.Glow(m, 44 + 12 * pulse, Rgb(0xffb030, 0.45f + 0.3f * pulse), r, true);
      c.Glow(m, 20 + 6 * pulse, Rgb(0xfff0c0, 0.6f), r, true);
      c.Draw(RingShape(m, 36 + 10 * pulse, 1.6f + pulse), NoOutline(Rgb(0xffe070, 0.8f)), r);
      for (int s = 0; s < 6; ++s) {
        float a = s * Pi / 3 + k * 0.35f;
        // Sparks orbit on an ellipse 50 wide and 30 tall, advancing 0.35 rad per cell.
        Sparkle(c, m + Vec{std::cos(a) * 50, std::sin(a) * 30}, 4 + 2 * pulse, Rgb(0xfff4a0), r);
      }
    }
  }
  return c;
}

Canvas MakeExplosion(const ImageEntry& e) {
  Canvas c = NewSheet(e);
  for (int i = 0; i < e.cells; ++i) {
    Rect r = CellRect(e, i);
    Vec m = Centre(r) + Vec{0, 4};
    // t assumes fourteen cells. grow reaches 1 at i = 4. fade holds 1 to i = 6 and then drops 1/7
    // per cell, for example 4/7 at i = 10.
    float t = i / 13.0f;
    float grow = std::min(1.0f, (i + 1) / 5.0f);
    float fade = i < 7 ? 1.0f : 1.0f - (i - 7) / 7.0f;
    // Smoke puffs.
    for (int k = 0; k < 7; ++k) {
      float a = k * 0.9f + 0.3f;
      Vec p = m + Vec{std::cos(a), std::sin(a) * 0.8f - 0.2f} * (12 + 22 * grow) + Vec{0, -10 * t};
      float rad = (8 + 8 * grow) * (0.8f + 0.2f * (k % 3));
      // Each puff's style is built by an immediately invoked lambda, so the colour and fade are
      // worked out per puff.
      c.Draw(CircleShape(p, rad), [&] {
        Style s;
        s.fill = WithAlpha(Mix(Rgb(0x5a4a48), Rgb(0x2a2224), t), 0.9f * fade);
        s.outlineWidth = 0, s.shadow = 0.75f, s.shadowDepth = 4, s.highlight = 1.2f;
        return s;
      }(), r);
    }
    // Fireball.
    if (i < 10) {
      // The fireball stays solid for i = 0..2 and then fades to 1/7 at i = 9. It would reach zero
      // at i = 10, which the guard excludes.
      float f = i < 3 ? 1.0f : 1.0f - (i - 3) / 7.0f;
      float rad = 14 + 20 * grow;
      c.Draw(Star(m, 8, rad, rad * 0.7f, i * 0.3f), [&] {
        Style s;
        s.fill = WithAlpha(Rgb(0xff7a20), f);
        s.outline = WithAlpha(Rgb(0xb02a10), f), s.outlineWidth = 1.5f, s.highlight = 1.4f, s.highlightDepth = 4;
        return s;
      }(), r);
      c.Fill(CircleShape(m, rad * 0.55f), WithAlpha(Rgb(0xffd040), f), r);
      c.Glow(m, rad * 0.7f, WithAlpha(Rgb(0xffffff), f), r, true);
    }
    // Only the first two cells get the large white flash.
    if (i < 2) c.Glow(m, 40, Rgb(0xffffff, 0.9f), r, true);
  }
  return c;
}

Canvas MakeKo(const ImageEntry& e) {
  Canvas c = NewSheet(e);
  for (int i = 0; i < e.cells; ++i) {
    Rect r = CellRect(e, i);
    Vec m = Centre(r);
    c.Glow(m, 18, Rgb(0xffe080, 0.8f), r, true);
    Style s;
    s.fill = Rgb(0xfff4c0), s.outline = Rgb(0xd07010), s.outlineWidth = 1.5f, s.highlight = 1.3f;
    // The points grow and the outer radius shrinks as i rises (4 points at 12, 7 points at 9), and
    // at i = 7 the outer radius equals the inner 5.
    c.Draw(Star(m, 4 + i, 12 - i, 5, i * 0.4f), s, r);
    c.Fill(CircleShape(m, 3), Rgb(0xffffff), r);
  }
  return c;
}

Canvas MakeShotDamage(const ImageEntry& e) {
  Canvas c = NewSheet(e);
  for (int i = 0; i < e.cells; ++i) {
    Rect r = CellRect(e, i);
    Vec m = Centre(r);
    // f drops 0.2 per cell, reaching 0 at i = 5, for example 0.6 at i = 2.
    float f = 1.0f - i / 5.0f;
    c.Glow(m, 12 + 5 * i, WithAlpha(Rgb(0xfff0a0), f), r, true);
    if (i < 3) c.Fill(Star(m, 6, 10 + 5 * i, 4 + i, i * 0.5f), WithAlpha(Rgb(0xffffff), f), r);
    // The ring widens 4.5 per cell while its width thins 0.2 per cell.
    c.Draw(RingShape(m, 6 + 4.5f * i, 1.6f - 0.2f * i), NoOutline(WithAlpha(Rgb(0xffd040), f)), r);
    for (int k = 0; k < 6; ++k) {
      Vec d = Rotate({1, 0}, k * Pi / 3 + 0.3f);
      // Six rays, Pi/3 apart, start at 8 + 4i and end at 14 + 5i from the centre.
      c.Line(m + d * (8 + 4 * i), m + d * (14 + 5 * i), 2.0f, WithAlpha(Rgb(0xffe080), f), r);
    }
  }
  return c;
}

Canvas MakeHealEffect(const ImageEntry& e) {
  Canvas c = NewSheet(e);
  for (int i = 0; i < e.cells; ++i) {
    Rect r = CellRect(e, i);
    float t = i / 7.0f;
    // fade holds 1 until i = 4 and then falls a quarter per cell, 0.75 at i = 5 and 0 at i = 8.
    float fade = i < 5 ? 1.0f : 1.0f - (i - 4) / 4.0f;
    // A column of green light rising from the panel.
    for (int y = r.y; y < r.y + r.h; ++y) {
      float v = float(y - r.y) / r.h;
      for (int x = r.x + 14; x < r.x + 82; ++x) {
        // u is 0 at x = r.x + 48 and 1 at the column's edges r.x + 14 and r.x + 82. The light is
        // strongest in the middle and, since v grows downward, brightest at the bottom of the
        // cell.
        float u = std::fabs(x - (r.x + 48.0f)) / 34;
        float a = (1 - u * u) * (0.15f + 0.35f * v) * fade;
        if (a > 0) c.AddLight(x, y, Rgb(0x60ff90), a);
      }
    }
    for (int k = 0; k < 7; ++k) {
      float x = r.x + 18 + (k * 37) % 60;
      // The crosses rise 120 per unit of t and wrap every 110, so each climbs back from near the
      // bottom.
      float y = r.y + r.h - 10 - std::fmod(k * 23.0f + t * 120, 110.0f);
      float size = 4 + (k % 3);
      Color col = WithAlpha(Rgb(k % 2 ? 0xb0ffc0 : 0xffffff), fade);
      // Two crossed boxes make a plus sign.
      c.Fill(BoxShape({x, y}, size, size * 0.33f), col, r);
      c.Fill(BoxShape({x, y}, size * 0.33f, size), col, r);
    }
    // The floor glow grows from 0.6 to 1.0 of its size as t reaches 1.
    c.Draw(EllipseShape({r.x + 48.0f, r.y + 106.0f}, 36 * (0.6f + 0.4f * t), 9 * (0.6f + 0.4f * t)),
           NoOutline(WithAlpha(Rgb(0x90ffb0), 0.5f * fade)), r);
  }
  return c;
}

Canvas MakeBarrier(const ImageEntry& e) {
  Canvas c = NewSheet(e);
  for (int i = 0; i < e.cells; ++i) {
    Rect r = CellRect(e, i);
    Vec m = Centre(r) + Vec{0, 4};
    // A bubble: a rim of light, a soft fill, moving sheen bands.
    for (int y = r.y; y < r.y + r.h; ++y) {
      for (int x = r.x; x < r.x + r.w; ++x) {
        Vec p = Vec{x + 0.5f, y + 0.5f} - m;
        // d is the distance from the bubble centre normalised to a 56 by 60 ellipse, and any pixel
        // beyond 1.02 is skipped.
        float d = Length({p.x / 56, p.y / 60});
        if (d > 1.02f) continue;
        // rim = d^6 keeps the inside faint and the edge bright: d = 0.5 gives about 0.016, and d =
        // 0.9 gives about 0.53.
        float rim = std::pow(std::min(d, 1.0f), 6.0f);
        float band = 0.5f + 0.5f * std::sin((p.x * 0.7f + p.y) * 0.11f + i * 1.26f);
        float a = 0.12f + 0.55f * rim + 0.12f * band * band * band;
        // Between d = 1.0 and 1.02 the alpha falls linearly to zero, which softens the outer edge.
        if (d > 1) a *= (1.02f - d) / 0.02f;
        c.Blend(x, y, Mix(Rgb(0x60c8ff), Rgb(0xe0f8ff), rim), a);
      }
    }
    c.Fill(EllipseShape(m + Vec{-22, -30}, 14, 7, -0.6f), Rgb(0xffffff, 0.55f), r);
    for (int k = 0; k < 3; ++k) {
      float a = i * 1.25f + k * 2.1f;
      Sparkle(c, m + Vec{std::cos(a) * 50, std::sin(a) * 54}, 3.5f, Rgb(0xe0f8ff), r);
    }
  }
  return c;
}

Canvas MakePoison(const ImageEntry& e) {
  Canvas c = NewSheet(e);
  for (int i = 0; i < e.cells; ++i) {
    Rect r = CellRect(e, i);
    for (int k = 0; k < 6; ++k) {
      // Each bubble is offset by 0.37 per index and advances 0.2 per cell, so the pattern repeats
      // every five cells. As phase goes from 0 to 1 a bubble rises 62, grows from radius 3 to 7
      // and fades to alpha 0.4.
      float phase = std::fmod(k * 0.37f + i / 5.0f, 1.0f);
      float x = r.x + 30 + (k * 23) % 48 + 4 * std::sin(phase * 6 + k);
      float y = r.y + 70 - phase * 62;
      float rad = 3 + 4 * phase;
      float a = 1 - phase * 0.6f;
      Style s;
      s.fill = WithAlpha(Rgb(k % 2 ? 0xa050d0 : 0x80d040), a);
      s.outline = WithAlpha(Rgb(0x301040), a), s.outlineWidth = 1.2f, s.highlight = 1.5f, s.highlightDepth = 1.5f;
      c.Draw(CircleShape({x, y}, rad), s, r);
    }
    // A small skull that bobs above the head.
    Vec sk = {r.x + 56.0f, r.y + 18.0f + (i % 2) * 2.0f};
    c.Draw(CircleShape(sk, 7), Flat(Rgb(0xd8c8f0), 1.2f), r);
    c.Fill(BoxShape(sk + Vec{0, 6}, 4, 3, 1), Rgb(0xd8c8f0), r);
    c.Fill(CircleShape(sk + Vec{-2.5f, 0}, 1.8f), Rgb(0x401050), r);
    c.Fill(CircleShape(sk + Vec{2.5f, 0}, 1.8f), Rgb(0x401050), r);
  }
  return c;
}

Canvas MakeConfusion(const ImageEntry& e) {
  Canvas c = NewSheet(e);
  for (int i = 0; i < e.cells; ++i) {
    Rect r = CellRect(e, i);
    Vec m = {r.x + 56.0f, r.y + 38.0f};
    for (int k = 0; k < 36; ++k) {
      float a0 = k * Pi / 18, a1 = a0 + Pi / 18;
      // Thirty-six short segments trace the 28 by 7 ellipse that the stars travel on.
      c.Line(m + Vec{std::cos(a0) * 28, std::sin(a0) * 7}, m + Vec{std::cos(a1) * 28, std::sin(a1) * 7}, 1.2f, Rgb(0xfff0a0, 0.5f), r);
    }
    for (int k = 0; k < 3; ++k) {
      // Three stars sit 120 degrees apart and advance 2Pi/5 per cell, so the orbit repeats every
      // five cells.
      float a = i * 2 * Pi / 5 + k * 2 * Pi / 3;
      Vec p = m + Vec{std::cos(a) * 28, std::sin(a) * 7};
      // With y downward, stars on the lower, near half of the ellipse draw at up to full size, and
      // those at the top shrink to half.
      float depth = 0.75f + 0.25f * std::sin(a);
      Style s;
      s.fill = Rgb(k == 1 ? 0x80e0ff : 0xffe040), s.outline = Ink, s.outlineWidth = 1.2f, s.highlight = 1.4f;
      c.Draw(Star(p, 5, 7 * depth, 3 * depth, a), s, r);
    }
  }
  return c;
}

Canvas MakePanelChange(const ImageEntry& e) {
  Canvas c = NewSheet(e);
  for (int i = 0; i < e.cells; ++i) {
    Rect r = CellRect(e, i);
    Vec m = {r.x + 60.0f, r.y + 37.0f};
    Shape slab = BoxShape(m, 47, 29, 5);
    if (i <= 4) {
      // The new panel falling into place: a bright slab with a trail above.
      float a = 0.55f + 0.1f * i;
      c.Draw(slab, [&] {
        Style s;
        s.fill = Rgb(0xc8f0ff, a), s.outline = Rgb(0xffffff), s.outlineWidth = 2, s.highlight = 1.3f;
        return s;
      }(), r);
      for (int k = 0; k < 4; ++k) {
        float x = m.x - 36 + k * 24;
        // Four trail lines run from the cell's top edge down to just above the slab.
        c.Line({x, float(r.y)}, {x, m.y - 26}, 2, Rgb(0xffffff, 0.35f), r);
      }
      if (i == 4) c.Glow(m, 60, Rgb(0xffffff, 0.9f), r, true);
    } else {
      // Landed: a flash ring spreads and fades.
      float t = (i - 5) / 5.0f;
      float f = 1 - t;
      c.Fill(slab, Rgb(0xffffff, 0.5f * f), r);
      for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
          float d = slab.Distance({x + 0.5f, y + 0.5f});
          // A pixel lights where slab.Distance lies within 2.5 of 10t, so the ring moves out 2 per
          // cell.
          float ring = std::fabs(d - 10 * t) < 2.5f ? 1.0f : 0.0f;
          if (ring > 0) c.AddLight(x, y, Rgb(0xbff0ff), 0.9f * f);
        }
      }
      for (int k = 0; k < 5; ++k) {
        Vec p = m + Vec{-40.0f + k * 20, -20.0f - 16 * t - (k % 2) * 6};
        Sparkle(c, p, 4 * f + 1, Rgb(0xffffff), r);
      }
    }
  }
  return c;
}

Canvas MakeHalfDamage(const ImageEntry& e) {
  Canvas c = NewSheet(e);
  for (int i = 0; i < e.cells; ++i) {
    Rect r = CellRect(e, i);
    float t = i / 7.0f;
    // f holds 1 to i = 4 and reaches 0 at i = 8, while the badge centre rises 20 as t reaches 1.
    float f = i < 5 ? 1.0f : 1.0f - (i - 4) / 4.0f;
    Vec m = {r.x + 48.0f, r.y + 60.0f - 20 * t};
    c.Glow(m, 40, WithAlpha(Rgb(0xfff0a0), 0.6f * f), r, true);
    Style s;
    s.fill = WithAlpha(Rgb(0xf0d060), f), s.outline = WithAlpha(Ink, f), s.outlineWidth = 1.6f, s.highlight = 1.4f;
    // Six points form the shield badge around m, 36 wide and 44 tall.
    c.Draw(PolygonShape({m + Vec{0, -22}, m + Vec{18, -15}, m + Vec{15, 8}, m + Vec{0, 22}, m + Vec{-15, 8}, m + Vec{-18, -15}}), s, r);
    DrawText(c, "1/2", m.x, m.y - 10, TextStyle{16, WithAlpha(Rgb(0xffffff), f), WithAlpha(Rgb(0xfff0c0), f), WithAlpha(Ink, f), 1, true}, r,
             Align::Centre);
    for (int k = 0; k < 4; ++k) {
      // Four sparkles circle the badge on a 34 by 26 ellipse, turning 0.5 rad per cell and
      // shrinking with f.
      float a = k * Pi / 2 + i * 0.5f;
      Sparkle(c, m + Vec{std::cos(a) * 34, std::sin(a) * 26}, 3.5f * f + 0.5f, Rgb(0xfff8d0), r);
    }
  }
  return c;
}

}  // namespace assetgen
