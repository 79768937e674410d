// The media platform the game draws, plays and reads input through.
//
// The game calls only the operations declared in the first half of this file.
// They keep the behaviour the game has always relied on: opaque 32-bit handles
// (-1 on a failed load, never 0 for a loaded one), sheets cut row by row,
// alpha blending, mirrored and rotated drawing, three overlapping plays per
// sound, joypad input as a bit set, a seedable random source and a flip that
// paces the loop at the display rate.
//
// The second half (namespace platform) is for tests and tools: the offscreen
// mode (no window, no sound device, no pacing; drawing goes to a 640 x 480
// picture in memory), scripted input, seeded random numbers, and a record of
// every draw and sound call.
#pragma once

#include <cstdint>

// ---------------------------------------------------------------------------
// Operations the game calls
// ---------------------------------------------------------------------------

// Window setup, called before DxLib_Init.
int ChangeWindowMode(int windowed);              // windowed 640 x 480
int SetMainWindowText(const char* text);         // caption
int SetOutApplicationLogValidFlag(int flag);     // we never write a log
int SetWindowIconID(int id);                     // the game's only icon is 1

// Start and shut down. DxLib_Init returns -1 when the platform cannot start.
// A missing sound device is not a failure: the game then runs silently.
int DxLib_Init();
int DxLib_End();

// Pumps window and device events. 0 normally, -1 once the window is closed.
int ProcessMessage();

// Clears the whole screen to black.
int ClearDrawScreen();
// Shows the frame and paces the loop at the display rate (vsync where the
// display has it, else a steady 60 frames per second). It also ends the
// frame for input: presses noted since the last flip are forgotten.
int ScreenFlip();
// Shows the picture drawn so far at once, in the middle of a pass: no
// pacing, no end of the frame for input or sounds, and the pass's own
// ScreenFlip still follows. The boot scene shows its loading text with it
// before it starts loading.
int PresentDrawScreen();

int GetColor(int r, int g, int b);

// Blend modes for SetDrawBlendMode.
constexpr int BlendNone = 0;   // opaque
constexpr int BlendAlpha = 1;  // value 0..255 is the opacity of later draws
int SetDrawBlendMode(int mode, int value);

// Rectangle; corners in any order, far edges exclusive.
int DrawBox(int x1, int y1, int x2, int y2, int color, int filled);
// Image with its top-left at (x, y), honouring the image's alpha. Images
// always keep their alpha channel, whatever `transparent` says. Unknown
// handles (0, -1) draw nothing and return -1.
int DrawGraph(int x, int y, int handle, int transparent);
// The same, mirrored left-right.
int DrawTurnGraph(int x, int y, int handle, int transparent);
// The w x h window at (srcX, srcY) of the image, drawn at (x, y). Parts of
// the window outside the image (srcX may be negative) draw nothing; mirrored
// flips the window's content left-right.
int DrawRectGraph(int x, int y, int srcX, int srcY, int w, int h, int handle, int transparent,
                  int mirrored);
// Image centred on (x, y), scaled, turned by angle (radians). Scale -1 turns
// it half a turn.
int DrawRotaGraph(int x, int y, double scale, double angle, int handle, int transparent,
                  int mirrored);

int SetFontSize(int size);
// UTF-8 text, top-left at (x, y); edge 0 draws no edge.
int DrawString(int x, int y, const char* text, int color, int edgeColor = 0);

// Loading. Paths are relative to the asset root (see platform::SetAssetRoot).
int LoadGraph(const char* path);
int LoadDivGraph(const char* path, int cells, int columns, int rows, int w, int h,
                 int* handles);
int LoadSoundMem(const char* path);

// Loading many pictures at once. The catalogue names every picture and its
// cut (cells 0 for a LoadGraph) first; BeginGraphLoads loads them all, on a
// second processor too where the machine has one, largest first. The
// LoadGraph and LoadDivGraph calls that follow, in the catalogue's own
// order, then take the results and hand out the handles exactly as they
// would have without the batch: a picture that cannot be loaded fails at
// its own call. EndGraphLoads closes the batch.
struct GraphLoad {
  const char* path;
  int cells, columns, rows, w, h;
};
int BeginGraphLoads(const GraphLoad* loads, int count);
int EndGraphLoads();

