// Private seams between the platform's own files. Only platform/*.cpp include
// this; the game sees platform.h alone and never an SDL type.
#pragma once

#include <cstdint>

#include "platform/platform.h"

union SDL_Event;

namespace platform::detail {

// ---------------------------------------------------------------------------
// Images (graphics.cpp)
// ---------------------------------------------------------------------------

// A horizontal stretch of visible pixels in one image row. Stretches whose
// pixels are all fully opaque are flagged so they can be copied instead of
// blended; fully transparent pixels belong to no stretch and cost nothing.
struct Span {
  uint16_t x;
  uint16_t len;  // top bit: every pixel opaque
};
constexpr uint16_t SpanOpaque = 0x8000;

struct Image {
  int32_t w, h;
  int32_t pitch;          // pixels from one row to the next
  uint32_t* pixels;       // ARGB8888, row-major
  uint32_t* rowSpans;     // h + 1 offsets into spans
  Span* spans;
  void* block;            // the allocation holding rowSpans and spans
  uint32_t* ownedPixels;  // pixels allocated for this image alone, if any
};

// Builds an image over pixels that someone else keeps (a sheet's cell points
// into the decoded sheet). False when out of memory.
bool MakeImageOver(Image& image, uint32_t* pixels, int w, int h, int pitch);
// Builds an image with its own copy of ARGB8888 pixels (pitch in pixels).
bool MakeImage(Image& image, const uint32_t* argb, int w, int h, int pitch);
void FreeImage(Image& image);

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
