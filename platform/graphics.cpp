// Images and drawing: loading PNG images and sheets, and painting them, boxes
// and blended layers onto the 640 x 480 picture.
//
// The painting is our own code rather than a renderer's: every machine and
// both the windowed and the offscreen mode produce the very same pixels, the
// edge rules are exact (far edges of a box exclusive, windows partly outside
// an image draw nothing there), and a battle frame stays cheap. Each image
// keeps, per row, the stretches of visible pixels; fully transparent pixels
// are never visited and fully opaque stretches are copied, so only soft edges
// and translucent layers are blended.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
constexpr int MaxImageSide = 0x7FFF;

// Opaque stretches shorter than this are blended instead: short copies do not
// pay for the extra stretch.
constexpr int MinOpaqueRun = 16;

struct GraphSlot {
  int32_t loaded;
  Image image;
  char path[MaxPath];
};

// Decoded picture files. A sheet's cells point into its file's pixels
// instead of copying them, so loading costs one decode and nothing more.
// Files stay decoded when the graphics are forgotten (ResetForTests,
// DxLib_End), and a file loaded again unchanged (same path, size and
// contents) is not decoded again: tools and tests that start the game many
// times in one run load the catalogue in a tenth of the time. Files no
// graphic points into make way when the budget is reached.
constexpr int MaxFiles = 2048;
constexpr uint64_t FileBudgetBytes = uint64_t{768} << 20;

struct DecodedFile {
  SDL_Surface* surface;  // ARGB8888
  uint64_t hash;         // of the file's bytes
  int64_t size;
  uint64_t bytes;
  uint32_t lastUse;
  int32_t inUse;  // graphics loaded since the last reset point into it
  char path[1024];
};

struct GraphicsState {
  uint32_t screen[W * H];
  GraphSlot slots[MaxGraphs];
  int32_t slotCount;  // slots handed out so far
  DecodedFile files[MaxFiles];
  int32_t fileCount;
  uint64_t fileBytes;
  uint32_t fileClock;
  int32_t blendMode;
  int32_t blendValue;
};

GraphicsState G;

inline uint32_t Div255(uint32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// Source pixel s over opaque destination d with whole-draw opacity g. The
// result is always opaque: the picture itself has no transparency.
inline uint32_t BlendPixel(uint32_t d, uint32_t s, uint32_t g) {
  uint32_t a = s >> 24;
  if (g != 255) a = Div255(a * g);
  const uint32_t ia = 255 - a;
  const uint32_t r = Div255(((s >> 16) & 255) * a + ((d >> 16) & 255) * ia);
  const uint32_t gr = Div255(((s >> 8) & 255) * a + ((d >> 8) & 255) * ia);
  const uint32_t b = Div255((s & 255) * a + (d & 255) * ia);
  return 0xFF000000u | (r << 16) | (gr << 8) | b;
}

#if defined(__SSE2__)
// Four pixels at once, with exactly the arithmetic of BlendPixel.
inline __m128i Div255x8(__m128i x) {
  x = _mm_add_epi16(x, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

inline __m128i Blend4(__m128i d, __m128i s, __m128i g, bool full) {
  __m128i a = _mm_srli_epi32(s, 24);
  if (!full) a = Div255x8(_mm_mullo_epi16(a, g));
  const __m128i a2 = _mm_or_si128(a, _mm_slli_epi32(a, 16));
  const __m128i alo = _mm_unpacklo_epi32(a2, a2);
  const __m128i ahi = _mm_unpackhi_epi32(a2, a2);
  const __m128i c255 = _mm_set1_epi16(255);
  const __m128i zero = _mm_setzero_si128();
  const __m128i slo = _mm_unpacklo_epi8(s, zero);
  const __m128i shi = _mm_unpackhi_epi8(s, zero);
  const __m128i dlo = _mm_unpacklo_epi8(d, zero);
  const __m128i dhi = _mm_unpackhi_epi8(d, zero);
  __m128i lo = _mm_add_epi16(_mm_mullo_epi16(slo, alo),
                             _mm_mullo_epi16(dlo, _mm_sub_epi16(c255, alo)));
  __m128i hi = _mm_add_epi16(_mm_mullo_epi16(shi, ahi),
                             _mm_mullo_epi16(dhi, _mm_sub_epi16(c255, ahi)));
  lo = Div255x8(lo);
  hi = Div255x8(hi);
  return _mm_or_si128(_mm_packus_epi16(lo, hi), _mm_set1_epi32(static_cast<int>(0xFF000000u)));
}
#endif

// dst[i] = src[i] over dst[i].
void BlendForward(uint32_t* dst, const uint32_t* src, int n, uint32_t g) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i gv = _mm_set1_epi32(static_cast<int>(g));
  const bool full = g == 255;
  for (; i + 4 <= n; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), Blend4(d, s, gv, full));
  }
#endif
  for (; i < n; ++i) dst[i] = BlendPixel(dst[i], src[i], g);
}

