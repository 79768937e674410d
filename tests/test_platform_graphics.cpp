// Images and drawing, checked on real pixels of the offscreen picture.
#include <gtest/gtest.h>
#include <SDL.h>
#include <SDL_image.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "support/platform_fixtures.h"

namespace {

using fixtures::Pixel;
using fixtures::WritePng;

constexpr uint32_t Black = 0x000000;

// A colour per source position that tells where a drawn pixel came from:
// red = column + 1 (x 16), green = row + 1 (x 16), blue 0x80, opaque.
uint32_t Coded(int x, int y) {
  return 0xFF000000u | (static_cast<uint32_t>((x + 1) * 16) << 16) |
         (static_cast<uint32_t>((y + 1) * 16) << 8) | 0x80u;
}
uint32_t Code(int x, int y) { return Coded(x, y) & 0xFFFFFFu; }

class PlatformGraphics : public fixtures::OffscreenPlatform {};

TEST_F(PlatformGraphics, HandlesAreNeverZeroAndFailuresAreMinusOne) {
  const std::string png = WritePng("one.png", 4, 4, Coded);
  const int a = LoadGraph(png.c_str());
  const int b = LoadGraph(png.c_str());
  EXPECT_GT(a, 0);
  EXPECT_GT(b, 0);
  EXPECT_NE(a, b);
  EXPECT_EQ(LoadGraph("missing.png"), -1);
  EXPECT_EQ(LoadGraph(fixtures::WriteFile("junk.png", "not an image").c_str()), -1);
  int cells[4] = {0, 0, 0, 0};
  EXPECT_EQ(LoadDivGraph("missing.png", 4, 2, 2, 2, 2, cells), -1);
  // Asking for more cells than the sheet holds fails without handing any out.
  EXPECT_EQ(LoadDivGraph(png.c_str(), 4, 2, 2, 3, 3, cells), -1);
  EXPECT_EQ(cells[0], 0);

  EXPECT_STREQ(platform::GraphPath(a), "one.png");
  EXPECT_STREQ(platform::GraphPath(12345), "");
  int w = 0, h = 0;
  EXPECT_TRUE(platform::GraphSize(a, &w, &h));
  EXPECT_EQ(w, 4);
  EXPECT_EQ(h, 4);
  EXPECT_FALSE(platform::GraphSize(-1, &w, &h));

  // Graphic and sound handles come from different ranges.
  const int sound = LoadSoundMem(fixtures::WriteWav("s.wav", 100, 22050, 1).c_str());
  ASSERT_GT(sound, 0);
  EXPECT_NE(sound, a);
  EXPECT_EQ(DrawGraph(0, 0, sound, 1), -1);
  EXPECT_FALSE(platform::GraphSize(sound, &w, &h));

  // Unknown handles draw nothing.
  ClearDrawScreen();
  for (int bad : {0, -1, 99999}) {
    EXPECT_EQ(DrawGraph(0, 0, bad, 1), -1);
    EXPECT_EQ(DrawTurnGraph(0, 0, bad, 1), -1);
    EXPECT_EQ(DrawRectGraph(0, 0, 0, 0, 4, 4, bad, 1, 0), -1);
    EXPECT_EQ(DrawRotaGraph(2, 2, 1.0, 0.0, bad, 1, 0), -1);
  }
  EXPECT_EQ(Pixel(0, 0), Black);
  EXPECT_EQ(Pixel(2, 2), Black);

  // After a reset every handle is forgotten.
  platform::ResetForTests();
  EXPECT_EQ(DrawGraph(0, 0, a, 1), -1);
}

// Pictures saved without an alpha channel, or with a palette and a
// transparent colour, load as ARGB with the transparent colour see-through.
TEST_F(PlatformGraphics, PicturesWithoutAlphaOrWithAPalette) {
  SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 3, 1, 24, SDL_PIXELFORMAT_RGB24);
  ASSERT_NE(rgb, nullptr);
  auto* bytes = static_cast<uint8_t*>(rgb->pixels);
  const uint8_t colours[] = {255, 0, 0, 0, 255, 0, 0, 0, 255};
  std::memcpy(bytes, colours, sizeof colours);
  ASSERT_EQ(IMG_SavePNG(rgb, (fixtures::ScratchDir() + "/rgb.png").c_str()), 0);
  SDL_FreeSurface(rgb);

