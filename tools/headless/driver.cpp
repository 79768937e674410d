/*
 * Runs the game headless from the command line. ParseArguments turns flags into Options, reading
 * the input script, pass:file pairs, SP overrides and a battle start, and checks every number
 * through DecimalProblem. Run resets the platform and game state, starts the game offscreen and
 * calls RunPass once per pass up to --frames. Before each pass it applies that pass's input
 * changes, the battle entry and SP settings. After each pass it writes sound-log and hash-log
 * lines and any screenshots or dumps due. Run returns 2 when a log cannot be opened, 1 when the
 * platform did not start or a write failed, and otherwise 0.
 */
#include "driver.h"

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <system_error>

#include "app/catalogue.h"
#include "app/game_state.h"
#include "app/main_loop.h"
#include "app/shell_state.h"
#include "battle/state/battle_state.h"
#include "platform/platform.h"
#include "screens/select_state.h"

namespace headless {
namespace {

// Upper bound for pass numbers and --frames. It fits in int, so the casts to int after
// DecimalProblem cannot overflow.
constexpr long MaxPass = 100000000;

constexpr const char* Usage =
    "usage: korvandelis-headless --frames N [--seed S] [--assets DIR] [--input FILE] "
    "[--screenshot N:FILE.png]... [--dump N:FILE.json]... [--sound-log FILE] [--hash-log FILE] "
    "[--battle C1,C2,STAGE,T1,T2] [--sp N:SP1,SP2]...";

// Numbers on the command line and in input scripts are plain decimal: digits
// only, no sign, no leading zero. A C-style reading would take "020" as 16
// and accept "0x10", so a pass written with a leading zero would quietly
// land somewhere else. Returns "" when `text` is a number from min to max,
// otherwise what is wrong with it.
std::string DecimalProblem(const std::string& text, long min, long max, long* out) {
  if (text.empty()) return "a number is missing";
  for (char c : text) {
    if (c < '0' || c > '9') return "'" + text + "' is not a decimal number (digits 0-9 only)";
  }
  // A lone "0" passes; "007" is refused here, before any conversion.
  if (text.size() > 1 && text[0] == '0') {
    return "'" + text + "' has a leading zero (numbers are read as decimal)";
  }
  long v = 0;
  // Digit strings too long for long make from_chars fail with result_out_of_range; that is
  // reported as out of range, like values outside min..max.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < min || v > max) {
    return "'" + text + "' is out of range (" + std::to_string(min) + " to " + std::to_string(max) + ")";
  }
  *out = v;
  // The empty string means success; every caller tests problem.empty().
  return "";
}

bool ParsePassFile(const std::string& flag, const std::string& arg, PassFile* out,
                   std::string* error) {
  // Splits at the first colon, so the file part may hold further colons. "5:" with nothing after
  // it is refused.
  const size_t colon = arg.find(':');
  if (colon == std::string::npos || colon + 1 >= arg.size()) {
    *error = flag + " expects N:FILE with a pass number N >= 1, got '" + arg + "'";
    return false;
  }
  long pass = 0;
  const std::string problem = DecimalProblem(arg.substr(0, colon), 1, MaxPass, &pass);
  if (!problem.empty()) {
    *error = flag + " expects N:FILE with a pass number N >= 1, got '" + arg + "': " + problem;
    return false;
  }
  out->pass = static_cast<int>(pass);
  out->path = arg.substr(colon + 1);
  return true;
}

struct NamedBit {
  const char* name;
  int bits;
};

// Device 0 (the keyboard) uses KeyNames; pads use PadNames. Each table's bits together make up
// 0x3fff, the same limit that hex values are checked against.
constexpr NamedBit KeyNames[] = {
    {"Down", 0x1}, {"Left", 0x2}, {"Right", 0x4}, {"Up", 0x8},    {"Z", 0x10},
    {"X", 0x20},   {"C", 0x40},   {"A", 0x80},    {"S", 0x100},   {"D", 0x200},
    {"Q", 0x400},  {"W", 0x800},  {"Esc", 0x1000}, {"Space", 0x2000},
};
constexpr NamedBit PadNames[] = {
    {"Down", 0x1},  {"Left", 0x2},  {"Right", 0x4},  {"Up", 0x8},    {"B1", 0x10},
    {"B2", 0x20},   {"B3", 0x40},   {"B4", 0x80},    {"B5", 0x100},  {"B6", 0x200},
    {"B7", 0x400},  {"B8", 0x800},  {"B9", 0x1000},  {"B10", 0x2000},
};

// False when opening, writing or closing fails. ferror is read before fclose because the stream
// can no longer be asked after it is closed.
bool SaveDump(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  DumpGameStateJson(f);
  const bool written = std::ferror(f) == 0;
  return std::fclose(f) == 0 && written;
}

// One line on stderr for a file the run could not write; errno says why.
void WriteFailed(const char* what, const std::string& path) {
  // errno is copied before fprintf can change it. Run clears errno before each screenshot or dump
  // save, so a stale value is not printed for them.
  const int why = errno;
  std::fprintf(stderr, "korvandelis-headless: cannot write %s '%s'%s%s\n", what, path.c_str(),
               why != 0 ? ": " : "", why != 0 ? std::strerror(why) : "");
}

// Reads a whole file. A directory opens but fails on the first read, so it
// is refused here rather than read as an empty script.
bool ReadWholeFile(const std::string& path, std::string* text, std::string* why) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    *why = std::strerror(errno);
    return false;
  }
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text->append(buffer, n);
  const bool failed = std::ferror(f) != 0;
  // Saved before fclose, which may overwrite errno.
  const int readErrno = errno;
  std::fclose(f);
  if (failed) {
    *why = std::strerror(readErrno);
    return false;
  }
  return true;
}

