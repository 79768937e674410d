// Cost of a frame shaped like a busy battle frame, drawn offscreen: full-screen
// backgrounds and layers, translucent veils, panels, large character sprites
// and a hundred small alpha sprites. The game must stay within 3 ms for such
// a frame; the bound here leaves room for a loaded machine.
#include <gtest/gtest.h>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/platform.h"
#include "support/platform_fixtures.h"

namespace {

using fixtures::WritePng;

// Soft round blob: opaque core, soft rim, transparent outside.
uint32_t Blob(int x, int y, int w, int h, uint32_t rgb) {
  const double dx = (x + 0.5 - w / 2.0) / (w / 2.0), dy = (y + 0.5 - h / 2.0) / (h / 2.0);
  const double d = dx * dx + dy * dy;
  if (d >= 1.0) return 0;
  const uint32_t a = d < 0.7 ? 255 : static_cast<uint32_t>((1.0 - d) / 0.3 * 255);
  return (a << 24) | rgb;
}

class PlatformPerformance : public fixtures::OffscreenPlatform {};

TEST_F(PlatformPerformance, BusyBattleFrame) {
  const int stage = LoadGraph(WritePng("stage.png", 640, 480, [](int x, int y) {
    return 0xFF000000u | ((x * 7) & 255) << 16 | ((y * 3) & 255) << 8 | 0x40;
  }).c_str());
  // A layer with texture everywhere and partial alpha (the scrolling layer).
  const int layer = LoadGraph(WritePng("layer.png", 640, 480, [](int x, int y) {
    return ((x + y) % 3 == 0 ? 0xC0000000u : 0xFF000000u) | ((x ^ y) & 255) << 8;
  }).c_str());
  // The HUD: mostly transparent with opaque and soft parts.
  const int hud = LoadGraph(WritePng("hud.png", 640, 480, [](int x, int y) {
    if (y < 60 || y > 380) return (x % 40 < 2 ? 0x80FFFFFFu : 0xFF202040u);
    return 0u;
  }).c_str());
  const int panel = LoadGraph(WritePng("panel.png", 96, 72, [](int x, int y) {
    return (x < 2 || y < 2 || x > 93 ? 0xA0FFFFFFu : 0xFF3050A0u) + (y & 1);
  }).c_str());
  const int fighter = LoadGraph(WritePng("fighter.png", 180, 144, [](int x, int y) {
    return Blob(x, y, 180, 144, 0xC08040);
  }).c_str());
  const int spark = LoadGraph(WritePng("spark.png", 50, 50, [](int x, int y) {
    return Blob(x, y, 50, 50, 0xFFE080);
  }).c_str());
  ASSERT_GT(stage, 0);
  ASSERT_GT(layer, 0);
  ASSERT_GT(hud, 0);
  ASSERT_GT(panel, 0);
  ASSERT_GT(fighter, 0);
  ASSERT_GT(spark, 0);

  auto frame = [&](int t) {
    ClearDrawScreen();
    // 20 full-screen images: backgrounds, layers at half opacity, veils, HUD.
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
    // 18 panels, two fighters, a hundred small sprites, some turned.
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
  };

  frame(0);  // warm the text cache
  // Processor time of this thread, so other work on the machine does not
  // count against the frame.
  auto now = [] {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
  };
  std::vector<double> ms;
  for (int t = 1; t <= 30; ++t) {
    const double start = now();
    frame(t);
    ms.push_back(now() - start);
  }
  std::sort(ms.begin(), ms.end());
  const double median = ms[ms.size() / 2];
  std::printf("busy battle frame offscreen (processor time): median %.2f ms, best %.2f ms\n", median, ms[0]);
  RecordProperty("median_ms", std::to_string(median));
#ifdef NDEBUG
  EXPECT_LT(median, 6.0);
#endif
}

}  // namespace
