// Pictures as the image store reads and keeps them: every layout a PNG may
// give the same pixels reads the same, damaged files fail where SDL_image
// fails, a batch hands out the very handles and pictures that loading one by
// one does, and a turned draw reads every kind of kept stretch.
#include <gtest/gtest.h>
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/platform_fixtures.h"

namespace {

using fixtures::Over;
using fixtures::Pixel;
using fixtures::WriteRgbaPng;

constexpr uint32_t Backdrop = 0xFF305070u;

// Every kind of stretch in one picture: transparent gaps, soft edges, long
// opaque runs (kept as 3 bytes a pixel), short opaque bits inside soft ones,
// and rows that repeat (kept once).
uint32_t Mixed(int x, int y) {
  const int r = y % 6;  // rows 6 apart are alike
  if (x < 3 + r) return 0;
  if (x < 8 + r) return (static_cast<uint32_t>(40 * (x - r)) << 24) | 0xFF8000u;
  if (x < 40) return 0xFF000000u | static_cast<uint32_t>(x * 5) << 16 | static_cast<uint32_t>(r * 40) << 8 | 0x33u;
  if (x < 44) return 0x80FFFFFFu;
  if (x < 50) return 0xFF0000FFu;  // too short to be copied on its own
  if (x < 52) return 0x4000FF00u;
  return 0;
}

void FillBackdrop() {
  SetDrawBlendMode(BlendNone, 0);
  DrawBox(0, 0, platform::ScreenWidth, platform::ScreenHeight, static_cast<int>(Backdrop & 0xFFFFFFu), 1);
}

// Every pixel of a w x h picture drawn at (x0, y0) with opacity g, plain or
// mirrored, against what the pixel function says.
void ExpectDrawn(int x0, int y0, int w, int h, int g, bool mirrored,
                 const std::function<uint32_t(int, int)>& pixel) {
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint32_t want = Over(Backdrop, pixel(x, y), g) & 0xFFFFFFu;
      const int dx = mirrored ? x0 + w - 1 - x : x0 + x;
      ASSERT_EQ(Pixel(dx, y0 + y), want) << "source pixel " << x << "," << y;
    }
  }
}

class PlatformPictures : public fixtures::OffscreenPlatform {};

TEST_F(PlatformPictures, EveryRowFilterAndChunkSplitReadsTheSamePixels) {
  struct Layout {
    const char* name;
    std::vector<int> filters;
    int pieces;
  };
  const Layout layouts[] = {
      {"no filter", {0}, 1},        {"sub", {1}, 1},      {"up", {2}, 1},
      {"average", {3}, 1},          {"Paeth", {4}, 1},    {"all five in turn", {0, 1, 2, 3, 4}, 1},
      {"all five, data in three chunks", {4, 3, 2, 1, 0}, 3},
  };
  for (const Layout& l : layouts) {
    SCOPED_TRACE(l.name);
    const std::string name = std::string("layout-") + std::to_string(&l - layouts) + ".png";
    WriteRgbaPng(name, 60, 14, Mixed, l.filters, l.pieces);
    const int img = LoadGraph(name.c_str());
    ASSERT_GT(img, 0);
    for (int g : {255, 128}) {
      SCOPED_TRACE("opacity " + std::to_string(g));
      FillBackdrop();
      SetDrawBlendMode(BlendAlpha, g);
      DrawGraph(10, 20, img, 1);
      DrawTurnGraph(100, 40, img, 1);
      SetDrawBlendMode(BlendNone, 0);
      ExpectDrawn(10, 20, 60, 14, g, false, Mixed);
      ExpectDrawn(100, 40, 60, 14, g, true, Mixed);
    }
  }
}

