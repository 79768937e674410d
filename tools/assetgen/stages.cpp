// Battle backgrounds. The battle draws the normal and light stages with a
// scrolling layer (StageNormal2, 320 px wide, wrapping left to right and
// shown mirrored on the right half), the fire and water stages as looping
// cells, the iron stage as a frame over a strip drifting down (repeating
// every 960 px) and the dark stage as one tall picture drifting up (repeating
// every 4128 px). Every moving picture here wraps without a seam.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/assets.h"

namespace assetgen {

namespace {

// Fractal noise with a period in both directions (pixels); cell must divide both.
float Fbm(float x, float y, int periodX, int periodY, int cell, uint32_t seed, int octaves = 3) {
  float sum = 0, amp = 0.5f, norm = 0;
  int c = cell;
  for (int o = 0; o < octaves && c >= 4; ++o) {
    sum += amp * PeriodicNoise(x / c, y / c, std::max(1, periodX / c), std::max(1, periodY / c), seed + o);
    norm += amp;
    amp *= 0.5f;
    c /= 2;
  }
  return sum / norm;
}

void Pixel(Canvas& c, int x, int y, Color col) {
  float* p = c.At(x, y);
  p[0] = col.r * col.a, p[1] = col.g * col.a, p[2] = col.b * col.a, p[3] = col.a;
}

}  // namespace

Canvas MakeStageNormal2(const ImageEntry&) {
  Canvas c(320, 480);
  Rect all = c.All();
  // Light streaks racing toward the centre; transparent between them.
  for (int k = 0; k < 46; ++k) {
    float y = 8 + Hash01(k, 1) * 464;
    float x = Hash01(k, 2) * 320;
    float len = 30 + Hash01(k, 3) * 120;
    float w = 1 + Hash01(k, 4) * 2.5f;
    Color col = Hash01(k, 5) < 0.5f ? Rgb(0x80d8ff) : Rgb(0xffffff);
    for (int wrap = -1; wrap <= 1; ++wrap) {
      float x0 = x + wrap * 320;
      for (int s = 0; s < 8; ++s) {
        float a = x0 + len * s / 8, b = x0 + len * (s + 1) / 8;
        c.Line({a, y}, {b, y}, w, WithAlpha(col, 0.15f + 0.1f * s), all);
      }
    }
  }
  // Soft horizontal bands.
  for (int y = 0; y < 480; ++y) {
    float band = 0.5f + 0.5f * std::sin(y * 0.045f);
    for (int x = 0; x < 320; ++x) c.Blend(x, y, Rgb(0x4090ff), 0.06f * band);
  }
  return c;
}

Canvas MakeStageNormal1(const ImageEntry&) {
  Canvas c(640, 480);
  Vec vanish = {320, 40};
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      Color col;
      if (y < 150) {
        // Sky: a deep blue veil that lets the streaks show through.
        float t = y / 150.0f;
        col = WithAlpha(Mix(Rgb(0x0a1030), Rgb(0x1a3a78), t), 0.55f + 0.2f * (1 - t));
      } else {
        // Floor: a dark plane with perspective grid lines.
        float t = (y - 150) / 330.0f;
        col = Mix(Rgb(0x1a2448), Rgb(0x0a0e1c), t);
        float depth = 1.0f / (y - vanish.y);
        float gz = std::fmod(2400 * depth, 1.0f);
        float gx = std::fmod((x - vanish.x) * depth * 10 + 100.5f, 1.0f);
        float line = std::max(gz < 0.08f ? 1.0f : 0.0f, std::fabs(gx - 0.5f) > 0.47f ? 1.0f : 0.0f);
        col = Mix(col, Rgb(0x3a80e0), line * 0.55f * (1 - t * 0.5f));
        col.a = 1;
      }
      Pixel(c, x, y, col);
    }
  }
  // Horizon glow.
  for (int y = 130; y < 170; ++y) {
    float k = 1 - std::fabs(y - 150) / 20.0f;
    for (int x = 0; x < 640; ++x) c.Blend(x, y, Rgb(0x80c8ff), 0.5f * k * k);
  }
  return c;
}

Canvas MakeStageLight(const ImageEntry&) {
  // A bright sky of gold and blue, sun rays from above, clouds below.
  Canvas c(640, 480);
  Vec sun = {320, -40};
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      float t = y / 480.0f;
      Color col = t < 0.5f ? Mix(Rgb(0xffe49a), Rgb(0xfff4dc), t * 2) : Mix(Rgb(0xfff4dc), Rgb(0x8cc4f0), (t - 0.5f) * 2);
      Vec d = Vec{x + 0.5f, y + 0.5f} - sun;
      float ang = std::atan2(d.x, d.y);
      float ray = 0.5f + 0.5f * std::sin(ang * 18);
      col = Mix(col, Rgb(0xffffff), ray * ray * 0.45f * (1 - t));
      float cloud = Fbm(x, y * 2.0f, 640, 960, 64, 31);
      if (y > 280) {
        float k = std::clamp((cloud - 0.42f) * 3, 0.0f, 1.0f) * std::min(1.0f, (y - 280) / 120.0f);
        col = Mix(col, Mix(Rgb(0xffffff), Rgb(0xd8e8f8), std::clamp((cloud - 0.5f) * 4, 0.0f, 1.0f)), k);
      }
      Pixel(c, x, y, col);
    }
  }
  c.Glow({320, 0}, 260, Rgb(0xffffff, 0.8f), c.All(), true);
  return c;
}

