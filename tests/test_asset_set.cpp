// The generated asset set: every file of the catalogue exists in the build
// folder, every picture is a PNG whose size allows its cut, and every sound
// is a valid 16-bit PCM WAV.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "app/catalogue.h"
#include "platform/platform.h"
#include "support/platform_fixtures.h"

namespace {

std::string InBuild(const char* relative) { return std::string(KORVANDELIS_BUILD_DIR) + "/" + relative; }

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::vector<uint8_t> bytes;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return bytes;
  uint8_t buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
  std::fclose(f);
  return bytes;
}

uint32_t Be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
uint32_t Le32(const uint8_t* p) { return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0]; }
uint16_t Le16(const uint8_t* p) { return uint16_t(p[1] << 8 | p[0]); }

// Size and colour type from the PNG header; false if it is not a PNG.
bool PngHeader(const std::vector<uint8_t>& b, int* w, int* h, int* colorType) {
  static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (b.size() < 33 || std::memcmp(b.data(), sig, 8) != 0 || std::memcmp(&b[12], "IHDR", 4) != 0) return false;
  *w = int(Be32(&b[16]));
  *h = int(Be32(&b[20]));
  *colorType = b[25];
  return true;
}

// Whole pictures whose size the screens depend on.
struct ExpectedSize {
  const char* handle;
  int w, h;  // exact, or minimum when atLeast
  bool atLeast;
};
const ExpectedSize WholeSizes[] = {
    {"TitleBackgroundImage", 640, 480, false}, {"TitleLogoImage", 640, 480, false},
    {"ControlSelectImage", 640, 480, false},   {"CharacterSelectImage", 640, 480, false},
    {"StageSelectImage", 640, 480, false},     {"BattleUiImage", 640, 480, false},
    {"ResultUiImage", 640, 480, false},        {"StageNormal1Image", 640, 480, false},
    {"StageNormal2Image", 320, 480, false},    {"StageIron1Image", 640, 480, false},
    {"StageIron2Image", 640, 960, false},      {"StageLightImage", 640, 480, false},
    {"StageDarkImage", 640, 4128, false},      {"HpGaugeImage", 200, 15, false},
    {"SpGaugeImage", 100, 15, false},          {"ReadyGaugeImage", 250, 10, true},
    {"HitAreaImage", 96, 72, false},           {"ShadowImage", 96, 72, false},
    {"MagnumImage", 96, 72, false},
};

TEST(AssetSet, EveryPictureExistsWithAlphaAndAllowsItsCut) {
  for (const ImageEntry& e : CatalogueImages) {
    SCOPED_TRACE(e.path);
    std::vector<uint8_t> bytes = ReadFile(InBuild(e.path));
    ASSERT_FALSE(bytes.empty()) << "missing: run the 'assets' target";
    int w = 0, h = 0, colorType = 0;
    ASSERT_TRUE(PngHeader(bytes, &w, &h, &colorType)) << "not a PNG";
    EXPECT_EQ(colorType, 6) << "pictures keep an alpha channel (RGBA)";
    if (e.cells > 0) {
      EXPECT_EQ(e.cells, e.columns * e.rows) << "the cut uses every cell";
      EXPECT_GE(w, e.columns * e.cellWidth);
      EXPECT_GE(h, e.rows * e.cellHeight);
      // Sheets are drawn to the exact size of their cut.
      EXPECT_EQ(w, e.columns * e.cellWidth);
      EXPECT_EQ(h, e.rows * e.cellHeight);
    } else {
      EXPECT_GT(w, 0);
      EXPECT_GT(h, 0);
    }
  }
}

TEST(AssetSet, WholePicturesHaveTheSizesTheScreensDrawThemAt) {
  for (const ExpectedSize& x : WholeSizes) {
    SCOPED_TRACE(x.handle);
    const ImageEntry* entry = nullptr;
    for (const ImageEntry& e : CatalogueImages) {
      if (std::strcmp(e.handleName, x.handle) == 0) entry = &e;
    }
    ASSERT_NE(entry, nullptr);
    int w = 0, h = 0, colorType = 0;
    ASSERT_TRUE(PngHeader(ReadFile(InBuild(entry->path)), &w, &h, &colorType));
    if (x.atLeast) {
      EXPECT_GE(w, x.w);
      EXPECT_GE(h, x.h);
    } else {
      EXPECT_EQ(w, x.w);
      EXPECT_EQ(h, x.h);
    }
  }
}

