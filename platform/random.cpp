// Random numbers: a PCG32 generator of our own with unbiased bounded draws,
// so a seed gives the same sequence on every machine.
#include <SDL.h>

#include <ctime>

#include "platform/internal.h"
#include "platform/platform.h"

namespace platform::detail {
namespace {

constexpr uint64_t Multiplier = 6364136223846793005ull;
constexpr uint64_t Increment = 1442695040888963407ull;  // odd: one fixed stream

struct RandomState {
  uint64_t state;
  int32_t seeded;  // SeedRand was called; start-up keeps that seed
};

RandomState R;

uint32_t Next() {
  const uint64_t old = R.state;
  R.state = old * Multiplier + Increment;
  const uint32_t xorshifted = static_cast<uint32_t>(((old >> 18) ^ old) >> 27);
  const uint32_t rot = static_cast<uint32_t>(old >> 59);
  return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

void Seed(uint64_t seed) {
  R.state = 0;
  Next();
  R.state += seed;
  Next();
}

// Uniform in 0..range-1 (range >= 1): draws below the threshold would favour
// small results and are drawn again.
uint32_t Bounded(uint32_t range) {
  const uint32_t threshold = (0u - range) % range;
  for (;;) {
    const uint32_t r = Next();
    if (r >= threshold) return r % range;
  }
}

}  // namespace

void RandStartUp(bool offscreen) {
  if (R.seeded) return;
  if (offscreen) {
    Seed(0);  // offscreen runs repeat exactly unless a seed is given
    return;
  }
  const uint64_t clock = static_cast<uint64_t>(std::time(nullptr)) ^
                         (static_cast<uint64_t>(SDL_GetPerformanceCounter()) << 17);
  Seed(clock);
}

void RandReset() {
  R.seeded = 0;
  Seed(0);
}

}  // namespace platform::detail

using namespace platform::detail;

int GetRand(int n) {
  if (n <= 0) return 0;
  return static_cast<int>(Bounded(static_cast<uint32_t>(n) + 1u));
}

namespace platform {

void SeedRand(uint32_t seed) {
  Seed(seed);
  R.seeded = 1;
}

uint64_t RandomState() { return R.state; }
void SetRandomState(uint64_t state) { R.state = state; }

}  // namespace platform
