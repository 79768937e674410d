// Computer against computer, every pair of characters on every stage.
//
//   korvandelis-league [--assets=DIR] [--frames=N] [--seed=S] [--quiet]
//                      [--dump-unfinished=PREFIX]
//
// Each battle goes through the real transition from the selection screen
// and runs whole passes of the main loop offscreen with drawing switched
// off, from its own fixed seed (S + its index), until a knock-out or the
// frame bound N (default 36000, ten minutes of play). One line per battle:
// the characters, the stage, how it ended, its length in fighting frames
// and the winner; then totals per character and per stage. Battles that
// cannot end on their own are reported as unfinished at the bound; with
// --dump-unfinished the whole state of each is written to
// PREFIX<battle number>.json for a closer look.
// Every battle starts with nothing planned: the plan a computer player
// carries from one battle into the next is cleared between the pairs so
// that each line can be reproduced on its own.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/game_state.h"
#include "app/main_loop.h"
#include "app/shell_state.h"
#include "battle/state/battle_state.h"
#include "platform/platform.h"
#include "screens/select_state.h"

namespace {

constexpr int Characters = CharacterTotal;
constexpr int Stages = 8;
const char* const CharacterNames[Characters] = {
    "JohnDoe", "Knuckrow", "Kaguya", "Magnarian", "Mk21", "SotaiKun",
    "Gunmar",  "Gears",    "Go",     "ShigotoShinobi", "AsshukuKeishiki"};
const char* const StageNames[Stages] = {"normal", "fire",   "water",        "iron",
                                        "light",  "dark",   "random-panels", "random"};

struct Outcome {
  bool finished = false;
  int winner = 0;  // 1 or 2 when finished
  int frames = 0;  // fighting frames
  int hp1 = 0, hp2 = 0;
};

// From the title, as if the selection screen had just been confirmed.
bool EnterBattle(int c1, int c2, int stage) {
  Battle.P1.character = c1;
  Battle.P2.character = c2;
  Battle.P1.controlType = Battle.P1.activeControlType = Cpu;
  Battle.P2.controlType = Battle.P2.activeControlType = Cpu;
  Battle.P1.cpuPlan = Battle.P2.cpuPlan = 0;
  Select.StageCursor = stage;
  Select.SelectStep = 4;
  Shell.CurrentScene = SceneSelect;
  Shell.FadeOutRequest = 1;
  for (int i = 0; i < 600; ++i) {
    RunPass();
    if (Shell.CurrentScene == SceneBattle && Battle.battlePhase == Fighting) return true;
  }
  return false;
}

Outcome Play(int frameBound) {
  Outcome o;
  while (o.frames < frameBound && Battle.battlePhase == Fighting) {
    RunPass();
    ++o.frames;
  }
  o.finished = Battle.battlePhase == Finished;
  o.winner = Battle.P1.won ? 1 : (Battle.P2.won ? 2 : 0);
  o.hp1 = Battle.P1.hp;
  o.hp2 = Battle.P2.hp;
  return o;
}

// Back to the title between battles, so that every battle enters the same way.
void LeaveBattle() {
  Shell.CurrentScene = SceneTitle;
  Shell.FadeOutRequest = 0;
  Shell.FadeAlpha = 0;
  Battle.paused = 0;
}

bool Option(const char* arg, const char* name, const char** value) {
  const size_t n = std::strlen(name);
  if (std::strncmp(arg, name, n) != 0) return false;
  *value = arg + n;
  return true;
}

bool ParseCount(const char* text, long min, long* out) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || v < min) return false;
  *out = v;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string assets;
  long frameBound = 36000, seed = 1;
  bool quiet = false;
  std::string dumpPrefix;
  for (int i = 1; i < argc; ++i) {
    const char* v = nullptr;
    if (Option(argv[i], "--assets=", &v)) {
      assets = v;
    } else if (Option(argv[i], "--frames=", &v)) {
      if (!ParseCount(v, 1, &frameBound)) {
        std::fprintf(stderr, "korvandelis-league: --frames wants a positive number\n");
        return 2;
      }
    } else if (Option(argv[i], "--seed=", &v)) {
      if (!ParseCount(v, 0, &seed)) {
        std::fprintf(stderr, "korvandelis-league: --seed wants a number\n");
        return 2;
      }
    } else if (Option(argv[i], "--dump-unfinished=", &v)) {
      dumpPrefix = v;
    } else if (std::strcmp(argv[i], "--quiet") == 0) {
      quiet = true;
    } else {
      std::fprintf(stderr,
                   "usage: korvandelis-league [--assets=DIR] [--frames=N] [--seed=S] [--quiet] "
                   "[--dump-unfinished=PREFIX]\n");
      return 2;
    }
  }
  if (assets.empty()) assets = platform::FindAssetRoot();
  if (assets.empty()) {
    std::fprintf(stderr,
                 "korvandelis-league: no \"画像\" and \"音楽\" found beside the program or in the "
                 "working directory; give --assets=DIR\n");
    return 2;
  }

  platform::UseOffscreen(true);
  platform::SetAssetRoot(assets.c_str());
  platform::SeedRand(static_cast<uint32_t>(seed));
  int exitCode = 0;
  if (!GameStart(&exitCode)) {
    std::fprintf(stderr, "korvandelis-league: the game did not start\n");
    return 1;
  }
  platform::SetDrawingEnabled(false);
  for (int i = 0; i < 3; ++i) RunPass();  // loading, then the title

  int wins[Characters] = {}, losses[Characters] = {}, unfinished[Characters] = {};
  int stageUnfinished[Stages] = {};
  long long stageFrames[Stages] = {};
  int sideWins[3] = {}, total = 0, totalUnfinished = 0;
  long long totalFrames = 0;

  for (int c1 = 0; c1 < Characters; ++c1) {
    for (int c2 = 0; c2 < Characters; ++c2) {
      for (int stage = 0; stage < Stages; ++stage) {
        platform::SeedRand(static_cast<uint32_t>(seed + total));
        if (!EnterBattle(c1, c2, stage)) {
          std::fprintf(stderr, "korvandelis-league: %s vs %s on %s never started\n",
                       CharacterNames[c1], CharacterNames[c2], StageNames[stage]);
          return 1;
        }
        const Outcome o = Play(static_cast<int>(frameBound));
        ++total;
        totalFrames += o.frames;
        stageFrames[stage] += o.frames;
        if (o.finished && o.winner != 0) {
          ++sideWins[o.winner];
          ++wins[o.winner == 1 ? c1 : c2];
          ++losses[o.winner == 1 ? c2 : c1];
        } else {
          if (!dumpPrefix.empty()) {
            const std::string path = dumpPrefix + std::to_string(total) + ".json";
            if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
              DumpGameStateJson(f);
              std::fclose(f);
            } else {
              std::fprintf(stderr, "korvandelis-league: cannot write %s\n", path.c_str());
            }
          }
          ++totalUnfinished;
          ++stageUnfinished[stage];
          ++unfinished[c1];
          ++unfinished[c2];
        }
        if (!quiet) {
          if (o.finished) {
            std::printf("%-15s vs %-15s %-13s knock-out  %6d frames  winner player %d (%s)\n",
                        CharacterNames[c1], CharacterNames[c2], StageNames[stage], o.frames,
                        o.winner, CharacterNames[o.winner == 1 ? c1 : c2]);
          } else {
            std::printf("%-15s vs %-15s %-13s UNFINISHED %6d frames  HP %d / %d\n",
                        CharacterNames[c1], CharacterNames[c2], StageNames[stage], o.frames,
                        o.hp1, o.hp2);
          }
          std::fflush(stdout);
        }
        LeaveBattle();
      }
    }
  }

  std::printf("\n%d battles, %d knock-outs (player 1 %d, player 2 %d), %d unfinished at %ld "
              "frames; %.0f fighting frames a battle on average\n",
              total, total - totalUnfinished, sideWins[1], sideWins[2], totalUnfinished,
              frameBound, static_cast<double>(totalFrames) / total);
  std::printf("\n%-15s %5s %6s %10s\n", "character", "wins", "losses", "unfinished");
  for (int c = 0; c < Characters; ++c) {
    std::printf("%-15s %5d %6d %10d\n", CharacterNames[c], wins[c], losses[c], unfinished[c]);
  }
  std::printf("\n%-13s %10s %14s\n", "stage", "unfinished", "average frames");
  for (int s = 0; s < Stages; ++s) {
    std::printf("%-13s %10d %14.0f\n", StageNames[s], stageUnfinished[s],
                static_cast<double>(stageFrames[s]) / (Characters * Characters));
  }
  GameEnd();
  return 0;
}