// Play types for PlaySoundMem.
constexpr int PlayBack = 1;  // once, without waiting
constexpr int PlayLoop = 3;  // loop until stopped
// Each sound plays up to 3 times at once; a fourth play cuts the oldest.
// fromStart 1 starts a new play from the beginning; 0 leaves a sound that
// is already playing alone.
int PlaySoundMem(int handle, int playType, int fromStart = 1);
int StopSoundMem(int handle);
int CheckSoundMem(int handle);  // 1 while playing, else 0; -1 for an unknown handle
int ChangeVolumeSoundMem(int volume, int handle);

// Input types for GetJoypadInputState.
constexpr int InputNone = 0;
constexpr int InputPad1 = 1;
constexpr int InputPad2 = 2;
constexpr int InputKeyboard = 0x1000;
constexpr int InputKeyboardAndPad1 = 0x1001;

// Input bits.
constexpr int PadDown = 0x1;
constexpr int PadLeft = 0x2;
constexpr int PadRight = 0x4;
constexpr int PadUp = 0x8;
constexpr int PadButton1 = 0x10;  // buttons 1..10 are 0x10 .. 0x2000
constexpr int PadButton(int n) { return 0x10 << (n - 1); }

// The bit set of a device: the keys and buttons held now, plus any that went
// down since the last frame and are already up again, so a tap shorter than a
// frame still reads as held once. Every read within one frame (between two
// ScreenFlips) reports the same presses.
int GetJoypadInputState(int inputType);

// 1 while the pad read by an input type (InputPad1, InputPad2) is plugged in,
// else 0. The selection screen refuses a pad player whose pad is missing.
int CheckPadConnected(int inputType);

// Uniform integer in 0..n inclusive.
int GetRand(int n);