// dst[i] = src[-i] over dst[i]: the source read right to left (mirrored).
void BlendBackward(uint32_t* dst, const uint32_t* src, int n, uint32_t g) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i gv = _mm_set1_epi32(static_cast<int>(g));
  const bool full = g == 255;
  for (; i + 4 <= n; i += 4) {
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src - i - 3));
    s = _mm_shuffle_epi32(s, _MM_SHUFFLE(0, 1, 2, 3));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), Blend4(d, s, gv, full));
  }
#endif
  for (; i < n; ++i) dst[i] = BlendPixel(dst[i], src[-i], g);
}

void CopyBackward(uint32_t* dst, const uint32_t* src, int n) {
  for (int i = 0; i < n; ++i) dst[i] = src[-i];
}

// A run of one colour over the picture at opacity g.
void BlendColor(uint32_t* dst, int n, uint32_t argb, uint32_t g) {
  if (g >= 255) {
    std::fill(dst, dst + n, argb);
    return;
  }
  int i = 0;
#if defined(__SSE2__)
  const __m128i gv = _mm_set1_epi32(static_cast<int>(g));
  const __m128i s = _mm_set1_epi32(static_cast<int>(argb));
  for (; i + 4 <= n; i += 4) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), Blend4(d, s, gv, false));
  }
#endif
  for (; i < n; ++i) dst[i] = BlendPixel(dst[i], argb, g);
}

// Walks the stretches of one row; emit(x, len, opaque) for each.
template <typename Emit>
void ScanRow(const uint32_t* row, int w, Emit emit) {
  int x = 0;
  while (x < w) {
    if ((row[x] >> 24) == 0) {
      ++x;
      continue;
    }
    const int start = x;
    while (x < w && (row[x] >> 24) != 0) ++x;
    // Split the visible run into blended parts and long opaque parts.
    int p = start;
    int pending = start;  // first pixel not yet emitted
    while (p < x) {
      if ((row[p] >> 24) != 255) {
        ++p;
        continue;
      }
      int q = p;
      while (q < x && (row[q] >> 24) == 255) ++q;
      if (q - p >= MinOpaqueRun) {
        if (p > pending) emit(pending, p - pending, false);
        emit(p, q - p, true);
        pending = q;
      }
      p = q;
    }
    if (x > pending) emit(pending, x - pending, false);
  }
}

GraphSlot* Slot(int handle) {
  const int index = handle - GraphHandleBase;
  if (index < 0 || index >= G.slotCount) return nullptr;
  GraphSlot& slot = G.slots[index];
  return slot.loaded ? &slot : nullptr;
}

// Swaps the red and blue bytes of n pixels: R, G, B, A bytes become
// ARGB8888 words.
void SwapRedBlue(uint32_t* p, size_t n) {
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i ag = _mm_set1_epi32(static_cast<int>(0xFF00FF00u));
  const __m128i b = _mm_set1_epi32(0xFF);
  for (; i + 4 <= n; i += 4) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const __m128i r = _mm_or_si128(_mm_and_si128(v, ag),
                                   _mm_or_si128(_mm_slli_epi32(_mm_and_si128(v, b), 16),
                                                _mm_and_si128(_mm_srli_epi32(v, 16), b)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), r);
  }
#endif
  for (; i < n; ++i) p[i] = (p[i] & 0xFF00FF00u) | ((p[i] & 0xFFu) << 16) | ((p[i] >> 16) & 0xFFu);
}