  // Palette entry 0 fully transparent, entry 3 half transparent.
  fixtures::WriteIndexedPng("indexed.png", 4, 1,
                            {0x00FF00FFu, 0xFF0A141Eu, 0xFFC86432u, 0x80FFFFFFu}, {1, 0, 2, 3});

  const int a = LoadGraph("rgb.png");
  const int b = LoadGraph("indexed.png");
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  SetDrawBlendMode(BlendNone, 0);
  DrawBox(0, 0, 10, 10, 0x404040, 1);
  DrawGraph(0, 0, a, 1);
  DrawGraph(0, 1, b, 1);
  EXPECT_EQ(Pixel(0, 0), 0xFF0000u);
  EXPECT_EQ(Pixel(1, 0), 0x00FF00u);
  EXPECT_EQ(Pixel(2, 0), 0x0000FFu);
  EXPECT_EQ(Pixel(0, 1), 0x0A141Eu);
  EXPECT_EQ(Pixel(1, 1), 0x404040u);
  EXPECT_EQ(Pixel(2, 1), 0xC86432u);
  EXPECT_EQ(Pixel(3, 1), 0xA0A0A0u);  // white at 128 over 0x40 grey
}

// Loaded pictures are kept for later loads; a file whose contents changed is
// read afresh, and graphics loaded before keep their own picture.
TEST_F(PlatformGraphics, ReloadingAChangedFileShowsTheNewPicture) {
  auto solid = [](uint32_t argb) { return [argb](int, int) { return argb; }; };
  WritePng("swap.png", 2, 2, solid(0xFFFF0000u));
  const int red = LoadGraph("swap.png");
  WritePng("swap.png", 2, 2, solid(0xFF0000FFu));  // same size on disk, new colour
  const int blue = LoadGraph("swap.png");
  ASSERT_GT(red, 0);
  ASSERT_GT(blue, 0);
  DrawGraph(0, 0, red, 1);
  DrawGraph(2, 0, blue, 1);
  EXPECT_EQ(Pixel(0, 0), 0xFF0000u);
  EXPECT_EQ(Pixel(2, 0), 0x0000FFu);

  platform::ResetForTests();
  const int again = LoadGraph("swap.png");
  DrawGraph(0, 0, again, 1);
  EXPECT_EQ(Pixel(0, 0), 0x0000FFu);
  WritePng("swap.png", 2, 2, solid(0xFF00FF00u));
  platform::ResetForTests();
  DrawGraph(0, 0, LoadGraph("swap.png"), 1);
  EXPECT_EQ(Pixel(0, 0), 0x00FF00u);
}

TEST_F(PlatformGraphics, DivGraphCutsCellsRowByRow) {
  // A 3 x 2 sheet of 4 x 3 cells; every pixel says where it is.
  const std::string png = WritePng("sheet.png", 12, 6, Coded);
  int cells[5];
  ASSERT_EQ(LoadDivGraph(png.c_str(), 5, 3, 2, 4, 3, cells), 0);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE("cell " + std::to_string(i));
    ASSERT_GT(cells[i], 0);
    int w = 0, h = 0;
    ASSERT_TRUE(platform::GraphSize(cells[i], &w, &h));
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 3);
    ClearDrawScreen();
    DrawGraph(100, 50, cells[i], 1);
    const int cx = (i % 3) * 4, cy = (i / 3) * 3;
    EXPECT_EQ(Pixel(100, 50), Code(cx, cy));
    EXPECT_EQ(Pixel(103, 52), Code(cx + 3, cy + 2));
    EXPECT_EQ(Pixel(104, 50), Black);
    EXPECT_EQ(Pixel(100, 53), Black);
  }
}