// A damaged or unusual file loads exactly when SDL_image (which read every
// picture before) takes it, and a picture wider or taller than 32767 pixels
// never loads.
TEST_F(PlatformPictures, DamagedFilesFailWhereSdlImageFails) {
  const std::string good = WriteRgbaPng("", 20, 6, Mixed, {2}, 1);
  // The IDAT chunk starts after the signature (8) and IHDR (25).
  const size_t idat = 33;
  auto crcFixed = [](std::string png, size_t chunk) {
    const uint32_t length = static_cast<uint32_t>(static_cast<uint8_t>(png[chunk]) << 24 |
                                                  static_cast<uint8_t>(png[chunk + 1]) << 16 |
                                                  static_cast<uint8_t>(png[chunk + 2]) << 8 |
                                                  static_cast<uint8_t>(png[chunk + 3]));
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = chunk + 4; i < chunk + 8 + length; ++i) {
      crc ^= static_cast<uint8_t>(png[i]);
      for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    crc = ~crc;
    for (int k = 0; k < 4; ++k) png[chunk + 8 + length + k] = static_cast<char>(crc >> (24 - 8 * k));
    return png;
  };
  std::string withText = good;
  // A text chunk whose checksum is wrong: SDL_image ignores the chunk.
  withText.insert(idat, std::string("\0\0\0\x04tEXtabcd\0\0\0\0", 16));
  std::string changedData = good;
  changedData[idat + 8 + 20] ^= 0x10;  // a pixel byte: the zlib checksum no longer fits

  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"intact", good},
      {"cut short", good.substr(0, good.size() / 2)},
      {"checksum of the data chunk wrong", [&] {
         std::string b = good;
         b[b.size() - 13] ^= 1;  // the last byte of the IDAT CRC
         return b;
       }()},
      {"data changed, chunk checksum fixed", crcFixed(changedData, idat)},
      {"unknown row filter", WriteRgbaPng("", 20, 6, Mixed, {7}, 1)},
      {"ancillary chunk with a wrong checksum", withText},
      {"40000 pixels wide", WriteRgbaPng("", 40000, 1, [](int, int) { return 0xFF112233u; }, {0}, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = std::string("damaged-") + std::to_string(&c - cases) + ".png";
    fixtures::WriteFile(name, c.bytes);
    SDL_Surface* s = IMG_Load((fixtures::ScratchDir() + "/" + name).c_str());
    const bool sdlTakesIt = s != nullptr && s->w <= 0x7FFF && s->h <= 0x7FFF;
    if (s != nullptr) SDL_FreeSurface(s);
    const int img = LoadGraph(name.c_str());
    EXPECT_EQ(img != -1, sdlTakesIt);
    if (img != -1 && std::strcmp(c.name, "40000 pixels wide") != 0) {
      FillBackdrop();
      DrawGraph(0, 0, img, 1);
      ExpectDrawn(0, 0, 20, 6, 255, false, Mixed);
    }
  }
}

// The catalogue names its pictures first and then takes them in its own
// order: the handles and pictures must be those of loading one by one,
// whatever order the pictures were decoded in, and a picture that failed
// fails at its own call.
TEST_F(PlatformPictures, ABatchHandsOutTheHandlesOfLoadingOneByOne) {
  auto coded = [](int tag) {
    return [tag](int x, int y) {
      return 0xFF000000u | static_cast<uint32_t>(tag * 40) << 16 |
             static_cast<uint32_t>(x % 256) << 8 | static_cast<uint32_t>(y % 256);
    };
  };
  WriteRgbaPng("small.png", 4, 4, coded(1), {0}, 1);
  WriteRgbaPng("sheet.png", 200, 100, coded(2), {2}, 1);
  WriteRgbaPng("large.png", 300, 200, coded(3), {1}, 2);
  const GraphLoad loads[] = {
      {"small.png", 0, 0, 0, 0, 0},  {"sheet.png", 8, 4, 2, 50, 50}, {"missing.png", 0, 0, 0, 0, 0},
      {"large.png", 0, 0, 0, 0, 0},  {"sheet.png", 2, 2, 1, 100, 100},
  };
  constexpr int Count = sizeof loads / sizeof loads[0];

  // Loads everything in order; returns the handles (-1 for a failure) and
  // the picture each one draws, as a checksum.
  auto loadAll = [&] {
    std::vector<int> handles;
    for (const GraphLoad& l : loads) {
      if (l.cells == 0) {
        handles.push_back(LoadGraph(l.path));
      } else {
        int cells[8] = {};
        const int result = LoadDivGraph(l.path, l.cells, l.columns, l.rows, l.w, l.h, cells);
        for (int k = 0; k < l.cells; ++k) handles.push_back(result == -1 ? -1 : cells[k]);
      }
    }
    // Asked for outside the batch: loads as always.
    handles.push_back(LoadGraph("small.png"));
    std::vector<uint64_t> pictures;
    for (int h : handles) {
      ClearDrawScreen();
      DrawGraph(0, 0, h, 1);
      uint64_t sum = 0;
      for (int i = 0; i < platform::ScreenWidth * platform::ScreenHeight; ++i)
        sum = sum * 1000003u + platform::DrawingPixels()[i];
      pictures.push_back(sum);
    }
    return std::make_pair(handles, pictures);
  };

  const auto oneByOne = loadAll();
  platform::ResetForTests();
  ASSERT_EQ(BeginGraphLoads(loads, Count), 0);
  const auto batched = loadAll();
  EndGraphLoads();

  EXPECT_EQ(batched.first, oneByOne.first);
  EXPECT_EQ(batched.second, oneByOne.second);
  // small, 8 cells, the missing one, large, 2 cells, small again.
  ASSERT_EQ(oneByOne.first.size(), 14u);
  EXPECT_EQ(oneByOne.first[9], -1);
  for (size_t i = 1; i < oneByOne.first.size(); ++i) {
    if (i == 9) continue;
    EXPECT_EQ(oneByOne.first[i], oneByOne.first[i == 10 ? 8 : i - 1] + 1) << "handle " << i;
  }
}