// Decodes a PNG (or any picture SDL_image reads) as ARGB8888. Null on
// failure.
SDL_Surface* Decode(const void* bytes, size_t size) {
  SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes, static_cast<int>(size)), 1);
  if (loaded == nullptr) return nullptr;
  const Uint32 format = loaded->format->format;
  if (format == SDL_PIXELFORMAT_ABGR8888 && !SDL_HasColorKey(loaded) && !SDL_MUSTLOCK(loaded)) {
    // The usual PNG layout: fix the byte order in place.
    for (int y = 0; y < loaded->h; ++y)
      SwapRedBlue(reinterpret_cast<uint32_t*>(static_cast<char*>(loaded->pixels) +
                                              static_cast<size_t>(y) * loaded->pitch),
                  static_cast<size_t>(loaded->w));
  } else if (format != SDL_PIXELFORMAT_ARGB8888 || SDL_HasColorKey(loaded) ||
             SDL_MUSTLOCK(loaded)) {
    // Palettes, 24-bit pictures, transparent colours: let SDL convert.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    loaded = argb;
    if (loaded == nullptr) return nullptr;
  }
  if (loaded->w <= 0 || loaded->h <= 0 || loaded->w > MaxImageSide || loaded->h > MaxImageSide) {
    SDL_FreeSurface(loaded);
    return nullptr;
  }
  return loaded;
}

void Forget(DecodedFile& file) {
  SDL_FreeSurface(file.surface);
  G.fileBytes -= file.bytes;
  file.surface = nullptr;
  file.bytes = 0;
  file.inUse = 0;
  file.path[0] = '\0';
}

// Makes room for `bytes` more within the budget by forgetting the files
// used longest ago that no graphic points into. Returns a free entry, or
// null when every entry is in use.
DecodedFile* MakeRoom(uint64_t bytes) {
  for (;;) {
    DecodedFile* oldest = nullptr;
    DecodedFile* empty = nullptr;
    for (int i = 0; i < G.fileCount; ++i) {
      DecodedFile& f = G.files[i];
      if (f.surface == nullptr) {
        if (empty == nullptr) empty = &f;
      } else if (!f.inUse && (oldest == nullptr || f.lastUse < oldest->lastUse)) {
        oldest = &f;
      }
    }
    const bool overBudget = G.fileBytes + bytes > FileBudgetBytes;
    if (!overBudget || oldest == nullptr) {
      if (empty != nullptr) return empty;
      if (G.fileCount < MaxFiles) return &G.files[G.fileCount++];
      if (oldest == nullptr) return nullptr;
    }
    Forget(*oldest);
  }
}

uint64_t HashBytes(const unsigned char* p, size_t n) {
  uint64_t h = 0x243F6A8885A308D3ull ^ n;
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t word;
    std::memcpy(&word, p + i, 8);
    h = (h + word) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 29;
  }
  for (; i < n; ++i) h = (h ^ p[i]) * 0x100000001B3ull;
  return h;
}

// The decoded pixels of a picture file, loaded now or kept from before.
SDL_Surface* LoadFile(const char* path) {
  char full[1024];
  if (path == nullptr || !ResolvePath(path, full, sizeof full)) return nullptr;
  size_t size = 0;
  void* bytes = SDL_LoadFile(full, &size);
  if (bytes == nullptr) return nullptr;
  if (size == 0 || size > 0x7FFFFFFF) {
    SDL_free(bytes);
    return nullptr;
  }
  const uint64_t hash = HashBytes(static_cast<const unsigned char*>(bytes), size);
  for (int i = 0; i < G.fileCount; ++i) {
    DecodedFile& f = G.files[i];
    if (f.surface != nullptr && f.size == static_cast<int64_t>(size) && f.hash == hash &&
        std::strcmp(f.path, full) == 0) {
      SDL_free(bytes);
      f.inUse = 1;
      f.lastUse = ++G.fileClock;
      return f.surface;
    }
  }
  SDL_Surface* surface = Decode(bytes, size);
  SDL_free(bytes);
  if (surface == nullptr) return nullptr;
  const uint64_t pixelBytes = static_cast<uint64_t>(surface->pitch) * surface->h;
  DecodedFile* f = MakeRoom(pixelBytes);
  if (f == nullptr) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  f->surface = surface;
  f->hash = hash;
  f->size = static_cast<int64_t>(size);
  f->bytes = pixelBytes;
  f->lastUse = ++G.fileClock;
  f->inUse = 1;
  CopyText(f->path, sizeof f->path, full);
  G.fileBytes += pixelBytes;
  return surface;
}

