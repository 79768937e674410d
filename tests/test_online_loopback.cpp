// Two online programs on this machine, each with its own scripted player,
// talking through a relay that delays, reorders, drops and duplicates
// packets: the battle they play ends in the state one local run reaches.
#include <gtest/gtest.h>
#include <unistd.h>

#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "app/game_state.h"
#include "app/main_loop.h"
#include "app/shell_state.h"
#include "battle/state/battle_state.h"
#include "platform/platform.h"
#include "play.h"
#include "relay.h"
#include "script.h"
#include "session.h"
#include "support/fixture_assets.h"
#include "support/game_fixture.h"

namespace {

std::string Program();

// Waits until a side writing its messages to `log` has written `what` (at
// most 30 s).
bool WaitForLine(const std::string& log, const std::string& what) {
  for (int i = 0; i < 300; ++i) {
    std::FILE* f = std::fopen(log.c_str(), "r");
    bool found = false;
    char line[256];
    while (f != nullptr && !found && std::fgets(line, sizeof line, f) != nullptr) {
      found = std::string(line).find(what) != std::string::npos;
    }
    if (f != nullptr) std::fclose(f);
    if (found) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}
bool WaitForHost(const std::string& log) { return WaitForLine(log, "waiting for an opponent"); }

struct Outcome {
  std::string out;
  int status = -1;
};

Outcome RunCommand(const std::string& command) {
  Outcome o;
  std::FILE* p = popen(command.c_str(), "r");
  if (p == nullptr) return o;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, p) != nullptr) o.out += buffer;
  o.status = pclose(p);
  return o;
}

TEST(OnlineProgram, TwoProgramsThroughAPoorNetworkEndAsOneLocalRun) {
  constexpr uint32_t Seed = 5;
  constexpr uint32_t ScriptSeed = 32;  // a battle that ends in about 3500 frames
  // Headless sides run as fast as the network lets them: a longer input
  // delay lets them run further ahead between two packets, so the battle
  // plays faster than real time through the 100 ms round trip.
  constexpr int Delay = 6;
  constexpr int Character1 = 4, Character2 = 6, Stage = 2;

  // One local run fed the same inputs, to the result screen and a little on.
  fixture::StartGame(fixture::FullAssetRoot(), Seed);
  platform::SetRecording(false);
  platform::SetDrawingEnabled(false);
  ASSERT_GT(fixture::RunUntil(10, [] { return Shell.CurrentScene == SceneTitle; }), 0);
  online::EnterBattle(Character1, Character2, Stage);
  int frames = -1;
  for (int f = 0; f < 8000 && (frames < 0 || f < frames); ++f) {
    platform::SetScriptedInput(0, online::DelayedBits(0, f, Delay, ScriptSeed));
    platform::SetScriptedInput(1, online::DelayedBits(1, f, Delay, ScriptSeed));
    online::HoldOnlineControlTypes();
    RunPass();
    if (frames < 0 && Shell.CurrentScene == SceneResult) frames = f + 1 + 20;
  }
  ASSERT_GT(frames, 0) << "the scripted battle never reached its result";
  char expected[64];
  std::snprintf(expected, sizeof expected, "frame %d hash %016llx scene %d", frames,
                static_cast<unsigned long long>(HashGameState()), int(SceneResult));
  platform::SetDrawingEnabled(true);
  fixture::StopGame();

  const int hostPort = 20000 + int(getpid() % 20000);
  const int relayPort = hostPort + 1;
  online::Relay relay;
  ASSERT_TRUE(relay.Start(relayPort, hostPort, online::RelayConditions{}));

  const std::string program = Program();
  const std::string common = " --headless --assets '" + fixture::FullAssetRoot() + "' --script " +
                             std::to_string(ScriptSeed) + " --frames " + std::to_string(frames) + " --battle " +
                             std::to_string(Character1) + "," + std::to_string(Character2) + "," +
                             std::to_string(Stage);
  Outcome host, join;
  const std::string log = "online-loopback-host-" + std::to_string(getpid()) + ".log";
  std::remove(log.c_str());
  std::thread hostThread([&] {
    host = RunCommand("timeout 50 '" + program + "' host " + std::to_string(hostPort) + common + " --seed " +
                      std::to_string(Seed) + " --delay " + std::to_string(Delay) + " --wait 20 2>" + log);
  });
  EXPECT_TRUE(WaitForHost(log)) << "the host never listened";
  join = RunCommand("timeout 50 '" + program + "' join 127.0.0.1:" + std::to_string(relayPort) + common);
  hostThread.join();
  relay.Stop();
  std::remove(log.c_str());

  EXPECT_EQ(host.status, 0) << host.out;
  EXPECT_EQ(join.status, 0) << join.out;
  EXPECT_EQ(host.out.rfind(expected, 0), 0u) << "host: " << host.out << "expected: " << expected;
  EXPECT_EQ(join.out.rfind(expected, 0), 0u) << "join: " << join.out << "expected: " << expected;
  EXPECT_GT(relay.Dropped(), 0) << "the relay dropped nothing: the test did not test loss";
}

std::string Program() { return std::string(KORVANDELIS_BUILD_DIR) + "/korvandelis-online"; }

