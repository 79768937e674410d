// The plain fuzz runner: plays the inputs of a corpus, then random inputs
// from a fixed sequence of seeds for a bounded time, with every rule of the
// records checked after each pass.
//
//   korvandelis-fuzz [--seconds=N] [--seed=S] [--inputs=N] [--dump=FROM:TO:PREFIX]
//                    [CORPUS_FILE_OR_DIR ...]
//
// Random input i is made from seed S + i, so any run can be repeated. When a
// rule breaks, or the sanitizers stop the process, the input being played is
// written to "fuzz-failure.bin" in the working directory and printed in hex;
// `korvandelis-fuzz fuzz-failure.bin` plays it again, and with
// --dump=FROM:TO:PREFIX writes the whole state after passes FROM..TO of
// every input played to PREFIX<pass>.json.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "fuzz_game.h"

// Built with the address sanitizer, the runner also reports the input that
// the sanitizer stopped.
#if defined(__SANITIZE_ADDRESS__)
#define KORVANDELIS_HAVE_SANITIZER_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVANDELIS_HAVE_SANITIZER_HOOKS 1
#endif
#endif
#ifdef KORVANDELIS_HAVE_SANITIZER_HOOKS
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

std::vector<uint8_t> current;  // the input being played, for the report
long long dumpFrom = -1, dumpTo = -1;
std::string dumpPrefix;

void DumpPass(int pass) {
  if (pass < dumpFrom || pass > dumpTo) return;
  const std::string path = dumpPrefix + std::to_string(pass) + ".json";
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    DumpGameStateJson(f);
    std::fclose(f);
  }
}

void Report(const char* why) {
  std::fprintf(stderr, "korvandelis-fuzz: %s\n", why);
  if (std::FILE* f = std::fopen("fuzz-failure.bin", "wb")) {
    std::fwrite(current.data(), 1, current.size(), f);
    std::fclose(f);
    std::fprintf(stderr, "korvandelis-fuzz: the input is in fuzz-failure.bin (%zu bytes):\n",
                 current.size());
  }
  for (size_t i = 0; i < current.size(); ++i) {
    std::fprintf(stderr, "%02x%s", current[i], (i + 1) % 32 == 0 ? "\n" : "");
  }
  std::fprintf(stderr, "\n");
}

#ifdef KORVANDELIS_HAVE_SANITIZER_HOOKS
void OnSanitizerDeath() { Report("stopped by a sanitizer"); }
#endif

// A small deterministic generator for the random inputs.
struct Pcg {
  uint64_t state;
  explicit Pcg(uint64_t seed) : state(seed * 6364136223846793005ULL + 1442695040888963407ULL) {}
  uint32_t Next() {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    const uint32_t xorshifted = static_cast<uint32_t>(((state >> 18u) ^ state) >> 27u);
    const uint32_t rot = static_cast<uint32_t>(state >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31));
  }
};

// Random inputs lean toward what players do: buttons held for a while, a
// few at once, both players pressing; now and then a long mash.
std::vector<uint8_t> RandomInput(uint64_t seed) {
  Pcg rng(seed);
  std::vector<uint8_t> input(8);
  for (int i = 0; i < 8; ++i) input[i] = static_cast<uint8_t>(rng.Next());
  input[4] = rng.Next() % 4 != 0 ? 1 : 0;  // mostly straight into a battle
  const int records = 50 + static_cast<int>(rng.Next() % 700);
  for (int r = 0; r < records; ++r) {
    const bool mash = rng.Next() % 8 == 0;
    input.push_back(static_cast<uint8_t>(mash ? 0 : rng.Next() % 32));
    for (int device = 0; device < 3; ++device) {
      uint32_t bits = 0;
      const int buttons = static_cast<int>(rng.Next() % (mash ? 8 : 3));
      for (int b = 0; b < buttons; ++b) bits |= 1u << (rng.Next() % 14);
      input.push_back(static_cast<uint8_t>(bits));
      input.push_back(static_cast<uint8_t>(bits >> 8));
    }
  }
  return input;
}

bool Play(const std::vector<uint8_t>& input, long long* passes) {
  current = input;
  const fuzz::Result r = fuzz::PlayInput(input.data(), input.size(), 20000,
                                         dumpFrom >= 0 ? DumpPass : std::function<void(int)>());
  *passes += r.pass;
  if (r.broken) {
    char why[512];
    std::snprintf(why, sizeof why, "a rule broke in pass %d: %s", r.pass, r.rule.c_str());
    Report(why);
    return false;
  }
  return true;
}

bool ReadFile(const std::filesystem::path& path, std::vector<uint8_t>* out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

bool ParseNumber(const char* text, long long* out) {
  char* end = nullptr;
  const long long v = std::strtoll(text, &end, 10);
  if (end == text || *end != '\0' || v < 0) return false;
  *out = v;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  long long seconds = 60, seed = 1, maxInputs = -1;
  std::vector<std::filesystem::path> corpus;
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    bool ok = true;
    if (std::strncmp(a, "--seconds=", 10) == 0) {
      ok = ParseNumber(a + 10, &seconds);
    } else if (std::strncmp(a, "--seed=", 7) == 0) {
      ok = ParseNumber(a + 7, &seed);
    } else if (std::strncmp(a, "--inputs=", 9) == 0) {
      ok = ParseNumber(a + 9, &maxInputs);
    } else if (std::strncmp(a, "--dump=", 7) == 0) {
      char prefix[512] = {};
      ok = std::sscanf(a + 7, "%lld:%lld:%511s", &dumpFrom, &dumpTo, prefix) == 3;
      dumpPrefix = prefix;
    } else if (a[0] == '-') {
      ok = false;
    } else {
      corpus.emplace_back(a);
    }
    if (!ok) {
      std::fprintf(stderr,
                   "usage: korvandelis-fuzz [--seconds=N] [--seed=S] [--inputs=N] "
                   "[--dump=FROM:TO:PREFIX] [CORPUS_FILE_OR_DIR ...]\n");
      return 2;
    }
  }

  std::string error;
  if (!fuzz::StartOnce(&error)) {
    std::fprintf(stderr, "korvandelis-fuzz: %s\n", error.c_str());
    return 2;
  }
#ifdef KORVANDELIS_HAVE_SANITIZER_HOOKS
  __sanitizer_set_death_callback(OnSanitizerDeath);
#endif

  long long passes = 0, inputs = 0;
  for (const auto& entry : corpus) {
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(entry)) {
      for (const auto& f : std::filesystem::directory_iterator(entry)) files.push_back(f.path());
    } else {
      files.push_back(entry);
    }
    for (const auto& file : files) {
      std::vector<uint8_t> input;
      if (!ReadFile(file, &input)) {
        std::fprintf(stderr, "korvandelis-fuzz: cannot read %s\n", file.c_str());
        return 2;
      }
      ++inputs;
      if (!Play(input, &passes)) return 1;
    }
  }

  const auto start = std::chrono::steady_clock::now();
  const auto limit = std::chrono::seconds(seconds);
  for (long long i = 0; maxInputs < 0 || i < maxInputs; ++i) {
    if (std::chrono::steady_clock::now() - start >= limit) break;
    ++inputs;
    if (!Play(RandomInput(static_cast<uint64_t>(seed + i)), &passes)) return 1;
  }
  std::printf("korvandelis-fuzz: %lld inputs, %lld passes, no rule broken\n", inputs, passes);
  return 0;
}
