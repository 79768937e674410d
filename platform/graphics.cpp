// Graphic handles and drawing: images, sheets, boxes and blended layers
// painted onto the 640 x 480 picture.
//
// The painting is our own code rather than a renderer's: every machine and
// both the windowed and the offscreen mode produce the very same pixels, the
// edge rules are exact (far edges of a box exclusive, windows partly outside
// an image draw nothing there), and a battle frame stays cheap. Each image
// keeps, per row, the stretches of visible pixels (image_store.cpp); fully
// transparent pixels are never visited and fully opaque stretches are
// copied, so only soft edges and translucent layers are blended.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>


#include "platform/internal.h"
#include "platform/platform.h"

namespace platform::detail {
namespace {

constexpr int W = ScreenWidth;
constexpr int H = ScreenHeight;

// Graphic handles live in their own number range, apart from sounds.
constexpr int GraphHandleBase = 0x10000;
// The catalogue takes about 1350 (every sheet cell is a graphic of its own).
constexpr int MaxGraphs = 16384;
constexpr int MaxPath = 192;
constexpr int MaxBatch = 512;

struct GraphSlot {
  int32_t loaded;
  Image image;
  char path[MaxPath];
};

// Images up to this many pixels are spread out whole for turned drawing.
constexpr int MaxSpread = 256 * 256;

struct GraphicsState {
  uint32_t screen[W * H];
  // Rows cleared to black but not written yet. A pass clears the picture and
  // then mostly paints a whole stage over it: a row is made black only when
  // a draw needs what is under it, just before that draw, and never when the
  // first draw on it covers it whole with opaque pixels.
  uint8_t pending[H];
  int32_t anyPending;
  uint32_t spread[MaxSpread];  // the image being turned, as ARGB words
  GraphSlot slots[MaxGraphs];
  int32_t slotCount;  // slots handed out so far
  int32_t blendMode;
  int32_t blendValue;
};

GraphicsState G;

// Row y of the picture, ready to draw on.
inline uint32_t* RowToDraw(int y) {
  uint32_t* row = G.screen + y * W;
  if (G.pending[y]) {
    std::fill(row, row + W, 0xFF000000u);
    G.pending[y] = 0;
  }
  return row;
}

// The next draw paints row y whole with opaque pixels.
inline uint32_t* RowToCover(int y) {
  G.pending[y] = 0;
  return G.screen + y * W;
}

void SettleScreen() {
  if (!G.anyPending) return;
  for (int y = 0; y < H; ++y) RowToDraw(y);
  G.anyPending = 0;
}

GraphSlot* Slot(int handle) {
  const int index = handle - GraphHandleBase;
  if (index < 0 || index >= G.slotCount) return nullptr;
  GraphSlot& slot = G.slots[index];
  return slot.loaded ? &slot : nullptr;
}

// A new graphic showing one image of the store.
int AddGraph(const char* path, const Image& image) {
  if (G.slotCount >= MaxGraphs) return -1;
  GraphSlot& slot = G.slots[G.slotCount];
  slot.image = image;
  slot.loaded = 1;
  CopyText(slot.path, MaxPath, path);
  return GraphHandleBase + G.slotCount++;
}

RecordedCall ImageCall(Call call, int handle, int x, int y) {
  RecordedCall c = BlankCall(call);
  c.handle = handle;
  c.x = x;
  c.y = y;
  return c;
}

// Rotated or scaled drawing: every picture pixel in the turned rectangle is
// mapped back into the image and takes the nearest image pixel. Positions are
// 16.16 fixed point so the result is the same on every machine.
void BlitTransformed(const Image& img, int cx, int cy, double scale, double angle, bool mirrored,
                     int alpha) {
  if (scale == 0.0 || !std::isfinite(scale) || !std::isfinite(angle)) return;
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  // Inverse map, doubled so the pixel centres (+0.5) stay integral:
  // 2 * source = A * ex + B * ey + size, with ex = 2 * (dx - cx) + 1.
  const int64_t a = std::llround(c / scale * 65536.0);
  const int64_t b = std::llround(s / scale * 65536.0);
  const double hw = img.w * 0.5 * std::fabs(scale);
  const double hh = img.h * 0.5 * std::fabs(scale);
  const double ex = std::fabs(c) * hw + std::fabs(s) * hh;
  const double ey = std::fabs(s) * hw + std::fabs(c) * hh;
  const int x0 = std::max(0, static_cast<int>(std::floor(cx - ex)) - 1);
  const int x1 = std::min(W, static_cast<int>(std::ceil(cx + ex)) + 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(cy - ey)) - 1);
  const int y1 = std::min(H, static_cast<int>(std::ceil(cy + ey)) + 1);
  if (x0 >= x1 || y0 >= y1) return;
  const int64_t fw = static_cast<int64_t>(img.w) << 16;
  const int64_t fh = static_cast<int64_t>(img.h) << 16;
  const uint32_t g = static_cast<uint32_t>(alpha);
  // Small images (the turned and scaled ones the game draws) are spread out
  // whole first, so each picture pixel is one read; larger ones are read
  // pixel by pixel from their stretches.
  const bool spread = static_cast<int64_t>(img.w) * img.h <= MaxSpread;
  if (spread) SpreadImage(img, G.spread);
  for (int dy = y0; dy < y1; ++dy) {
    const int64_t ey2 = 2 * (dy - cy) + 1;
    int64_t ex2 = 2 * (x0 - cx) + 1;
    int64_t sx2 = a * ex2 + b * ey2 + fw;
    int64_t sy2 = -b * ex2 + a * ey2 + fh;
    uint32_t* row = RowToDraw(dy);
    for (int dx = x0; dx < x1; ++dx, sx2 += 2 * a, sy2 -= 2 * b) {
      int64_t sx = sx2 >> 17;
      const int64_t sy = sy2 >> 17;
      if (mirrored) sx = ((2 * fw - sx2) >> 17);
      if (sx < 0 || sy < 0 || sx >= img.w || sy >= img.h) continue;
      const uint32_t p = spread ? G.spread[sy * img.w + sx]
                                : ImagePixel(img, static_cast<int>(sx), static_cast<int>(sy));
      if ((p >> 24) == 0) continue;
      row[dx] = BlendPixel(row[dx], p, g);
    }
  }
}

}  // namespace