TEST(AssetSet, EverySoundIsPcmWav) {
  for (const SoundEntry& e : CatalogueSounds) {
    SCOPED_TRACE(e.path);
    std::vector<uint8_t> b = ReadFile(InBuild(e.path));
    ASSERT_GE(b.size(), 44u) << "missing or truncated: run the 'assets' target";
    ASSERT_EQ(std::memcmp(b.data(), "RIFF", 4), 0);
    ASSERT_EQ(std::memcmp(&b[8], "WAVE", 4), 0);
    EXPECT_EQ(Le32(&b[4]) + 8, b.size()) << "RIFF size";
    // Walk the chunks: a PCM format chunk, then the samples.
    size_t at = 12;
    bool fmt = false, data = false;
    int channels = 0, bits = 0, rate = 0;
    while (at + 8 <= b.size()) {
      uint32_t size = Le32(&b[at + 4]);
      ASSERT_LE(at + 8 + size, b.size()) << "chunk runs past the end";
      if (std::memcmp(&b[at], "fmt ", 4) == 0) {
        ASSERT_GE(size, 16u);
        EXPECT_EQ(Le16(&b[at + 8]), 1) << "PCM";
        channels = Le16(&b[at + 10]);
        rate = int(Le32(&b[at + 12]));
        bits = Le16(&b[at + 22]);
        EXPECT_EQ(Le32(&b[at + 16]), uint32_t(rate * channels * bits / 8)) << "byte rate";
        fmt = true;
      } else if (std::memcmp(&b[at], "data", 4) == 0) {
        EXPECT_TRUE(fmt) << "format before samples";
        EXPECT_GT(size, 0u);
        EXPECT_EQ(size % uint32_t(channels * bits / 8), 0u) << "whole sample frames";
        data = true;
      }
      at += 8 + size + (size & 1);
    }
    EXPECT_TRUE(fmt && data);
    EXPECT_EQ(bits, 16);
    EXPECT_GE(channels, 1);
    EXPECT_GE(rate, 8000);
  }
}

TEST(AssetSet, MusicTracksLastAtLeastThirtySeconds) {
  for (const SoundEntry& e : CatalogueSounds) {
    if (std::strstr(e.path, "/BGM/") == nullptr) continue;
    SCOPED_TRACE(e.path);
    std::vector<uint8_t> b = ReadFile(InBuild(e.path));
    ASSERT_GE(b.size(), 44u);
    uint32_t byteRate = Le32(&b[28]);
    ASSERT_GT(byteRate, 0u);
    EXPECT_GE((b.size() - 44) / byteRate, 30u);
  }
}

// The game's own loading routine, on the offscreen platform, takes every
// picture and sound of the generated set, and every cell has its cut size.
class GeneratedSetLoading : public fixtures::OffscreenPlatform {
 protected:
  void TearDown() override {
    Assets = AssetHandles{};
    fixtures::OffscreenPlatform::TearDown();
  }
};

TEST_F(GeneratedSetLoading, TheGameLoadsEveryPictureAndSound) {
  platform::SetAssetRoot(KORVANDELIS_BUILD_DIR);
  EXPECT_EQ(LoadCatalogue(), 0);
  for (int i = 0; i < CatalogueImageCount; ++i) {
    const ImageEntry& e = CatalogueImages[i];
    SCOPED_TRACE(e.path);
    const int32_t* slot = ImageHandleSlot(i);
    int handles = e.cells > 0 ? e.cells : 1;
    for (int k = 0; k < handles; ++k) {
      ASSERT_GT(slot[k], 0) << "cell " << k << " was not loaded";
      if (e.cells > 0) {
        int w = 0, h = 0;
        ASSERT_TRUE(platform::GraphSize(slot[k], &w, &h));
        EXPECT_EQ(w, e.cellWidth);
        EXPECT_EQ(h, e.cellHeight);
      }
    }
  }
  for (int i = 0; i < CatalogueSoundCount; ++i) {
    SCOPED_TRACE(CatalogueSounds[i].path);
    EXPECT_GT(*SoundHandleSlot(i), 0);
  }
}

