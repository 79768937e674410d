// Start-up and shut-down, the window, presenting frames and pacing the loop,
// and the offscreen mode used by tests and tools.
//
// The game always draws into a 640 x 480 picture in memory (graphics.cpp).
// With a window, ScreenFlip writes the finished picture straight into the
// window's streaming texture and shows it scaled to the window with its
// shape kept (black bars where the window's shape differs), so the player
// may resize or maximise the window freely. Offscreen, it keeps a copy of
// the picture for the tools instead. F11 or Alt+Enter switches between the
// window and a borderless fullscreen of the display the window is on,
// letterboxed the same way; nothing about it is remembered between runs.
//
// The renderer: a graphics card scales and presents the finished picture
// almost for free and can wait for the display's refresh, so its renderer
// comes first. Where there is no graphics device, or OpenGL is itself a
// software rasteriser (virtual machines, remote desktops), it costs more
// processor time per frame than the whole game, and SDL's software renderer
// on the window's own framebuffer (X11 shared memory and the like) is used
// instead: all it does is copy the picture, scaled when the window is
// larger. SDL's own SDL_RENDER_DRIVER variable still chooses any renderer.
//
// Pacing: where the renderer syncs presents to the display's refresh (and
// that refreshes at about 60 Hz, the speed the game's frame counts are made
// for), presenting waits for it; otherwise a timer holds the loop at a
// steady 60 frames per second, sleeping until each frame is due. Whether the
// sync really happens is measured, not trusted: virtual displays often claim
// it and present at once.
#include <SDL.h>
#include <SDL_image.h>
#include <dirent.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "platform/internal.h"
#include "platform/platform.h"

namespace platform::detail {
namespace {

constexpr int W = ScreenWidth;
constexpr int H = ScreenHeight;
constexpr int TimerRate = 60;
constexpr int IconSize = 32;
// At start-up a few presents are timed (after some that may be buffered) to
// see whether the display's sync is real; later every so many frames are
// checked again.
constexpr int SyncProbeSkip = 3;
constexpr int SyncProbeTimed = 6;
constexpr int SyncCheckFrames = 120;
// Refresh rates close enough to 60 to pace the game by. Virtual displays
// that fake a sync often run a little fast (62.5 Hz): they get the timer.
constexpr double MinSyncRate = 55.0;
constexpr double MaxSyncRate = 61.0;
constexpr uint64_t NsPerSecond = 1000000000;

struct Pacing {
  uint64_t period;      // timer period in nanoseconds
  uint64_t next;        // when the timer lets the next frame go (NowNs)
  int32_t syncClaimed;  // the renderer says it waits for the refresh
  int32_t syncTrusted;  // ...and measuring agreed
  int32_t measured;     // presents in the current check
  uint64_t sampleStart;
  double probeSeconds;  // time per present measured at start-up
};

struct WindowState {
  int32_t offscreen;
  int32_t started;
  int32_t fullscreen;  // ChangeWindowMode(0)
  int32_t iconId;
  int32_t drawingDisabled;
  int32_t presentDisabled;  // online re-runs: no present, no pacing
  int32_t closed;
  int32_t flipCount;
  char caption[256];
  char assetRoot[1024];
  char foundRoot[1024];
  uint32_t presented[W * H];  // offscreen: the picture of the last flip
  SDL_Window* window;
  SDL_Renderer* renderer;
  SDL_Texture* texture;
  int32_t nearestScaling;
  Pacing pacing;
  void (*presentObserver)();
  void (*pictureOverlay)();
};

WindowState Win;

const char* Caption() { return Win.caption[0] != '\0' ? Win.caption : "KORVANDELIS+"; }

// The program's icon: a gold ring round a diamond split into the two
// players' colours, drawn with 4 x 4 samples per pixel for soft edges.
SDL_Surface* MakeIcon() {
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, IconSize, IconSize, 32,
                                                     SDL_PIXELFORMAT_ARGB8888);
  if (icon == nullptr) return nullptr;
  const double c = IconSize / 2.0;
  for (int y = 0; y < IconSize; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<char*>(icon->pixels) + y * icon->pitch);
    for (int x = 0; x < IconSize; ++x) {
      double r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
          const double px = x + (sx + 0.5) / 4 - c;
          const double py = y + (sy + 0.5) / 4 - c;
          const double d = std::sqrt(px * px + py * py);
          double cr, cg, cb;
          if (d > 15.5) continue;
          if (d > 13.0) {  // gold ring
            cr = 232, cg = 184, cb = 56;
          } else if (std::fabs(px) + std::fabs(py) < 10.5) {  // the diamond
            if (std::fabs(px) < 0.8) {
              cr = 250, cg = 250, cb = 250;
            } else if (px < 0) {
              cr = 220, cg = 48, cb = 48;
            } else {
              cr = 48, cg = 96, cb = 228;
            }
          } else {  // night-blue field
            cr = 24, cg = 32, cb = 72;
          }
          r += cr, g += cg, b += cb, a += 1;
        }
      }
      if (a == 0) {
        row[x] = 0;
        continue;
      }
      const uint32_t alpha = static_cast<uint32_t>(std::lround(a / 16 * 255));
      row[x] = (alpha << 24) | (static_cast<uint32_t>(r / a) << 16) |
               (static_cast<uint32_t>(g / a) << 8) | static_cast<uint32_t>(b / a);
    }
  }
  return icon;
}

