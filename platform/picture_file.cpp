// Picture files: decoding a PNG into rows of 4-byte pixels.
//
// The pictures the game ships are 8-bit RGBA PNGs without interlacing. Those
// are decoded here: the compressed data is inflated in one call into one
// buffer that the decoding thread reuses, and the rows are unfiltered in
// place, so a picture costs one pass over its pixels and nothing is cleared
// or converted beforehand. Every other kind of picture file (palettes, grey,
// 16 bits, interlacing, other formats) and any file this reader does not
// take is given to SDL_image, which decides as it always has.
#include <SDL.h>
#include <SDL_image.h>
#include <libdeflate.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/internal.h"

namespace platform::detail {
namespace {

constexpr int MaxSide = 0x7FFF;
constexpr uint8_t Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr size_t HugePage = size_t{2} << 20;
// A small buffer at most this large, or at most twice what a picture needs,
// is kept for the next picture.
constexpr size_t KeepAnyway = size_t{4} << 20;

// Large buffers come straight from the system, aligned to and advised into
// 2 MiB pages: a fresh picture's memory is then ready after a few faults
// instead of thousands. Small ones come from malloc.
struct Buffer {
  uint8_t* data;
  size_t size;
  size_t mapped;  // bytes mapped, 0 when the buffer came from malloc; size
                  // is then the part in use, the rest given back
};

void Release(Buffer& b) {
  if (b.mapped != 0)
    munmap(b.data, b.mapped);
  else
    std::free(b.data);
  b = Buffer{};
}

bool Reserve(Buffer& b, size_t need) {
  if (b.data != nullptr && need <= b.size) {
    // A large buffer shrinks by giving back its tail; what it keeps stays
    // in place, so the next picture does not pay for fresh pages again.
    if (b.mapped != 0) {
      const size_t keep = (need + HugePage - 1) / HugePage * HugePage;
      if (keep < b.size) {
        madvise(b.data + keep, b.mapped - keep, MADV_DONTNEED);
        b.size = keep;
      }
    }
    if (b.mapped != 0 || b.size <= std::max(need * 2, KeepAnyway)) return true;
  }
  if (b.data != nullptr && b.mapped != 0 && need <= b.mapped) {
    b.size = (need + HugePage - 1) / HugePage * HugePage;  // grows back into its own mapping
    return true;
  }
  Release(b);
  if (need >= HugePage) {
    const size_t size = (need + HugePage - 1) / HugePage * HugePage;
    uint8_t* data = MapAligned(size, HugePage, 0);
    if (data == nullptr) return false;
    b.data = data;
    b.size = size;
    b.mapped = size;
    return true;
  }
  b.data = static_cast<uint8_t*>(std::malloc(need));
  if (b.data == nullptr) return false;
  b.size = need;
  return true;
}

uint32_t Be32(const uint8_t* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

// The "up" filter, the one the game's own pictures use: rows never overlap.
void AddRow(uint8_t* __restrict cur, const uint8_t* __restrict prev, size_t n) {
  for (size_t i = 0; i < n; ++i) cur[i] = static_cast<uint8_t>(cur[i] + prev[i]);
}

// Undoes the PNG row filters of 4-byte pixels in place, top to bottom. Each
// row is one filter byte and then its n bytes. False on an unknown filter.
bool Unfilter(uint8_t* raw, int h, size_t n) {
  const size_t stride = n + 1;
  const uint8_t* prev = nullptr;
  for (int y = 0; y < h; ++y) {
    uint8_t* row = raw + y * stride;
    uint8_t* cur = row + 1;
    switch (row[0]) {
      case 0:
        break;
      case 1:  // sub
        for (size_t i = 4; i < n; ++i) cur[i] = static_cast<uint8_t>(cur[i] + cur[i - 4]);
        break;
      case 2:  // up
        if (prev != nullptr) AddRow(cur, prev, n);
        break;
      case 3:  // average
        for (size_t i = 0; i < n; ++i) {
          const int left = i >= 4 ? cur[i - 4] : 0;
          const int up = prev != nullptr ? prev[i] : 0;
          cur[i] = static_cast<uint8_t>(cur[i] + ((left + up) >> 1));
        }
        break;
      case 4:  // Paeth
        for (size_t i = 0; i < n; ++i) {
          const int a = i >= 4 ? cur[i - 4] : 0;
          const int b = prev != nullptr ? prev[i] : 0;
          const int c = i >= 4 && prev != nullptr ? prev[i - 4] : 0;
          const int p = a + b - c;
          const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
          const int pred = pa <= pb && pa <= pc ? a : (pb <= pc ? b : c);
          cur[i] = static_cast<uint8_t>(cur[i] + pred);
        }
        break;
      default:
        return false;
    }
    prev = cur;
  }
  return true;
}

}  // namespace

uint8_t* MapAligned(size_t size, size_t align, int extraFlags) {
  // Map an alignment more and trim both ends.
  void* p = mmap(nullptr, size + align, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | extraFlags,
                 -1, 0);
  if (p == MAP_FAILED) return nullptr;
  uint8_t* start = static_cast<uint8_t*>(p);
  const uintptr_t misalign = reinterpret_cast<uintptr_t>(start) % align;
  const size_t head = misalign == 0 ? 0 : align - misalign;
  if (head != 0) munmap(start, head);
  if (align - head != 0) munmap(start + head + size, align - head);
  madvise(start + head, size, MADV_HUGEPAGE);
  return start + head;
}

struct DecodeBuffers {
  Buffer raw;   // the inflated picture, filter bytes included
  Buffer idat;  // the compressed data, when the file splits it in pieces
  SDL_Surface* surface;  // a picture SDL_image decoded
  libdeflate_decompressor* inflater;
};

namespace {

// 8-bit RGBA without interlacing, read here. False for anything else or
// anything out of the ordinary; the caller then asks SDL_image.
bool DecodeRgbaPng(const uint8_t* bytes, size_t size, DecodeBuffers& buffers, DecodedPicture* out) {
  if (size < 8 || std::memcmp(bytes, Signature, 8) != 0) return false;
  int w = 0, h = 0;
  bool header = false, ended = false, idatClosed = false;
  const uint8_t* firstIdat = nullptr;
  size_t idatBytes = 0;
  int idatPieces = 0;
  size_t at = 8;
  while (!ended) {
    if (size - at < 12) return false;
    const uint32_t length = Be32(bytes + at);
    if (length > 0x7FFFFFFFu || size - at - 12 < length) return false;
    const uint8_t* type = bytes + at + 4;
    const uint8_t* data = type + 4;
    const bool critical = (type[0] & 0x20) == 0;
    if (critical && libdeflate_crc32(0, type, length + 4) != Be32(data + length)) return false;
    if (!header) {
      // IHDR first: the size, 8 bits, RGBA, the one compression and filter
      // method, no interlacing.
      if (std::memcmp(type, "IHDR", 4) != 0 || length != 13) return false;
      const uint32_t width = Be32(data), height = Be32(data + 4);
      if (width == 0 || height == 0 || width > MaxSide || height > MaxSide) return false;
      if (data[8] != 8 || data[9] != 6 || data[10] != 0 || data[11] != 0 || data[12] != 0)
        return false;
      w = static_cast<int>(width);
      h = static_cast<int>(height);
      header = true;
    } else if (std::memcmp(type, "IDAT", 4) == 0) {
      if (idatClosed) return false;
      if (firstIdat == nullptr) firstIdat = data;
      idatBytes += length;
      ++idatPieces;
    } else if (std::memcmp(type, "IEND", 4) == 0) {
      ended = true;
    } else if (critical && std::memcmp(type, "PLTE", 4) != 0) {
      return false;  // a critical chunk this reader does not know
    } else if (firstIdat != nullptr) {
      idatClosed = true;
    }
    at += 12 + length;
  }
  if (firstIdat == nullptr) return false;

  const uint8_t* compressed = firstIdat;
  if (idatPieces > 1) {
    if (!Reserve(buffers.idat, idatBytes)) return false;
    size_t filled = 0;
    for (size_t p = 8; filled < idatBytes; p += 12 + Be32(bytes + p)) {
      if (std::memcmp(bytes + p + 4, "IDAT", 4) != 0) continue;
      const uint32_t length = Be32(bytes + p);
      std::memcpy(buffers.idat.data + filled, bytes + p + 8, length);
      filled += length;
    }
    compressed = buffers.idat.data;
  }

  const size_t rowBytes = static_cast<size_t>(w) * 4;
  const size_t rawBytes = (rowBytes + 1) * static_cast<size_t>(h);
  if (!Reserve(buffers.raw, rawBytes)) return false;
  if (buffers.inflater == nullptr) buffers.inflater = libdeflate_alloc_decompressor();
  if (buffers.inflater == nullptr) return false;
  size_t produced = 0;
  if (libdeflate_zlib_decompress(buffers.inflater, compressed, idatBytes, buffers.raw.data, rawBytes,
                                 &produced) != LIBDEFLATE_SUCCESS ||
      produced != rawBytes)
    return false;
  if (!Unfilter(buffers.raw.data, h, rowBytes)) return false;
  out->w = w;
  out->h = h;
  out->first = buffers.raw.data + 1;
  out->pitch = rowBytes + 1;
  out->redFirst = true;
  return true;
}

// Any picture SDL_image reads, as 4-byte pixels.
bool DecodeWithSdlImage(const uint8_t* bytes, size_t size, DecodeBuffers& buffers,
                        DecodedPicture* out) {
  if (buffers.surface != nullptr) SDL_FreeSurface(buffers.surface);
  buffers.surface = nullptr;
  SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes, static_cast<int>(size)), 1);
  if (loaded == nullptr) return false;
  const Uint32 format = loaded->format->format;
  bool redFirst = false;
  if (format == SDL_PIXELFORMAT_ABGR8888 && !SDL_HasColorKey(loaded) && !SDL_MUSTLOCK(loaded)) {
    redFirst = true;  // the usual PNG layout
  } else if (format != SDL_PIXELFORMAT_ARGB8888 || SDL_HasColorKey(loaded) ||
             SDL_MUSTLOCK(loaded)) {
    // Palettes, 24-bit pictures, transparent colours: let SDL convert.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    loaded = argb;
    if (loaded == nullptr) return false;
  }
  buffers.surface = loaded;
  if (loaded->w <= 0 || loaded->h <= 0 || loaded->w > MaxSide || loaded->h > MaxSide) return false;
  out->w = loaded->w;
  out->h = loaded->h;
  out->first = static_cast<const uint8_t*>(loaded->pixels);
  out->pitch = static_cast<size_t>(loaded->pitch);
  out->redFirst = redFirst;
  return true;
}

}  // namespace