Canvas MakeStageFire(const ImageEntry& e) {
  Canvas c = NewSheet(e);
  // The rock walls do not move; lava glow and embers loop over the 12 cells.
  Canvas rock(640, 480);
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      float n = Fbm(x, y, 640, 480, 80, 7);
      float t = y / 480.0f;
      Color col = Mix(Rgb(0x2a0c08), Rgb(0x6a1a0a), t * t);
      col = Mix(col, Rgb(0x120404), std::clamp((n - 0.5f) * 2.5f, 0.0f, 1.0f));
      Pixel(rock, x, y, col);
    }
  }
  for (int i = 0; i < e.cells; ++i) {
    Rect r = CellRect(e, i);
    float phase = i / 12.0f;
    c.Paste(rock, r.x, r.y, r);
    // Lava at the bottom, flowing sideways.
    for (int y = 380; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        float flow = Fbm(x + phase * 160, y * 2.0f, 640, 960, 80, 11);
        float surface = 392 + 10 * std::sin(x * 0.03f + phase * 2 * Pi) + 6 * std::sin(x * 0.071f - phase * 4 * Pi);
        if (y < surface) continue;
        Color col = Mix(Rgb(0xff5010), Rgb(0xffd040), std::clamp((flow - 0.4f) * 2.5f, 0.0f, 1.0f));
        c.Blend(r.x + x, r.y + y, col, std::min(1.0f, (y - surface) / 3 + 0.3f));
      }
    }
    c.Glow({r.x + 320.0f, r.y + 520.0f}, 420, Rgb(0xff6020, 0.35f + 0.08f * std::sin(phase * 2 * Pi)), r, true);
    // Embers rising; each wraps round after one loop of the cells.
    for (int k = 0; k < 40; ++k) {
      float x = Hash01(k, 21) * 640 + 12 * std::sin(phase * 2 * Pi + k);
      float y = std::fmod(Hash01(k, 22) * 480 + 480 - phase * 480 * (1 + k % 2), 480.0f);
      float size = 1.5f + Hash01(k, 23) * 2;
      c.Glow({r.x + x, r.y + y}, size * 4, Rgb(0xff9030, 0.8f), r, true);
      c.Fill(CircleShape({r.x + x, r.y + y}, size * 0.7f), Rgb(0xffe080), r);
    }
  }
  return c;
}

Canvas MakeStageWater(const ImageEntry& e) {
  Canvas c = NewSheet(e);
  for (int i = 0; i < e.cells; ++i) {
    Rect r = CellRect(e, i);
    float phase = i / 6.0f;
    for (int y = 0; y < 480; ++y) {
      float t = y / 480.0f;
      Color base = Mix(Rgb(0x2a8ad0), Rgb(0x06204a), t);
      for (int x = 0; x < 640; ++x) {
        // Caustics: two drifting wave fields, looping with the cells.
        float a = std::sin(x * 0.045f + y * 0.02f + phase * 2 * Pi) + std::sin(x * 0.021f - y * 0.05f - phase * 2 * Pi);
        float b = std::sin(x * 0.033f - y * 0.031f + phase * 4 * Pi);
        float caustic = std::max(0.0f, 1 - std::fabs(a + b) * 1.2f);
        Color col = Mix(base, Rgb(0xa0e8ff), caustic * caustic * 0.45f * (1 - t * 0.6f));
        Pixel(c, r.x + x, r.y + y, col);
      }
    }
    // Light shafts from the surface.
    for (int k = 0; k < 5; ++k) {
      float x0 = 60 + k * 130 + 10 * std::sin(phase * 2 * Pi + k);
      c.Fill(PolygonShape({{r.x + x0, float(r.y)}, {r.x + x0 + 40, float(r.y)}, {r.x + x0 + 110, r.y + 479.0f},
                           {r.x + x0 + 40, r.y + 479.0f}}),
             Rgb(0xc8f0ff, 0.08f), r);
    }
    // Bubbles.
    for (int k = 0; k < 24; ++k) {
      float x = Hash01(k, 41) * 640 + 6 * std::sin(phase * 2 * Pi * 2 + k);
      float y = std::fmod(Hash01(k, 42) * 480 + 480 - phase * 480, 480.0f);
      float size = 2 + Hash01(k, 43) * 4;
      c.Draw(CircleShape({r.x + x, r.y + y}, size), NoOutline(Rgb(0xd8f4ff, 0.25f)), r);
      c.Draw(RingShape({r.x + x, r.y + y}, size, 0.6f), NoOutline(Rgb(0xffffff, 0.7f)), r);
    }
  }
  return c;
}

