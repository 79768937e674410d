#include "support/platform_fixtures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace fixtures {

const std::string& ScratchDir() {
  static const std::string dir = [] {
    char pattern[] = "/tmp/korvandelis_platform_XXXXXX";
    const char* made = mkdtemp(pattern);
    return std::string(made != nullptr ? made : "/tmp");
  }();
  return dir;
}

std::string WritePng(const std::string& name, int w, int h,
                     const std::function<uint32_t(int, int)>& pixel) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s == nullptr) return name;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<char*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) row[x] = pixel(x, y);
  }
  IMG_SavePNG(s, (ScratchDir() + "/" + name).c_str());
  SDL_FreeSurface(s);
  return name;
}

std::string WriteWav(const std::string& name, int sampleFrames, int frequency, int channels) {
  const uint32_t dataBytes = static_cast<uint32_t>(sampleFrames) * channels * 2;
  std::string b;
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    b.push_back(static_cast<char>(v));
    b.push_back(static_cast<char>(v >> 8));
  };
  b += "RIFF";
  u32(36 + dataBytes);
  b += "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(static_cast<uint16_t>(channels));
  u32(static_cast<uint32_t>(frequency));
  u32(static_cast<uint32_t>(frequency) * channels * 2);
  u16(static_cast<uint16_t>(channels * 2));
  u16(16);
  b += "data";
  u32(dataBytes);
  b.append(dataBytes, '\0');
  return WriteFile(name, b);
}

std::string WriteFile(const std::string& name, const std::string& bytes) {
  std::ofstream out(ScratchDir() + "/" + name, std::ios::binary);
  out << bytes;
  return name;
}

uint32_t Pixel(int x, int y) {
  return platform::DrawingPixels()[y * platform::ScreenWidth + x] & 0xFFFFFFu;
}

void OffscreenPlatform::SetUp() {
  platform::UseOffscreen(true);
  ASSERT_EQ(DxLib_Init(), 0);
  ASSERT_TRUE(platform::IsOffscreen());
  platform::ResetForTests();
  savedRoot_ = platform::AssetRoot();
  platform::SetAssetRoot(ScratchDir().c_str());
}

void OffscreenPlatform::TearDown() {
  platform::ResetForTests();
  platform::SetAssetRoot(savedRoot_.c_str());
}

}  // namespace fixtures