DecodeBuffers* NewDecodeBuffers() {
  return static_cast<DecodeBuffers*>(std::calloc(1, sizeof(DecodeBuffers)));
}

void FreeDecodeBuffers(DecodeBuffers* buffers) {
  if (buffers == nullptr) return;
  Release(buffers->raw);
  Release(buffers->idat);
  if (buffers->surface != nullptr) SDL_FreeSurface(buffers->surface);
  if (buffers->inflater != nullptr) libdeflate_free_decompressor(buffers->inflater);
  std::free(buffers);
}

bool DecodePicture(const uint8_t* bytes, size_t size, DecodeBuffers& buffers, DecodedPicture* out) {
  if (size == 0 || size > 0x7FFFFFFF) return false;
  if (buffers.surface != nullptr) {
    SDL_FreeSurface(buffers.surface);
    buffers.surface = nullptr;
  }
  if (DecodeRgbaPng(bytes, size, buffers, out)) return true;
  return DecodeWithSdlImage(bytes, size, buffers, out);
}

bool PictureSize(const uint8_t* bytes, size_t size, int* w, int* h) {
  if (size < 24 || std::memcmp(bytes, Signature, 8) != 0 || std::memcmp(bytes + 12, "IHDR", 4) != 0)
    return false;
  *w = static_cast<int>(std::min<uint32_t>(Be32(bytes + 16), MaxSide + 1));
  *h = static_cast<int>(std::min<uint32_t>(Be32(bytes + 20), MaxSide + 1));
  return true;
}

}  // namespace platform::detail