void ApplyIcon() {
  if (Win.window == nullptr || Win.iconId != 1) return;
  SDL_Surface* icon = MakeIcon();
  if (icon == nullptr) return;
  SDL_SetWindowIcon(Win.window, icon);
  SDL_FreeSurface(icon);
}

// Whole-number enlargements stay crisp; any other size is smoothed.
void ChooseScaling() {
  if (Win.renderer == nullptr || Win.texture == nullptr) return;
  int ow = 0, oh = 0;
  if (SDL_GetRendererOutputSize(Win.renderer, &ow, &oh) != 0) return;
  int x, y, w, h;
  LetterboxRect(ow, oh, &x, &y, &w, &h);
  const bool nearest = w >= W && w % W == 0;
  Win.nearestScaling = nearest ? 1 : 0;
  SDL_SetTextureScaleMode(Win.texture, nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

uint64_t NowNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<uint64_t>(t.tv_sec) * NsPerSecond + static_cast<uint64_t>(t.tv_nsec);
}

void ToggleFullscreen() {
  if (Win.window == nullptr) return;
  const int32_t fullscreen = Win.fullscreen ? 0 : 1;
  if (SDL_SetWindowFullscreen(Win.window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return;
  Win.fullscreen = fullscreen;
  ChooseScaling();
}

bool IsFullscreenKey(const SDL_KeyboardEvent& key) {
  if (key.repeat) return false;
  const SDL_Scancode code = key.keysym.scancode;
  if (code == SDL_SCANCODE_F11) return true;
  return (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER) && (key.keysym.mod & KMOD_ALT) != 0;
}

// Presents a black frame a few times and times the last of them. With a
// real sync each present waits for the next refresh.
double ProbePresentSeconds() {
  SDL_SetRenderDrawColor(Win.renderer, 0, 0, 0, 255);
  uint64_t start = 0;
  for (int i = 0; i < SyncProbeSkip + SyncProbeTimed; ++i) {
    if (i == SyncProbeSkip) start = NowNs();
    SDL_RenderClear(Win.renderer);
    SDL_RenderPresent(Win.renderer);
  }
  return static_cast<double>(NowNs() - start) / NsPerSecond / SyncProbeTimed;
}

// The game counts time in frames, so only a sync at about 60 Hz may pace it;
// a faster or slower display (or one whose sync does not really wait) gets
// the timer.
bool SyncNear60(double secondsPerFrame) {
  return secondsPerFrame >= 1.0 / MaxSyncRate && secondsPerFrame <= 1.0 / MinSyncRate;
}

void StartPacing() {
  Pacing& p = Win.pacing;
  p = Pacing{};
  p.period = NsPerSecond / TimerRate;
  SDL_RendererInfo info{};
  if (Win.renderer != nullptr && SDL_GetRendererInfo(Win.renderer, &info) == 0)
    p.syncClaimed = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  if (p.syncClaimed) {
    p.probeSeconds = ProbePresentSeconds();
    p.syncTrusted = SyncNear60(p.probeSeconds);
    // Under the timer, presents must not also wait for a refresh of their
    // own, or the two would add up to every other refresh.
    if (!p.syncTrusted) SDL_RenderSetVSync(Win.renderer, 0);
  }
  p.next = NowNs() + p.period;
}

// Sleeps until the monotonic clock reaches target; the whole wait is asleep.
void WaitUntil(uint64_t target) {
  timespec t{};
  t.tv_sec = static_cast<time_t>(target / NsPerSecond);
  t.tv_nsec = static_cast<long>(target % NsPerSecond);
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {
  }
}

void Pace() {
  Pacing& p = Win.pacing;
  if (p.syncTrusted) {
    // Keep checking: a display whose sync stops waiting (a compositor
    // change, a window moved to another screen) falls back to the timer.
    const uint64_t now = NowNs();
    if (p.measured == 0) p.sampleStart = now;
    if (++p.measured > SyncCheckFrames) {
      const double seconds =
          static_cast<double>(now - p.sampleStart) / NsPerSecond / SyncCheckFrames;
      p.measured = 0;
      if (seconds < 1.0 / MaxSyncRate) {  // slow frames are the game's own; too fast is not
        p.syncTrusted = 0;
        SDL_RenderSetVSync(Win.renderer, 0);
        p.next = now + p.period;
      }
    }
    return;
  }
  WaitUntil(p.next);
  const uint64_t after = NowNs();
  // A little lateness (a sleep that overslept) is made up in the next frame,
  // so the rate stays 60; a frame late by a whole period or more (a slow
  // pass, the loading pass) restarts the timer from now instead, so the
  // frames after it are not hurried.
  if (after > p.next + p.period)
    p.next = after + p.period;
  else
    p.next += p.period;
}

// Writes a picture into the window's texture and shows it. Bars are painted
// only where the picture leaves some.
void Present(const uint32_t* picture) {
  if (Win.renderer == nullptr || Win.texture == nullptr) return;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(Win.texture, nullptr, &pixels, &pitch) == 0) {
    if (pitch == W * 4) {
      std::memcpy(pixels, picture, sizeof(uint32_t) * W * H);
    } else {
      for (int y = 0; y < H; ++y)
        std::memcpy(static_cast<char*>(pixels) + static_cast<size_t>(y) * pitch, picture + y * W, W * 4);
    }
    SDL_UnlockTexture(Win.texture);
  }
  int ow = 0, oh = 0;
  if (SDL_GetRendererOutputSize(Win.renderer, &ow, &oh) == 0) {
    SDL_Rect to;
    LetterboxRect(ow, oh, &to.x, &to.y, &to.w, &to.h);
    if (to.w != ow || to.h != oh) {
      SDL_SetRenderDrawColor(Win.renderer, 0, 0, 0, 255);
      SDL_RenderClear(Win.renderer);
    }
    SDL_RenderCopy(Win.renderer, Win.texture, nullptr, &to);
  }
  SDL_RenderPresent(Win.renderer);
}

bool IsDirectory(const char* path) {
  struct stat st {};
  return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

bool HasAssets(const char* folder) {
  char path[1200];
  for (const char* name : {"画像", "音楽"}) {
    if (folder[0] == '\0')
      CopyText(path, sizeof path, name);
    else
      SDL_snprintf(path, sizeof path, "%s/%s", folder, name);
    if (IsDirectory(path)) return true;
  }
  return false;
}

void DestroyWindow() {
  if (Win.texture != nullptr) SDL_DestroyTexture(Win.texture);
  if (Win.renderer != nullptr) SDL_DestroyRenderer(Win.renderer);
  if (Win.window != nullptr) SDL_DestroyWindow(Win.window);
  Win.texture = nullptr;
  Win.renderer = nullptr;
  Win.window = nullptr;
}

// Whether a renderer draws with OpenGL rasterised on the processor.
bool IsSoftwareGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) return false;
  if (std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (getString == nullptr) return false;
  constexpr unsigned int GlRenderer = 0x1F01;
  const char* name = reinterpret_cast<const char*>(getString(GlRenderer));
  if (name == nullptr) return false;
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SWR"})
    if (std::strstr(name, soft) != nullptr) return true;
  return false;
}

// Whether the machine has a graphics device OpenGL could run on. Without
// one, OpenGL can only rasterise on the processor, and trying it would cost
// start-up time and memory for nothing.
bool HasGraphicsDevice() {
  if (access("/dev/nvidia0", F_OK) == 0) return true;
  DIR* dir = opendir("/dev/dri");
  if (dir == nullptr) return false;
  bool found = false;
  while (const dirent* entry = readdir(dir)) {
    if (std::strncmp(entry->d_name, "renderD", 7) == 0 || std::strncmp(entry->d_name, "card", 4) == 0) {
      found = true;
      break;
    }
  }
  closedir(dir);
  return found;
}

SDL_Renderer* CreateRenderer() {
  const char* asked = SDL_getenv("SDL_RENDER_DRIVER");
  if (asked != nullptr && asked[0] != '\0') {
    SDL_Renderer* r = SDL_CreateRenderer(Win.window, -1, SDL_RENDERER_PRESENTVSYNC);
    return r != nullptr ? r : SDL_CreateRenderer(Win.window, -1, 0);
  }
  SDL_Renderer* r = nullptr;
  if (HasGraphicsDevice())
    r = SDL_CreateRenderer(Win.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (r != nullptr && IsSoftwareGl(r)) {
    SDL_DestroyRenderer(r);
    r = nullptr;
  }
  if (r == nullptr) {
    // The software renderer cannot wait for the display; SDL would only
    // imitate it with whole-millisecond sleeps, which our timer does better.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    r = SDL_CreateRenderer(Win.window, -1, SDL_RENDERER_SOFTWARE);
  }
  return r;
}

bool OpenWindow() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  // Pads are optional: a machine without joystick support still plays.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK);
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (Win.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  Win.window = SDL_CreateWindow(Caption(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, W, H,
                                flags);
  if (Win.window == nullptr) return false;
  SDL_SetWindowMinimumSize(Win.window, W / 2, H / 2);
  ApplyIcon();
  Win.renderer = CreateRenderer();
  if (Win.renderer == nullptr) return false;
  Win.texture = SDL_CreateTexture(Win.renderer, SDL_PIXELFORMAT_ARGB8888,
                                  SDL_TEXTUREACCESS_STREAMING, W, H);
  if (Win.texture == nullptr) return false;
  ChooseScaling();
  StartPacing();
  return true;
}

}  // namespace

bool Started() { return Win.started != 0; }

bool ResolvePath(const char* path, char* out, int size) {
  int n;
  if (Win.assetRoot[0] == '\0' || path[0] == '/')
    n = SDL_snprintf(out, size, "%s", path);
  else
    n = SDL_snprintf(out, size, "%s/%s", Win.assetRoot, path);
  return n >= 0 && n < size;
}

void CopyText(char* out, int size, const char* text) {
  if (size <= 0) return;
  if (text == nullptr) text = "";
  int n = 0;
  while (n < size - 1 && text[n] != '\0') ++n;
  if (text[n] != '\0') {
    // Cut: step back to the start of the character that did not fit whole.
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  }
  std::memcpy(out, text, static_cast<size_t>(n));
  out[n] = '\0';
}

}  // namespace platform::detail

using namespace platform;
using namespace platform::detail;

int ChangeWindowMode(int windowed) {
  Win.fullscreen = windowed ? 0 : 1;
  if (Win.window != nullptr)
    SDL_SetWindowFullscreen(Win.window, windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  return 0;
}

int SetMainWindowText(const char* text) {
  CopyText(Win.caption, sizeof Win.caption, text);
  if (Win.window != nullptr) SDL_SetWindowTitle(Win.window, Caption());
  return 0;
}

int SetOutApplicationLogValidFlag(int) { return 0; }  // no log is ever written

int SetWindowIconID(int id) {
  Win.iconId = id;
  ApplyIcon();
  return 0;
}

int DxLib_Init() {
  if (Win.started) return 0;
  Win.closed = 0;
  Win.flipCount = 0;
  if (!Win.offscreen) {
    if (!OpenWindow()) {
      DestroyWindow();
      SDL_Quit();
      return -1;
    }
  }
  IMG_Init(IMG_INIT_PNG);
  SoundInit(Win.offscreen != 0);
  InputInit(Win.offscreen != 0);
  RandStartUp(Win.offscreen != 0);
  ClearDrawScreen();
  std::fill(Win.presented, Win.presented + W * H, 0xFF000000u);
  Win.started = 1;
  return 0;
}

int DxLib_End() {
  if (!Win.started) return 0;
  TextShutdown();
  GraphicsShutdown();
  SoundShutdown();
  InputShutdown();
  DestroyWindow();
  IMG_Quit();
  if (!Win.offscreen) SDL_Quit();
  Win.started = 0;
  return 0;
}

int ProcessMessage() {
  if (!Win.started) return -1;
  if (Win.offscreen) return Win.closed ? -1 : 0;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        Win.closed = 1;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) Win.closed = 1;
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) ChooseScaling();
        break;
      case SDL_KEYDOWN:
        if (IsFullscreenKey(event.key)) {
          ToggleFullscreen();
          break;
        }
        InputHandleEvent(event);
        break;
      default:
        InputHandleEvent(event);
        break;
    }
  }
  return Win.closed ? -1 : 0;
}

