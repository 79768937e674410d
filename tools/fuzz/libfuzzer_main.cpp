// The libFuzzer entry point: each input is played from the state just after
// the boot; a broken rule aborts, so that libFuzzer keeps the input.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = [] {
    std::string error;
    if (fuzz::StartOnce(&error)) return true;
    std::fprintf(stderr, "korvandelis-fuzz: %s\n", error.c_str());
    std::abort();
  }();
  (void)ready;
  const fuzz::Result r = fuzz::PlayInput(data, size);
  if (r.broken) {
    std::fprintf(stderr, "korvandelis-fuzz: a rule broke in pass %d: %s\n", r.pass, r.rule.c_str());
    std::abort();
  }
  return 0;
}