// A new graphic showing the w x h part at (x, y) of a loaded file.
int AddGraph(const char* path, const SDL_Surface* file, int x, int y, int w, int h) {
  if (G.slotCount >= MaxGraphs) return -1;
  GraphSlot& slot = G.slots[G.slotCount];
  const int pitch = file->pitch / 4;
  uint32_t* pixels = static_cast<uint32_t*>(file->pixels) + static_cast<size_t>(y) * pitch + x;
  if (!MakeImageOver(slot.image, pixels, w, h, pitch)) return -1;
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
  for (int dy = y0; dy < y1; ++dy) {
    const int64_t ey2 = 2 * (dy - cy) + 1;
    int64_t ex2 = 2 * (x0 - cx) + 1;
    int64_t sx2 = a * ex2 + b * ey2 + fw;
    int64_t sy2 = -b * ex2 + a * ey2 + fh;
    uint32_t* row = G.screen + dy * W;
    for (int dx = x0; dx < x1; ++dx, sx2 += 2 * a, sy2 -= 2 * b) {
      int64_t sx = sx2 >> 17;
      const int64_t sy = sy2 >> 17;
      if (mirrored) sx = ((2 * fw - sx2) >> 17);
      if (sx < 0 || sy < 0 || sx >= img.w || sy >= img.h) continue;
      const uint32_t p = img.pixels[sy * img.pitch + sx];
      if ((p >> 24) == 0) continue;
      row[dx] = BlendPixel(row[dx], p, g);
    }
  }
}

}  // namespace

bool MakeImageOver(Image& image, uint32_t* pixels, int w, int h, int pitch) {
  image = Image{};
  if (w <= 0 || h <= 0 || w > MaxImageSide || h > MaxImageSide || pixels == nullptr) return false;
  size_t spanCount = 0;
  for (int y = 0; y < h; ++y)
    ScanRow(pixels + static_cast<size_t>(y) * pitch, w, [&](int, int, bool) { ++spanCount; });
  void* spanBlock = std::malloc(static_cast<size_t>(h + 1) * 4 + spanCount * sizeof(Span));
  if (spanBlock == nullptr) return false;
  image.w = w;
  image.h = h;
  image.pitch = pitch;
  image.pixels = pixels;
  image.block = spanBlock;
  image.rowSpans = static_cast<uint32_t*>(spanBlock);
  image.spans = reinterpret_cast<Span*>(image.rowSpans + h + 1);
  uint32_t n = 0;
  for (int y = 0; y < h; ++y) {
    image.rowSpans[y] = n;
    ScanRow(pixels + static_cast<size_t>(y) * pitch, w, [&](int x, int len, bool opaque) {
      image.spans[n++] = Span{static_cast<uint16_t>(x),
                              static_cast<uint16_t>(len | (opaque ? SpanOpaque : 0))};
    });
  }
  image.rowSpans[h] = n;
  return true;
}

bool MakeImage(Image& image, const uint32_t* argb, int w, int h, int pitch) {
  image = Image{};
  if (w <= 0 || h <= 0 || w > MaxImageSide || h > MaxImageSide) return false;
  auto* pixels = static_cast<uint32_t*>(std::malloc(static_cast<size_t>(w) * h * 4));
  if (pixels == nullptr) return false;
  for (int y = 0; y < h; ++y)
    std::memcpy(pixels + static_cast<size_t>(y) * w, argb + static_cast<size_t>(y) * pitch,
                static_cast<size_t>(w) * 4);
  if (!MakeImageOver(image, pixels, w, h, w)) {
    std::free(pixels);
    return false;
  }
  image.ownedPixels = pixels;
  return true;
}

void FreeImage(Image& image) {
  std::free(image.ownedPixels);
  std::free(image.block);
  image = Image{};
}