// Turned and scaled draws read single pixels of the kept stretches; a full
// turn must place exactly what the unturned draw places.
TEST_F(PlatformPictures, ATurnedDrawReadsEveryKindOfStretch) {
  WriteRgbaPng("mixed.png", 60, 14, Mixed, {0}, 1);
  const int img = LoadGraph("mixed.png");
  ASSERT_GT(img, 0);
  for (int mirrored = 0; mirrored < 2; ++mirrored) {
    SCOPED_TRACE(mirrored ? "mirrored" : "plain");
    FillBackdrop();
    DrawRotaGraph(100, 50, 1.0, 0.0, img, 1, mirrored);
    std::vector<uint32_t> shortcut(platform::DrawingPixels(),
                                   platform::DrawingPixels() + platform::ScreenWidth * platform::ScreenHeight);
    FillBackdrop();
    DrawRotaGraph(100, 50, 1.0, 2 * 3.14159265358979323846, img, 1, mirrored);
    for (int y = 30; y < 70; ++y)
      for (int x = 60; x < 140; ++x)
        ASSERT_EQ(platform::DrawingPixels()[y * platform::ScreenWidth + x],
                  shortcut[y * platform::ScreenWidth + x])
            << x << "," << y;
  }
}

// Stretches of every length from 1 to 40, opaque and soft, in windows that
// cut them anywhere, plain and mirrored, at several opacities, and boxes:
// the fastest kernels of this processor must give exactly the pixels of the
// portable ones.
TEST_F(PlatformPictures, EveryKernelSetDrawsTheSamePixels) {
  // Row y: stretches of length y + 1, opaque on even rows (kept as 3 bytes
  // from 16 on), soft on odd ones, each followed by a gap.
  auto stretches = [](int x, int y) -> uint32_t {
    const int len = y / 2 + 1;
    if (x % (len + 1) == len) return 0;
    const uint32_t c = static_cast<uint32_t>(x * 37 + y * 11) & 0xFFFFFFu;
    return (y % 2 == 0 ? 0xFF000000u : static_cast<uint32_t>(20 + x % 200) << 24) | c;
  };
  WriteRgbaPng("stretches.png", 200, 80, stretches, {0}, 1);
  const int img = LoadGraph("stretches.png");
  ASSERT_GT(img, 0);
  auto scene = [&] {
    FillBackdrop();
    int y = 0;
    for (int g : {255, 200, 128, 1}) {
      SetDrawBlendMode(BlendAlpha, g);
      for (int cut = 0; cut < 12; ++cut) {
        DrawRectGraph(-7 + cut * 3, y, cut, 0, 200 - 2 * cut, 80, img, 1, 0);
        DrawRectGraph(250 + cut * 5, y + 1, cut * 2, 0, 150 - cut, 80, img, 1, 1);
        y = (y + 9) % 400;
      }
      DrawBox(3 * g % 600, 10, 3 * g % 600 + 1 + g % 37, 470, 0x3366CC, 1);
    }
    SetDrawBlendMode(BlendNone, 0);
    return std::vector<uint32_t>(platform::DrawingPixels(),
                                 platform::DrawingPixels() + platform::ScreenWidth * platform::ScreenHeight);
  };
  const std::vector<uint32_t> fastest = scene();
  platform::UsePortableDrawing(true);
  const std::vector<uint32_t> portable = scene();
  platform::UsePortableDrawing(false);
  for (size_t i = 0; i < fastest.size(); ++i)
    ASSERT_EQ(fastest[i], portable[i]) << "pixel " << i % platform::ScreenWidth << "," << i / platform::ScreenWidth;
}

}  // namespace
