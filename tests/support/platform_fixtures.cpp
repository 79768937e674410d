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

namespace {

uint32_t Crc32(const std::string& bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char c : bytes) {
    crc ^= c;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void PutBig32(std::string& out, uint32_t v) {
  for (int i = 3; i >= 0; --i) out.push_back(static_cast<char>(v >> (8 * i)));
}

void PutChunk(std::string& out, const char* type, const std::string& data) {
  PutBig32(out, static_cast<uint32_t>(data.size()));
  const std::string body = std::string(type, 4) + data;
  out += body;
  PutBig32(out, Crc32(body));
}

}  // namespace

std::string WriteIndexedPng(const std::string& name, int w, int h,
                            const std::vector<uint32_t>& palette,
                            const std::vector<uint8_t>& indices) {
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  PutBig32(header, static_cast<uint32_t>(w));
  PutBig32(header, static_cast<uint32_t>(h));
  header += std::string("\x08\x03\x00\x00\x00", 5);  // 8-bit, palette
  PutChunk(png, "IHDR", header);
  std::string plte, trns;
  bool anyAlpha = false;
  for (uint32_t c : palette) {
    plte.push_back(static_cast<char>(c >> 16));
    plte.push_back(static_cast<char>(c >> 8));
    plte.push_back(static_cast<char>(c));
    trns.push_back(static_cast<char>(c >> 24));
    anyAlpha |= (c >> 24) != 255;
  }
  PutChunk(png, "PLTE", plte);
  if (anyAlpha) PutChunk(png, "tRNS", trns);
  // Rows with filter byte 0, in one stored (uncompressed) deflate block.
  std::string raw;
  for (int y = 0; y < h; ++y) {
    raw.push_back('\0');
    for (int x = 0; x < w; ++x) raw.push_back(static_cast<char>(indices[y * w + x]));
  }
  std::string z = "\x78\x01\x01";
  const uint16_t len = static_cast<uint16_t>(raw.size());
  z.push_back(static_cast<char>(len));
  z.push_back(static_cast<char>(len >> 8));
  z.push_back(static_cast<char>(~len));
  z.push_back(static_cast<char>(~len >> 8));
  z += raw;
  uint32_t a = 1, b = 0;  // Adler-32
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  PutBig32(z, (b << 16) | a);
  PutChunk(png, "IDAT", z);
  PutChunk(png, "IEND", "");
  return WriteFile(name, png);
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