Canvas MakeStageIron2(const ImageEntry&) {
  // A wall of steel plates, repeating every 960 px downward.
  Canvas c(640, 960);
  for (int y = 0; y < 960; ++y) {
    for (int x = 0; x < 640; ++x) {
      int py = y % 120, px = x % 160;
      float n = Fbm(x, y, 640, 960, 40, 51, 2);
      Color col = Mix(Rgb(0x4a525c), Rgb(0x5e6874), n);
      if (py < 3 || px < 3) col = Rgb(0x22262c);
      if (py == 3 || px == 3) col = Rgb(0x8a96a4);
      Pixel(c, x, y, col);
    }
  }
  Rect all = c.All();
  for (int y = 0; y < 960; y += 120) {
    for (int x = 0; x < 640; x += 160) {
      for (int k = 0; k < 4; ++k) {
        Vec rv = {x + (k % 2 ? 148.0f : 14.0f), y + (k / 2 ? 108.0f : 14.0f)};
        c.Draw(CircleShape(rv, 3), Flat(Rgb(0xa8b2bc), 1.0f), all);
      }
    }
  }
  // Vertical pipes and warning lights riding the strip.
  for (int k = 0; k < 3; ++k) {
    float x = 70.0f + k * 250;
    c.Draw(BoxShape({x, 480}, 9, 490), Flat(Rgb(0x6a7480), 1.4f), all);
    c.Fill(BoxShape({x - 3, 480}, 2, 490), Rgb(0xc0c8d0, 0.5f), all);
  }
  for (int y = 60; y < 960; y += 240) c.Glow({320, float(y)}, 30, Rgb(0xff9020, 0.6f), all, true);
  return c;
}

Canvas MakeStageIron1(const ImageEntry&) {
  Canvas c(640, 480);
  Rect all = c.All();
  // Girders framing the moving wall; the middle stays open.
  auto girder = [&](Rect r) {
    c.Draw(BoxShape({r.x + r.w / 2.0f, r.y + r.h / 2.0f}, r.w / 2.0f, r.h / 2.0f, 2), [] {
      Style s;
      s.fill = Rgb(0x8a5a2a), s.outline = Rgb(0x1a1208), s.outlineWidth = 2, s.highlight = 1.3f;
      return s;
    }(), all);
  };
  girder({0, 0, 44, 480});
  girder({596, 0, 44, 480});
  girder({0, 70, 640, 26});
  girder({0, 376, 640, 104});
  for (int k = 0; k < 12; ++k) {
    float y = 100 + k * 24.0f;
    if (y > 376) break;
    c.Line({6, y}, {38, y + 22}, 3, Rgb(0x5a3a1a), all);
    c.Line({602, y + 22}, {634, y}, 3, Rgb(0x5a3a1a), all);
  }
  for (int k = -2; k < 40; ++k) {
    Vec a = {k * 22.0f, 376};
    c.Fill(PolygonShape({a, a + Vec{11, 0}, a + Vec{1, 12}, a + Vec{-10, 12}}), Rgb(0xf0c020), all);
  }
  c.VerticalGradient({0, 388, 640, 92}, Rgb(0x3a3e44), Rgb(0x16181c));
  return c;
}

Canvas MakeStageDark(const ImageEntry&) {
  // Repeats every 4128 px; the noise lattice (48 and 96 px) divides it.
  const int h = 4128;
  Canvas c(640, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < 640; ++x) {
      float n = Fbm(x, y, 672, h, 96, 61);
      float m = Fbm(x + 300, y, 672, h, 48, 67, 2);
      Color col = Mix(Rgb(0x07030e), Rgb(0x2a0c40), std::clamp((n - 0.42f) * 2.2f, 0.0f, 1.0f));
      col = Mix(col, Rgb(0x5a1a6a), std::clamp((m - 0.62f) * 3.0f, 0.0f, 1.0f) * 0.6f);
      Pixel(c, x, y, col);
    }
  }
  Rect all = c.All();
  for (int k = 0; k < 900; ++k) {
    float x = Hash01(k, 71) * 640, y = 12 + Hash01(k, 72) * (h - 24);
    float b = Hash01(k, 73);
    float size = b < 0.9f ? 0.8f : 1.6f;
    c.Fill(CircleShape({x, y}, size), Rgb(b < 0.5f ? 0xc8a0ff : 0xffffff, 0.5f + 0.5f * b), all);
    if (b > 0.97f) c.Glow({x, y}, 8, Rgb(0xd0a0ff, 0.7f), all, true);
  }
  return c;
}

}  // namespace assetgen