TEST_F(PlatformGraphics, DrawGraphAndTurnGraphPlaceEveryPixel) {
  const int img = LoadGraph(WritePng("img.png", 5, 3, Coded).c_str());
  ASSERT_GT(img, 0);
  ClearDrawScreen();
  DrawGraph(10, 20, img, 1);
  DrawTurnGraph(30, 20, img, 1);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      EXPECT_EQ(Pixel(10 + x, 20 + y), Code(x, y)) << x << "," << y;
      EXPECT_EQ(Pixel(30 + x, 20 + y), Code(4 - x, y)) << x << "," << y;
    }
  }
  EXPECT_EQ(Pixel(9, 20), Black);
  EXPECT_EQ(Pixel(15, 20), Black);
  EXPECT_EQ(Pixel(29, 20), Black);
  EXPECT_EQ(Pixel(35, 20), Black);

  // Partly off every edge of the picture: the visible part still lands right.
  ClearDrawScreen();
  DrawGraph(-2, -1, img, 1);
  DrawTurnGraph(637, 478, img, 1);
  EXPECT_EQ(Pixel(0, 0), Code(2, 1));
  EXPECT_EQ(Pixel(2, 1), Code(4, 2));
  EXPECT_EQ(Pixel(637, 478), Code(4, 0));
  EXPECT_EQ(Pixel(639, 479), Code(2, 1));
}

// The window (srcX, w) of an 8-column image drawn at x = 100, plain and
// mirrored: for each screen column 100 + k, the source column expected there
// (-1 = nothing drawn).
struct RectCase {
  const char* name;
  int srcX, w, mirrored;
  int expect[8];
};

const RectCase RectCases[] = {
    {"inside", 2, 3, 0, {2, 3, 4, -1, -1, -1, -1, -1}},
    {"inside mirrored", 2, 3, 1, {4, 3, 2, -1, -1, -1, -1, -1}},
    {"negative start", -3, 6, 0, {-1, -1, -1, 0, 1, 2, -1, -1}},
    {"negative start mirrored", -3, 6, 1, {2, 1, 0, -1, -1, -1, -1, -1}},
    {"past the right end", 6, 4, 0, {6, 7, -1, -1, -1, -1, -1, -1}},
    {"past the right end mirrored", 6, 4, 1, {-1, -1, 7, 6, -1, -1, -1, -1}},
    {"wider than the image", -1, 10, 0, {-1, 0, 1, 2, 3, 4, 5, 6}},
    {"entirely outside", -5, 4, 1, {-1, -1, -1, -1, -1, -1, -1, -1}},
    {"zero width", 0, 0, 0, {-1, -1, -1, -1, -1, -1, -1, -1}},
};

TEST_F(PlatformGraphics, DrawRectGraphWindowsAndMirroring) {
  const int img = LoadGraph(WritePng("strip.png", 8, 2, Coded).c_str());
  ASSERT_GT(img, 0);
  for (const RectCase& c : RectCases) {
    SCOPED_TRACE(c.name);
    ClearDrawScreen();
    DrawRectGraph(100, 10, c.srcX, 1, c.w, 1, img, 1, c.mirrored);
    for (int k = 0; k < 8; ++k) {
      const uint32_t want = c.expect[k] < 0 ? Black : Code(c.expect[k], 1);
      EXPECT_EQ(Pixel(100 + k, 10), want) << "column " << k;
    }
    EXPECT_EQ(Pixel(99, 10), Black);
    EXPECT_EQ(Pixel(100, 9), Black);
    EXPECT_EQ(Pixel(100, 11), Black);
  }
  // The scrolling background's mirrored half: a window starting left of the
  // image, mirrored, ends exactly where the plain image would begin.
  ClearDrawScreen();
  DrawRectGraph(0, 0, -3, 0, 8, 1, img, 1, 1);
  EXPECT_EQ(Pixel(4, 0), Code(0, 0));  // source column 0 at 8 - 3 - 1
  EXPECT_EQ(Pixel(0, 0), Code(4, 0));
  EXPECT_EQ(Pixel(5, 0), Black);
}