void BlitImage(const Image& img, int dstX, int dstY, int srcX, int srcY, int w, int h,
               bool flipX, bool flipY, int alpha) {
  if (alpha <= 0 || w <= 0 || h <= 0 || img.rows == nullptr) return;
  // Window columns j (source srcX + j) that exist in the image and land on
  // the picture.
  int j0 = std::max(0, -srcX);
  int j1 = std::min(w, img.w - srcX);
  if (!flipX) {
    j0 = std::max(j0, -dstX);
    j1 = std::min(j1, W - dstX);
  } else {  // column j lands on dstX + w - 1 - j
    j0 = std::max(j0, dstX + w - W);
    j1 = std::min(j1, dstX + w);
  }
  int i0 = std::max(0, -srcY);
  int i1 = std::min(h, img.h - srcY);
  if (!flipY) {
    i0 = std::max(i0, -dstY);
    i1 = std::min(i1, H - dstY);
  } else {
    i0 = std::max(i0, dstY + h - H);
    i1 = std::min(i1, dstY + h);
  }
  if (j0 >= j1 || i0 >= i1) return;
  const int sx0 = srcX + j0;
  const int sx1 = srcX + j1;
  const uint32_t g = static_cast<uint32_t>(std::min(alpha, 255));
  const RowKernels& k = Kernels();
  // Whether the window's columns span the whole width of the picture.
  const int left = flipX ? dstX + w - j1 : dstX + j0;
  const bool fullWidth = left == 0 && j1 - j0 == W;
  for (int i = i0; i < i1; ++i) {
    const int sy = srcY + i;
    const int dy = flipY ? dstY + h - 1 - i : dstY + i;
    const ImageRow& row = img.rows[sy];
    const Span* spans = RowSpans(img, row);
    uint32_t* dstRow;
    if (G.pending[dy] && fullWidth && g == 255 && row.count > 0 && SpanIsOpaque(spans[0]) &&
        spans[0].x <= sx0 && spans[0].x + SpanLength(spans[0]) >= sx1)
      dstRow = RowToCover(dy);
    else
      dstRow = RowToDraw(dy);
    const uint8_t* px = RowPixels(img, row);
    for (uint32_t s = 0; s < row.count; ++s) {
      const Span span = spans[s];
      if (span.x >= sx1) break;  // stretches run left to right
      const int len = SpanLength(span);
      const bool opaque = SpanIsOpaque(span);
      const int bytes = opaque ? 3 : 4;
      const int a = std::max<int>(span.x, sx0);
      const int b = std::min<int>(span.x + len, sx1);
      if (a < b) {
        const int n = b - a;
        const uint8_t* src = px + (a - span.x) * bytes;
        if (!flipX) {
          uint32_t* dst = dstRow + dstX + (a - srcX);
          if (!opaque)
            k.blend(dst, src, n, g);
          else if (g == 255)
            k.copyRgb(dst, src, n);
          else
            k.blendRgb(dst, src, n, g);
        } else {
          // Source b - 1 lands leftmost.
          uint32_t* dst = dstRow + dstX + w - 1 - (b - 1 - srcX);
          if (!opaque)
            k.blendMirrored(dst, src, n, g);
          else if (g == 255)
            k.copyRgbMirrored(dst, src, n);
          else
            k.blendRgbMirrored(dst, src, n, g);
        }
      }
      px += len * bytes;
    }
  }
}

