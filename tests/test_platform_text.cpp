// Text drawn with the Japanese Gothic face, on real pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/platform_fixtures.h"

namespace {

using fixtures::Pixel;

struct Ink {
  int count = 0;
  int left = 9999, top = 9999, right = -1, bottom = -1;  // inclusive
};

Ink InkIn(int x0, int y0, int x1, int y1) {
  Ink ink;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (Pixel(x, y) == 0) continue;
      ++ink.count;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
    }
  }
  return ink;
}

class PlatformText : public fixtures::OffscreenPlatform {};

TEST_F(PlatformText, JapaneseTextLandsAtItsPositionAndSize) {
  SetFontSize(30);
  DrawString(100, 200, "起動中", GetColor(255, 255, 255));
  const Ink ink = InkIn(0, 0, 640, 480);
  ASSERT_GT(ink.count, 150) << "no glyphs drawn: is the Gothic face installed?";
  // Three full-width characters at size 30: about 90 x 30 from (100, 200).
  EXPECT_GE(ink.left, 100);
  EXPECT_LE(ink.left, 106);
  EXPECT_GE(ink.top, 200);
  EXPECT_LE(ink.top, 208);
  EXPECT_GE(ink.right, 180);
  EXPECT_LE(ink.right, 190);
  EXPECT_LE(ink.bottom, 232);
  // Full white strokes are in there, not only soft edges.
  bool white = false;
  for (int y = ink.top; y <= ink.bottom && !white; ++y)
    for (int x = ink.left; x <= ink.right && !white; ++x) white = Pixel(x, y) == 0xFFFFFF;
  EXPECT_TRUE(white);

  // The size follows SetFontSize.
  ClearDrawScreen();
  SetFontSize(15);
  DrawString(100, 200, "起動中", GetColor(255, 255, 255));
  const Ink small = InkIn(0, 0, 640, 480);
  ASSERT_GT(small.count, 30);
  EXPECT_LE(small.right, 146);
  EXPECT_LE(small.bottom, 216);
}

TEST_F(PlatformText, SameTextTwiceGivesTheSamePixelsAndColoursHold) {
  SetFontSize(20);
  DrawString(10, 10, "Ver 1 ランダム", GetColor(255, 0, 0));
  std::vector<uint32_t> first(platform::DrawingPixels(), platform::DrawingPixels() + 640 * 480);
  for (int i = 0; i < 3; ++i) {  // from the string cache now
    ClearDrawScreen();
    DrawString(10, 10, "Ver 1 ランダム", GetColor(255, 0, 0));
  }
  EXPECT_TRUE(std::equal(first.begin(), first.end(), platform::DrawingPixels()));
  const Ink ink = InkIn(0, 0, 640, 480);
  ASSERT_GT(ink.count, 0);
  for (int y = ink.top; y <= ink.bottom; ++y)
    for (int x = ink.left; x <= ink.right; ++x)
      ASSERT_EQ(Pixel(x, y) & 0x00FFFF, 0u) << "only shades of red expected";

  // Blending applies to text as to everything else.
  ClearDrawScreen();
  SetDrawBlendMode(BlendAlpha, 0);
  DrawString(10, 10, "Ver 1 ランダム", GetColor(255, 0, 0));
  SetDrawBlendMode(BlendNone, 0);
  EXPECT_EQ(InkIn(0, 0, 640, 480).count, 0);
}

TEST_F(PlatformText, EdgeColourOutlinesTheText) {
  SetFontSize(24);
  DrawString(50, 50, "勝利", GetColor(255, 255, 255), GetColor(0, 0, 255));
  bool blueEdge = false, whiteBody = false;
  for (int y = 40; y < 90; ++y) {
    for (int x = 40; x < 110; ++x) {
      blueEdge |= Pixel(x, y) == 0x0000FF;
      whiteBody |= Pixel(x, y) == 0xFFFFFF;
    }
  }
  EXPECT_TRUE(blueEdge);
  EXPECT_TRUE(whiteBody);
  // Empty and long strings are harmless.
  EXPECT_EQ(DrawString(0, 0, "", 0xFFFFFF), 0);
  std::string longText(300, 'x');
  EXPECT_EQ(DrawString(0, 300, longText.c_str(), 0xFFFFFF), 0);
  EXPECT_GT(InkIn(0, 300, 640, 340).count, 0);
}

// More distinct strings than the cache holds: older ones make way and come
// back drawn exactly as before.
TEST_F(PlatformText, CacheEvictionKeepsTextRight) {
  SetFontSize(18);
  DrawString(5, 5, "体力 0", 0xFFFFFF);
  const std::vector<uint32_t> first(platform::DrawingPixels(), platform::DrawingPixels() + 640 * 40);
  for (int i = 1; i < 300; ++i) {
    const std::string text = "体力 " + std::to_string(i);
    DrawString(5, 100 + (i % 10) * 30, text.c_str(), 0xFFFFFF, i % 3 == 0 ? 0x0000FF : 0);
    SetFontSize(10 + i % 20);  // many sizes too
  }
  ClearDrawScreen();
  SetFontSize(18);
  DrawString(5, 5, "体力 0", 0xFFFFFF);
  EXPECT_TRUE(std::equal(first.begin(), first.end(), platform::DrawingPixels()));
}

}  // namespace
