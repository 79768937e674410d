/*
 * Implements the asset generator's drawing layer: colour and vector helpers, signed-distance
 * shapes, a premultiplied float RGBA canvas, and a periodic hash noise. Each shape supplies
 * Distance (negative inside) and Bounds. Every canvas drawing routine first turns Bounds into a
 * padded integer box, intersects it with the clip and the canvas, and then samples Distance at
 * pixel centres. The distance sets a coverage value, which Blend or AddLight composites into px_.
 * ToRgba8 and FromRgba8 convert between this premultiplied float store and straight 8-bit RGBA.
 */
#include "tools/assetgen/canvas.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
float Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }

// The light comes from the top left; shadows fall toward the bottom right.
const Vec AwayFromLight = {0.55f, 0.835f};

}  // namespace

// Takes bytes from a packed 0xRRGGBB value; for example, 0xFF8000 gives r=1, g=128/255≈0.502, b=0.
Color Rgb(int hex, float alpha) {
  return {((hex >> 16) & 255) / 255.0f, ((hex >> 8) & 255) / 255.0f, (hex & 255) / 255.0f, alpha};
}

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// At or below 1, the factor scales rgb toward black; above 1, the excess is a blend fraction
// toward white, so 1.18 moves 18% of the way to white and anything from 2 upward gives white;
// alpha is untouched in both cases.
Color Shade(Color c, float f) {
  if (f <= 1) return {c.r * f, c.g * f, c.b * f, c.a};
  float t = std::min(1.0f, f - 1);
  return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

float Length(Vec v) { return std::sqrt(v.x * v.x + v.y * v.y); }

Vec Rotate(Vec v, float angle) {
  float c = std::cos(angle), s = std::sin(angle);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// With y pointing down, angle 0 gives (0,1), straight down, and Pi/2 gives (1,0).
Vec LimbDir(float angle) { return {std::sin(angle), std::cos(angle)}; }

Rect Intersect(Rect a, Rect b) {
  int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  // Disjoint or touching rectangles collapse to an all-zero rect, so callers' loops run zero
  // times.
  if (x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

// ---------------------------------------------------------------------------
// Shapes
// ---------------------------------------------------------------------------

float Shape::Distance(Vec p) const {
  // The circle and ring cases are exact, the capsule is a segment whose radius is interpolated
  // from r1 at a to r2 at b, and the rotated shapes are measured in their own frame after undoing
  // angle.
  switch (kind) {
    case Circle:
      return Length(p - a) - r1;
    case Ellipse: {
      Vec q = Rotate(p - a, -angle);
      // k0 is the point's scaled radius (1 on the rim) and k1 its gradient length; k0*(k0-1)/k1
      // approximates the true distance without solving for the nearest rim point.
      float k0 = Length({q.x / r1, q.y / r2});
      float k1 = Length({q.x / (r1 * r1), q.y / (r2 * r2)});
      // Only at the very centre is k1 tiny; there the smaller radius stands in for the depth,
      // avoiding a division by zero.
      if (k1 < 1e-6f) return -std::min(r1, r2);
      return k0 * (k0 - 1) / k1;
    }
    case Capsule: {
      Vec pa = p - a, ba = b - a;
      float h = Dot(ba, ba);
      if (h < 1e-6f) return Length(pa) - std::max(r1, r2);
      float t = Clamp01(Dot(pa, ba) / h);
      return Length(pa - ba * t) - (r1 + (r2 - r1) * t);
    }
    case Box: {
      Vec q = Rotate(p - a, -angle);
      // Half sizes are shrunk by round and the corner radius is subtracted at the end, so corners
      // are arcs while the outer extent stays r1 by r2.
      float qx = std::fabs(q.x) - (r1 - round), qy = std::fabs(q.y) - (r2 - round);
      float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
      return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - round;
    }
    case Polygon: {
      // Squared distances are kept until the end so that only one sqrt is needed.
      float d = Dot(p - pts[0], p - pts[0]);
      float s = 1;
      for (int i = 0, j = count - 1; i < count; j = i, i++) {
        Vec e = pts[j] - pts[i], w = p - pts[i];
        float ee = Dot(e, e);
        float t = ee > 0 ? Clamp01(Dot(w, e) / ee) : 0;
        Vec bb = w - e * t;
        d = std::min(d, Dot(bb, bb));
        // This is a crossing test. The sign flips each time the horizontal ray from p crosses an
        // edge going up with p on its left, or going down with p on its right, so points inside an
        // odd number of times come out negative.
        bool c1 = p.y >= pts[i].y, c2 = p.y < pts[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
      }
      return s * std::sqrt(d) - round;
    }
    case Ring:
      // A band of half width r2 centred on the circle of radius r1.
      return std::fabs(Length(p - a) - r1) - r2;
  }
  return 1e9f;
}

void Shape::Bounds(float& x0, float& y0, float& x1, float& y1) const {
  switch (kind) {
    case Circle:
    case Ring: {
      float r = r1 + (kind == Ring ? r2 : 0);
      x0 = a.x - r, y0 = a.y - r, x1 = a.x + r, y1 = a.y + r;
      return;
    }
    case Ellipse:
    case Box: {
      // Once rotated, the half diagonal bounds every corner, so a centred square of that radius is
      // used instead of computing the exact rotated box.
      float r = std::sqrt(r1 * r1 + r2 * r2);
      if (angle == 0) {
        x0 = a.x - r1, y0 = a.y - r2, x1 = a.x + r1, y1 = a.y + r2;
      } else {
        x0 = a.x - r, y0 = a.y - r, x1 = a.x + r, y1 = a.y + r;
      }
      return;
    }
    case Capsule: {
      x0 = std::min(a.x - r1, b.x - r2), x1 = std::max(a.x + r1, b.x + r2);
      y0 = std::min(a.y - r1, b.y - r2), y1 = std::max(a.y + r1, b.y + r2);
      return;
    }
    case Polygon: {
      x0 = x1 = pts[0].x, y0 = y1 = pts[0].y;
      for (int i = 1; i < count; ++i) {
        x0 = std::min(x0, pts[i].x), x1 = std::max(x1, pts[i].x);
        y0 = std::min(y0, pts[i].y), y1 = std::max(y1, pts[i].y);
      }
      // Rounding moves the edge outward by round, so the box grows by the same amount.
      x0 -= round, y0 -= round, x1 += round, y1 += round;
      return;
    }
  }
}

Shape CircleShape(Vec c, float r) {
  Shape s;
  s.kind = Shape::Circle, s.a = c, s.r1 = r;
  return s;
}

Shape EllipseShape(Vec c, float rx, float ry, float angle) {
  Shape s;
  // Radii are floored at 0.3 px because Distance divides by r1 and r2, and a zero axis would
  // divide by zero.
  s.kind = Shape::Ellipse, s.a = c, s.r1 = std::max(rx, 0.3f), s.r2 = std::max(ry, 0.3f);
  s.angle = angle;
  return s;
}

Shape CapsuleShape(Vec a, Vec b, float ra, float rb) {
  Shape s;
  s.kind = Shape::Capsule, s.a = a, s.b = b, s.r1 = ra, s.r2 = rb;
  return s;
}

Shape BoxShape(Vec c, float hw, float hh, float round, float angle) {
  Shape s;
  s.kind = Shape::Box, s.a = c, s.r1 = hw, s.r2 = hh;
  // Clamping round to the smaller half size keeps r1-round and r2-round non-negative in Distance.
  s.round = std::min(round, std::min(hw, hh));
  s.angle = angle;
  return s;
}

Shape PolygonShape(std::initializer_list<Vec> pts) {
  Shape s;
  s.kind = Shape::Polygon;
  for (Vec p : pts) {
    // At most the first 16 points are kept, matching the fixed pts array; the rest are dropped.
    if (s.count < 16) s.pts[s.count++] = p;
  }
  return s;
}

Shape RingShape(Vec c, float r, float halfWidth) {
  Shape s;
  s.kind = Shape::Ring, s.a = c, s.r1 = r, s.r2 = halfWidth;
  return s;
}

Style Flat(Color fill, float outlineWidth) {
  Style s;
  s.fill = fill;
  s.outlineWidth = outlineWidth;
  // Both multipliers are 1, so Draw sees shaded as false and paints only fill and outline.
  s.shadow = 1, s.highlight = 1;
  return s;
}

Style NoOutline(Color fill) {
  Style s = Flat(fill, 0);
  return s;
}

// ---------------------------------------------------------------------------
// Canvas
// ---------------------------------------------------------------------------

Canvas::Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h * 4, 0.0f) {}

// Source-over in premultiplied form: c is straight, so rgb is multiplied by the effective alpha
// here. For example, a=0.5 over opaque black gives rgb c*0.5 and alpha 1.
void Canvas::Blend(int x, int y, Color c, float k) {
  float a = c.a * k;
  if (a <= 0) return;
  float* p = At(x, y);
  float inv = 1 - a;
  p[0] = c.r * a + p[0] * inv;
  p[1] = c.g * a + p[1] * inv;
  p[2] = c.b * a + p[2] * inv;
  p[3] = a + p[3] * inv;
}

void Canvas::AddLight(int x, int y, Color c, float k) {
  float a = c.a * k;
  if (a <= 0) return;
  float* p = At(x, y);
  p[0] = std::min(1.0f, p[0] + c.r * a);
  p[1] = std::min(1.0f, p[1] + c.g * a);
  p[2] = std::min(1.0f, p[2] + c.b * a);
  // Alpha is raised to at least the brightest channel, so light added onto a transparent pixel
  // shows up. For example, (1,0.5,0) at a=0.5 on empty gives rgb (0.5,0.25,0) and alpha 0.5.
  float m = std::max(p[0], std::max(p[1], p[2]));
  p[3] = std::min(1.0f, std::max(p[3], m));
}

void Canvas::Clear(Color c, Rect clip) {
  Rect r = Intersect(clip, All());
  for (int y = r.y; y < r.y + r.h; ++y) {
    for (int x = r.x; x < r.x + r.w; ++x) {
      float* p = At(x, y);
      // This overwrites rather than blends, storing c premultiplied.
      p[0] = c.r * c.a, p[1] = c.g * c.a, p[2] = c.b * c.a, p[3] = c.a;
    }
  }
}

void Canvas::FillRect(Rect rr, Color c) {
  Rect r = Intersect(rr, All());
  for (int y = r.y; y < r.y + r.h; ++y) {
    for (int x = r.x; x < r.x + r.w; ++x) Blend(x, y, c, 1);
  }
}

void Canvas::VerticalGradient(Rect rr, Color top, Color bottom) {
  Rect r = Intersect(rr, All());
  for (int y = r.y; y < r.y + r.h; ++y) {
    // t is measured against the unclipped rr, so a clipped gradient keeps the same colours. With
    // rr.h=5, rows get t = 0, .25, .5, .75, 1.
    float t = rr.h > 1 ? float(y - rr.y) / (rr.h - 1) : 0;
    Color c = Mix(top, bottom, t);
    for (int x = r.x; x < r.x + r.w; ++x) Blend(x, y, c, 1);
  }
}

void Canvas::Fill(const Shape& s, Color c, Rect clip) {
  float x0, y0, x1, y1;
  s.Bounds(x0, y0, x1, y1);
  // Two pixels of padding on each side and the +5 width cover the floor rounding and the
  // half-pixel anti-alias ramp.
  Rect box = {int(std::floor(x0)) - 2, int(std::floor(y0)) - 2, int(x1 - x0) + 5, int(y1 - y0) + 5};
  Rect r = Intersect(Intersect(box, clip), All());
  for (int y = r.y; y < r.y + r.h; ++y) {
    for (int x = r.x; x < r.x + r.w; ++x) {
      float d = s.Distance({x + 0.5f, y + 0.5f});
      // Coverage ramps linearly over one pixel: d=-0.5 gives 1, d=0 gives 0.5, d=0.5 gives 0.
      if (d < 0.5f) Blend(x, y, c, Clamp01(0.5f - d));
    }
  }
}

void Canvas::Draw(const Shape& s, const Style& st, Rect clip) {
  float x0, y0, x1, y1;
  s.Bounds(x0, y0, x1, y1);
  // The box has to reach the outer edge of the outline band, plus room for anti-aliasing.
  float grow = st.outlineWidth + 2;
  Rect box = {int(std::floor(x0 - grow)), int(std::floor(y0 - grow)), int(x1 - x0 + 2 * grow) + 2,
              int(y1 - y0 + 2 * grow) + 2};
  Rect r = Intersect(Intersect(box, clip), All());
  // Sampling the shape at a point pushed toward the bottom right finds pixels near that edge. With
  // shadowDepth 3, the shift is (1.65, 2.505).
  Vec shadowShift = AwayFromLight * st.shadowDepth;
  Vec lightShift = AwayFromLight * (-st.highlightDepth);
  bool shaded = st.shadow != 1 || st.highlight != 1;
  for (int y = r.y; y < r.y + r.h; ++y) {
    for (int x = r.x; x < r.x + r.w; ++x) {
      Vec p = {x + 0.5f, y + 0.5f};
      float d = s.Distance(p);
      if (d > st.outlineWidth + 0.5f) continue;
      // The outline is painted first with coverage extended by outlineWidth, and the fill is then
      // blended over it. What stays visible is a band of that width just outside the shape; with
      // width 1.6, d=1 gives full outline and d=2 gives 0.1.
      if (st.outlineWidth > 0) Blend(x, y, st.outline, Clamp01(st.outlineWidth + 0.5f - d));
      float k = Clamp01(0.5f - d);
      if (k <= 0) continue;
      Color c = st.fill;
      if (shaded) {
        // sh reaches 1 once the shifted point lies half a pixel or more outside the shape.
        // Highlight is scaled by 1-sh, so shadow wins where both bands meet.
        float sh = Clamp01(s.Distance(p + shadowShift) + 0.5f);
        float hl = Clamp01(s.Distance(p + lightShift) + 0.5f) * (1 - sh);
        // With shadow 0.72, sh=1 gives factor 0.72 and sh=0.5 gives 0.86.
        float f = 1 + (st.shadow - 1) * sh;
        c = Shade(c, f);
        if (hl > 0) c = Mix(c, Shade(st.fill, st.highlight), hl);
      }
      Blend(x, y, c, k);
    }
  }
}

void Canvas::Stroke(const Shape& s, float width, Color c, Rect clip) {
  float x0, y0, x1, y1;
  s.Bounds(x0, y0, x1, y1);
  float grow = width + 2;
  Rect box = {int(std::floor(x0 - grow)), int(std::floor(y0 - grow)), int(x1 - x0 + 2 * grow) + 2,
              int(y1 - y0 + 2 * grow) + 2};
  Rect r = Intersect(Intersect(box, clip), All());
  for (int y = r.y; y < r.y + r.h; ++y) {
    for (int x = r.x; x < r.x + r.w; ++x) {
      // Using the absolute distance makes a band centred on the edge, reaching width/2 to either
      // side.
      float d = std::fabs(s.Distance({x + 0.5f, y + 0.5f}));
      if (d < width / 2 + 0.5f) Blend(x, y, c, Clamp01(width / 2 + 0.5f - d));
    }
  }
}

void Canvas::Glow(Vec c, float radius, Color col, Rect clip, bool additive) {
  Rect box = {int(c.x - radius) - 1, int(c.y - radius) - 1, int(2 * radius) + 3, int(2 * radius) + 3};
  Rect r = Intersect(Intersect(box, clip), All());
  for (int y = r.y; y < r.y + r.h; ++y) {
    for (int x = r.x; x < r.x + r.w; ++x) {
      float d = Length(Vec{x + 0.5f, y + 0.5f} - c) / radius;
      if (d >= 1) continue;
      // Quadratic falloff: halfway out, d=0.5, the strength is 0.25.
      float k = (1 - d) * (1 - d);
      if (additive) {
        AddLight(x, y, col, k);
      } else {
        Blend(x, y, col, k);
      }
    }
  }
}

void Canvas::Line(Vec a, Vec b, float width, Color c, Rect clip) {
  Fill(CapsuleShape(a, b, width / 2, width / 2), c, clip);
}

void Canvas::Paste(const Canvas& src, int x, int y, Rect clip, bool mirrored, float alpha) {
  Rect r = Intersect(Intersect({x, y, src.w_, src.h_}, clip), All());
  for (int yy = r.y; yy < r.y + r.h; ++yy) {
    for (int xx = r.x; xx < r.x + r.w; ++xx) {
      int sx = xx - x;
      // Mirroring reads source columns from the right edge, so the first destination column takes
      // src column w_-1.
      if (mirrored) sx = src.w_ - 1 - sx;
      const float* s = src.At(sx, yy - y);
      float a = s[3] * alpha;
      if (a <= 0) continue;
      float* p = At(xx, yy);
      float inv = 1 - a;
      // The source is already premultiplied, so its rgb is scaled only by alpha and not by s[3]
      // again.
      p[0] = s[0] * alpha + p[0] * inv;
      p[1] = s[1] * alpha + p[1] * inv;
      p[2] = s[2] * alpha + p[2] * inv;
      p[3] = a + p[3] * inv;
    }
  }
}

void Canvas::PasteWindow(const Canvas& src, Rect window, int x, int y, bool mirrored, float alpha) {
  for (int yy = 0; yy < window.h; ++yy) {
    int sy = window.y + yy, dy = y + yy;
    // There is no clip argument; every source and destination row and column is range-checked on
    // its own.
    if (sy < 0 || sy >= src.h_ || dy < 0 || dy >= h_) continue;
    for (int xx = 0; xx < window.w; ++xx) {
      // Mirroring flips within the window only, not across the whole source.
      int wx = mirrored ? window.w - 1 - xx : xx;
      int sx = window.x + wx, dx = x + xx;
      if (sx < 0 || sx >= src.w_ || dx < 0 || dx >= w_) continue;
      const float* s = src.At(sx, sy);
      float a = s[3] * alpha;
      if (a <= 0) continue;
      float* p = At(dx, dy);
      float inv = 1 - a;
      p[0] = s[0] * alpha + p[0] * inv;
      p[1] = s[1] * alpha + p[1] * inv;
      p[2] = s[2] * alpha + p[2] * inv;
      p[3] = a + p[3] * inv;
    }
  }
}

void Canvas::PasteScaled(const Canvas& src, Rect dst, Rect clip, float alpha) {
  Rect r = Intersect(Intersect(dst, clip), All());
  float sx = float(src.w_) / dst.w, sy = float(src.h_) / dst.h;
  for (int y = r.y; y < r.y + r.h; ++y) {
    for (int x = r.x; x < r.x + r.w; ++x) {
      // Pixel centres are mapped onto the source grid. For example, a 4-wide source into 8 columns
      // gives sx=0.5, and the first column gets fx=-0.25, so ix=-1 and tx=0.75.
      float fx = (x - dst.x + 0.5f) * sx - 0.5f, fy = (y - dst.y + 0.5f) * sy - 0.5f;
      int ix = int(std::floor(fx)), iy = int(std::floor(fy));
      float tx = fx - ix, ty = fy - iy;
      float acc[4] = {0, 0, 0, 0};
      for (int k = 0; k < 4; ++k) {
        // Bit 0 of k picks the right neighbour and bit 1 the lower one. Out-of-range neighbours
        // are clamped to the edge pixel, so borders repeat instead of fading out.
        int cx = std::clamp(ix + (k & 1), 0, src.w_ - 1), cy = std::clamp(iy + (k >> 1), 0, src.h_ - 1);
        float w = ((k & 1) ? tx : 1 - tx) * ((k >> 1) ? ty : 1 - ty);
        const float* s = src.At(cx, cy);
        for (int i = 0; i < 4; ++i) acc[i] += s[i] * w;
      }
      float a = acc[3] * alpha;
      if (a <= 0) continue;
      float* p = At(x, y);
      float inv = 1 - a;
      for (int i = 0; i < 3; ++i) p[i] = acc[i] * alpha + p[i] * inv;
      p[3] = a + p[3] * inv;
    }
  }
}

void Canvas::Tint(Rect clip, Color mul, float amount) {
  Rect r = Intersect(clip, All());
  for (int y = r.y; y < r.y + r.h; ++y) {
    for (int x = r.x; x < r.x + r.w; ++x) {
      float* p = At(x, y);
      if (p[3] <= 0) continue;
      // Toward the tint colour, keeping the pixel's coverage.
      p[0] += (mul.r * p[3] - p[0]) * amount;
      p[1] += (mul.g * p[3] - p[1]) * amount;
      p[2] += (mul.b * p[3] - p[2]) * amount;
    }
  }
}

void Canvas::Fade(Rect clip, float alpha) {
  Rect r = Intersect(clip, All());
  for (int y = r.y; y < r.y + r.h; ++y) {
    for (int x = r.x; x < r.x + r.w; ++x) {
      float* p = At(x, y);
      // All four channels are scaled, so the colour stays premultiplied with respect to the new
      // alpha.
      for (int i = 0; i < 4; ++i) p[i] *= alpha;
    }
  }
}

std::vector<uint8_t> Canvas::ToRgba8() const {
  std::vector<uint8_t> out(static_cast<size_t>(w_) * h_ * 4);
  size_t n = static_cast<size_t>(w_) * h_;
  for (size_t i = 0; i < n; ++i) {
    const float* p = &px_[i * 4];
    float a = Clamp01(p[3]);
    uint8_t* o = &out[i * 4];
    int a8 = int(a * 255 + 0.5f);
    // Pixels that round to zero alpha become fully zero, avoiding a division by a tiny alpha in
    // the unpremultiply step.
    if (a8 == 0) {
      o[0] = o[1] = o[2] = o[3] = 0;
      continue;
    }
    // Dividing by alpha undoes the premultiplication, giving the straight colour.
    for (int c = 0; c < 3; ++c) o[c] = uint8_t(Clamp01(p[c] / a) * 255 + 0.5f);
    o[3] = uint8_t(a8);
  }
  return out;
}

void Canvas::FromRgba8(const uint8_t* rgba, int w, int h) {
  w_ = w, h_ = h;
  // The canvas is resized to the incoming picture, discarding earlier contents.
  px_.assign(static_cast<size_t>(w) * h * 4, 0.0f);
  for (size_t i = 0; i < static_cast<size_t>(w) * h; ++i) {
    float a = rgba[i * 4 + 3] / 255.0f;
    // Straight input is premultiplied on the way in, the reverse of ToRgba8.
    for (int c = 0; c < 3; ++c) px_[i * 4 + c] = rgba[i * 4 + c] / 255.0f * a;
    px_[i * 4 + 3] = a;
  }
}

// ---------------------------------------------------------------------------
// Noise
// ---------------------------------------------------------------------------

float Hash01(uint32_t a, uint32_t b, uint32_t c) {
  uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  // Only the low 24 bits are kept and divided by 2^24, so the result lies in [0,1).
  return (h & 0xFFFFFF) / float(0x1000000);
}

// Lattice values are hashed and mixed bilinearly with smoothstep weights (3t²−2t³), so the
// gradient is zero at lattice points.
float PeriodicNoise(float x, float y, int periodX, int periodY, uint32_t seed) {
  int ix = int(std::floor(x)), iy = int(std::floor(y));
  float tx = x - ix, ty = y - iy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  auto at = [&](int cx, int cy) {
    // The double modulo wraps negatives too, for example -1 with period 8 gives 7. x and x+periodX
    // therefore read the same lattice values, and the noise tiles.
    cx = ((cx % periodX) + periodX) % periodX;
    cy = ((cy % periodY) + periodY) % periodY;
    return Hash01(uint32_t(cx), uint32_t(cy), seed);
  };
  float a = at(ix, iy), b = at(ix + 1, iy), c = at(ix, iy + 1), d = at(ix + 1, iy + 1);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

}  // namespace assetgen