TEST_F(PlatformGraphics, DrawRotaGraphHalfTurnAndMirror) {
  const int img = LoadGraph(WritePng("rota.png", 4, 2, Coded).c_str());
  ASSERT_GT(img, 0);
  // Scale 1 centres the 4 x 2 image on (20, 20): top-left (18, 19).
  ClearDrawScreen();
  DrawRotaGraph(20, 20, 1.0, 0.0, img, 1, 0);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(Pixel(18 + x, 19 + y), Code(x, y));
  EXPECT_EQ(Pixel(17, 19), Black);
  EXPECT_EQ(Pixel(22, 19), Black);

  struct Turn {
    const char* name;
    double scale, angle;
    int mirrored;
    bool flipX, flipY;
  };
  const double pi = std::acos(-1.0);
  const Turn turns[] = {
      {"scale -1", -1.0, 0.0, 0, true, true},
      {"half turn by angle", 1.0, pi, 0, true, true},
      {"mirrored", 1.0, 0.0, 1, true, false},
      {"scale -1 mirrored", -1.0, 0.0, 1, false, true},
      {"full turn", 1.0, 2 * pi, 0, false, false},
  };
  for (const Turn& t : turns) {
    SCOPED_TRACE(t.name);
    ClearDrawScreen();
    DrawRotaGraph(20, 20, t.scale, t.angle, img, 1, t.mirrored);
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 4; ++x) {
        const int sx = t.flipX ? 3 - x : x, sy = t.flipY ? 1 - y : y;
        EXPECT_EQ(Pixel(18 + x, 19 + y), Code(sx, sy)) << x << "," << y;
      }
    }
    EXPECT_EQ(Pixel(17, 19), Black);
    EXPECT_EQ(Pixel(22, 20), Black);
    EXPECT_EQ(Pixel(18, 18), Black);
    EXPECT_EQ(Pixel(18, 21), Black);
  }
}

// Unturned draws take a shortcut; a full turn takes the general path. Both
// must place every pixel alike, for odd and even sizes, turned or mirrored.
TEST_F(PlatformGraphics, DrawRotaGraphShortcutMatchesTheGeneralPath) {
  const double fullTurn = 2 * std::acos(-1.0);
  for (const auto& size : {std::pair{5, 3}, std::pair{4, 4}, std::pair{1, 2}}) {
    const std::string name = "odd" + std::to_string(size.first) + std::to_string(size.second);
    const int img = LoadGraph(WritePng(name + ".png", size.first, size.second, Coded).c_str());
    ASSERT_GT(img, 0);
    for (double scale : {1.0, -1.0}) {
      for (int mirrored = 0; mirrored < 2; ++mirrored) {
        SCOPED_TRACE(name + " scale " + std::to_string(scale) + " mirrored " +
                     std::to_string(mirrored));
        ClearDrawScreen();
        DrawRotaGraph(30, 30, scale, 0.0, img, 1, mirrored);
        std::vector<uint32_t> shortcut(platform::DrawingPixels(),
                                       platform::DrawingPixels() + 640 * 480);
        ClearDrawScreen();
        DrawRotaGraph(30, 30, scale, fullTurn, img, 1, mirrored);
        for (int y = 20; y < 40; ++y)
          for (int x = 20; x < 40; ++x)
            ASSERT_EQ(Pixel(x, y), shortcut[y * 640 + x] & 0xFFFFFF) << x << "," << y;
      }
    }
  }
}

TEST_F(PlatformGraphics, DrawRotaGraphQuarterTurnAndScaling) {
  const int img = LoadGraph(WritePng("quarter.png", 4, 2, Coded).c_str());
  ASSERT_GT(img, 0);
  // A quarter turn clockwise (y grows downward): the 4 x 2 image stands 2 x 4,
  // its top-left pixel in the top-right corner.
  ClearDrawScreen();
  DrawRotaGraph(50, 50, 1.0, std::acos(-1.0) / 2, img, 1, 0);
  EXPECT_EQ(Pixel(50, 48), Code(0, 0));
  EXPECT_EQ(Pixel(49, 48), Code(0, 1));
  EXPECT_EQ(Pixel(50, 51), Code(3, 0));
  EXPECT_EQ(Pixel(49, 51), Code(3, 1));
  EXPECT_EQ(Pixel(51, 49), Black);
  EXPECT_EQ(Pixel(48, 49), Black);
  EXPECT_EQ(Pixel(50, 47), Black);
  EXPECT_EQ(Pixel(50, 52), Black);

  // Twice the size: each source pixel covers 2 x 2.
  ClearDrawScreen();
  DrawRotaGraph(50, 50, 2.0, 0.0, img, 1, 0);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(Pixel(46 + x, 48 + y), Code(x / 2, y / 2));
  EXPECT_EQ(Pixel(45, 48), Black);
  EXPECT_EQ(Pixel(54, 48), Black);

  // Shrunk icons (the item carousel uses 0.6) stay inside their footprint.
  ClearDrawScreen();
  DrawRotaGraph(50, 50, 0.5, 0.0, img, 1, 0);
  // Each picture pixel takes the image pixel under its centre.
  EXPECT_EQ(Pixel(49, 49), Code(1, 0));
  EXPECT_EQ(Pixel(50, 49), Code(3, 0));
  EXPECT_EQ(Pixel(48, 49), Black);
  EXPECT_EQ(Pixel(51, 49), Black);
  EXPECT_EQ(Pixel(49, 50), Black);

  // Scale 0 draws nothing.
  ClearDrawScreen();
  DrawRotaGraph(50, 50, 0.0, 0.0, img, 1, 0);
  EXPECT_EQ(Pixel(50, 50), Black);
}