int CurrentBlendMode() { return G.blendMode; }
int CurrentBlendValue() { return G.blendValue; }
int CurrentDrawAlpha() {
  if (G.blendMode != BlendAlpha) return 255;
  return std::clamp(G.blendValue, 0, 255);
}

uint32_t* Screen() {
  SettleScreen();
  return G.screen;
}

// The images themselves stay in the store (image_store.cpp): a tool or test
// that starts the platform again loads the same pictures.
void GraphicsReset() {
  for (int i = 0; i < G.slotCount; ++i) {
    G.slots[i].loaded = 0;
    G.slots[i].image = Image{};
    G.slots[i].path[0] = '\0';
  }
  G.slotCount = 0;
  ForgetPictures();
  G.blendMode = BlendNone;
  G.blendValue = 0;
}

void GraphicsShutdown() { GraphicsReset(); }

}  // namespace platform::detail

using namespace platform;
using namespace platform::detail;

int ClearDrawScreen() {
  if (!DrawingEnabled()) return 0;
  std::memset(G.pending, 1, sizeof G.pending);
  G.anyPending = 1;
  return 0;
}

int GetColor(int r, int g, int b) {
  return (std::clamp(r, 0, 255) << 16) | (std::clamp(g, 0, 255) << 8) | std::clamp(b, 0, 255);
}

int SetDrawBlendMode(int mode, int value) {
  G.blendMode = mode;
  G.blendValue = value;
  return 0;
}

int DrawBox(int x1, int y1, int x2, int y2, int color, int filled) {
  if (!DrawingEnabled()) return 0;
  if (IsRecording()) {
    RecordedCall c = BlankCall(Call::DrawBox);
    c.x = x1;
    c.y = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.color = color;
    c.filled = filled;
    Record(c);
  }
  const int alpha = CurrentDrawAlpha();
  if (alpha <= 0) return 0;
  const int left = std::min(x1, x2), right = std::max(x1, x2);  // right, bottom exclusive
  const int top = std::min(y1, y2), bottom = std::max(y1, y2);
  if (left >= right || top >= bottom) return 0;
  const uint32_t argb = 0xFF000000u | (static_cast<uint32_t>(color) & 0xFFFFFFu);
  const uint32_t g = static_cast<uint32_t>(alpha);
  auto span = [&](int y, int xa, int xb) {  // [xa, xb) of row y, clipped
    if (y < 0 || y >= H) return;
    xa = std::max(xa, 0);
    xb = std::min(xb, W);
    if (xa >= xb) return;
    uint32_t* row = xa == 0 && xb == W && g >= 255 ? RowToCover(y) : RowToDraw(y);
    Kernels().blendColor(row + xa, xb - xa, argb, g);
  };
  if (filled) {
    for (int y = std::max(top, 0); y < std::min(bottom, H); ++y) span(y, left, right);
  } else {
    span(top, left, right);
    if (bottom - 1 > top) span(bottom - 1, left, right);
    for (int y = std::max(top + 1, 0); y < std::min(bottom - 1, H); ++y) {
      span(y, left, left + 1);
      if (right - 1 > left) span(y, right - 1, right);
    }
  }
  return 0;
}

int DrawGraph(int x, int y, int handle, int /*transparent: images always keep their alpha*/) {
  if (!DrawingEnabled()) return 0;
  if (IsRecording()) Record(ImageCall(Call::DrawGraph, handle, x, y));
  const GraphSlot* slot = Slot(handle);
  if (slot == nullptr) return -1;
  const Image& img = slot->image;
  BlitImage(img, x, y, 0, 0, img.w, img.h, false, false, CurrentDrawAlpha());
  return 0;
}

