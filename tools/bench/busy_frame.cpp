// A frame busier than any battle frame so far, drawn offscreen: 20 full-screen
// images (backgrounds, half-opacity layers, a veil, the heads-up frame), 18
// panels, two large fighters, a hundred small alpha sprites (some turned) and
// two captions. The finished game must draw its frames within 3 ms; this is
// the headroom check for the drawing code.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/platform.h"

namespace {

// Writes a generated picture to a temporary PNG and loads it.
template <typename Pixel>
int MakeImage(const char* name, int w, int h, Pixel pixel) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return -1;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) row[x] = pixel(x, y);
  }
  const std::filesystem::path path = std::filesystem::temp_directory_path() / name;
  const int saved = IMG_SavePNG(s, path.string().c_str());
  SDL_FreeSurface(s);
  if (saved != 0) return -1;
  // Load by absolute path, whatever the asset root is.
  const std::string root = platform::AssetRoot();
  platform::SetAssetRoot("");
  const int handle = LoadGraph(path.string().c_str());
  platform::SetAssetRoot(root.c_str());
  return handle;
}

// Soft round blob: opaque core, soft rim, transparent outside.
uint32_t Blob(int x, int y, int w, int h, uint32_t rgb) {
  const double dx = (x + 0.5 - w / 2.0) / (w / 2.0), dy = (y + 0.5 - h / 2.0) / (h / 2.0);
  const double d = dx * dx + dy * dy;
  if (d >= 1.0) return 0;
  const uint32_t a = d < 0.7 ? 255 : static_cast<uint32_t>((1.0 - d) / 0.3 * 255);
  return (a << 24) | rgb;
}

void BusyFrame(benchmark::State& state) {
  const int stage = MakeImage("bench-stage.png", 640, 480, [](int x, int y) {
    return 0xFF000000u | ((x * 7) & 255) << 16 | ((y * 3) & 255) << 8 | 0x40;
  });
  const int layer = MakeImage("bench-layer.png", 640, 480, [](int x, int y) {
    return ((x + y) % 3 == 0 ? 0xC0000000u : 0xFF000000u) | ((x ^ y) & 255) << 8;
  });
  const int hud = MakeImage("bench-hud.png", 640, 480, [](int x, int y) {
    if (y < 60 || y > 380) return (x % 40 < 2 ? 0x80FFFFFFu : 0xFF202040u);
    return 0u;
  });
  const int panel = MakeImage("bench-panel.png", 96, 72, [](int x, int y) {
    return (x < 2 || y < 2 || x > 93 ? 0xA0FFFFFFu : 0xFF3050A0u) + (y & 1);
  });
  const int fighter =
      MakeImage("bench-fighter.png", 180, 144, [](int x, int y) { return Blob(x, y, 180, 144, 0xC08040); });
  const int spark =
      MakeImage("bench-spark.png", 50, 50, [](int x, int y) { return Blob(x, y, 50, 50, 0xFFE080); });
  if (stage <= 0 || layer <= 0 || hud <= 0 || panel <= 0 || fighter <= 0 || spark <= 0) {
    state.SkipWithError("could not make the pictures");
    return;
  }

  platform::SetDrawingEnabled(true);
  int t = 0;
  for (auto _ : state) {
    ++t;
    ClearDrawScreen();
    for (int i = 0; i < 6; ++i) DrawGraph(0, (t + i) % 8 - 4, stage, 1);
    SetDrawBlendMode(BlendAlpha, 127);
    const int a = (t * 5) % 320;
    for (int i = 0; i < 2; ++i) {
      DrawRectGraph(a, 0, 0, 0, 320 - a, 480, layer, 1, 0);
      DrawGraph(a - 320, 0, layer, 1);
      DrawRectGraph(320, 0, -a, 0, 320, 480, layer, 1, 1);
      DrawTurnGraph(640 - a, 0, layer, 1);
    }
    DrawBox(0, 0, 640, 480, GetColor(0, 0, 0), 1);
    SetDrawBlendMode(BlendNone, 0);
    for (int i = 0; i < 5; ++i) DrawGraph(0, 0, hud, 1);
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 6; ++c) DrawGraph(96 * c + 32, 60 * r + 180, panel, 1);
    DrawGraph(100 + t % 5, 150, fighter, 1);
    DrawTurnGraph(360 - t % 5, 150, fighter, 1);
    for (int i = 0; i < 100; ++i) {
      if (i % 10 == 0)
        DrawRotaGraph((i * 37) % 640, (i * 53) % 480, 1.0, 0.1 * t + i, spark, 1, 0);
      else
        DrawGraph((i * 37 + t) % 640 - 25, (i * 53) % 480 - 25, spark, 1);
    }
    SetDrawBlendMode(BlendAlpha, 0);  // the fade rectangle, every pass
    DrawBox(0, 0, 640, 480, GetColor(0, 0, 0), 1);
    SetDrawBlendMode(BlendNone, 0);
    SetFontSize(30);
    DrawString(101, 400, "ファーストエイド", GetColor(255, 255, 255));
    DrawString(352, 400, "バリア", GetColor(255, 255, 255));
    ScreenFlip();
  }
}

}  // namespace

BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond);