// Starts a battle as if the selection screen had just been confirmed: the
// choices are written where the selection screen leaves them and the
// fade-out toward the battle is requested, so the real transition runs.
void EnterBattle(const BattleStart& b) {
  Battle.P1.character = b.character1;
  Battle.P2.character = b.character2;
  Battle.P1.controlType = Battle.P1.activeControlType = b.type1;
  Battle.P2.controlType = Battle.P2.activeControlType = b.type2;
  Battle.P1.characterChosen = Battle.P2.characterChosen = 1;
  Select.StageCursor = b.stageCursor;
  Select.SelectStep = 4;
  Shell.CurrentScene = SceneSelect;
  Shell.FadeOutRequest = 1;
}

// "SP" or "SP/SHOWN", each a number from 0 to 999 or "max".
bool ParseSpValue(const std::string& text, int* sp, int* shown, std::string* problem) {
  const size_t slash = text.find('/');
  // Without a slash, both parts are the whole text, so "300" sets SP and shown SP to 300.
  // "300/max" sets 300 and -1. A second slash stays in the second part and fails the decimal
  // check.
  const std::string parts[2] = {text.substr(0, slash),
                                slash == std::string::npos ? text.substr(0, slash) : text.substr(slash + 1)};
  int* out[2] = {sp, shown};
  for (int i = 0; i < 2; ++i) {
    if (parts[i] == "max") {
      *out[i] = -1;
      continue;
    }
    long v = 0;
    *problem = DecimalProblem(parts[i], 0, 999, &v);
    if (!problem->empty()) return false;
    *out[i] = static_cast<int>(v);
  }
  return true;
}

void ApplySp(const SpSetting& s) {
  Fighter* fighters[2] = {&Battle.P1, &Battle.P2};
  for (int i = 0; i < 2; ++i) {
    Fighter& f = *fighters[i];
    // spMax is read at the pass the setting applies, not when it is parsed.
    f.sp = s.sp[i] < 0 ? f.spMax : s.sp[i];
    f.shownSp = s.shown[i] < 0 ? f.spMax : s.shown[i];
  }
}

}  // namespace

