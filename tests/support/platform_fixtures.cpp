/*
 * Makes small test files and expected pixels for the platform tests, all in one scratch folder
 * created once per run. WritePng uses SDL_image's saver. WriteRgbaPng and WriteIndexedPng build
 * PNG chunks by hand with CRC-32 and a stored, uncompressed zlib stream, so tests choose the
 * filters, chunk splits and palette transparency. Over recomputes a blend, Pixel reads the
 * offscreen picture, and OffscreenPlatform resets the platform around each case with the asset
 * root on the scratch folder.
 */
#include "support/platform_fixtures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace fixtures {

const std::string& ScratchDir() {
  // The lambda runs once, on the first call. If mkdtemp fails, everything goes to /tmp instead.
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
    // Bitwise CRC-32 with the reflected polynomial that PNG chunks use. 0u - (crc & 1) is all ones
    // when the low bit is set, so the polynomial is XORed in without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void PutBig32(std::string& out, uint32_t v) {
  for (int i = 3; i >= 0; --i) out.push_back(static_cast<char>(v >> (8 * i)));
}

void PutChunk(std::string& out, const char* type, const std::string& data) {
  PutBig32(out, static_cast<uint32_t>(data.size()));
  // The CRC covers the four type bytes and the data, but not the length.
  const std::string body = std::string(type, 4) + data;
  out += body;
  PutBig32(out, Crc32(body));
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::string ZlibStored(const std::string& raw) {
  std::string z = "\x78\x01";
  size_t at = 0;
  do {
    // A stored block holds at most 65535 bytes, so raw is cut into pieces. For an empty raw the do
    // loop still writes one empty final block.
    const size_t n = std::min<size_t>(raw.size() - at, 65535);
    const bool last = at + n == raw.size();
    z.push_back(last ? '\x01' : '\x00');
    const uint16_t len = static_cast<uint16_t>(n);
    z.push_back(static_cast<char>(len));
    z.push_back(static_cast<char>(len >> 8));
    z.push_back(static_cast<char>(~len));
    z.push_back(static_cast<char>(~len >> 8));
    z.append(raw, at, n);
    at += n;
  } while (at < raw.size());
  // The Adler-32 of the uncompressed bytes ends the zlib stream, big-endian, with b in the high
  // half.
  uint32_t a = 1, b = 0;  // Adler-32
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  PutBig32(z, (b << 16) | a);
  return z;
}

}  // namespace

std::string WriteRgbaPng(const std::string& name, int w, int h,
                         const std::function<uint32_t(int, int)>& pixel,
                         const std::vector<int>& filters, int pieces) {
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  PutBig32(header, static_cast<uint32_t>(w));
  PutBig32(header, static_cast<uint32_t>(h));
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA
  PutChunk(png, "IHDR", header);
  const size_t n = static_cast<size_t>(w) * 4;
  std::vector<uint8_t> prev(n, 0), cur(n);
  std::string raw;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint32_t c = pixel(x, y);
      // The ARGB value from pixel() is reordered into PNG's R, G, B, A byte order.
      cur[4 * x] = static_cast<uint8_t>(c >> 16);
      cur[4 * x + 1] = static_cast<uint8_t>(c >> 8);
      cur[4 * x + 2] = static_cast<uint8_t>(c);
      cur[4 * x + 3] = static_cast<uint8_t>(c >> 24);
    }
    // Filters cycle through the list. With {0, 4}, even rows get no filter and odd rows get Paeth.
    const int f = filters[static_cast<size_t>(y) % filters.size()];
    raw.push_back(static_cast<char>(f));
    for (size_t i = 0; i < n; ++i) {
      // a, b and c are the left, above and upper-left bytes of the same channel, 4 bytes apart.
      // Outside the image they are 0, since prev starts zeroed.
      const int a = i >= 4 ? cur[i - 4] : 0;
      const int b = prev[i];
      const int c = i >= 4 ? prev[i - 4] : 0;
      int predictor = 0;
      if (f == 1) predictor = a;
      if (f == 2) predictor = b;
      if (f == 3) predictor = (a + b) >> 1;
      if (f == 4) {
        const int p = a + b - c;
        const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
        predictor = pa <= pb && pa <= pc ? a : (pb <= pc ? b : c);
      }
      // The difference wraps modulo 256 through the char cast.
      raw.push_back(static_cast<char>(cur[i] - predictor));
    }
    prev = cur;
  }
  const std::string z = ZlibStored(raw);
  // Ceiling division: a 100-byte stream in 3 pieces gives pieces of 34, 34 and 32 bytes.
  const size_t piece = (z.size() + pieces - 1) / pieces;
  for (size_t at = 0; at < z.size(); at += piece) PutChunk(png, "IDAT", z.substr(at, piece));
  PutChunk(png, "IEND", "");
  if (!name.empty()) WriteFile(name, png);
  return png;
}

uint32_t Over(uint32_t dst, uint32_t src, int g) {
  // Rounds x / 255 to nearest. For example, 255 * 255 gives 255.
  auto div255 = [](uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
  };
  uint32_t a = src >> 24;
  // g scales the source alpha first. a = 0 then keeps dst, and a = 255 gives src.
  if (g != 255) a = div255(a * static_cast<uint32_t>(g));
  // The alpha byte is forced opaque, and blue, green and red are blended at shifts 0, 8 and 16.
  uint32_t out = 0xFF000000u;
  for (int shift = 0; shift <= 16; shift += 8) {
    const uint32_t s = (src >> shift) & 255, d = (dst >> shift) & 255;
    out |= div255(s * a + d * (255 - a)) << shift;
  }
  return out;
}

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
    // tRNS is written only when some entry is not fully opaque. It then holds one alpha byte per
    // palette entry.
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
  // The whole image goes into one final stored block whose length is raw's size.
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
  // Two bytes per sample per channel, so 100 frames in stereo make 400 data bytes.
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
  // The RIFF size counts the 36 header bytes after this field, plus the data.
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
  // The mask drops the alpha byte so the result compares with RGB colours.
  return platform::DrawingPixels()[y * platform::ScreenWidth + x] & 0xFFFFFFu;
}

void OffscreenPlatform::SetUp() {
  platform::UseOffscreen(true);
  // Offscreen is chosen before DxLib_Init, so the init starts the offscreen platform, which the
  // next line checks.
  ASSERT_EQ(DxLib_Init(), 0);
  ASSERT_TRUE(platform::IsOffscreen());
  platform::ResetForTests();
  // The previous root is kept so that TearDown can put it back after its own reset.
  savedRoot_ = platform::AssetRoot();
  platform::SetAssetRoot(ScratchDir().c_str());
}

void OffscreenPlatform::TearDown() {
  platform::ResetForTests();
  platform::SetAssetRoot(savedRoot_.c_str());
}

}  // namespace fixtures
