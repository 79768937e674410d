// The rollback session against the real game: re-running frames gives the
// state a local run gives, whatever the network does to the remote inputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "app/game_state.h"
#include "app/main_loop.h"
#include "app/shell_state.h"
#include "battle/state/battle_state.h"
#include "platform/platform.h"
#include "session.h"
#include "play.h"
#include "support/fixture_assets.h"
#include "support/game_fixture.h"
#include "support/online_play.h"

namespace {

using online::RemoteResult;
using online::Session;
using online::Snapshot;
using online_play::DelayedBits;

constexpr int Delay = online::DefaultInputDelay;

// Big (a ring of whole game states): kept out of the stack.
Session session;
Snapshot start;

class OnlineSession : public ::testing::Test {
 protected:
  void SetUp() override { online_play::StartBattle(&start); }
  void TearDown() override { online_play::StopGame(); }
};

// The remote input of `frame` reaches the session at `tick` (one tick per
// frame the local side runs, stalls included).
struct Delivery {
  int tick;
  int frame;
};

struct SessionRun {
  uint64_t hash;
  int rerunFrames;
  int longestRerun;
  int ticks;
};

// Plays `frames` frames through a session as player 1, the remote inputs
// arriving as scheduled; then every input still on the way arrives and the
// session catches up.
SessionRun PlaySession(int frames, uint32_t seed, std::vector<Delivery> schedule) {
  online::LoadSnapshot(start);
  session.Start(0, Delay);
  std::stable_sort(schedule.begin(), schedule.end(),
                   [](const Delivery& a, const Delivery& b) { return a.tick < b.tick; });
  size_t next = 0;
  int tick = 0;
  auto deliver = [&](const Delivery& d) {
    const RemoteResult r = session.AddRemoteInput(d.frame, DelayedBits(1, d.frame, Delay, seed));
    EXPECT_TRUE(r == RemoteResult::Accepted || r == RemoteResult::Duplicate)
        << "frame " << d.frame << " refused: " << int(r);
  };
  for (; session.Frame() < frames && tick < frames * 4; ++tick) {
    for (; next < schedule.size() && schedule[next].tick <= tick; ++next) deliver(schedule[next]);
    if (!session.CanAdvance()) continue;
    session.AddLocalInput(DelayedBits(0, session.Frame() + Delay, Delay, seed));
    session.Advance();
  }
  for (; next < schedule.size(); ++next) deliver(schedule[next]);
  session.Catchup();
  return {HashGameState(), session.RerunFrames(), session.LongestRerun(), tick};
}

// Every remote input sent when the remote side runs its frame and arriving
// `latency` ticks later, as from a side running in step with this one.
std::vector<Delivery> Steady(int frames, int latency) {
  std::vector<Delivery> out;
  for (int f = Delay; f < frames + Delay; ++f) out.push_back({f - Delay + latency, f});
  return out;
}

// Save, run, restore, run again: the same hash after every frame, over long
// battles with specials, items and the darkening in them.
TEST_F(OnlineSession, ARestoredFrameRunsToTheSameStateEveryFrame) {
  struct Case {
    uint32_t seed;
    int character1, character2;
  } cases[] = {{11, 0, 3}, {12, 5, 8}, {13, 10, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed));
    online_play::StopGame();
    online_play::StartBattle(&start, c.seed, c.character1, c.character2);
    Snapshot saved;
    bool darkened = false, itemUsed = false, spSpent = false;
    int itemsAtStart = 0;
    for (int i = 0; i < ItemCount; ++i) itemsAtStart += Battle.P1.itemCount[i] + Battle.P2.itemCount[i];
    int frame = 0;
    for (; frame < 3000; ++frame) {
      online::SaveSnapshot(&saved);
      auto run = [&] {
        platform::SetScriptedInput(0, DelayedBits(0, frame, Delay, c.seed));
        platform::SetScriptedInput(1, DelayedBits(1, frame, Delay, c.seed));
        RunPass();
        return HashGameState();
      };
      const uint64_t first = run();
      online::LoadSnapshot(saved);
      const uint64_t second = run();
      ASSERT_EQ(first, second) << "frame " << frame
                               << ": a restored state ran differently; is some state (the random "
                                  "source?) outside the snapshot?";
      darkened |= Battle.timeStop == TimeStopDarkening;
      spSpent |= Battle.P1.sp < Battle.P1.spMax || Battle.P2.sp < Battle.P2.spMax;
      int items = 0;
      for (int i = 0; i < ItemCount; ++i) items += Battle.P1.itemCount[i] + Battle.P2.itemCount[i];
      itemUsed |= items < itemsAtStart;
    }
    EXPECT_TRUE(darkened) << "no darkening in this battle";
    EXPECT_TRUE(itemUsed) << "no item used in this battle";
    EXPECT_TRUE(spSpent) << "no SP spent in this battle";
  }
}

