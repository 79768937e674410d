// Drawing primitives of the asset generator: a premultiplied RGBA picture in
// floats, signed-distance shapes drawn anti-aliased with an outline and a
// two-tone cel shading, soft glows, gradients and copies between pictures.
//
// Every drawing call takes a clip rectangle so that a cell of a sheet never
// bleeds into its neighbours. Nothing here is random: the same calls give the
// same pixels on every run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace assetgen {

constexpr float Pi = 3.14159265358979f;

struct Color {
  float r = 0, g = 0, b = 0, a = 1;  // straight (not premultiplied), 0..1
};

Color Rgb(int hex, float alpha = 1.0f);  // 0xRRGGBB
Color Mix(Color a, Color b, float t);
Color Shade(Color c, float f);     // f < 1 darkens, f > 1 lightens toward white
Color WithAlpha(Color c, float a);

struct Vec {
  float x = 0, y = 0;
};
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(Vec a, float s) { return {a.x * s, a.y * s}; }
float Length(Vec v);
Vec Rotate(Vec v, float angle);
// Unit vector of a limb angle: 0 points straight down, positive turns toward
// +x (the way every fighter faces).
Vec LimbDir(float angle);

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
};

// A shape is a signed distance function in pixels: negative inside.
struct Shape {
  enum Kind : uint8_t { Circle, Ellipse, Capsule, Box, Polygon, Ring } kind = Circle;
  Vec a, b;           // centre / segment ends / box centre
  float r1 = 0, r2 = 0;  // radii (capsule: at a and at b; box: half sizes; ring: radius, half width)
  float round = 0;    // box corner radius
  float angle = 0;    // box and ellipse rotation
  int count = 0;      // polygon corners
  Vec pts[16];
  float Distance(Vec p) const;
  void Bounds(float& x0, float& y0, float& x1, float& y1) const;
};

Shape CircleShape(Vec c, float r);
Shape EllipseShape(Vec c, float rx, float ry, float angle = 0);
Shape CapsuleShape(Vec a, Vec b, float ra, float rb);
Shape BoxShape(Vec c, float hw, float hh, float round = 0, float angle = 0);
Shape PolygonShape(std::initializer_list<Vec> pts);
Shape RingShape(Vec c, float r, float halfWidth);

// How a part is painted: fill, a darker outline around it, a shadow band on
// the side away from the light (bottom right) and a highlight band facing it.
struct Style {
  Color fill;
  Color outline = {0.08f, 0.07f, 0.1f, 1};
  float outlineWidth = 1.6f;
  float shadow = 0.72f;     // fill multiplier in the shadow band (1 = none)
  float shadowDepth = 3.0f;  // how far the shadow band reaches in
  float highlight = 1.18f;  // fill multiplier in the highlight band (1 = none)
  float highlightDepth = 1.6f;
};

Style Flat(Color fill, float outlineWidth = 1.6f);
Style NoOutline(Color fill);

class Canvas {
 public:
  Canvas() = default;
  Canvas(int w, int h);
  int Width() const { return w_; }
  int Height() const { return h_; }
  Rect All() const { return {0, 0, w_, h_}; }

  // Premultiplied pixel access.
  float* At(int x, int y) { return &px_[(static_cast<size_t>(y) * w_ + x) * 4]; }
  const float* At(int x, int y) const { return &px_[(static_cast<size_t>(y) * w_ + x) * 4]; }

  // Composites colour c at coverage k (0..1) over the pixel.
  void Blend(int x, int y, Color c, float k);
  // Adds light: the colour's rgb times k is added, alpha raised toward 1.
  void AddLight(int x, int y, Color c, float k);

  void Clear(Color c, Rect clip);
  void FillRect(Rect r, Color c);
  // Vertical gradient over the rectangle.
  void VerticalGradient(Rect r, Color top, Color bottom);

  // Anti-aliased shapes.
  void Fill(const Shape& s, Color c, Rect clip);
  void Draw(const Shape& s, const Style& st, Rect clip);
  // Only the outline band of a shape (a frame), width px wide, centred on its edge.
  void Stroke(const Shape& s, float width, Color c, Rect clip);
  // Soft radial light, fading from c at the centre to nothing at radius.
  void Glow(Vec c, float radius, Color col, Rect clip, bool additive = false);
  // Thick line.
  void Line(Vec a, Vec b, float width, Color c, Rect clip);

  // Copies src (all of it) with its alpha over this picture at (x, y).
  void Paste(const Canvas& src, int x, int y, Rect clip, bool mirrored = false, float alpha = 1.0f);
  // Copies the src window into this picture at (x, y) with alpha blending.
  void PasteWindow(const Canvas& src, Rect window, int x, int y, bool mirrored = false,
                   float alpha = 1.0f);
  // Scaled copy (bilinear) of src into the rectangle dst.
  void PasteScaled(const Canvas& src, Rect dst, Rect clip, float alpha = 1.0f);

  // Multiplies every pixel's colour inside clip (keeps alpha): a tint.
  void Tint(Rect clip, Color mul, float amount);
  // Multiplies alpha of every pixel inside clip.
  void Fade(Rect clip, float alpha);

  // 8-bit straight RGBA, row-major.
  std::vector<uint8_t> ToRgba8() const;
  void FromRgba8(const uint8_t* rgba, int w, int h);

 private:
  int w_ = 0, h_ = 0;
  std::vector<float> px_;
};

// Rectangle intersection.
Rect Intersect(Rect a, Rect b);

// Deterministic hash noise, 0..1.
float Hash01(uint32_t a, uint32_t b = 0, uint32_t c = 0);
// Smooth value noise with a period (px) in x and y, 0..1.
float PeriodicNoise(float x, float y, int periodX, int periodY, uint32_t seed);

}  // namespace assetgen