void BlitImage(const Image& img, int dstX, int dstY, int srcX, int srcY, int w, int h,
               bool flipX, bool flipY, int alpha) {
  if (alpha <= 0 || w <= 0 || h <= 0 || img.pixels == nullptr) return;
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
  for (int i = i0; i < i1; ++i) {
    const int sy = srcY + i;
    const int dy = flipY ? dstY + h - 1 - i : dstY + i;
    uint32_t* dstRow = G.screen + dy * W;
    const uint32_t* srcRow = img.pixels + static_cast<size_t>(sy) * img.pitch;
    for (uint32_t k = img.rowSpans[sy]; k < img.rowSpans[sy + 1]; ++k) {
      const Span span = img.spans[k];
      const int len = span.len & ~SpanOpaque;
      const int a = std::max<int>(span.x, sx0);
      const int b = std::min<int>(span.x + len, sx1);
      if (a >= b) continue;
      const int n = b - a;
      const bool copy = (span.len & SpanOpaque) != 0 && g == 255;
      if (!flipX) {
        uint32_t* dst = dstRow + dstX + (a - srcX);
        if (copy)
          std::memcpy(dst, srcRow + a, static_cast<size_t>(n) * 4);
        else
          BlendForward(dst, srcRow + a, n, g);
      } else {
        // Source b - 1 lands leftmost.
        uint32_t* dst = dstRow + dstX + w - 1 - (b - 1 - srcX);
        if (copy)
          CopyBackward(dst, srcRow + b - 1, n);
        else
          BlendBackward(dst, srcRow + b - 1, n, g);
      }
    }
  }
}

int CurrentBlendMode() { return G.blendMode; }
int CurrentBlendValue() { return G.blendValue; }
int CurrentDrawAlpha() {
  if (G.blendMode != BlendAlpha) return 255;
  return std::clamp(G.blendValue, 0, 255);
}

uint32_t* Screen() { return G.screen; }

void GraphicsReset() {
  for (int i = 0; i < G.slotCount; ++i) {
    if (G.slots[i].loaded) FreeImage(G.slots[i].image);
    G.slots[i].loaded = 0;
    G.slots[i].path[0] = '\0';
  }
  G.slotCount = 0;
  for (int i = 0; i < G.fileCount; ++i) G.files[i].inUse = 0;  // kept for the next loads
  G.blendMode = BlendNone;
  G.blendValue = 0;
}

// The decoded files outlive a shut-down too: they are plain memory, and a
// tool or test that starts the platform again loads the same pictures.
void GraphicsShutdown() { GraphicsReset(); }

}  // namespace platform::detail

using namespace platform;
using namespace platform::detail;

int ClearDrawScreen() {
  if (!DrawingEnabled()) return 0;
  std::fill(G.screen, G.screen + W * H, 0xFF000000u);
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
    if (xa < xb) BlendColor(G.screen + y * W + xa, xb - xa, argb, g);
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
  SDL_Surface* file = LoadFile(path);
  if (file == nullptr) return -1;
  const int handle = AddGraph(path, file, 0, 0, file->w, file->h);
  return handle;
}

int LoadDivGraph(const char* path, int cells, int columns, int rows, int w, int h,
                 int* handles) {
  if (handles == nullptr || cells <= 0 || columns <= 0 || rows <= 0 || w <= 0 || h <= 0 ||
      cells > columns * rows || G.slotCount + cells > MaxGraphs)
    return -1;
  SDL_Surface* file = LoadFile(path);
  if (file == nullptr) return -1;
  if (static_cast<int64_t>(columns) * w > file->w || static_cast<int64_t>(rows) * h > file->h)
    return -1;
  const int first = G.slotCount;
  for (int i = 0; i < cells; ++i) {
    const int handle = AddGraph(path, file, (i % columns) * w, (i / columns) * h, w, h);
    if (handle == -1) {  // out of memory: undo the cells made so far
      for (int k = first; k < G.slotCount; ++k) {
        FreeImage(G.slots[k].image);
        G.slots[k].loaded = 0;
      }
      G.slotCount = first;
      return -1;
    }
    handles[i] = handle;
  }
  return 0;
}

namespace platform {

const uint32_t* DrawingPixels() { return G.screen; }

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