TEST_F(PlatformGraphics, DrawBoxCornersInAnyOrderFarEdgesExclusive) {
  const int white = GetColor(255, 255, 255);
  EXPECT_EQ(white, 0xFFFFFF);
  EXPECT_EQ(GetColor(255, 0, 0), 0xFF0000);
  EXPECT_EQ(GetColor(0, 0, 255), 0x0000FF);
  const int corners[][4] = {{10, 20, 15, 23}, {15, 23, 10, 20}, {15, 20, 10, 23}, {10, 23, 15, 20}};
  for (const auto& c : corners) {
    SCOPED_TRACE(std::to_string(c[0]) + "," + std::to_string(c[1]) + " - " +
                 std::to_string(c[2]) + "," + std::to_string(c[3]));
    ClearDrawScreen();
    DrawBox(c[0], c[1], c[2], c[3], white, 1);
    for (int y = 18; y < 26; ++y) {
      for (int x = 8; x < 18; ++x) {
        const bool inside = x >= 10 && x < 15 && y >= 20 && y < 23;
        EXPECT_EQ(Pixel(x, y), inside ? 0xFFFFFFu : Black) << x << "," << y;
      }
    }
    // Outline: the border of the same rectangle, the inside left alone.
    ClearDrawScreen();
    DrawBox(c[0], c[1], c[2], c[3], white, 0);
    for (int y = 18; y < 26; ++y) {
      for (int x = 8; x < 18; ++x) {
        const bool inside = x >= 10 && x < 15 && y >= 20 && y < 23;
        const bool border = inside && (x == 10 || x == 14 || y == 20 || y == 22);
        EXPECT_EQ(Pixel(x, y), border ? 0xFFFFFFu : Black) << x << "," << y;
      }
    }
  }
  // Degenerate and off-screen boxes.
  ClearDrawScreen();
  DrawBox(5, 5, 5, 9, white, 1);
  DrawBox(5, 5, 9, 5, white, 1);
  EXPECT_EQ(Pixel(5, 5), Black);
  DrawBox(-10, -10, 2, 1, white, 1);
  DrawBox(638, 478, 700, 900, white, 1);
  EXPECT_EQ(Pixel(0, 0), 0xFFFFFFu);
  EXPECT_EQ(Pixel(1, 0), 0xFFFFFFu);
  EXPECT_EQ(Pixel(2, 0), Black);
  EXPECT_EQ(Pixel(0, 1), Black);
  EXPECT_EQ(Pixel(639, 479), 0xFFFFFFu);
  EXPECT_EQ(Pixel(637, 479), Black);
}