// The store keeps only what can be seen of each picture, in its own form;
// drawn, every cell of the generated set must show exactly the pixels of its
// file as SDL_image decodes it, plain at full opacity and mirrored at half.
TEST_F(GeneratedSetLoading, EveryCellDrawsThePixelsOfItsFile) {
  platform::SetAssetRoot(KORVANDELIS_BUILD_DIR);
  ASSERT_EQ(LoadCatalogue(), 0);
  constexpr uint32_t Backdrop = 0xFF305070u;
  constexpr int W = platform::ScreenWidth, H = platform::ScreenHeight;
  for (int i = 0; i < CatalogueImageCount; ++i) {
    const ImageEntry& e = CatalogueImages[i];
    SCOPED_TRACE(e.path);
    SDL_Surface* loaded = IMG_Load(InBuild(e.path).c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* file = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(file, nullptr);
    auto filePixel = [file](int x, int y) {
      return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(file->pixels) +
                                               static_cast<size_t>(y) * file->pitch)[x];
    };
    const int cells = e.cells > 0 ? e.cells : 1;
    const int cw = e.cells > 0 ? e.cellWidth : file->w, ch = e.cells > 0 ? e.cellHeight : file->h;
    for (int k = 0; k < cells; ++k) {
      const int handle = ImageHandleSlot(i)[k];
      const int cx = e.cells > 0 ? (k % e.columns) * cw : 0, cy = e.cells > 0 ? (k / e.columns) * ch : 0;
      // Pictures larger than the screen are drawn a screenful at a time.
      for (int wy = 0; wy < ch; wy += H) {
        for (int wx = 0; wx < cw; wx += W) {
          const int w = std::min(W, cw - wx), h = std::min(H, ch - wy);
          for (int mirrored = 0; mirrored < 2; ++mirrored) {
            const int g = mirrored ? 128 : 255;
            SetDrawBlendMode(BlendNone, 0);
            DrawBox(0, 0, W, H, static_cast<int>(Backdrop & 0xFFFFFFu), 1);
            SetDrawBlendMode(BlendAlpha, g);
            DrawRectGraph(0, 0, wx, wy, w, h, handle, 1, mirrored);
            SetDrawBlendMode(BlendNone, 0);
            for (int y = 0; y < h; ++y) {
              for (int x = 0; x < w; ++x) {
                const uint32_t want = fixtures::Over(Backdrop, filePixel(cx + wx + x, cy + wy + y), g);
                const int dx = mirrored ? w - 1 - x : x;
                if (platform::DrawingPixels()[y * W + dx] != want) {
                  SDL_FreeSurface(file);
                  FAIL() << "cell " << k << (mirrored ? " mirrored" : "") << ": pixel " << wx + x
                         << "," << wy + y;
                }
              }
            }
          }
        }
      }
    }
    SDL_FreeSurface(file);
  }
}

// The SP number (one to three digits) and the SP MAX badge are drawn beside
// each portrait, over the frame art. Where they go, the generated art shows
// only the dark plate: no bezel line of the portrait window and no pixel of
// any portrait cell (every character, every face, both players).
TEST_F(GeneratedSetLoading, PortraitFramesLeaveTheSpNumberAreaClear) {
  platform::SetAssetRoot(KORVANDELIS_BUILD_DIR);
  ASSERT_EQ(LoadCatalogue(), 0);
  struct Area {
    const char* what;
    int x0, y0, x1, y1;  // inclusive; the union of 1-3 digits and the badge
    int windowX;         // where the player's portrait window is drawn
    int firstRow;        // that player's rows of the window sheet
  } areas[] = {
      {"player 1", 80, 45, 118, 61, 4, 0},
      {"player 2", 521, 45, 559, 61, 547, 3},
  };
  auto channelMax = [](uint32_t argb) {
    return std::max({(argb >> 16) & 0xFFu, (argb >> 8) & 0xFFu, argb & 0xFFu});
  };
  for (const Area& a : areas) {
    SCOPED_TRACE(a.what);
    ClearDrawScreen();
    DrawGraph(0, 0, Assets.BattleUiImage, 1);
    std::vector<uint32_t> frameOnly;
    for (int y = a.y0; y <= a.y1; ++y) {
      for (int x = a.x0; x <= a.x1; ++x) {
        const uint32_t p = platform::DrawingPixels()[y * platform::ScreenWidth + x];
        frameOnly.push_back(p);
        ASSERT_LT(channelMax(p), 0x60u) << "frame art at (" << x << ", " << y << ")";
      }
    }
    for (int row = a.firstRow; row < a.firstRow + 3; ++row) {
      for (int column = 0; column < 11; ++column) {
        DrawGraph(a.windowX, 4, Assets.CharacterWindowImages[row * 14 + column], 1);
        size_t i = 0;
        for (int y = a.y0; y <= a.y1; ++y) {
          for (int x = a.x0; x <= a.x1; ++x, ++i) {
            ASSERT_EQ(platform::DrawingPixels()[y * platform::ScreenWidth + x], frameOnly[i])
                << "portrait cell " << row * 14 + column << " at (" << x << ", " << y << ")";
          }
        }
      }
    }
  }
}

}  // namespace