// A mistake on the command line or an opponent nobody can reach: one line
// saying what is wrong, and a non-zero exit.
TEST(OnlineProgram, BadStartsEndWithOneLineAndAnErrorStatus) {
  struct Case {
    const char* arguments;
    const char* says;
    int status;
  } cases[] = {
      {"", "usage: korvandelis-online host [PORT] | join HOST[:PORT]", 2},
      {"host 0", "bad port '0'", 2},
      {"host 65536", "bad port '65536'", 2},
      {"join", "join needs HOST[:PORT]", 2},
      {"join --headless", "join needs HOST[:PORT]", 2},
      {"join :7390", "no host given", 2},
      {"join localhost:7x", "bad port in 'localhost:7x'", 2},
      {"join localhost:1:2", "bad port in 'localhost:1:2'", 2},
      {"join nosuchhost.invalid --headless", "cannot find the host 'nosuchhost.invalid'", 1},
      {"join 127.0.0.1:9 --headless", "no answer from 127.0.0.1:9", 1},
      {"host 7390 --frames x", "bad option '--frames x'", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Outcome o = RunCommand("timeout 20 '" + Program() + "' " + c.arguments + " 2>&1");
    EXPECT_EQ(WEXITSTATUS(o.status), c.status);
    EXPECT_NE(o.out.find(std::string("korvandelis-online: ") + c.says), std::string::npos) << o.out;
    EXPECT_EQ(std::count(o.out.begin(), o.out.end(), '\n'), 1) << o.out;
  }
}

// The host vanishes without a word: the joiner says so and stops instead of
// waiting for ever.
TEST(OnlineProgram, ALostHostIsReportedWithinSeconds) {
  const int port = 20000 + int((getpid() + 7) % 20000);
  const std::string common = " --headless --assets '" + fixture::FullAssetRoot() + "' --script 3 --frames 100000";
  const std::string log = "online-lost-host-" + std::to_string(getpid()) + ".log";
  std::remove(log.c_str());
  const Outcome started = RunCommand("'" + Program() + "' host " + std::to_string(port) + common +
                                     " --wait 30 >/dev/null 2>" + log + " & echo $!");
  const pid_t host = pid_t(std::atoi(started.out.c_str()));
  ASSERT_GT(host, 0) << started.out;
  Outcome join;
  std::thread joinThread([&] {
    if (!WaitForHost(log)) return;
    join = RunCommand("timeout 30 '" + Program() + "' join 127.0.0.1:" + std::to_string(port) + common + " 2>&1");
  });
  // Gone once the two are playing.
  EXPECT_TRUE(WaitForLine(log, "connected to")) << "the joiner never connected";
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  kill(host, SIGKILL);
  joinThread.join();
  std::remove(log.c_str());
  EXPECT_EQ(WEXITSTATUS(join.status), 3) << join.out;
  EXPECT_NE(join.out.find("korvandelis-online: connection to 127.0.0.1:" + std::to_string(port) + " lost"),
            std::string::npos)
      << join.out;
}

// The two programs' states part (the host alone changes player 1's maximum
// HP from frame 60 on): both sides name the same first differing check frame
// and the field, write their dump and stop with status 4.
TEST(OnlineProgram, TwoProgramsWhoseStatesPartReportTheDesync) {
  const int port = 20000 + int((getpid() + 13) % 20000);
  const std::string common = " --headless --assets '" + fixture::FullAssetRoot() +
                             "' --script 9 --frames 3000 --battle 0,3,0";
  const std::string log = "online-desync-host-" + std::to_string(getpid()) + ".log";
  std::remove(log.c_str());
  Outcome host, join;
  std::thread hostThread([&] {
    host = RunCommand("timeout 40 '" + Program() + "' host " + std::to_string(port) + common +
                      " --desync-at 60 --wait 20 2>" + log + "; s=$?; cat " + log + "; exit $s");
  });
  EXPECT_TRUE(WaitForHost(log)) << "the host never listened";
  join = RunCommand("timeout 40 '" + Program() + "' join 127.0.0.1:" + std::to_string(port) + common + " 2>&1");
  hostThread.join();
  std::remove(log.c_str());

  // "desync: the states differ at frame F (...)" on both sides, the same F.
  auto reportedFrame = [](const std::string& out) {
    const size_t at = out.find("desync: the states differ at frame ");
    return at == std::string::npos ? -1 : std::atoi(out.c_str() + at + 35);
  };
  EXPECT_EQ(WEXITSTATUS(host.status), 4) << host.out;
  EXPECT_EQ(WEXITSTATUS(join.status), 4) << join.out;
  EXPECT_GE(reportedFrame(host.out), 60) << host.out;
  EXPECT_EQ(reportedFrame(host.out), reportedFrame(join.out)) << host.out << join.out;
  for (const std::string* out : {&host.out, &join.out}) {
    EXPECT_NE(out->find("fields that differ"), std::string::npos) << *out;
    EXPECT_NE(out->find("maxHp"), std::string::npos) << *out;
  }
  for (const char* dump : {"korvandelis-online-desync-p1.json", "korvandelis-online-desync-p2.json"}) {
    std::FILE* f = std::fopen(dump, "r");
    EXPECT_NE(f, nullptr) << dump << " was not written";
    if (f != nullptr) std::fclose(f);
    std::remove(dump);
  }
}

}  // namespace
