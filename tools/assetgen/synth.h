// Building blocks of the sound synthesis: oscillators, a seeded noise
// source and a state-variable filter.
#pragma once

#include <cmath>
#include <cstdint>

namespace assetgen {

enum class Wave { Sine, Square, Saw, Triangle };

// One cycle per unit of phase.
inline float Oscillator(Wave w, float phase) {
  float p = phase - std::floor(phase);
  switch (w) {
    case Wave::Sine: return std::sin(6.2831853f * p);
    case Wave::Square: return p < 0.5f ? 0.8f : -0.8f;
    case Wave::Saw: return 2 * p - 1;
    case Wave::Triangle: return p < 0.5f ? 4 * p - 1 : 3 - 4 * p;
  }
  return 0;
}

// White noise in -1..1 from a fixed seed.
struct Rng {
  uint32_t s;
  explicit Rng(uint32_t seed) : s(seed * 2654435761u + 1) {}
  float Next() {
    s ^= s << 13, s ^= s >> 17, s ^= s << 5;
    return (s & 0xFFFFFF) / float(0x800000) - 1.0f;
  }
};

struct Svf {
  float low = 0, band = 0;
  float BandPass(float x, float cutoff, float q) {
    float f = 2 * std::sin(3.14159265f * std::fmin(cutoff, 8000.0f) / 22050.0f);
    low += f * band;
    float high = x - low - band / q;
    band += f * high;
    return band;
  }
  float LowPass(float x, float cutoff, float q) {
    BandPass(x, cutoff, q);
    return low;
  }
};

}  // namespace assetgen