int DrawTurnGraph(int x, int y, int handle, int /*transparent*/) {
  if (!DrawingEnabled()) return 0;
  if (IsRecording()) {
    RecordedCall c = ImageCall(Call::DrawTurnGraph, handle, x, y);
    c.mirrored = 1;
    Record(c);
  }
  const GraphSlot* slot = Slot(handle);
  if (slot == nullptr) return -1;
  const Image& img = slot->image;
  BlitImage(img, x, y, 0, 0, img.w, img.h, true, false, CurrentDrawAlpha());
  return 0;
}

int DrawRectGraph(int x, int y, int srcX, int srcY, int w, int h, int handle, int /*transparent*/,
                  int mirrored) {
  if (!DrawingEnabled()) return 0;
  if (IsRecording()) {
    RecordedCall c = ImageCall(Call::DrawRectGraph, handle, x, y);
    c.srcX = srcX;
    c.srcY = srcY;
    c.w = w;
    c.h = h;
    c.mirrored = mirrored ? 1 : 0;
    Record(c);
  }
  const GraphSlot* slot = Slot(handle);
  if (slot == nullptr) return -1;
  BlitImage(slot->image, x, y, srcX, srcY, w, h, mirrored != 0, false, CurrentDrawAlpha());
  return 0;
}

int DrawRotaGraph(int x, int y, double scale, double angle, int handle, int /*transparent*/,
                  int mirrored) {
  if (!DrawingEnabled()) return 0;
  if (IsRecording()) {
    RecordedCall c = ImageCall(Call::DrawRotaGraph, handle, x, y);
    c.scale = scale;
    c.angle = angle;
    c.mirrored = mirrored ? 1 : 0;
    Record(c);
  }
  const GraphSlot* slot = Slot(handle);
  if (slot == nullptr) return -1;
  const Image& img = slot->image;
  const int alpha = CurrentDrawAlpha();
  if (angle == 0.0 && (scale == 1.0 || scale == -1.0)) {
    // Unturned at full size: a plain copy, flipped on both axes for the half
    // turn. Placed exactly where the turned path would place it.
    const bool half = scale < 0;
    const bool flipX = half != (mirrored != 0);
    const int left = flipX ? x - img.w / 2 : x - (img.w + 1) / 2;
    const int top = half ? y - img.h / 2 : y - (img.h + 1) / 2;
    BlitImage(img, left, top, 0, 0, img.w, img.h, flipX, half, alpha);
  } else {
    BlitTransformed(img, x, y, scale, angle, mirrored != 0, alpha);
  }
  return 0;
}

int LoadGraph(const char* path) {
  int count = 0;
  const Image* images = LoadPicture(path, PictureCut{0, 0, 0, 0, 0}, &count);
  if (images == nullptr || count != 1) return -1;
  return AddGraph(path, images[0]);
}

int LoadDivGraph(const char* path, int cells, int columns, int rows, int w, int h,
                 int* handles) {
  if (handles == nullptr || cells <= 0 || columns <= 0 || rows <= 0 || w <= 0 || h <= 0 ||
      cells > columns * rows || G.slotCount + cells > MaxGraphs)
    return -1;
  int count = 0;
  const Image* images = LoadPicture(path, PictureCut{cells, columns, rows, w, h}, &count);
  if (images == nullptr || count != cells) return -1;
  for (int i = 0; i < cells; ++i) handles[i] = AddGraph(path, images[i]);
  return 0;
}

int BeginGraphLoads(const GraphLoad* loads, int count) {
  if (loads == nullptr || count <= 0) return -1;
  const char* paths[MaxBatch];
  PictureCut cuts[MaxBatch];
  count = std::min(count, MaxBatch);
  for (int i = 0; i < count; ++i) {
    const GraphLoad& l = loads[i];
    paths[i] = l.path != nullptr ? l.path : "";
    cuts[i] = PictureCut{l.cells, l.columns, l.rows, l.w, l.h};
  }
  BeginPictureBatch(paths, cuts, count);
  return 0;
}

int EndGraphLoads() {
  EndPictureBatch();
  return 0;
}

namespace platform {

void UsePortableDrawing(bool portable) { UsePortableKernels(portable); }

const uint32_t* DrawingPixels() { return Screen(); }

const char* GraphPath(int handle) {
  const GraphSlot* slot = Slot(handle);
  return slot != nullptr ? slot->path : "";
}

bool GraphSize(int handle, int* w, int* h) {
  const GraphSlot* slot = Slot(handle);
  if (slot == nullptr) return false;
  if (w != nullptr) *w = slot->image.w;
  if (h != nullptr) *h = slot->image.h;
  return true;
}

}  // namespace platform
