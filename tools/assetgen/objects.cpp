// What the special attacks, special moves and charged shots send across the
// field: bombs, the long sword, blocks, the punch, whirlwinds, bamboo spears,
// missiles, meteors, the blade, slashes, the homing shot, the wave, the
// dream sword and the shuriken.
#include <cmath>

#include "tools/assetgen/assets.h"
#include "tools/assetgen/characters.h"

namespace assetgen {

namespace {

// Dark outline colour shared by every Style that Shaded builds.
const Color Ink = {0.06f, 0.05f, 0.09f, 1};

// Fills in outline, shadow and highlight settings on a default Style. All other fields keep their
// defaults, and outline sets the stroke width.
Style Shaded(Color fill, float outline = 1.6f) {
  Style s;
  s.fill = fill, s.outline = Ink, s.outlineWidth = outline;
  s.shadow = 0.7f, s.shadowDepth = 3, s.highlight = 1.35f, s.highlightDepth = 2;
  return s;
}

// A crescent slash arc around o from angle a0 to a1 (radians, 0 = up, clockwise).
void SlashArc(Canvas& c, Vec o, float radius, float width, float a0, float a1, Color col, float alpha, Rect clip) {
  // The arc is drawn as 24 straight segments. Each segment's width follows a sine of its midpoint,
  // so the crescent tapers to nothing at both ends and is widest halfway: segment 12 has midpoint
  // 12.5/24, about 0.52, where the sine is nearly 1. Each segment is laid twice, first as a wide
  // coloured band at 60% of alpha and then as a white core at half the width.
  int n = 24;
  for (int k = 0; k < n; ++k) {
    float t = float(k) / n, u = float(k + 1) / n;
    float w = width * std::sin(Pi * (t + u) / 2);
    Vec p = o + Rotate({0, -radius}, a0 + (a1 - a0) * t), q = o + Rotate({0, -radius}, a0 + (a1 - a0) * u);
    c.Line(p, q, w + 2, WithAlpha(col, alpha * 0.6f), clip);
    c.Line(p, q, w * 0.5f, WithAlpha(Rgb(0xffffff), alpha), clip);
  }
}

}  // namespace

// Four cells share the same bomb drawing and differ only in body colour. Every cell except cell 0
// also gets a white ring.
Canvas MakeBomb(const ImageEntry& e) {
  Canvas c = NewSheet(e);
  const int body[4] = {0x30303a, 0x7a3aa0, 0xc0a020, 0x2a9a8a};
  for (int i = 0; i < 4; ++i) {
    Rect r = CellRect(e, i);
    Vec m = {r.x + 20.0f, r.y + 22.0f};
    c.Draw(CircleShape(m, 13), Shaded(Rgb(body[i]), 1.8f), r);
    c.Fill(CircleShape(m + Vec{-4, -5}, 3.5f), Rgb(0xffffff, 0.5f), r);
    c.Draw(BoxShape(m + Vec{4, -12}, 3.5f, 2.5f, 1, 0.5f), Flat(Rgb(0x707880), 1.2f), r);
    c.Line(m + Vec{6, -14}, m + Vec{10, -18}, 1.6f, Rgb(0xc8a060), r);
    // The spark glow sits at the tip of the fuse line.
    c.Glow(m + Vec{10, -18}, 5, Rgb(0xffd040), r, true);
    if (i > 0) c.Draw(RingShape(m, 8, 1.2f), NoOutline(Rgb(0xffffff, 0.7f)), r);
  }
  return c;
}

// Four frames: frame 0 draws a short 150 px blade, the others the full 228 px, and f fades every
// colour of frame 3 to 55% alpha.
Canvas MakeLongSword(const ImageEntry& e) {
  Canvas c = NewSheet(e);
  for (int i = 0; i < 4; ++i) {
    Rect r = CellRect(e, i);
    float y = r.y + 27.0f;
    float len = i == 0 ? 150.0f : 228.0f;
    float f = i == 3 ? 0.55f : 1.0f;
    float x0 = r.x + 8.0f;
    // The glow is centred 60% of the way along the blade, so it follows the blade length of each
    // frame.
    c.Glow({x0 + len * 0.6f, y}, 60, WithAlpha(Rgb(0x90d0ff), 0.45f * f), r, true);
    // Hilt, guard, blade with a bright edge.
    c.Draw(CapsuleShape({x0, y}, {x0 + 16, y}, 3, 3), Shaded(WithAlpha(Rgb(0x5a3420), f)), r);
    c.Draw(BoxShape({x0 + 19, y}, 3, 11, 1.5f), Shaded(WithAlpha(Rgb(0xd8b040), f)), r);
    // The blade is 14 px wide at the guard and narrows to 12 px, 14 px before the point at x0 +
    // len.
    c.Draw(PolygonShape({{x0 + 22, y - 7}, {x0 + len - 14, y - 6}, {x0 + len, y}, {x0 + len - 14, y + 6}, {x0 + 22, y + 7}}),
           Shaded(WithAlpha(Rgb(0xdfe8f4), f)), r);
    c.Line({x0 + 24, y - 2}, {x0 + len - 16, y - 2}, 1.5f, WithAlpha(Rgb(0xffffff), f), r);
    // Only the two middle frames get speed lines and a flash at the tip.
    if (i == 1 || i == 2) {
      for (int k = 0; k < 4; ++k) {
        // With k - 1.5 the four lines fall 18 and 6 px above and below the blade's centre line.
        float yy = y + (k - 1.5f) * 12;
        c.Line({x0 + 40.0f + k * 20, yy}, {x0 + 120.0f + k * 25, yy}, 1.5f, Rgb(0xe0f4ff, 0.6f), r);
      }
      c.Glow({x0 + len, y}, 14, Rgb(0xffffff, 0.9f), r, true);
    }
  }
  return c;
}

// Each cell raises the block a little further. Cell i shows (i + 1) / cells of its 104 px height,
// so with 4 cells that is 26, 52, 78 and 104 px, and only the last cell shows it whole.
Canvas MakeBlock(const ImageEntry& e) {
  Canvas c = NewSheet(e);
  for (int i = 0; i < e.cells; ++i) {
    Rect r = CellRect(e, i);
    float shown = 104.0f * (i + 1) / e.cells;
    // The block is drawn on its own canvas, so cutting a window from it clips the part still under
    // the floor instead of squashing it.
    Canvas block(80, 104);
    Rect all = block.All();
    // A stone block with iron bands, drawn whole, then only its emerging top shown.
    block.Draw(BoxShape({40, 50}, 34, 46, 5), Shaded(Rgb(0x8a8478), 2), all);
    block.Draw(BoxShape({40, 20}, 34, 16, 4), Shaded(Rgb(0xa8a294), 2), all);
    for (int k = 0; k < 2; ++k) block.Draw(BoxShape({40, 44.0f + 30 * k}, 35, 4, 1.5f), Shaded(Rgb(0x5a6470), 1.2f), all);
    for (int k = 0; k < 4; ++k) block.Draw(CircleShape({12.0f + k * 19, 44.0f}, 1.8f), Flat(Rgb(0xc8d0d8), 0.8f), all);
    block.Line({20, 62}, {32, 70}, 1.2f, Rgb(0x4a463e), all);
    block.Line({32, 70}, {28, 84}, 1.2f, Rgb(0x4a463e), all);
    // The top slice of the block is pasted so its lower edge meets the bottom of the cell, which
    // makes the block appear to rise out of the floor.
    int top = int(104 - shown);
    c.PasteWindow(block, {0, 0, 80, int(shown)}, r.x, r.y + top);
    // Dust puffs are drawn along the floor in every frame except the last.
    if (i < e.cells - 1) {
      for (int k = 0; k < 5; ++k) {
        float x = r.x + 10.0f + k * 15;
        c.Draw(CircleShape({x, r.y + 100.0f - (k % 2) * 3}, 4.0f + (k % 3)), NoOutline(Rgb(0xb0a890, 0.8f)), r);
      }
    }
  }
  return c;
}

// Two cells, one per team colour, each showing a forearm and fist punching to the right with a
// trail behind it.
Canvas MakeSmash(const ImageEntry& e) {
  Canvas c = NewSheet(e);
  for (int i = 0; i < 2; ++i) {
    Rect r = CellRect(e, i);
    Vec fist = {r.x + 214.0f, r.y + 58.0f};
    Color trail = TeamColor(i);
    // Five trail lines, 11 px apart, start further right as k rises, and their alpha climbs from
    // 0.35 to 0.75.
    for (int k = 0; k < 5; ++k) {
      float yy = fist.y + (k - 2) * 11;
      c.Line({r.x + 96.0f + k * 8, yy}, {fist.x - 30, yy}, 3, WithAlpha(trail, 0.35f + 0.1f * k), r);
    }
    c.Draw(CapsuleShape({r.x + 104.0f, fist.y + 2}, fist + Vec{-16, 0}, 7, 10), Shaded(Rgb(0xe8b48a)), r);
    c.Glow(fist + Vec{12, 0}, 44, Rgb(0xffa040, 0.7f), r, true);
    c.Draw(CapsuleShape(fist + Vec{-14, 0}, fist + Vec{6, 0}, 16, 22), Shaded(Rgb(0xf08a2a), 2), r);
    for (int k = 0; k < 3; ++k) c.Line(fist + Vec{12.0f, -12.0f + k * 11}, fist + Vec{24.0f, -12.0f + k * 11}, 2, Rgb(0x8a4010), r);
    c.Draw(RingShape(fist + Vec{26, 0}, 24, 2.5f), NoOutline(Rgb(0xfff0c0, 0.8f)), r);
  }
  return c;
}

// The whirlwind is stacked from 9 ellipses. They run from t = 0 at the bottom (r.y + 112, 8 px
// wide) to t = 1 near the top (r.y + 12, 34 px wide).
Canvas MakeKogarashi(const ImageEntry& e) {
  Canvas c = NewSheet(e);
  for (int i = 0; i < e.cells; ++i) {
    Rect r = CellRect(e, i);
    for (int k = 0; k < 9; ++k) {
      float t = k / 8.0f;
      float y = r.y + 112 - t * 100;
      float w = 8 + 26 * t;
      // The sway phase shifts by 2.1 radians per cell, so successive frames bend the column
      // differently and it appears to wobble.
      float sway = std::sin(t * 5 + i * 2.1f) * 5;
      c.Draw(EllipseShape({r.x + 36 + sway, y}, w * 0.8f, 3 + 2 * t), NoOutline(Rgb(0x70d0a0, 0.25f)), r);
      c.Stroke(EllipseShape({r.x + 36 + sway, y}, w, 5 + 3 * t), 2.2f, Rgb(0xe8fff0, 0.85f), r);
    }
    // Four leaves are placed around the column, and each frame shifts their angles by 1.3 radians.
    for (int k = 0; k < 4; ++k) {
      float a = k * 1.7f + i * 1.3f;
      Vec p = {r.x + 36 + std::cos(a) * 26, r.y + 30.0f + k * 20};
      c.Draw(EllipseShape(p, 4, 2, a), Shaded(Rgb(k % 2 ? 0x60b040 : 0xc0a040), 1), r);
    }
  }
  return c;
}

// This sprite is a fixed 128 x 44 image drawn without a sheet, and the entry is ignored.
Canvas MakeBambooSpear(const ImageEntry&) {
  Canvas c(128, 44);
  Rect all = c.All();
  // Three poles bound together, the cut points to the left.
  for (int k = 0; k < 3; ++k) {
    float y = 12.0f + k * 10;
    // The middle pole starts 8 px further left than the outer two.
    float x0 = 4.0f + (k == 1 ? 0 : 8);
    // The slanted cut runs from the point at x0 to full thickness at x0 + 18, then the pole
    // continues to the right edge.
    c.Draw(PolygonShape({{x0, y}, {x0 + 18, y - 4}, {127, y - 4}, {127, y + 4}, {x0 + 18, y + 4}}), Shaded(Rgb(0x6ab040), 1.4f), all);
    for (int n = 0; n < 3; ++n) c.Line({x0 + 40.0f + n * 30, y - 4}, {x0 + 40.0f + n * 30, y + 4}, 1.6f, Rgb(0x3a6a20), all);
    c.Line({x0 + 20, y - 1.5f}, {126, y - 1.5f}, 1, Rgb(0xc8f0a0, 0.7f), all);
  }
  // Binding band across all three poles.
  c.Draw(BoxShape({100, 22}, 4, 16, 1.5f), Shaded(Rgb(0xc89a60), 1.2f), all);
  return c;
}

// Two cells share one missile. Only the team colour of the nose and fins changes, and a flame sits
// at the tail on the left.
Canvas MakeMissile1(const ImageEntry& e) {
  Canvas c = NewSheet(e);
  for (int i = 0; i < 2; ++i) {
    Rect r = CellRect(e, i);
    float y = r.y + 8.0f;
    c.Glow({r.x + 16.0f, y}, 16, Rgb(0xffa030, 0.9f), r, true);
    c.Fill(PolygonShape({{r.x + 2.0f, y}, {r.x + 26.0f, y - 5}, {r.x + 26.0f, y + 5}}), Rgb(0xffe080), r);
    c.Draw(CapsuleShape({r.x + 28.0f, y}, {r.x + 76.0f, y}, 5, 5), Shaded(Rgb(0xe8e4d8), 1.2f), r);
    c.Draw(PolygonShape({{r.x + 76.0f, y - 5}, {r.x + 90.0f, y}, {r.x + 76.0f, y + 5}}), Shaded(TeamColor(i), 1.2f), r);
    c.Draw(PolygonShape({{r.x + 28.0f, y - 4}, {r.x + 36.0f, y - 4}, {r.x + 30.0f, y - 8}, {r.x + 24.0f, y - 8}}), Shaded(TeamColor(i), 1), r);
    c.Draw(PolygonShape({{r.x + 28.0f, y + 4}, {r.x + 36.0f, y + 4}, {r.x + 30.0f, y + 8}, {r.x + 24.0f, y + 8}}), Shaded(TeamColor(i), 1), r);
  }
  return c;
}

// A rock heading down and to the right, with a trail of six glows set behind the head along -dir.
// The radius shrinks from 14 to 9, and the two nearest glows are yellow rather than orange.
Canvas MakeMissile2(const ImageEntry& e) {
  Canvas c = NewSheet(e);
  for (int i = 0; i < 2; ++i) {
    Rect r = CellRect(e, i);
    Vec head = {r.x + 52.0f, r.y + 52.0f};
    // Components of about 0.7071 make dir a unit vector at 45 degrees.
    Vec dir = Vec{0.7071f, 0.7071f};
    for (int k = 0; k < 6; ++k) {
      Vec p = head - dir * (10.0f + k * 7);
      c.Glow(p, 14 - k, Rgb(k < 2 ? 0xffe080 : 0xff7020, 0.8f), r, true);
    }
    c.Draw(CircleShape(head, 11), Shaded(Rgb(0x7a5040), 1.8f), r);
    c.Fill(CircleShape(head + Vec{-3, -3}, 4), Rgb(0xb08060), r);
    c.Draw(RingShape(head, 12, 1.5f), NoOutline(WithAlpha(TeamColor(i), 0.9f)), r);
    c.Glow(head + dir * 6, 10, Rgb(0xffd080, 0.8f), r, true);
  }
  return c;
}

Canvas MakeWave(const ImageEntry& e) {
  // Gunmar's crescent blade, spinning as it flies.
  Canvas c = NewSheet(e);
  for (int i = 0; i < e.cells; ++i) {
    Rect r = CellRect(e, i);
    Vec m = {r.x + 40.0f, r.y + 44.0f};
    // Each cell turns the blade a further 45 degrees.
    float spin = i * Pi / 4;
    c.Glow(m, 34, Rgb(0xa0f060, 0.4f), r, true);
    SlashArc(c, m, 28, 7, spin + 2.2f, spin + 4.6f, Rgb(0xa0f060), 0.6f, r);
    Shape blade;
    blade.kind = Shape::Polygon;
    // The outer edge takes 7 points at radius 26 over 2.4 radians. The inner edge returns over 7
    // points at radius 14, spanning 1.8 radians and shifted 6 px sideways, which closes the
    // crescent.
    for (int k = 0; k <= 6; ++k) blade.pts[blade.count++] = m + Rotate({0, -26}, spin - 1.2f + k * 0.4f);
    for (int k = 6; k >= 0; --k) blade.pts[blade.count++] = m + Rotate({0, -14}, spin - 0.9f + k * 0.3f) + Rotate({6, 0}, spin);
    c.Draw(blade, Shaded(Rgb(0xdde4ec), 1.6f), r);
    c.Draw(CircleShape(m, 5), Shaded(Rgb(0x7a5030), 1.2f), r);
  }
  return c;
}

// Four frames of two nested slash arcs. Frame 0 uses 60% reach for width and sweep, and frame 3 is
// faded to half alpha.
Canvas MakeWideSword(const ImageEntry& e) {
  Canvas c = NewSheet(e);
  for (int i = 0; i < 4; ++i) {
    Rect r = CellRect(e, i);
    Vec o = {r.x + 8.0f, r.y + 86.0f};
    float f = i == 3 ? 0.5f : 1.0f;
    float reach = i == 0 ? 0.6f : 1.0f;
    c.Glow({r.x + 60.0f, r.y + 86.0f}, 70, WithAlpha(Rgb(0xb0e0ff), 0.35f * f), r, true);
    SlashArc(c, o, 76, 22 * reach, 0.25f, 0.25f + 2.6f * reach, Rgb(0x90d0ff), f, r);
    SlashArc(c, o, 60, 10 * reach, 0.45f, 0.45f + 2.2f * reach, Rgb(0xd0f0ff), 0.8f * f, r);
  }
  return c;
}

Canvas MakeSpecialChargeShot(const ImageEntry& e) {
  Canvas c = NewSheet(e);
  for (int i = 0; i < 4; ++i) {
    Rect r = CellRect(e, i);
    Vec m = {r.x + 25.0f, r.y + 25.0f};
    // For i = 0 to 3, sin(i * pi / 2) is 0, 1, 0 and -1, so pulse is 0.5, 1, 0.5 and 0. The core
    // and the glow swell and shrink over the four frames.
    float pulse = 0.5f + 0.5f * std::sin(i * Pi / 2);
    c.Glow(m, 22 + 3 * pulse, Rgb(0x40f0d0, 0.8f), r, true);
    c.Draw(CircleShape(m, 9 + 2 * pulse), Flat(Rgb(0xb0fff0), 1.2f), r);
    c.Fill(CircleShape(m + Vec{-2, -2}, 4), Rgb(0xffffff), r);
    for (int k = 0; k < 3; ++k) {
      // Three sparks sit 120 degrees apart at radius 17, and each frame rotates them 90 degrees.
      float a = i * Pi / 2 + k * 2 * Pi / 3;
      c.Fill(CircleShape(m + Vec{std::cos(a), std::sin(a)} * 17, 2.2f), Rgb(0xe0fff8), r);
    }
  }
  return c;
}

// The wave is painted one pixel at a time. Columns set the crest height and rows fill from the
// cell bottom up to it, and cells repeat every 8 phases.
Canvas MakeRitasize(const ImageEntry& e) {
  // Gears' wave: a surging crest of teal energy rolling along the panels.
  Canvas c = NewSheet(e);
  for (int i = 0; i < e.cells; ++i) {
    Rect r = CellRect(e, i);
    int k = i % 8;
    float phase = k * 2 * Pi / 8;
    c.Glow({r.x + 88.0f, r.y + 52.0f}, 90, Rgb(0x40f0d0, 0.35f), r, true);
    for (int x = r.x; x < r.x + r.w; ++x) {
      float u = float(x - r.x) / r.w;
      // env is 0 at both cell edges and 1 in the middle, so the crest rises from 10 px to 58 px.
      float env = std::sin(Pi * u);
      // The ripple scales the height between 70% and 100%, and the phase moves it from cell to
      // cell.
      float h = (10 + 48 * env * env) * (0.85f + 0.15f * std::sin(u * 14 + phase));
      for (int y = r.y; y < r.y + r.h; ++y) {
        float v = float(r.y + r.h - y);
        // Pixels more than 1 px above the crest are skipped.
        if (v > h + 1) continue;
        float t = v / h;
        // The colour runs quadratically from deep teal at the bottom to near-white at the crest.
        Color col = Mix(Rgb(0x0e7a80), Rgb(0xd8fff8), t * t);
        // edge falls from 1 to 0 as v goes from h to h + 1, which softens the crest line.
        float edge = std::min(1.0f, h + 1 - v);
        c.Blend(x, y, col, (0.7f + 0.3f * t) * edge);
      }
    }
    // Foam along the crest.
    for (int s = 0; s < 9; ++s) {
      // Each phase step slides the foam by 1/16 of the width, and fmod wraps it back to the left
      // edge.
      float u = std::fmod(s / 9.0f + k / 16.0f, 1.0f);
      float env = std::sin(Pi * u);
      // The foam follows the crest without the ripple, so it can sit slightly off the painted
      // edge.
      float h = 10 + 48 * env * env;
      Vec p = {r.x + u * r.w, r.y + r.h - h + 2};
      c.Fill(CircleShape(p, 2.5f + 2 * env), Rgb(0xffffff, 0.9f), r);
    }
  }
  return c;
}

Canvas MakeDreamSword(const ImageEntry& e) {
  // A giant sword of light that falls across two columns and three rows:
  // it appears high, cuts down and leaves a fading arc.
  Canvas c = NewSheet(e);
  // Frame 0 shows the sword raised at -0.35 radians with no arc. Frames 1 to 3 swing it down and
  // draw the cut, and frame 3 is faded.
  for (int i = 0; i < 4; ++i) {
    Rect r = CellRect(e, i);
    float f = i == 3 ? 0.45f : 1.0f;
    const float angles[4] = {-0.35f, 0.45f, 1.05f, 1.15f};
    float ang = angles[i];
    Vec pivot = {r.x + 20.0f, r.y + 22.0f};
    // dir runs along the blade and n across it. The blade, guard and grip are all built from these
    // two vectors.
    Vec dir = Rotate({1, 0}, ang);
    Vec n = {-dir.y, dir.x};
    if (i >= 1) {
      // The cut: a broad crescent swept from the top.
      SlashArc(c, pivot, 150, 30, 1.2f, Pi / 2 + ang, Rgb(0xc090ff), 0.75f * f, r);
      SlashArc(c, pivot, 118, 14, 1.35f, Pi / 2 + ang - 0.05f, Rgb(0xf0d8ff), 0.7f * f, r);
    }
    c.Glow(pivot + dir * 95, 90, WithAlpha(Rgb(0xb080ff), 0.45f * f), r, true);
    // The guard is 26 px from the pivot and the tip is 196 px out.
    Vec guard = pivot + dir * 26, tip = pivot + dir * 196;
    Style blade;
    blade.fill = WithAlpha(Rgb(0xf0e4ff), 0.95f * f), blade.outline = WithAlpha(Rgb(0x7a40d0), f), blade.outlineWidth = 2.5f;
    blade.highlight = 1.3f, blade.shadow = 0.85f;
    // The blade is 26 px wide at the guard and 22 px wide 30 px before the tip, where it narrows
    // to a point.
    c.Draw(PolygonShape({guard + n * 13, tip - dir * 30 + n * 11, tip, tip - dir * 30 - n * 11, guard - n * 13}), blade, r);
    c.Line(guard + dir * 6, tip - dir * 34, 3, WithAlpha(Rgb(0xffffff), f), r);
    c.Draw(CapsuleShape(guard + n * 20, guard - n * 20, 4, 4), Shaded(WithAlpha(Rgb(0xf0c040), f)), r);
    c.Draw(CapsuleShape(pivot - dir * 4, guard, 4, 4), Shaded(WithAlpha(Rgb(0x6a3aa0), f)), r);
    c.Glow(guard, 16, WithAlpha(Rgb(0xffe0ff), f), r, true);
  }
  return c;
}

// Each cell rotates the star 15 degrees (pi / 12).
Canvas MakeShuriken(const ImageEntry& e) {
  Canvas c = NewSheet(e);
  for (int i = 0; i < e.cells; ++i) {
    Rect r = CellRect(e, i);
    Vec m = {r.x + 18.0f, r.y + 16.5f};
    // Four speed lines trail to the right of the star.
    for (int k = 0; k < 4; ++k) c.Line(m + Vec{12.0f + k * 10, -6.0f + k * 4}, m + Vec{40.0f + k * 14, -6.0f + k * 4}, 1.4f, Rgb(0xc8d8ff, 0.5f), r);
    float spin = i * Pi / 12;
    Shape star;
    star.kind = Shape::Polygon;
    // Eight points alternate between radius 14.5 and 4.5, making a four-pointed star.
    for (int k = 0; k < 8; ++k) star.pts[star.count++] = m + Rotate({0, k % 2 ? -4.5f : -14.5f}, spin + k * Pi / 4);
    c.Draw(star, Shaded(Rgb(0xa8b0c0), 1.4f), r);
    c.Fill(CircleShape(m, 2.5f), Rgb(0x202028), r);
  }
  return c;
}

}  // namespace assetgen