// Offscreen the picture is kept for the tools; with a window it goes
// straight into the window's texture. With drawing switched off nothing
// changed in the picture, and the window keeps what it shows.
void ShowPicture() {
  if (Win.drawingDisabled) return;
  if (!Win.started || Win.offscreen)
    std::memcpy(Win.presented, Screen(), sizeof Win.presented);
  else if (!Win.presentDisabled)
    Present(Screen());
  if (Win.presentObserver != nullptr) Win.presentObserver();
}

int ScreenFlip() {
  if (Win.pictureOverlay != nullptr && !Win.drawingDisabled) Win.pictureOverlay();
  ShowPicture();
  ++Win.flipCount;
  SoundFlip();
  InputFrameEnd();
  if (Win.started && !Win.offscreen && !Win.presentDisabled) Pace();
  return 0;
}

int PresentDrawScreen() {
  ShowPicture();
  return 0;
}

namespace platform {

void LetterboxRect(int outW, int outH, int* x, int* y, int* w, int* h) {
  if (outW * H <= outH * W) {  // narrower than 4:3: bars above and below
    *w = outW;
    *h = outW * H / W;
  } else {  // wider: bars left and right
    *h = outH;
    *w = outH * W / H;
  }
  *x = (outW - *w) / 2;
  *y = (outH - *h) / 2;
}

bool IsFullscreen() { return Win.fullscreen != 0; }

void UseOffscreen(bool offscreen) {
  if (!Win.started) Win.offscreen = offscreen ? 1 : 0;
}

bool IsOffscreen() { return Win.offscreen != 0; }

void SetDrawingEnabled(bool enabled) { Win.drawingDisabled = enabled ? 0 : 1; }
bool DrawingEnabled() { return Win.drawingDisabled == 0; }

void SetPresentEnabled(bool enabled) { Win.presentDisabled = enabled ? 0 : 1; }

void SetAssetRoot(const char* folder) { CopyText(Win.assetRoot, sizeof Win.assetRoot, folder); }

const char* AssetRoot() { return Win.assetRoot; }

const char* FindAssetRoot() {
  Win.foundRoot[0] = '\0';
  if (HasAssets("")) {
    if (getcwd(Win.foundRoot, sizeof Win.foundRoot) == nullptr) Win.foundRoot[0] = '\0';
    if (Win.foundRoot[0] == '\0') CopyText(Win.foundRoot, sizeof Win.foundRoot, ".");
    return Win.foundRoot;
  }
  char* base = SDL_GetBasePath();
  if (base != nullptr) {
    CopyText(Win.foundRoot, sizeof Win.foundRoot, base);
    SDL_free(base);
    size_t n = std::strlen(Win.foundRoot);
    while (n > 1 && Win.foundRoot[n - 1] == '/') Win.foundRoot[--n] = '\0';
    if (HasAssets(Win.foundRoot)) return Win.foundRoot;
  }
  Win.foundRoot[0] = '\0';
  return Win.foundRoot;
}

void RequestClose() { Win.closed = 1; }

const uint32_t* PresentedPixels() { return Win.presented; }

void SetPresentObserver(void (*observer)()) { Win.presentObserver = observer; }

void SetPictureOverlay(void (*draw)()) { Win.pictureOverlay = draw; }

bool SavePresentedPng(const char* path) {
  if (path == nullptr) return false;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(Win.presented, W, H, 32, W * 4,
                                                            SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return false;
  // The file is closed here rather than by the PNG writer, which does not
  // report a failed close: on a full disk the last buffered bytes are only
  // found unwritable then.
  SDL_RWops* out = SDL_RWFromFile(path, "wb");
  bool ok = false;
  if (out != nullptr) {
    ok = IMG_SavePNG_RW(surface, out, 0) == 0;
    ok = SDL_RWclose(out) == 0 && ok;
  }
  SDL_FreeSurface(surface);
  return ok;
}

int FlipCount() { return Win.flipCount; }

void ResetForTests() {
  GraphicsReset();
  TextReset();
  SoundReset();
  InputReset();
  RandReset();
  RecordingReset();
  Win.drawingDisabled = 0;
  Win.presentDisabled = 0;
  Win.pictureOverlay = nullptr;
  Win.closed = 0;
  Win.flipCount = 0;
  ClearDrawScreen();
  std::fill(Win.presented, Win.presented + W * H, 0xFF000000u);
}

}  // namespace platform