TEST_F(PlatformGraphics, AlphaBlendingAndImageAlpha) {
  // Row of image pixels: transparent, opaque red, half red, quarter green,
  // then opaque and half again (more than four, so every blending path runs).
  const uint32_t row[] = {0x00FFFFFFu, 0xFFFF0000u, 0x80FF0000u, 0x4000FF00u,
                          0xFFFF0000u, 0x80FF0000u, 0x4000FF00u, 0x00000000u};
  const int img = LoadGraph(WritePng("alpha.png", 8, 1, [&](int x, int) { return row[x]; }).c_str());
  ASSERT_GT(img, 0);
  const int blue = GetColor(0, 0, 255);

  struct BlendCase {
    const char* name;
    int mode, value;
    uint32_t expect[4];  // pixels 0..3 (4..6 repeat 1..3)
  };
  // Over blue: out = src * a + dst * (255 - a), rounded, a = image alpha x
  // draw opacity / 255.
  const BlendCase cases[] = {
      {"opaque mode keeps image alpha", BlendNone, 0, {0x0000FF, 0xFF0000, 0x80007F, 0x0040BF}},
      {"alpha 255", BlendAlpha, 255, {0x0000FF, 0xFF0000, 0x80007F, 0x0040BF}},
      {"alpha 128", BlendAlpha, 128, {0x0000FF, 0x80007F, 0x4000BF, 0x0020DF}},
      {"alpha 0 draws nothing", BlendAlpha, 0, {0x0000FF, 0x0000FF, 0x0000FF, 0x0000FF}},
  };
  for (const BlendCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetDrawBlendMode(BlendNone, 0);
    DrawBox(0, 0, 20, 4, blue, 1);
    SetDrawBlendMode(c.mode, c.value);
    DrawGraph(2, 1, img, 1);
    DrawTurnGraph(2, 2, img, 1);
    for (int k = 0; k < 7; ++k) {
      const uint32_t want = c.expect[k < 4 ? k : k - 3];
      EXPECT_EQ(Pixel(2 + k, 1), want) << "pixel " << k;
      EXPECT_EQ(Pixel(9 - k, 2), want) << "mirrored pixel " << k;
    }
    EXPECT_EQ(Pixel(9, 1), 0x0000FFu);
  }

  // Boxes blend too: white at 128 over black is 128 grey; the picture stays
  // opaque.
  SetDrawBlendMode(BlendNone, 0);
  ClearDrawScreen();
  SetDrawBlendMode(BlendAlpha, 128);
  DrawBox(0, 0, 9, 1, GetColor(255, 255, 255), 1);
  SetDrawBlendMode(BlendNone, 0);
  for (int x = 0; x < 9; ++x) EXPECT_EQ(Pixel(x, 0), 0x808080u);
  EXPECT_EQ(platform::DrawingPixels()[0] >> 24, 0xFFu);
}

TEST_F(PlatformGraphics, LargeImagesMixOpaqueAndSoftStretches) {
  // Wide rows exercise the long opaque copies beside blended edges.
  auto pixel = [](int x, int y) -> uint32_t {
    if (x < 5) return 0;                                    // transparent
    if (x < 60) return 0xFF000000u | (x << 16) | (y << 8);  // opaque stretch
    if (x < 63) return 0x80FFFFFFu;                         // soft edge
    return 0xFF0000FFu;                                     // short opaque bit
  };
  const int img = LoadGraph(WritePng("wide.png", 66, 3, pixel).c_str());
  ASSERT_GT(img, 0);
  for (int mirrored = 0; mirrored < 2; ++mirrored) {
    SCOPED_TRACE(mirrored ? "mirrored" : "plain");
    ClearDrawScreen();
    DrawRectGraph(10, 10, 0, 0, 66, 3, img, 1, mirrored);
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 66; ++x) {
        const uint32_t src = pixel(x, y);
        const uint32_t a = src >> 24;
        uint32_t want = src & 0xFFFFFF;
        if (a == 0) want = 0;
        if (a == 0x80) want = 0x808080;
        const int dx = mirrored ? 10 + 65 - x : 10 + x;
        ASSERT_EQ(Pixel(dx, 10 + y), want) << x << "," << y;
      }
    }
  }
}