bool ParseInputValue(const std::string& value, int device, int* bits, std::string* error) {
  if (value == "none") {
    *bits = 0;
    return true;
  }
  // rfind with position 0 only tests for the prefix.
  if (value.rfind("0x", 0) == 0 || value.rfind("0X", 0) == 0) {
    // A bit set may be written in hex; the digits after "0x" are hex only.
    const char* first = value.data() + 2;
    const char* last = value.data() + value.size();
    long v = 0;
    // from_chars reads a minus sign for a signed long, so "0x-1" gives -1 and is caught by v < 0.
    // A bare "0x" is caught by first == last.
    const auto [end, ec] = std::from_chars(first, last, v, 16);
    if (first == last || ec != std::errc() || end != last || v < 0 || v > 0x3fff) {
      *error = "bad input value '" + value + "' (hex from 0x0 to 0x3fff)";
      return false;
    }
    *bits = static_cast<int>(v);
    return true;
  }
  const NamedBit* table = device == 0 ? KeyNames : PadNames;
  const size_t count = device == 0 ? std::size(KeyNames) : std::size(PadNames);
  int result = 0;
  std::stringstream parts(value);
  std::string name;
  // Names are joined by '+'. For the keyboard, "Left+Z" gives 0x2 | 0x10 = 0x12. A repeated name
  // sets its bit only once. A doubled '+' yields an empty name, which no table holds, so the value
  // is refused.
  while (std::getline(parts, name, '+')) {
    bool found = false;
    for (size_t i = 0; i < count; ++i) {
      if (name == table[i].name) {
        result |= table[i].bits;
        found = true;
      }
    }
    if (!found) {
      *error = "unknown " + std::string(device == 0 ? "key" : "pad button") + " name '" + name +
               "' in '" + value + "'";
      return false;
    }
  }
  *bits = result;
  return true;
}

bool ParseInputScript(const std::string& text, std::vector<InputChange>* out, std::string* error) {
  std::stringstream lines(text);
  std::string line;
  int lineNumber = 0;
  while (std::getline(lines, line)) {
    ++lineNumber;
    // Everything from '#' on is dropped before splitting, so a comment may follow the three words
    // on the same line.
    const size_t hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    std::stringstream words(line);
    std::string passText, deviceText, valueText, extra;
    if (!(words >> passText)) continue;  // blank or comment
    const std::string where = "input script line " + std::to_string(lineNumber) + ": ";
    // Exactly three words are allowed; a missing or fourth word is an error.
    if (!(words >> deviceText >> valueText) || (words >> extra)) {
      *error = where + "expected '<pass> <device> <value>'";
      return false;
    }
    long pass = 0;
    const std::string problem = DecimalProblem(passText, 1, MaxPass, &pass);
    if (!problem.empty()) {
      *error = where + "bad pass number: " + problem;
      return false;
    }
    int device;
    if (deviceText == "key") device = 0;
    else if (deviceText == "pad1") device = 1;
    else if (deviceText == "pad2") device = 2;
    else {
      *error = where + "unknown device '" + deviceText + "' (key, pad1 or pad2)";
      return false;
    }
    int bits = 0;
    std::string valueError;
    if (!ParseInputValue(valueText, device, &bits, &valueError)) {
      *error = where + valueError;
      return false;
    }
    // Changes are kept in file order; Run sorts them by pass.
    out->push_back({static_cast<int>(pass), device, bits});
  }
  return true;
}

