// Pixel kernels: stretches of kept pixels copied or blended onto the
// picture, and runs of one colour.
//
// Every kernel computes exactly BlendPixel (internal.h) for each pixel; the
// wider ones only do it for more pixels at once. Where the processor has
// AVX2, eight pixels go at a time and kept opaque pixels (3 bytes each) are
// spread into words with byte shuffles; elsewhere SSE2 takes four. Tests
// draw with both sets and compare.
#include <algorithm>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define KORVANDELIS_X86 1
#endif

#include "platform/internal.h"

namespace platform::detail {
namespace {

inline uint32_t Word(const uint8_t* p) {
  uint32_t w;
  std::memcpy(&w, p, 4);
  return w;
}

// ---------------------------------------------------------------------------
// The portable set: SSE2 where there is x86, else one pixel at a time
// ---------------------------------------------------------------------------

#if defined(__SSE2__)
// Div255 of eight 16-bit lanes: for y = x + 128 up to 65535,
// (y + (y >> 8)) >> 8 is exactly the high half of y * 257.
inline __m128i Div255x8(__m128i x) {
  return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

// Four pixels at once, with exactly the arithmetic of BlendPixel.
inline __m128i Blend4(__m128i d, __m128i s, __m128i g, bool full) {
  __m128i a = _mm_srli_epi32(s, 24);
  if (!full) a = Div255x8(_mm_mullo_epi16(a, g));
  const __m128i a2 = _mm_or_si128(a, _mm_slli_epi32(a, 16));
  const __m128i alo = _mm_unpacklo_epi32(a2, a2);
  const __m128i ahi = _mm_unpackhi_epi32(a2, a2);
  const __m128i c255 = _mm_set1_epi16(255);
  const __m128i zero = _mm_setzero_si128();
  const __m128i slo = _mm_unpacklo_epi8(s, zero);
  const __m128i shi = _mm_unpackhi_epi8(s, zero);
  const __m128i dlo = _mm_unpacklo_epi8(d, zero);
  const __m128i dhi = _mm_unpackhi_epi8(d, zero);
  __m128i lo = _mm_add_epi16(_mm_mullo_epi16(slo, alo),
                             _mm_mullo_epi16(dlo, _mm_sub_epi16(c255, alo)));
  __m128i hi = _mm_add_epi16(_mm_mullo_epi16(shi, ahi),
                             _mm_mullo_epi16(dhi, _mm_sub_epi16(c255, ahi)));
  lo = Div255x8(lo);
  hi = Div255x8(hi);
  return _mm_or_si128(_mm_packus_epi16(lo, hi), _mm_set1_epi32(static_cast<int>(0xFF000000u)));
}

inline __m128i Load4(const uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline __m128i Dst4(const uint32_t* d) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(d)); }
inline void Store4(uint32_t* d, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(d), v); }
inline __m128i Reverse4(__m128i v) { return _mm_shuffle_epi32(v, _MM_SHUFFLE(0, 1, 2, 3)); }
inline __m128i Rgb4(const uint8_t* p) {
  return _mm_set_epi32(static_cast<int>(OpaqueWord(p + 9)), static_cast<int>(OpaqueWord(p + 6)),
                       static_cast<int>(OpaqueWord(p + 3)), static_cast<int>(OpaqueWord(p)));
}
#endif

// The kernels take the source left to right; the mirrored ones write source
// pixel k to dst[n - 1 - k].
void Blend(uint32_t* dst, const uint8_t* src, int n, uint32_t g) {
  int k = 0;
#if defined(__SSE2__)
  const __m128i gv = _mm_set1_epi32(static_cast<int>(g));
  for (; k + 4 <= n; k += 4) Store4(dst + k, Blend4(Dst4(dst + k), Load4(src + 4 * k), gv, g == 255));
#endif
  for (; k < n; ++k) dst[k] = BlendPixel(dst[k], Word(src + 4 * k), g);
}

void BlendMirrored(uint32_t* dst, const uint8_t* src, int n, uint32_t g) {
  int k = 0;
#if defined(__SSE2__)
  const __m128i gv = _mm_set1_epi32(static_cast<int>(g));
  for (; k + 4 <= n; k += 4) {
    uint32_t* d = dst + n - 4 - k;
    Store4(d, Blend4(Dst4(d), Reverse4(Load4(src + 4 * k)), gv, g == 255));
  }
#endif
  for (; k < n; ++k) dst[n - 1 - k] = BlendPixel(dst[n - 1 - k], Word(src + 4 * k), g);
}

void CopyRgb(uint32_t* dst, const uint8_t* src, int n) {
  for (int k = 0; k < n; ++k) dst[k] = OpaqueWord(src + 3 * k);
}

void CopyRgbMirrored(uint32_t* dst, const uint8_t* src, int n) {
  for (int k = 0; k < n; ++k) dst[n - 1 - k] = OpaqueWord(src + 3 * k);
}

void BlendRgb(uint32_t* dst, const uint8_t* src, int n, uint32_t g) {
  int k = 0;
#if defined(__SSE2__)
  const __m128i gv = _mm_set1_epi32(static_cast<int>(g));
  for (; k + 4 <= n; k += 4) Store4(dst + k, Blend4(Dst4(dst + k), Rgb4(src + 3 * k), gv, false));
#endif
  for (; k < n; ++k) dst[k] = BlendPixel(dst[k], OpaqueWord(src + 3 * k), g);
}

void BlendRgbMirrored(uint32_t* dst, const uint8_t* src, int n, uint32_t g) {
  int k = 0;
#if defined(__SSE2__)
  const __m128i gv = _mm_set1_epi32(static_cast<int>(g));
  for (; k + 4 <= n; k += 4) {
    uint32_t* d = dst + n - 4 - k;
    Store4(d, Blend4(Dst4(d), Reverse4(Rgb4(src + 3 * k)), gv, false));
  }
#endif
  for (; k < n; ++k) dst[n - 1 - k] = BlendPixel(dst[n - 1 - k], OpaqueWord(src + 3 * k), g);
}

void BlendColor(uint32_t* dst, int n, uint32_t argb, uint32_t g) {
  if (g >= 255) {
    std::fill(dst, dst + n, argb);
    return;
  }
  int k = 0;
#if defined(__SSE2__)
  const __m128i gv = _mm_set1_epi32(static_cast<int>(g));
  const __m128i s = _mm_set1_epi32(static_cast<int>(argb));
  for (; k + 4 <= n; k += 4) Store4(dst + k, Blend4(Dst4(dst + k), s, gv, false));
#endif
  for (; k < n; ++k) dst[k] = BlendPixel(dst[k], argb, g);
}

const RowKernels Portable = {Blend, BlendMirrored, CopyRgb, CopyRgbMirrored,
                             BlendRgb, BlendRgbMirrored, BlendColor};

// ---------------------------------------------------------------------------
// AVX2: eight pixels at a time
// ---------------------------------------------------------------------------

#if defined(KORVANDELIS_X86)
#define AVX2 __attribute__((target("avx2")))

AVX2 inline __m256i Div255x16(__m256i x) {
  return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

// Eight pixels at once, with exactly the arithmetic of BlendPixel. Each
// channel's a * s + (255 - a) * d is one multiply-add of byte pairs: with
// s and d moved to -128..127 it is a * (s - 128) + (255 - a) * (d - 128),
// which fits 16 bits, and x + 128 = that + 32768 (a flip of the top bit).
AVX2 inline __m256i Blend8(__m256i d, __m256i s, __m256i g, bool full) {
  __m256i a = _mm256_srli_epi32(s, 24);
  if (!full) a = Div255x16(_mm256_mullo_epi16(a, g));
  const __m256i pair = _mm256_or_si256(a, _mm256_slli_epi32(_mm256_xor_si256(a, _mm256_set1_epi32(255)), 8));
  const __m256i pair2 = _mm256_or_si256(pair, _mm256_slli_epi32(pair, 16));
  const __m256i weightsLo = _mm256_unpacklo_epi32(pair2, pair2);
  const __m256i weightsHi = _mm256_unpackhi_epi32(pair2, pair2);
  const __m256i flip = _mm256_set1_epi8(static_cast<char>(0x80));
  const __m256i sc = _mm256_xor_si256(s, flip);
  const __m256i dc = _mm256_xor_si256(d, flip);
  const __m256i top = _mm256_set1_epi16(static_cast<short>(0x8000));
  const __m256i m257 = _mm256_set1_epi16(257);
  const __m256i lo = _mm256_mulhi_epu16(
      _mm256_xor_si256(_mm256_maddubs_epi16(weightsLo, _mm256_unpacklo_epi8(sc, dc)), top), m257);
  const __m256i hi = _mm256_mulhi_epu16(
      _mm256_xor_si256(_mm256_maddubs_epi16(weightsHi, _mm256_unpackhi_epi8(sc, dc)), top), m257);
  return _mm256_or_si256(_mm256_packus_epi16(lo, hi),
                         _mm256_set1_epi32(static_cast<int>(0xFF000000u)));
}

AVX2 inline __m256i Load8(const uint8_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
AVX2 inline __m256i Dst8(const uint32_t* d) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d)); }
AVX2 inline void Store8(uint32_t* d, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), v); }
AVX2 inline __m256i Reverse8(__m256i v) {
  return _mm256_permutevar8x32_epi32(v, _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0));
}