// ---------------------------------------------------------------------------
// Tools and tests
// ---------------------------------------------------------------------------
namespace platform {

constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 480;

// The format the sound device is opened in: 16-bit samples, this rate and
// this many channels. A WAV file in it is played as it is; any other is
// converted when it is loaded (the asset generator writes this format).
constexpr int SoundRate = 44100;
constexpr int SoundChannels = 2;

// Offscreen mode: call before DxLib_Init. No window and no sound device are
// opened, drawing goes to an in-memory 640 x 480 picture, input comes from
// SetScriptedInput, and ScreenFlip does not wait.
void UseOffscreen(bool offscreen);
bool IsOffscreen();

// Drawing can be switched off entirely (benchmarks of the pure logic): every
// draw call (and ClearDrawScreen) then returns at once, recording included,
// and ScreenFlip leaves the presented picture as it was.
void SetDrawingEnabled(bool enabled);
// False while drawing is switched off: callers may skip building a picture
// nobody will see.
bool DrawingEnabled();

// Draws with the plainest pixel kernels instead of the fastest this
// processor runs. Every set gives the very same pixels; tests compare them.
void UsePortableDrawing(bool portable);

// Folder that relative asset paths are resolved against ("" = working
// directory). The game picks it with FindAssetRoot at start-up.
void SetAssetRoot(const char* folder);
const char* AssetRoot();
// The folder holding "画像" and "音楽": the working directory first, then the
// folder of the executable. Returns "" when neither has them.
const char* FindAssetRoot();

// Where the 640 x 480 picture goes in a window or screen of outW x outH: as
// large as fits with its shape kept, centred, black bars on the rest. The
// window and the fullscreen mode (F11 or Alt+Enter) both show it so.
void LetterboxRect(int outW, int outH, int* x, int* y, int* w, int* h);
// True while the window is fullscreen.
bool IsFullscreen();

// Makes the next ProcessMessage report the window closed (-1), as if the
// player had closed it; tools end a run of the game loop with it.
void RequestClose();

// Random numbers. Without a seed, DxLib_Init seeds from the clock in a window
// and with 0 offscreen, so offscreen runs repeat exactly.
void SeedRand(uint32_t seed);

// Scripted input (offscreen mode): the bit set each device reports from now
// on. device: 0 keyboard, 1 pad 1, 2 pad 2. In a window the scripted bits
// are added to the real devices' bits.
void SetScriptedInput(int device, int bits);
// Offscreen, both pads count as plugged in; a test unplugs one (pad 1 or 2)
// and plugs it back in with this. No effect on a window's real pads.
void SetScriptedPadConnected(int pad, bool connected);

// Offscreen, the picture shown last (by ScreenFlip or PresentDrawScreen;
// ARGB8888, 640 x 480, row-major); with a window the picture goes to the
// window instead and this is not kept. And the picture being drawn now.
const uint32_t* PresentedPixels();
const uint32_t* DrawingPixels();
// Saves the last presented picture as PNG. False on failure.
bool SavePresentedPng(const char* path);
// Called right after every picture shown, by ScreenFlip or
// PresentDrawScreen (null: nobody). Tests see with it what is shown in the
// middle of a pass.
void SetPresentObserver(void (*observer)());
// Called in every ScreenFlip just before the finished picture is shown, to
// draw over it (null: nothing). Programs built around the game use it for
// messages of their own; the game itself never sets it.
void SetPictureOverlay(void (*draw)());

// Number of ScreenFlip calls so far.
int FlipCount();

// Online play ---------------------------------------------------------------
// The online program runs the game frame by frame with both players' bits
// exchanged over the network, and re-runs frames when a remote input arrives
// late. These hooks let it do that in a real window; the game itself never
// calls them.

// The random source's whole state, saved and restored with a snapshot of the
// game so a re-run frame draws the same numbers.
uint64_t RandomState();
void SetRandomState(uint64_t state);

// While muted, PlaySoundMem plays and records nothing: frames that are run a
// second time do not sound twice.
void SetSoundMuted(bool muted);

// While off, ScreenFlip neither shows the picture nor waits for the display:
// re-run frames take no display time.
void SetPresentEnabled(bool enabled);

// While on, the game's reads (GetJoypadInputState, CheckPadConnected) see
// only scripted bits and both pads count as plugged in, also in a window, as
// offscreen; the real keyboard and pads are then read with LocalDeviceBits.
void UseScriptedInputOnly(bool on);
// The real device's bits (0 keyboard, 1 pad 1, 2 pad 2), scripted bits left
// out: held now, plus presses since the last ScreenFlip. 0 offscreen.
int LocalDeviceBits(int device);
// The same, with the presses counted since the last take instead of the
// last ScreenFlip: a program that reads the devices on a clock of its own
// (online play, whose frames stall and re-run) loses no tap between reads.
int TakeLocalDeviceBits(int device);

// Call recording -----------------------------------------------------------
enum class Call : int32_t {
  DrawBox,
  DrawGraph,
  DrawTurnGraph,
  DrawRectGraph,
  DrawRotaGraph,
  DrawString,
  PlaySoundMem,
  StopSoundMem,
  ChangeVolumeSoundMem,
};

const char* CallName(Call call);

struct RecordedCall {
  Call call;
  int32_t handle;     // graphic or sound handle; -1 for DrawBox / DrawString
  int32_t x, y;       // DrawBox: x1, y1; DrawRotaGraph: centre
  int32_t x2, y2;     // DrawBox: x2, y2
  int32_t srcX, srcY, w, h;  // DrawRectGraph window
  int32_t color;      // DrawBox, DrawString
  int32_t filled;     // DrawBox
  int32_t mirrored;   // DrawTurnGraph, DrawRectGraph, DrawRotaGraph
  double scale, angle;  // DrawRotaGraph
  int32_t blendMode, blendValue;  // blend state in force for a draw
  int32_t fontSize;   // DrawString
  int32_t playType, fromStart;  // PlaySoundMem
  int32_t volume;     // ChangeVolumeSoundMem
  char text[64];      // DrawString (cut to fit)
};

constexpr int MaxRecordedCalls = 16384;

// Recording is off by default. While on, every draw call and every
// PlaySoundMem is recorded; StopSoundMem only when it stops a playing sound,
// and ChangeVolumeSoundMem only when it changes the volume. Calls beyond
// MaxRecordedCalls are counted but not kept.
void SetRecording(bool on);
void ClearRecording();
int RecordedCount();   // calls kept
int DroppedCount();    // calls beyond the capacity
const RecordedCall& Recorded(int index);

// Names of loaded assets, for logs and tests: the path a handle was loaded
// from (relative, as the game gave it) and the file name alone. "" for a
// handle that is not loaded.
const char* GraphPath(int handle);
const char* SoundPath(int handle);
const char* SoundFileName(int handle);
// Size of a loaded image or sheet cell; false for an unknown handle.
bool GraphSize(int handle, int* w, int* h);

// Volume last set for a sound (255 when never set); -1 for an unknown handle.
int SoundVolume(int handle);

// Forgets every loaded asset and recording and puts the draw state, input and
// random source back to their start values. Tests call this between cases;
// the offscreen picture stays allocated.
void ResetForTests();

}  // namespace platform