bool ParseArguments(int argc, char** argv, Options* options, std::string* error) {
  bool framesGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--help" || flag == "-h") {
      *error = Usage;
      return false;
    }
    // Every flag except --help/-h takes the next argument as its value, so such a flag given last
    // is refused.
    if (i + 1 >= argc) {
      *error = "missing value after " + flag + "; " + Usage;
      return false;
    }
    const std::string value = argv[++i];
    if (flag == "--frames") {
      long n = 0;
      const std::string problem = DecimalProblem(value, 0, MaxPass, &n);
      if (!problem.empty()) {
        *error = "--frames expects a pass count >= 0: " + problem;
        return false;
      }
      options->frames = static_cast<int>(n);
      framesGiven = true;
    } else if (flag == "--seed") {
      long s = 0;
      // The range covers every uint32_t seed.
      const std::string problem = DecimalProblem(value, 0, 0xffffffffL, &s);
      if (!problem.empty()) {
        *error = "--seed expects a whole number from 0 to 4294967295: " + problem;
        return false;
      }
      options->seed = static_cast<uint32_t>(s);
    } else if (flag == "--assets") {
      options->assets = value;
      options->assetsGiven = true;
    } else if (flag == "--input") {
      std::string text, why;
      if (!ReadWholeFile(value, &text, &why)) {
        *error = "cannot read input script '" + value + "': " + why;
        return false;
      }
      if (!ParseInputScript(text, &options->input, error)) return false;
    } else if (flag == "--screenshot") {
      PassFile pf;
      if (!ParsePassFile(flag, value, &pf, error)) return false;
      options->screenshots.push_back(pf);
    } else if (flag == "--dump") {
      PassFile pf;
      if (!ParsePassFile(flag, value, &pf, error)) return false;
      options->dumps.push_back(pf);
    } else if (flag == "--sp") {
      SpSetting sp;
      const size_t colon = value.find(':');
      // The comma is searched for only after the colon. "100:max/0,50" therefore gives pass 100,
      // player 1 SP -1 with shown 0, and player 2 50 for both.
      const size_t comma = value.find(',', colon == std::string::npos ? 0 : colon);
      long pass = 0;
      std::string problem = colon == std::string::npos || comma == std::string::npos
                                ? "expected N:SP1,SP2"
                                : DecimalProblem(value.substr(0, colon), 1, MaxPass, &pass);
      // Player 2's value is parsed only when player 1's parsed, so problem holds the first
      // failure.
      if (problem.empty() &&
          ParseSpValue(value.substr(colon + 1, comma - colon - 1), &sp.sp[0], &sp.shown[0], &problem)) {
        ParseSpValue(value.substr(comma + 1), &sp.sp[1], &sp.shown[1], &problem);
      }
      if (!problem.empty()) {
        *error = "--sp expects N:SP1,SP2 (each SP or SP/SHOWN, 0..999 or max), got '" + value + "': " + problem;
        return false;
      }
      sp.pass = static_cast<int>(pass);
      options->spSettings.push_back(sp);
    } else if (flag == "--sound-log") {
      options->soundLog = value;
    } else if (flag == "--hash-log") {
      options->hashLog = value;
    } else if (flag == "--battle") {
      long v[5];
      // Allowed maxima per position: both characters 0..10, stage 0..7, both control types 0..2.
      const long max[5] = {10, 10, 7, 2, 2};
      std::stringstream parts(value);
      std::string part, problem;
      int n = 0;
      // Stops at the first bad part, or when a sixth part turns up.
      while (problem.empty() && std::getline(parts, part, ',')) {
        if (n >= 5) {
          problem = "not five numbers";
        } else {
          problem = DecimalProblem(part, 0, max[n], &v[n]);
          ++n;
        }
      }
      // getline yields no empty last part after a trailing comma, so "1,2,3,4,5," would reach n ==
      // 5 without the back() check. An empty value fails on n first, so back() is never called on
      // it.
      if (problem.empty() && (n != 5 || value.back() == ',')) problem = "not five numbers";
      if (!problem.empty()) {
        *error = "--battle expects C1,C2,STAGE,T1,T2 (characters 0..10, stage 0..7, control "
                 "types 0..2), got '" + value + "': " + problem;
        return false;
      }
      options->battle = {true, int(v[0]), int(v[1]), int(v[2]), int(v[3]), int(v[4])};
    } else {
      *error = "unknown option '" + flag + "'; " + Usage;
      return false;
    }
  }
  // --frames is the only required flag. When it is repeated, the last value wins; --screenshot,
  // --dump and --sp accumulate instead.
  if (!framesGiven) {
    *error = std::string("--frames is required; ") + Usage;
    return false;
  }
  return true;
}