// Eight kept opaque pixels (24 bytes) as words. It reads 32 bytes: callers
// leave at least 11 pixels of room.
AVX2 inline __m256i Rgb8(const uint8_t* p) {
  __m256i v = _mm256_permutevar8x32_epi32(Load8(p), _mm256_setr_epi32(0, 1, 2, 3, 3, 4, 5, 6));
  const __m256i spread = _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1,  //
                                          0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
  v = _mm256_shuffle_epi8(v, spread);
  return _mm256_or_si256(v, _mm256_set1_epi32(static_cast<int>(0xFF000000u)));
}
constexpr int RgbRoom = 11;

// The first m lanes (0..8) of eight.
AVX2 inline __m256i FirstLanes(int m) {
  return _mm256_cmpgt_epi32(_mm256_set1_epi32(m), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}
AVX2 inline __m256i LastLanes(int m) {
  return _mm256_cmpgt_epi32(_mm256_setr_epi32(1, 2, 3, 4, 5, 6, 7, 8), _mm256_set1_epi32(8 - m));
}

// Stretches of 4-byte pixels end with a part of eight, read and written
// through lane masks, so no pixel is touched that is not drawn.
AVX2 void BlendWide(uint32_t* dst, const uint8_t* src, int n, uint32_t g) {
  const __m256i gv = _mm256_set1_epi32(static_cast<int>(g));
  int k = 0;
  for (; k + 8 <= n; k += 8) Store8(dst + k, Blend8(Dst8(dst + k), Load8(src + 4 * k), gv, g == 255));
  if (k < n) {
    const __m256i m = FirstLanes(n - k);
    int* d = reinterpret_cast<int*>(dst + k);
    const __m256i s = _mm256_maskload_epi32(reinterpret_cast<const int*>(src + 4 * k), m);
    _mm256_maskstore_epi32(d, m, Blend8(_mm256_maskload_epi32(d, m), s, gv, g == 255));
  }
}

AVX2 void BlendMirroredWide(uint32_t* dst, const uint8_t* src, int n, uint32_t g) {
  const __m256i gv = _mm256_set1_epi32(static_cast<int>(g));
  int k = 0;
  for (; k + 8 <= n; k += 8) {
    uint32_t* d = dst + n - 8 - k;
    Store8(d, Blend8(Dst8(d), Reverse8(Load8(src + 4 * k)), gv, g == 255));
  }
  if (k < n) {
    // The last m source pixels land in the last m lanes once reversed, at
    // dst[0 .. m): the eight lanes start 8 - m before dst.
    const int m = n - k;
    const __m256i s = Reverse8(_mm256_maskload_epi32(reinterpret_cast<const int*>(src + 4 * k), FirstLanes(m)));
    const __m256i lanes = LastLanes(m);
    int* d = reinterpret_cast<int*>(dst) - (8 - m);
    _mm256_maskstore_epi32(d, lanes, Blend8(_mm256_maskload_epi32(d, lanes), s, gv, g == 255));
  }
}

AVX2 void CopyRgbWide(uint32_t* dst, const uint8_t* src, int n) {
  int k = 0;
  for (; k + RgbRoom <= n; k += 8) Store8(dst + k, Rgb8(src + 3 * k));
  CopyRgb(dst + k, src + 3 * k, n - k);
}

AVX2 void CopyRgbMirroredWide(uint32_t* dst, const uint8_t* src, int n) {
  int k = 0;
  for (; k + RgbRoom <= n; k += 8) Store8(dst + n - 8 - k, Reverse8(Rgb8(src + 3 * k)));
  CopyRgbMirrored(dst, src + 3 * k, n - k);
}

AVX2 void BlendRgbWide(uint32_t* dst, const uint8_t* src, int n, uint32_t g) {
  const __m256i gv = _mm256_set1_epi32(static_cast<int>(g));
  int k = 0;
  for (; k + RgbRoom <= n; k += 8) Store8(dst + k, Blend8(Dst8(dst + k), Rgb8(src + 3 * k), gv, false));
  BlendRgb(dst + k, src + 3 * k, n - k, g);
}

AVX2 void BlendRgbMirroredWide(uint32_t* dst, const uint8_t* src, int n, uint32_t g) {
  const __m256i gv = _mm256_set1_epi32(static_cast<int>(g));
  int k = 0;
  for (; k + RgbRoom <= n; k += 8) {
    uint32_t* d = dst + n - 8 - k;
    Store8(d, Blend8(Dst8(d), Reverse8(Rgb8(src + 3 * k)), gv, false));
  }
  BlendRgbMirrored(dst, src + 3 * k, n - k, g);
}

AVX2 void BlendColorWide(uint32_t* dst, int n, uint32_t argb, uint32_t g) {
  if (g >= 255) {
    std::fill(dst, dst + n, argb);
    return;
  }
  const __m256i gv = _mm256_set1_epi32(static_cast<int>(g));
  const __m256i s = _mm256_set1_epi32(static_cast<int>(argb));
  int k = 0;
  for (; k + 8 <= n; k += 8) Store8(dst + k, Blend8(Dst8(dst + k), s, gv, false));
  BlendColor(dst + k, n - k, argb, g);
}

const RowKernels Wide = {BlendWide,    BlendMirroredWide,    CopyRgbWide,   CopyRgbMirroredWide,
                         BlendRgbWide, BlendRgbMirroredWide, BlendColorWide};
#endif

const RowKernels* Chosen = nullptr;

}  // namespace

const RowKernels& Kernels() {
  if (Chosen == nullptr) {
    Chosen = &Portable;
#if defined(KORVANDELIS_X86)
    if (__builtin_cpu_supports("avx2")) Chosen = &Wide;
#endif
  }
  return *Chosen;
}

void UsePortableKernels(bool portable) {
  Chosen = nullptr;
  if (portable) Chosen = &Portable;
}

}  // namespace platform::detail