// A remote input k frames late: k frames re-run each time the prediction was
// wrong, and the same end as a local run; beyond the bound the side stalls.
TEST_F(OnlineSession, RollbacksOfOneToEightFramesEndAsALocalRun) {
  constexpr int Frames = 400;
  constexpr uint32_t Seed = 21;
  const uint64_t expected = online_play::LocalRunHash(start, Frames, Delay, Seed);
  for (int k = 1; k <= online::MaxRollback; ++k) {
    SCOPED_TRACE("k = " + std::to_string(k));
    const SessionRun run = PlaySession(Frames, Seed, Steady(Frames, Delay + k));
    EXPECT_EQ(run.hash, expected);
    EXPECT_EQ(run.longestRerun, k);
    EXPECT_GT(run.rerunFrames, 0);
    EXPECT_EQ(run.ticks, Frames) << "no stall within the bound";
  }
  const SessionRun late = PlaySession(Frames, Seed, Steady(Frames, Delay + online::MaxRollback + 4));
  EXPECT_EQ(late.hash, expected);
  EXPECT_EQ(late.longestRerun, online::MaxRollback) << "ran further ahead than the bound";
  EXPECT_GT(late.ticks, Frames) << "a side this far ahead must stall";
}

// What the network does to packets changes nothing: a lost one (sent again
// later), a duplicated one, packets out of order.
TEST_F(OnlineSession, LostDuplicatedAndReorderedInputsChangeNothing) {
  constexpr int Frames = 300;
  constexpr uint32_t Seed = 22;
  const uint64_t expected = online_play::LocalRunHash(start, Frames, Delay, Seed);
  const int latency = Delay + 3;
  struct Case {
    const char* name;
    std::function<std::vector<Delivery>()> schedule;
  } cases[] = {
      {"every 7th lost and sent again 6 frames later",
       [&] {
         auto s = Steady(Frames, latency);
         for (size_t i = 0; i < s.size(); i += 7) s[i].tick += 6;
         return s;
       }},
      {"every 5th duplicated",
       [&] {
         auto s = Steady(Frames, latency);
         const size_t n = s.size();
         for (size_t i = 0; i < n; i += 5) s.push_back({s[i].tick + 3, s[i].frame});
         return s;
       }},
      {"pairs swapped",
       [&] {
         auto s = Steady(Frames, latency);
         for (size_t i = 0; i + 1 < s.size(); i += 4) std::swap(s[i].tick, s[i + 1].tick);
         return s;
       }},
      {"all at once, out of order",
       [&] {
         auto s = Steady(Frames, latency);
         for (size_t i = 0; i < s.size(); ++i) s[i].tick += int((i * 7919) % 5);
         const size_t n = s.size();
         for (size_t i = 0; i < n; i += 9) s.push_back({s[i].tick + 2, s[i].frame});
         for (size_t i = 0; i < s.size(); i += 11) s[i].tick += 5;
         return s;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlaySession(Frames, Seed, c.schedule()).hash, expected);
  }
}

// Remote messages come from outside: each is checked before it is used.
TEST_F(OnlineSession, RemoteInputsAreCheckedBeforeUse) {
  session.Start(0, Delay);
  struct Case {
    const char* what;
    int frame, bits;
    RemoteResult expected;
  } cases[] = {
      {"the first frame after the delay", Delay, 0x10, RemoteResult::Accepted},
      {"the same again", Delay, 0x10, RemoteResult::Duplicate},
      {"the same frame, other bits", Delay, 0x20, RemoteResult::Conflict},
      {"a frame inside the delay", Delay - 1, 0, RemoteResult::OutOfRange},
      {"a negative frame", -5, 0, RemoteResult::OutOfRange},
      {"a frame far ahead", 10000, 0, RemoteResult::OutOfRange},
      {"bits no device has", Delay + 1, 0x4000, RemoteResult::BadBits},
      {"negative bits", Delay + 1, -1, RemoteResult::BadBits},
      {"a later frame out of order", Delay + 3, 0x1, RemoteResult::Accepted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(session.AddRemoteInput(c.frame, c.bits), c.expected);
  }
  EXPECT_EQ(session.ConfirmedFrame(), Delay) << "a gap before the out-of-order frame";
  struct HashCase {
    const char* what;
    int frame;
    RemoteResult expected;
  } hashes[] = {
      {"not a check frame", online::HashInterval + 1, RemoteResult::OutOfRange},
      {"frame 0", 0, RemoteResult::OutOfRange},
      {"far ahead", online::HashInterval * 1000, RemoteResult::OutOfRange},
      {"the first check frame", online::HashInterval, RemoteResult::Accepted},
  };
  for (const HashCase& c : hashes) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(session.AddRemoteHash(c.frame, 1), c.expected);
  }
}

// The hashes of confirmed check frames agree with a local run's; a remote
// hash that differs is reported at its frame.
TEST_F(OnlineSession, DifferingHashesAreReportedAtTheirFrame) {
  constexpr int Frames = 4 * online::HashInterval + 1;
  constexpr uint32_t Seed = 23;
  std::vector<uint64_t> reference;  // the local run's hash at each check frame
  online::LoadSnapshot(start);
  for (int f = 0; f < Frames; ++f) {
    platform::SetScriptedInput(0, DelayedBits(0, f, Delay, Seed));
    platform::SetScriptedInput(1, DelayedBits(1, f, Delay, Seed));
    RunPass();
    if ((f + 1) % online::HashInterval == 0) reference.push_back(HashGameState());
  }
  for (int wrong : {-1, 2}) {  // the index of the check frame whose remote hash is wrong
    SCOPED_TRACE("wrong check " + std::to_string(wrong));
    online::LoadSnapshot(start);
    session.Start(0, Delay);
    std::vector<int> sent;
    for (int f = 0; f < Frames; ++f) {
      if (f >= Delay + 2) session.AddRemoteInput(f - 2, DelayedBits(1, f - 2, Delay, Seed));
      session.AddLocalInput(DelayedBits(0, session.Frame() + Delay, Delay, Seed));
      session.Advance();
      int frame = 0;
      uint64_t hash = 0;
      while (session.NextHashToSend(&frame, &hash)) {
        const size_t i = frame / online::HashInterval - 1;
        ASSERT_LT(i, reference.size());
        EXPECT_EQ(hash, reference[i]) << "check frame " << frame;
        sent.push_back(frame);
        session.AddRemoteHash(frame, int(i) == wrong ? ~reference[i] : reference[i]);
      }
    }
    EXPECT_GE(sent.size(), 3u);
    EXPECT_EQ(session.Mismatch().frame, wrong < 0 ? -1 : (wrong + 1) * online::HashInterval);
  }
}

// A re-run plays no sound and draws nothing: what was heard and seen of
// those frames stays as it was.
TEST_F(OnlineSession, ReRunFramesAreSilentAndUndrawn) {
  constexpr uint32_t Seed = 24;
  session.Start(0, Delay);
  platform::SetDrawingEnabled(true);
  platform::SetRecording(true);
  while (session.CanAdvance()) {  // nothing from the remote side yet: predicted all along
    session.AddLocalInput(DelayedBits(0, session.Frame() + Delay, Delay, Seed));
    session.Advance();
  }
  const int before = platform::RecordedCount();
  const int flips = platform::FlipCount();
  // The remote player pressed on every frame where this side predicted nothing.
  for (int f = Delay; f < session.Frame(); ++f) {
    session.AddRemoteInput(f, online::KeyboardToPad(0x10 | PadUp));
  }
  ASSERT_TRUE(session.Catchup());
  EXPECT_EQ(session.RerunFrames(), online::MaxRollback);
  EXPECT_EQ(platform::RecordedCount(), before) << "a re-run frame drew or sounded";
  EXPECT_EQ(platform::FlipCount(), flips + session.RerunFrames());
  EXPECT_TRUE(platform::DrawingEnabled()) << "drawing left off after the re-run";
}

// A desync report names the fields that differ, under their dump names,
// each with both values; a long list is cut short.
TEST_F(OnlineSession, ADesyncReportNamesTheFieldsThatDiffer) {
  const std::string mine = online::DumpState();
  const int hp = Battle.P1.hp;
  Battle.P1.hp = hp - 5;
  Battle.SideGrid[2][3] = 1 - Battle.SideGrid[2][3];
  const std::string theirs = online::DumpState();
  const std::string diff = online::DiffDumps(mine, theirs, 10);
  EXPECT_NE(diff.find("P1.hp: " + std::to_string(hp) + " / " + std::to_string(hp - 5) + "\n"), std::string::npos)
      << diff;
  EXPECT_NE(diff.find("SideGrid[2][3]: "), std::string::npos) << diff;
  EXPECT_EQ(std::count(diff.begin(), diff.end(), '\n'), 2) << diff;
  EXPECT_EQ(online::DiffDumps(mine, mine, 10), "");
  EXPECT_EQ(online::DiffDumps(mine, theirs, 1).find("... and 1 more"), diff.find('\n') + 1)
      << online::DiffDumps(mine, theirs, 1);
}

TEST(OnlineInputBits, KeyboardAndPadButtonsTranslateBothWays) {
  for (int bits = 0; bits <= online::InputBitsMask; ++bits) {
    ASSERT_EQ(online::PadToKeyboard(online::KeyboardToPad(bits)), bits) << std::hex << bits;
  }
  EXPECT_EQ(online::KeyboardToPad(0x10), 0x20) << "Z is button 2 (C)";
  EXPECT_EQ(online::KeyboardToPad(0x1000), 0x2000) << "Esc is button 10 (Select)";
  EXPECT_EQ(online::KeyboardToPad(PadLeft | 0x2000), PadLeft | 0x1000) << "Space is button 9";
}

}  // namespace