int Run(const Options& options) {
  // Every run starts from program start, also when a test runs several.
  platform::ResetForTests();
  ResetGameState();
  Assets = AssetHandles{};
  platform::UseOffscreen(true);
  platform::SeedRand(options.seed);
  if (options.assetsGiven) {
    platform::SetAssetRoot(options.assets.c_str());
  } else {
    platform::SetAssetRoot(platform::FindAssetRoot());
  }

  std::FILE* soundLog = nullptr;
  if (!options.soundLog.empty()) {
    soundLog = std::fopen(options.soundLog.c_str(), "wb");
    if (!soundLog) {
      // Log files are opened before the game starts, so a bad log path costs no run.
      WriteFailed("sound log", options.soundLog);
      return 2;
    }
  }

  std::FILE* hashLog = nullptr;
  if (!options.hashLog.empty()) {
    hashLog = std::fopen(options.hashLog.c_str(), "wb");
    if (!hashLog) {
      WriteFailed("hash log", options.hashLog);
      // The sound log may already be open and is closed before returning.
      if (soundLog) std::fclose(soundLog);
      return 2;
    }
  }

  int exitCode = 0;
  bool running = GameStart(&exitCode);
  // Only exitCode -1 counts as a platform failure. If GameStart returns false otherwise, no pass
  // runs, but GameEnd and the log closing still happen.
  if (exitCode == -1) {
    std::fprintf(stderr, "korvandelis-headless: the platform could not start\n");
    if (soundLog) std::fclose(soundLog);
    if (hashLog) std::fclose(hashLog);
    return 1;
  }
  // Calls are recorded only when a sound log is wanted; after each pass they are read, then
  // cleared.
  platform::SetRecording(soundLog != nullptr);

  // The script indexed once by pass: a long script costs nothing per pass.
  // Lines of the same pass keep their order, so the last one for a device
  // wins, as when reading the script from the top.
  std::vector<InputChange> script = options.input;
  std::stable_sort(script.begin(), script.end(),
                   [](const InputChange& a, const InputChange& b) { return a.pass < b.pass; });
  size_t nextChange = 0;

  bool battleEntered = false;
  bool soundLogFailed = false;
  int status = 0;
  for (int pass = 1; running && pass <= options.frames; ++pass) {
    // Scripted passes are at least 1 and sorted, so no change is skipped. Changes for passes
    // beyond --frames are never reached.
    for (; nextChange < script.size() && script[nextChange].pass == pass; ++nextChange) {
      platform::SetScriptedInput(script[nextChange].device, script[nextChange].bits);
    }
    // The battle starts as soon as the title is up: the selection screen's
    // confirmation is played in, then the real fade and transition follow.
    if (options.battle.enabled && !battleEntered && Shell.CurrentScene == SceneTitle) {
      EnterBattle(options.battle);
      battleEntered = true;
    }
    // Several --sp settings for one pass apply in command-line order, and the last wins. All of
    // them apply before RunPass.
    for (const SpSetting& sp : options.spSettings) {
      if (sp.pass == pass) ApplySp(sp);
    }

    // When RunPass returns false, this pass's logs and files are still written, and then the loop
    // ends.
    running = RunPass();

    if (soundLog) {
      for (int i = 0; i < platform::RecordedCount(); ++i) {
        const platform::RecordedCall& call = platform::Recorded(i);
        // Only the three sound calls are logged, one line each: pass, call name and sound file
        // name.
        if (call.call == platform::Call::PlaySoundMem || call.call == platform::Call::StopSoundMem ||
            call.call == platform::Call::ChangeVolumeSoundMem) {
          std::fprintf(soundLog, "%d %s %s\n", pass, platform::CallName(call.call),
                       platform::SoundFileName(call.handle));
        }
      }
      // Cleared each pass, so a pass's lines never repeat calls from earlier passes.
      platform::ClearRecording();
      // A write error is reported once. The status becomes 1, but the run goes on.
      if (!soundLogFailed && std::ferror(soundLog) != 0) {
        WriteFailed("sound log", options.soundLog);
        soundLogFailed = true;
        status = 1;
      }
    }
    if (hashLog) {
      // One line per pass: the 64-bit state hash as 16 hex digits.
      std::fprintf(hashLog, "%d %016llx\n", pass,
                   static_cast<unsigned long long>(HashGameState()));
    }
    for (const PassFile& s : options.screenshots) {
      errno = 0;
      // Several files may be named for one pass, and each one is saved.
      if (s.pass == pass && !platform::SavePresentedPng(s.path.c_str())) {
        WriteFailed("screenshot", s.path);
        status = 1;
      }
    }
    for (const PassFile& d : options.dumps) {
      errno = 0;
      if (d.pass == pass && !SaveDump(d.path)) {
        WriteFailed("dump", d.path);
        status = 1;
      }
    }
  }
  // The game ends before the logs are closed.
  GameEnd();
  // Buffered lines may only fail to reach the disk when the log is closed.
  if (soundLog && std::fclose(soundLog) != 0 && !soundLogFailed) {
    WriteFailed("sound log", options.soundLog);
    status = 1;
  }
  // The + makes ferror and fclose both run, so the log is closed even when an error was already
  // flagged.
  if (hashLog && (std::ferror(hashLog) != 0) + (std::fclose(hashLog) != 0) != 0) {
    WriteFailed("hash log", options.hashLog);
    status = 1;
  }
  return status;
}

}  // namespace headless
