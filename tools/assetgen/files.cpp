/*
 * Writes the generator's pictures as PNG and its sounds as WAV, and reads PNGs back for the
 * previews. The PNG path builds the file by hand: each row gets the "up" filter, the rows go
 * through zlib, and the result is wrapped in IHDR, IDAT and IEND chunks. The WAV path quantises to
 * 16-bit mono, lets SDL convert that to the mixer's channels and rate, and writes a plain PCM
 * header before it. Both finish through WriteAll, which creates the missing folders first.
 */
#include "tools/assetgen/files.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/platform.h"

namespace assetgen {

namespace {

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  // Big-endian, as every PNG integer is.
  out.push_back(uint8_t(v >> 24)), out.push_back(uint8_t(v >> 16));
  out.push_back(uint8_t(v >> 8)), out.push_back(uint8_t(v));
}

void Chunk(std::vector<uint8_t>& out, const char* type, const uint8_t* data, size_t n) {
  // The length counts only the data, not the type or the CRC.
  Put32(out, uint32_t(n));
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  if (n) out.insert(out.end(), data, data + n);
  // The CRC covers the four type bytes and the data but not the length, so it starts at start,
  // past the length just written.
  uint32_t crc = uint32_t(crc32(0, out.data() + start, uInt(n + 4)));
  Put32(out, crc);
}

bool WriteAll(const std::string& path, const void* data, size_t n) {
  if (!MakeParentFolders(path)) return false;
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  // fclose is checked as well because buffered bytes are only flushed there; any failure makes the
  // whole write fail.
  bool ok = std::fwrite(data, 1, n, f) == n;
  return std::fclose(f) == 0 && ok;
}

}  // namespace

bool MakeParentFolders(const std::string& path) {
  std::error_code ec;
  // The path is read as UTF-8 so the Japanese folder names reach the file system intact; a bare
  // file name has no parent and needs nothing.
  std::filesystem::path p = std::filesystem::u8path(path).parent_path();
  if (p.empty()) return true;
  std::filesystem::create_directories(p, ec);
  // An existing folder is not an error here.
  return !ec;
}

bool WritePng(const std::string& path, const Canvas& canvas) {
  const int w = canvas.Width(), h = canvas.Height();
  std::vector<uint8_t> rgba = canvas.ToRgba8();
  // Each row gets the "up" filter, which suits the large flat areas of the
  // pictures and is cheap to compute.
  std::vector<uint8_t> raw(static_cast<size_t>(h) * (w * 4 + 1));
  size_t stride = static_cast<size_t>(w) * 4;
  for (int y = 0; y < h; ++y) {
    uint8_t* row = &raw[y * (stride + 1)];
    const uint8_t* cur = &rgba[y * stride];
    // Filter type 2 is "up": each byte is stored as its difference from the byte above.
    row[0] = 2;
    if (y == 0) {
      // The first row has no row above; "up" then predicts zero, so the bytes go in unchanged.
      std::copy(cur, cur + stride, row + 1);
    } else {
      const uint8_t* prev = &rgba[(y - 1) * stride];
      // The byte subtraction wraps modulo 256, which is how the decoder undoes it; e.g. 10 under
      // 250 is stored as 16.
      for (size_t i = 0; i < stride; ++i) row[1 + i] = uint8_t(cur[i] - prev[i]);
    }
  }
  // compressBound gives a buffer that always fits; compress2 then sets packedSize to the real
  // length, which is what goes into IDAT.
  uLongf packedSize = compressBound(uLong(raw.size()));
  std::vector<uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()), 3) != Z_OK) return false;

  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  uint8_t header[13];
  header[0] = uint8_t(w >> 24), header[1] = uint8_t(w >> 16), header[2] = uint8_t(w >> 8);
  header[3] = uint8_t(w);
  header[4] = uint8_t(h >> 24), header[5] = uint8_t(h >> 16), header[6] = uint8_t(h >> 8);
  header[7] = uint8_t(h);
  header[8] = 8;   // bits per channel
  header[9] = 6;   // RGBA
  // Compression method, filter method and interlace are all 0: deflate, the standard filter set,
  // no interlacing.
  header[10] = 0, header[11] = 0, header[12] = 0;
  Chunk(out, "IHDR", header, 13);
  Chunk(out, "IDAT", packed.data(), packedSize);
  Chunk(out, "IEND", nullptr, 0);
  return WriteAll(path, out.data(), out.size());
}

bool ReadPng(const std::string& path, Canvas& out) {
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) return false;
  // RGBA32 stores R, G, B, A in byte order on any machine, which is the layout FromRgba8 is given.
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!c) return false;
  std::vector<uint8_t> rgba(static_cast<size_t>(c->w) * c->h * 4);
  for (int y = 0; y < c->h; ++y) {
    const uint8_t* row = static_cast<const uint8_t*>(c->pixels) + y * c->pitch;
    // Rows are copied one by one because the surface's pitch can be larger than w * 4.
    std::copy(row, row + c->w * 4, &rgba[static_cast<size_t>(y) * c->w * 4]);
  }
  out.FromRgba8(rgba.data(), c->w, c->h);
  SDL_FreeSurface(c);
  return true;
}

bool WriteWav(const std::string& path, const std::vector<float>& samples, int sampleRate) {
  // The samples as 16-bit mono at their own rate...
  std::vector<int16_t> mono(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    // Samples are clamped to -1..1 first so the scaling to 32767 cannot overflow int16.
    float v = samples[i] < -1 ? -1 : (samples[i] > 1 ? 1 : samples[i]);
    mono[i] = int16_t(std::lround(v * 32767.0f));
  }
  // ...turned by SDL's own converter into the format the game's mixer plays,
  // exactly as the mixer would turn them when loading: the game plays the
  // same samples and spends nothing on them at start-up.
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16LSB, 1, sampleRate, AUDIO_S16LSB, platform::SoundChannels,
                        platform::SoundRate) < 0)
    return false;
  cvt.len = int(mono.size() * 2);
  // SDL converts in place and needs len * len_mult bytes of room for the grown result.
  std::vector<uint8_t> buffer(size_t(cvt.len) * size_t(cvt.len_mult));
  std::memcpy(buffer.data(), mono.data(), mono.size() * 2);
  cvt.buf = buffer.data();
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return false;
  // With no conversion needed, source and target formats already match and the mono bytes are
  // written as they are.
  const uint32_t dataBytes = uint32_t(cvt.needed ? cvt.len_cvt : cvt.len);
  const int channels = platform::SoundChannels, rate = platform::SoundRate;

  std::vector<uint8_t> out;
  auto le32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
  };
  auto le16 = [&](uint16_t v) {
    out.push_back(uint8_t(v)), out.push_back(uint8_t(v >> 8));
  };
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size is the file length minus 8: the 36 header bytes after it plus the data.
  le32(36 + dataBytes);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  le32(16);
  le16(1);  // PCM
  le16(uint16_t(channels));
  le32(uint32_t(rate));
  // The byte rate and the block align below follow from 2 bytes per sample per channel.
  le32(uint32_t(rate * channels * 2));
  le16(uint16_t(channels * 2));
  le16(16);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  le32(dataBytes);
  out.insert(out.end(), buffer.begin(), buffer.begin() + dataBytes);
  return WriteAll(path, out.data(), out.size());
}

}  // namespace assetgen