namespace {

// After a lost connection the title shows why, in a dark band, for six
// seconds; then the title is exactly as it would be without it.
TEST(OnlineLostConnection, TheTitleShowsWhyForSixSeconds) {
  fixture::StartGame(fixture::FullAssetRoot(), 7);
  ASSERT_GT(fixture::RunUntil(10, [] { return Shell.CurrentScene == SceneTitle; }), 0);
  for (int i = 0; i < 120; ++i) RunPass();  // the title has faded in
  const uint32_t* shown = platform::PresentedPixels();
  auto bandRow = [&](int y) { return std::vector<uint32_t>(shown + y * 640, shown + (y + 1) * 640); };
  RunPass();
  const std::vector<uint32_t> plain = bandRow(300);

  online::ShowLostMessage("connection to 127.0.0.1:7390 lost");
  RunPass();
  const std::vector<uint32_t> dimmed = bandRow(300);
  int darker = 0;
  for (int x = 0; x < 640; ++x) darker += (dimmed[x] & 0xFF) < (plain[x] & 0xFF) || (plain[x] & 0xFF) == 0;
  EXPECT_EQ(darker, 640) << "the band darkens the whole width";
  int white = 0;
  for (int y = 330; y < 350; ++y)
    for (int x = 160; x < 640; ++x) white += shown[y * 640 + x] == 0xFFFFFFFFu;
  EXPECT_GT(white, 50) << "the reason is written in white";

  for (int i = 0; i < 6 * 60; ++i) RunPass();
  EXPECT_EQ(bandRow(300), plain) << "the band is gone after six seconds";
  platform::SetPictureOverlay(nullptr);
  fixture::StopGame();
}

}  // namespace
