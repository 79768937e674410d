// Private seams between the platform's own files. Only platform/*.cpp include
// this; the game sees platform.h alone and never an SDL type.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/platform.h"

union SDL_Event;

namespace platform::detail {

// ---------------------------------------------------------------------------
// Images (image_store.cpp, drawn by graphics.cpp)
// ---------------------------------------------------------------------------

// An image keeps only what can be seen of it: per row, the stretches of
// visible pixels. Fully transparent pixels belong to no stretch and cost
// neither memory nor drawing time. A stretch whose pixels are all fully
// opaque keeps 3 bytes a pixel (blue, green, red) and is copied rather than
// blended; any other stretch keeps 4 bytes a pixel (an ARGB8888 word, stored
// unaligned).
struct Span {
  uint16_t x;
  uint16_t len;  // top bit: every pixel opaque
};
constexpr uint16_t SpanOpaque = 0x8000;

inline int SpanLength(Span s) { return s.len & ~SpanOpaque; }
inline bool SpanIsOpaque(Span s) { return (s.len & SpanOpaque) != 0; }
inline int SpanBytes(Span s) { return SpanLength(s) * (SpanIsOpaque(s) ? 3 : 4); }

// A kept opaque pixel (3 bytes: blue, green, red) as an ARGB8888 word.
inline uint32_t OpaqueWord(const uint8_t* p) {
  return 0xFF000000u | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
}

// One row: `count` spans from `offset` (bytes from the image's base), left
// to right, followed at once by their pixels in the same order. Rows that
// are alike may share their data.
struct ImageRow {
  uint32_t offset;
  uint32_t count;
};

struct Image {
  int32_t w, h;
  const ImageRow* rows;  // h rows
  const uint8_t* base;   // what row offsets count from
  void* block;           // memory owned by this image alone (MakeImage), else null
};

inline const Span* RowSpans(const Image& image, const ImageRow& row) {
  return reinterpret_cast<const Span*>(image.base + row.offset);
}
inline const uint8_t* RowPixels(const Image& image, const ImageRow& row) {
  return image.base + row.offset + row.count * sizeof(Span);
}

// Builds an image with a copy of the visible part of w x h ARGB8888 pixels
// (pitch in pixels) in a block of its own. False when out of memory.
bool MakeImage(Image& image, const uint32_t* argb, int w, int h, int pitch);
void FreeImage(Image& image);

// The pixel at (x, y) as an ARGB8888 word, 0 where nothing is seen.
uint32_t ImagePixel(const Image& image, int x, int y);
// Every pixel of the image into out (w x h words, row by row).
void SpreadImage(const Image& image, uint32_t* out);

// Loading pictures into the store. A load gives `cells` images cut row by
// row from the picture (cells 0: the whole picture as one image). The images
// stay in the store for the rest of the run: a picture loaded again unchanged
// (the same bytes and the same cut) takes the images it had before.
struct PictureCut {
  int32_t cells;  // 0: the whole picture
  int32_t columns, rows, w, h;
};
// The images of one load, or null when the file is missing, unreadable or
// too small for the cut. Images are valid until ForgetPictures.
const Image* LoadPicture(const char* path, const PictureCut& cut, int* imageCount);
// Batches: every picture named here is loaded before BeginPictureBatch
// returns, on every processor the machine offers, and its decode buffers are
// gone again; LoadPicture then takes the results in any order. Results
// nobody takes stay in the store like any other picture.
void BeginPictureBatch(const char* const* paths, const PictureCut* cuts, int count);
void EndPictureBatch();
// No image of the store is in use any more (a reset): the store may drop
// everything when it has grown large.
void ForgetPictures();

// ---------------------------------------------------------------------------
// Pixel kernels (blend.cpp)
// ---------------------------------------------------------------------------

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

// n source pixels, read left to right, onto the picture at dst; the
// mirrored kernels put source pixel k at dst[n - 1 - k]. Sources are kept
// stretches: 4-byte ARGB words, or 3-byte opaque pixels ("Rgb"). g is the
// opacity of the whole draw; copies are for opaque pixels at full opacity.
struct RowKernels {
  void (*blend)(uint32_t* dst, const uint8_t* src, int n, uint32_t g);
  void (*blendMirrored)(uint32_t* dst, const uint8_t* src, int n, uint32_t g);
  void (*copyRgb)(uint32_t* dst, const uint8_t* src, int n);
  void (*copyRgbMirrored)(uint32_t* dst, const uint8_t* src, int n);
  void (*blendRgb)(uint32_t* dst, const uint8_t* src, int n, uint32_t g);
  void (*blendRgbMirrored)(uint32_t* dst, const uint8_t* src, int n, uint32_t g);
  void (*blendColor)(uint32_t* dst, int n, uint32_t argb, uint32_t g);
};

// The fastest kernels this processor runs. Every set gives the same pixels.
const RowKernels& Kernels();
// Tests draw with the portable set too, to compare.
void UsePortableKernels(bool portable);

// Draws the w x h window at (srcX, srcY) of an image with its top-left at
// (dstX, dstY), optionally flipped; parts outside the image or the screen are
// skipped. alpha is the opacity of the whole draw (0..255).
void BlitImage(const Image& image, int dstX, int dstY, int srcX, int srcY, int w, int h,
               bool flipX, bool flipY, int alpha);

// The current draw state.
int CurrentBlendMode();
int CurrentBlendValue();
int CurrentDrawAlpha();  // 255 for BlendNone, the value for BlendAlpha

uint32_t* Screen();  // the picture being drawn, 640 x 480

void GraphicsReset();     // forgets every image, resets the blend state
void GraphicsShutdown();  // the same, at DxLib_End

// ---------------------------------------------------------------------------
// Picture files (picture_file.cpp)
// ---------------------------------------------------------------------------

// Maps size bytes of fresh memory starting on an `align` boundary (a power
// of two, a whole number of pages), offered to the system as huge pages;
// null when the system refuses. Unmap with munmap(p, size).
uint8_t* MapAligned(size_t size, size_t align, int extraFlags);

// The rows of a decoded picture: 4 bytes a pixel, alpha in the fourth.
struct DecodedPicture {
  int32_t w, h;
  const uint8_t* first;  // the first pixel of the first row
  size_t pitch;          // bytes from one row to the next
  bool redFirst;         // bytes R, G, B, A (a PNG's own order); else B, G, R, A
};

// What one decoding thread keeps from one picture to the next.
struct DecodeBuffers;
DecodeBuffers* NewDecodeBuffers();
void FreeDecodeBuffers(DecodeBuffers* buffers);

// Decodes a whole picture file held in memory. The rows stay valid until the
// next decode with the same buffers. False when it is not a picture, is
// damaged, or is larger than 32767 pixels a side.
bool DecodePicture(const uint8_t* bytes, size_t size, DecodeBuffers& buffers, DecodedPicture* out);

// Width and height from the start of a PNG file; false if it is not one.
bool PictureSize(const uint8_t* bytes, size_t size, int* w, int* h);

// ---------------------------------------------------------------------------
// Text (text.cpp)
// ---------------------------------------------------------------------------
void TextReset();     // font size back to the default, cached strings dropped
void TextShutdown();  // also closes the fonts

// ---------------------------------------------------------------------------
// Sound (sound.cpp)
// ---------------------------------------------------------------------------
// Opens the sound device unless offscreen; without a device every play is
// simulated in frames. Never fails.
void SoundInit(bool offscreen);
void SoundShutdown();
void SoundReset();
void SoundFlip();  // one frame of simulated playback

// ---------------------------------------------------------------------------
// Input (input.cpp)
// ---------------------------------------------------------------------------
void InputInit(bool offscreen);  // opens the pads already plugged in
void InputShutdown();
void InputReset();               // scripted bits back to 0, both pads plugged in
void InputHandleEvent(const SDL_Event& event);  // pad hot-plug, presses
void InputFrameEnd();            // forgets the presses of the frame just shown

// ---------------------------------------------------------------------------
// Random numbers (random.cpp)
// ---------------------------------------------------------------------------
// At start-up: seed from the clock (windowed) or a fixed seed (offscreen)
// unless SeedRand was called first.
void RandStartUp(bool offscreen);
void RandReset();

// ---------------------------------------------------------------------------
// Recording (recording.cpp)
// ---------------------------------------------------------------------------
bool IsRecording();
void Record(const RecordedCall& call);
RecordedCall BlankCall(Call call);  // handle -1, the blend state filled in
void RecordingReset();

// ---------------------------------------------------------------------------
// Shared (window.cpp)
// ---------------------------------------------------------------------------
bool Started();  // between DxLib_Init and DxLib_End
// Resolves a game path against the asset root into out. False when it does
// not fit.
bool ResolvePath(const char* path, char* out, int size);
// Copies text into a fixed buffer, cutting it (on a character boundary of
// UTF-8) when it does not fit.
void CopyText(char* out, int size, const char* text);

}  // namespace platform::detail