TEST_F(PlatformGraphics, FlipPresentsTheFinishedPicture) {
  const int flips = platform::FlipCount();
  ClearDrawScreen();
  DrawBox(0, 0, 10, 10, GetColor(255, 0, 0), 1);
  ScreenFlip();
  EXPECT_EQ(platform::FlipCount(), flips + 1);
  DrawBox(0, 0, 10, 10, GetColor(0, 255, 0), 1);
  EXPECT_EQ(platform::PresentedPixels()[0], 0xFFFF0000u);
  EXPECT_EQ(platform::DrawingPixels()[0], 0xFF00FF00u);
  // ClearDrawScreen clears only the picture being drawn, to black.
  ClearDrawScreen();
  EXPECT_EQ(platform::DrawingPixels()[0], 0xFF000000u);
  EXPECT_EQ(platform::PresentedPixels()[0], 0xFFFF0000u);

  const std::string path = fixtures::ScratchDir() + "/shot.png";
  ASSERT_TRUE(platform::SavePresentedPng(path.c_str()));
  const int shot = LoadGraph("shot.png");
  ASSERT_GT(shot, 0);
  int w = 0, h = 0;
  ASSERT_TRUE(platform::GraphSize(shot, &w, &h));
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 480);
  DrawGraph(0, 0, shot, 1);
  EXPECT_EQ(Pixel(9, 9), 0xFF0000u);
  EXPECT_EQ(Pixel(10, 10), Black);
  EXPECT_FALSE(platform::SavePresentedPng("/no/such/folder/shot.png"));
}

TEST_F(PlatformGraphics, JapanesePathsUnderTheAssetRoot) {
  const std::string dir = fixtures::ScratchDir() + "/画像";
  mkdir(dir.c_str(), 0755);
  WritePng("画像/タイトル.png", 2, 2, Coded);
  EXPECT_GT(LoadGraph("画像/タイトル.png"), 0);
  // Without the root the relative path is not found from here.
  platform::SetAssetRoot("");
  EXPECT_EQ(LoadGraph("画像/タイトル.png"), -1);
  platform::SetAssetRoot(fixtures::ScratchDir().c_str());
  EXPECT_STREQ(platform::AssetRoot(), fixtures::ScratchDir().c_str());
}

TEST_F(PlatformGraphics, FindAssetRootPrefersTheWorkingDirectory) {
  char saved[4096];
  ASSERT_NE(getcwd(saved, sizeof saved), nullptr);
  const std::string with = fixtures::ScratchDir() + "/with_assets";
  const std::string without = fixtures::ScratchDir() + "/without_assets";
  mkdir(with.c_str(), 0755);
  mkdir((with + "/音楽").c_str(), 0755);
  mkdir(without.c_str(), 0755);
  ASSERT_EQ(chdir(with.c_str()), 0);
  const std::string found = platform::FindAssetRoot();
  ASSERT_EQ(chdir(without.c_str()), 0);
  const std::string none = platform::FindAssetRoot();
  ASSERT_EQ(chdir(saved), 0);
  EXPECT_EQ(found, with);
  // The test binary's own folder has no assets of its own either (it may,
  // when the generated set sits beside it).
  if (!none.empty()) EXPECT_NE(none, without);
}

}  // namespace

// Where the picture goes in a window or a fullscreen display: as large as it
// fits with its 4:3 shape, centred, bars on the rest.
TEST(PlatformLetterbox, PictureFillsTheLargest4By3RectangleCentred) {
  struct Case {
    int outW, outH;
    int x, y, w, h;
  } cases[] = {
      {640, 480, 0, 0, 640, 480},       // the window as it opens
      {1920, 1080, 240, 0, 1440, 1080}, // a wide display: bars left and right
      {1280, 1024, 0, 32, 1280, 960},   // a 5:4 display: bars above and below
      {2560, 1440, 320, 0, 1920, 1440},
      {1366, 768, 171, 0, 1024, 768},   // odd leftover: the extra pixel on the right
      {1280, 960, 0, 0, 1280, 960},     // exactly twice the picture
      {1080, 1920, 0, 555, 1080, 810},  // a display turned upright
      {320, 240, 0, 0, 320, 240},
  };
  for (const Case& c : cases) {
    int x = -1, y = -1, w = -1, h = -1;
    platform::LetterboxRect(c.outW, c.outH, &x, &y, &w, &h);
    EXPECT_EQ(x, c.x) << c.outW << " x " << c.outH;
    EXPECT_EQ(y, c.y) << c.outW << " x " << c.outH;
    EXPECT_EQ(w, c.w) << c.outW << " x " << c.outH;
    EXPECT_EQ(h, c.h) << c.outW << " x " << c.outH;
  }
}
